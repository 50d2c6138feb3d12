#include "PasswortFormular.h"

#include "FensterPosition.h"
#include "UserInteraction.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PasswortFormular::PasswortFormular(const QString &titel, const QString &ersteBeschriftung,
                                   const QString &zweiteBeschriftung, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(titel);
    m_kopf = new QVBoxLayout;

    auto feld = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(kPasswortHoechstlaenge);
        connect(e, &QLineEdit::textChanged, this, &PasswortFormular::okAktualisieren);
        return e;
    };
    m_passwort = feld("EditPasswort");
    m_wiederholung = feld("EditWiederholung");
    auto *raster = new QGridLayout;
    auto *l1 = new QLabel(ersteBeschriftung, this);
    auto *l2 = new QLabel(zweiteBeschriftung, this);
    l1->setBuddy(m_passwort);
    l2->setBuddy(m_wiederholung);
    raster->addWidget(l1, 0, 0);
    raster->addWidget(m_passwort, 0, 1);
    raster->addWidget(l2, 1, 0);
    raster->addWidget(m_wiederholung, 1, 1);
    raster->setColumnStretch(1, 1);

    auto *wahl = new QGroupBox(this);
    auto *wahlReihe = new QHBoxLayout(wahl);
    m_setzen = new QRadioButton(QStringLiteral("Passwort &setzen"), wahl);
    m_setzen->setObjectName(QStringLiteral("RadioSetzen"));
    m_loeschen = new QRadioButton(QStringLiteral("Passwort &löschen"), wahl);
    m_loeschen->setObjectName(QStringLiteral("RadioLoeschen"));
    m_setzen->setChecked(true);
    wahlReihe->addWidget(m_setzen);
    wahlReihe->addWidget(m_loeschen);
    connect(m_setzen, &QRadioButton::toggled, this, &PasswortFormular::okAktualisieren);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = knoepfe->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("BitBtnOk"));
    connect(m_ok, &QPushButton::clicked, this, &PasswortFormular::BitBtnOkClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(m_kopf);
    spalte->addLayout(raster);
    spalte->addWidget(wahl);
    spalte->addWidget(knoepfe);
    setMinimumWidth(400);
    m_passwort->setFocus();
}

PasswortEingabe PasswortFormular::eingabe() const
{
    return {m_passwort->text(), m_wiederholung->text(), m_setzen->isChecked()};
}

bool PasswortFormular::okMoeglich() const
{
    return m_ok->isEnabled();
}

void PasswortFormular::okAktualisieren()
{
    m_ok->setEnabled(regel(eingabe()));
}

void PasswortFormular::BitBtnOkClick()
{
    const PasswortEingabe e = eingabe();
    if (!regel(e))
        return;
    if ((e.setzen || vergleichBeimLoeschen()) && e.passwort != e.wiederholung) {
        platform::meldung(PasswoerterUngleichText(), platform::MessageKind::Error);
        m_passwort->clear();
        m_wiederholung->clear();
        m_passwort->setFocus();
        return;
    }
    accept();
}
