#include "TFormDPW.h"

#include "DM1.h"
#include "FensterPosition.h"
#include "UserInteraction.h"

#include <QLabel>
#include <QVBoxLayout>

TFormDPW::TFormDPW(QWidget *parent)
    : PasswortFormular(QStringLiteral("Datensatz Passwort"), QStringLiteral("&Passwort:"),
                       QStringLiteral("Passwort &wiederholen:"), parent)
{
    setObjectName(QStringLiteral("FormDPW"));
    auto *achtung = new QLabel(QStringLiteral("Achtung, nicht verwechseln mit einem Datenbank-Passwort!"), this);
    achtung->setObjectName(QStringLiteral("LabelAchtung"));
    QFont fett = achtung->font();
    fett.setBold(true);
    achtung->setFont(fett);
    auto *erklaerung = new QLabel(QStringLiteral("Mit diesem Passwort werden die Notizfelder der Adressen mit "
                                                 "\"Notizen verschlüsseln\" und die Passwortfelder der Zugangsdaten "
                                                 "codiert."),
                                  this);
    erklaerung->setObjectName(QStringLiteral("LabelErklaerung"));
    erklaerung->setWordWrap(true);
    kopf()->addWidget(achtung);
    kopf()->addWidget(erklaerung);
    okAktualisieren();
    PositionMerken(this);
}

bool TFormDPW::ausfuehren(TDM &dm, QWidget *parent)
{
    QString bisheriges;
    if (!dm.internesPasswort().isEmpty()) {
        const std::optional<QString> antwort = platform::userInteraction().inputText(
            QStringLiteral("Internes Passwort ändern"), QStringLiteral("Geben Sie Ihr bisheriges Passwort ein!"),
            QString(), true);
        if (!antwort || !dm.InternesPasswortPruefen(*antwort))
            return false;
        bisheriges = *antwort;
    }
    TFormDPW dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const PasswortEingabe e = dialog.eingabe();
    return dm.InternesPasswortAendern(bisheriges, e.passwort, e.wiederholung, e.setzen);
}
