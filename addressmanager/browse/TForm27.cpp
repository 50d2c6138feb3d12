#include "TForm27.h"

#include "AdressAuswahl.h"
#include "FensterPosition.h"
#include "M_Seiten.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TForm27::TForm27(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Unterdatensatz kopieren/verschieben"));
    auto *spalte = new QVBoxLayout(this);
    m_nurPersonen = new QCheckBox(QStringLiteral("nur Personen (andernfalls Firmen) anzeigen"), this);
    m_nurPersonen->setChecked(true);
    spalte->addWidget(m_nurPersonen);
    m_auswahl = new AdressAuswahl(dm, this);
    spalte->addWidget(m_auswahl);
    auto *knoepfe = new QHBoxLayout;
    auto *verschiebenKnopf = new QPushButton(QStringLiteral("Verschieben"), this);
    auto *kopierenKnopf = new QPushButton(QStringLiteral("Kopieren"), this);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    knoepfe->addWidget(verschiebenKnopf);
    knoepfe->addWidget(kopierenKnopf);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    connect(m_nurPersonen, &QCheckBox::toggled, m_auswahl, &AdressAuswahl::setPersonen);
    connect(verschiebenKnopf, &QPushButton::clicked, this, [this] {
        if (verschieben())
            accept();
    });
    connect(kopierenKnopf, &QPushButton::clicked, this, [this] {
        if (kopieren())
            accept();
    });
    connect(schliessen, &QPushButton::clicked, this, &TForm27::reject);
    PositionMerken(this, true);
}

bool TForm27::verschieben()
{
    return UnterZuAdresse(m_dm, m_auswahl->gewaehlteId(), false);
}

bool TForm27::kopieren()
{
    return UnterZuAdresse(m_dm, m_auswahl->gewaehlteId(), true);
}
