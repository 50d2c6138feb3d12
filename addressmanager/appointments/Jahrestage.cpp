#include "Jahrestage.h"

#include "M_KalWoche.h"

#include <DM1.h>
#include <DataSet.h>
#include <EngineError.h>
#include <Query.h>
#include <TextFile.h>
#include <UserInteraction.h>

QString JahrestagExportzeile(const QString &jahrestag, const QString &vorname, const QString &name)
{
    const QString v = vorname.trimmed();
    const QString text = (v.isEmpty() ? QString() : v.left(1) + QStringLiteral(". ")) + name;
    return jahrestag + QLatin1Char(';') + text.trimmed();
}

int GeburtstagstabelleExport(TDM &dm)
{
    QStringList zeilen;
    try {
        engine::Query q(dm.datenbankOrdner());
        q.setSql(QStringLiteral("SELECT H.Jahrestag, H.Vorname, H.Name FROM ") + engine::dialectStringLiteral(dm.datenbankDatei())
                 + QStringLiteral(" H Where H.Jahrestag <> \"\""));
        q.open();
        for (q.first(); !q.eof(); q.next())
            zeilen << JahrestagExportzeile(q.asString(QStringLiteral("Jahrestag")), q.asString(QStringLiteral("Vorname")),
                                           q.asString(QStringLiteral("Name")));
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return -1;
    }
    if (zeilen.isEmpty())
        return 0;
    if (!platform::writeTextLines(JahrestagDatei(), zeilen)) {
        platform::meldung(QStringLiteral("Die Datei \"") + JahrestagDatei()
                              + QStringLiteral("\" konnte nicht geschrieben werden."),
                          platform::MessageKind::Error);
        return -1;
    }
    return int(zeilen.size());
}

QString MorgenGeburtstage(TDM &dm, const QDate &morgen)
{
    const engine::DataSet &liste = *dm.Table_Geburtstag;
    if (!liste.isActive())
        return {};
    const QString tag = morgen.toString(QStringLiteral("MM.dd"));
    const bool auch29 = morgen.month() == 2 && morgen.day() == 28 && !IstSchaltjahr(morgen.year());
    QString text;
    try {
        // A reader of its own, so that the list on the screen keeps its row.
        engine::DataSet ds(liste.folder(), liste.tableName());
        ds.open();
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString g = ds.asString(QStringLiteral("ID_G"));
            if (g == tag || (auch29 && g == QLatin1String("02.29")))
                text += QStringLiteral("\nGeburtstag: ") + ds.asString(QStringLiteral("Suchfeld"));
        }
    } catch (const engine::EngineError &) {
        return {};
    }
    return text.trimmed();
}
