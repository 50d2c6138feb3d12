#include "WindowsDatenbankFragen.h"

#include <M_Operation.h>
#include <UserInteraction.h>
#include <WindowsDatenbank.h>

#include <QDir>
#include <QFileInfo>

using platform::Button;
using platform::MessageKind;

QString WindowsDatenbankUebernehmenFragen()
{
    auto &fragen = platform::userInteraction();
    const auto quelle = fragen.chooseFolder(QStringLiteral("Windows-Datenbank übernehmen: Ordner der Datenbank wählen"),
                                            QDir::homePath());
    if (!quelle || quelle->isEmpty())
        return {};
    const QString haupt = WindowsHaupttabelle(*quelle);
    if (haupt.isEmpty()) {
        platform::meldung(QStringLiteral("Im Ordner \"%1\" wurde keine Haupttabelle einer Windows-Datenbank gefunden.")
                              .arg(*quelle),
                          MessageKind::Information);
        return {};
    }
    const QString vorschlag = SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/");
    QDir().mkpath(vorschlag);
    const auto wurzel = fragen.chooseFolder(QStringLiteral("Windows-Datenbank übernehmen: Ordner für die neue Datenbank wählen"),
                                            vorschlag);
    if (!wurzel || wurzel->isEmpty())
        return {};
    const QString ziel = PfadNormieren(*wurzel, true) + QFileInfo(haupt).completeBaseName() + QLatin1Char('/');
    if (QFileInfo(ziel).isDir() && !QDir(ziel).isEmpty()
        && platform::frage(QStringLiteral("Der Ordner \"%1\" ist bereits vorhanden.\nAlle Daten darin überschreiben / ersetzen?")
                               .arg(ziel),
                           MessageKind::Confirmation, Button::Yes | Button::No)
               != Button::Yes)
        return {};

    const WindowsUebernahme e = WindowsDatenbankUebernehmen(*quelle, ziel);
    if (!e.ok && e.haupttabelle.isEmpty()) {
        platform::meldung(e.fehler, MessageKind::Error);
        return {};
    }
    QString text = QStringLiteral("Die Windows-Datenbank wurde nach \"%1\" übernommen:\n\n").arg(ziel) + e.bericht.join(QLatin1Char('\n'));
    if (!e.ok)
        text += QStringLiteral("\n\n") + e.fehler;
    platform::meldung(text, e.ok ? MessageKind::Information : MessageKind::Warning);
    return QFileInfo::exists(ziel + e.haupttabelle) ? ziel + e.haupttabelle : QString();
}
