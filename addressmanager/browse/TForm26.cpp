#include "TForm26.h"

#include "Feldfunktionen.h"

#include "FensterPosition.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm26::TForm26(TDM &dm, int tag, int seite, const QString &feld, int typ, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tag(tag)
    , m_seite(seite)
    , m_feld(feld)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Benutzerdefinierte Felder"));
    auto *spalte = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *name = new QLabel(QStringLiteral("%1 (Seite %2, Schalter %3)").arg(feld).arg(seite).arg(tag), this);
    name->setObjectName(QStringLiteral("LabelFeld"));
    form->addRow(QStringLiteral("Feld:"), name);
    m_typ = new QComboBox(this);
    m_typ->setObjectName(QStringLiteral("ComboBoxTyp"));
    m_typ->addItems(FeldknopfArten());
    m_typ->setCurrentIndex(qBound(0, typ, 9));
    form->addRow(QStringLiteral("&Funktion:"), m_typ);
    m_titel = new QLineEdit(Feldtitel(dm, seite, feld), this);
    m_titel->setObjectName(QStringLiteral("EditTitel"));
    m_titel->setMaxLength(30);
    const bool eigenerTitel = feld.startsWith(QStringLiteral("Feld"), Qt::CaseInsensitive);
    m_titel->setEnabled(eigenerTitel);
    if (!eigenerTitel)
        m_titel->setPlaceholderText(QStringLiteral("Dieses Feld hat einen festen Titel"));
    form->addRow(QStringLiteral("&Titel:"), m_titel);
    spalte->addLayout(form);

    auto *knoepfe = new QDialogButtonBox(this);
    QPushButton *ok = knoepfe->addButton(QStringLiteral("Ü&bernehmen"), QDialogButtonBox::ApplyRole);
    ok->setObjectName(QStringLiteral("BitBtnUebernehmen"));
    ok->setDefault(true);
    QPushButton *schliessen = knoepfe->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    connect(ok, &QPushButton::clicked, this, &TForm26::uebernehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TForm26::reject);
    spalte->addWidget(knoepfe);
    setMinimumWidth(360);
    PositionMerken(this);
}

void TForm26::uebernehmen()
{
    m_uebernommen = FeldkonfigurationSpeichern(m_dm, m_tag, m_typ->currentIndex(), m_seite, m_feld, m_titel->text())
                    || m_uebernommen;
    m_titel->setText(Feldtitel(m_dm, m_seite, m_feld));
}

void TForm26::done(int ergebnis)
{
    BenutzerfeldTitelVerteilen(m_dm, m_seite);
    QDialog::done(ergebnis);
}
