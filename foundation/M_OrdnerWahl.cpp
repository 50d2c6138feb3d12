#include "M_OrdnerWahl.h"

#include "M_DateiOperation.h"
#include "M_Operation.h"

#include <QDir>
#include <QFileInfo>

#include "UserInteraction.h"

bool OrdnerWaehlen(const QString &titel, const QString &wurzelOrdner, QString &ordner)
{
    if (!QFileInfo(ordner).isDir())
        ordner.clear();
    const QString start = ordner.isEmpty() ? wurzelOrdner : ordner;
    const std::optional<QString> wahl = platform::userInteraction().chooseFolder(titel, start);
    if (!wahl || wahl->trimmed().isEmpty())
        return false;
    ordner = PfadNormieren(*wahl, false);
    return true;
}

namespace {

bool liegtIn(const QString &innen, const QString &aussen)
{
    return innen.toLower().startsWith(aussen.toLower());
}

void umziehen(const QString &alt, const QString &neu)
{
    using platform::Button;
    using platform::MessageKind;
    if (platform::frage(QStringLiteral("Möchten Sie die alten Dateien/Ordner an den neuen Pfad \"")
                            + neu + QStringLiteral("\"  kopieren!"),
                        MessageKind::Confirmation, Button::Yes | Button::No)
        != Button::Yes)
        return;
    const bool neuLiegtImAlten = liegtIn(neu, alt);
    DateiListeNeu(QString());
    if (neuLiegtImAlten) { // never copy the new folder into itself
        const auto eintraege = QDir(alt).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &eintrag : eintraege)
            if (!liegtIn(neu, PfadNormieren(eintrag.filePath(), true)))
                DateiListeAdd(eintrag.filePath());
    } else {
        UnterordnerSammeln(alt, QStringLiteral("*"), true, true);
    }
    if (!DateiOperation(neu, QStringLiteral("COPY"), 0)) {
        platform::meldung(QStringLiteral("Dateien/Ordner konnten nicht an den neuen Pfad \"") + neu
                              + QStringLiteral("\" kopiert werden!"),
                          MessageKind::Information);
        return;
    }
    if (neuLiegtImAlten) // deleting the old folder would delete the new one
        return;
    if (platform::frage(QStringLiteral("Möchten Sie jetzt den alten Ordner löschen \"") + alt
                            + QStringLiteral("\" ?"),
                        MessageKind::Confirmation, Button::Yes | Button::No)
        != Button::Yes)
        return;
    DateiListeNeu(alt);
    if (!DateiOperation(QString(), QStringLiteral("DELETE"), FOF_NOCONFIRMATION))
        platform::meldung(QStringLiteral("alter Ordner \"") + alt
                              + QStringLiteral("\" konnte nicht gelöscht werden!"),
                          MessageKind::Information);
}

} // namespace

bool OrdnerWechseln(const QString &einstellung, const QString &aktuellerOrdner,
                    const QString &maske, QString &ordner, bool umzugAnbieten)
{
    Q_UNUSED(maske);
    const QString alt = PfadNormieren(aktuellerOrdner, true);
    ordner = alt;
    QString wahl = alt;
    if (!OrdnerWaehlen(QStringLiteral("Wählen Sie ein Verzeichnis aus:"), QString(), wahl))
        return false;
    const QString neu = PfadNormieren(wahl, true);
    BenutzerWertSchreiben(einstellung, neu);
    ordner = neu;
    if (umzugAnbieten && neu.toLower() != alt.toLower() && !alt.isEmpty()
        && QFileInfo(alt).isDir())
        umziehen(alt, neu);
    return true;
}
