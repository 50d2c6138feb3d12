#include "TFormPW.h"

#include "DM1.h"
#include "FensterPosition.h"

#include <QLabel>
#include <QVBoxLayout>

TFormPW::TFormPW(const QString &haupttabelle, QWidget *parent)
    : PasswortFormular(QStringLiteral("Tabellen-Passwort"), QStringLiteral("&Passwort:  (max. 15 Zeichen)"),
                       QStringLiteral("Neues Passwort &wiederholen:"), parent)
{
    setObjectName(QStringLiteral("FormPW"));
    auto *tabelle = new QLabel(QStringLiteral("Haupttabelle: ") + haupttabelle, this);
    tabelle->setObjectName(QStringLiteral("LabelTabelle"));
    QFont fett = tabelle->font();
    fett.setBold(true);
    tabelle->setFont(fett);
    kopf()->addWidget(tabelle);
    okAktualisieren();
    PositionMerken(this);
}

bool TFormPW::ausfuehren(TDM &dm, QWidget *parent)
{
    return dm.TabellenPasswortAendern([parent](const QString &haupttabelle) -> std::optional<PasswortEingabe> {
        TFormPW dialog(haupttabelle, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.eingabe();
    });
}
