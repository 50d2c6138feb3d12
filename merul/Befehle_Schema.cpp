#include "Befehle_Schema.h"

#include <DMNeueDatenbank.h>
#include <M_Operation.h>
#include <M_Tabelle.h>
#include <Schema.h>

#include <EngineError.h>
#include <Query.h>
#include <Table.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString ordnerMitSchraegstrich(const QString &ordner)
{
    const QString pfad = PfadNormieren(QDir(ordner).absolutePath(), true);
    return pfad.isEmpty() ? QStringLiteral("/") : pfad; // the root normalises to nothing
}

// The new-database dialog's rules: the name is cleaned, its folder must not exist yet. The
// folder given must be one (it is created when missing); a failed creation leaves nothing.
int neu(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QString ordner = argumente.at(0).trimmed();
    if (ordner.isEmpty()) {
        fehler << "Bitte einen Ordner für die neue Datenbank angeben.\n";
        return 1;
    }
    if (QFileInfo::exists(ordner) && !QFileInfo(ordner).isDir()) {
        fehler << "\"" << ordner << "\" ist kein Ordner.\n";
        return 1;
    }
    const NeueDatenbankPruefung pruefung = NeueDatenbankPruefen(ordnerMitSchraegstrich(ordner), argumente.at(1));
    if (!pruefung.zulaessig) {
        fehler << pruefung.meldung << '\n';
        return 1;
    }
    try {
        for (const QString &datei : DatenbankTabellenAnlegen(pruefung.ordner, pruefung.name))
            aus << "Angelegt: " << datei << '\n';
    } catch (const engine::EngineError &) {
        QDir().rmdir(pruefung.ordner); // made by the check, empty again
        throw;
    }
    return 0;
}

int struktur(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QFileInfo info(argumente.at(0));
    engine::Table tabelle(info.absolutePath() + QLatin1Char('/'), info.fileName());
    if (!tabelle.exists()) {
        fehler << "Die Tabelle \"" << info.absoluteFilePath() << "\" ist nicht vorhanden!\n";
        return 1;
    }
    for (const QString &zeile : StrukturListeZeilen(tabelle.filePath(), tabelle.fieldDefs()))
        aus << zeile << '\n';
    return 0;
}

bool istAbfrage(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

int sql(const QStringList &argumente, QTextStream &aus, QTextStream &)
{
    engine::Query abfrage(ordnerMitSchraegstrich(argumente.at(0)));
    abfrage.setSql(argumente.at(1));
    if (!istAbfrage(argumente.at(1))) {
        const int zeilen = abfrage.execSql(); // a failure throws before anything is printed
        aus << "Betroffene Zeilen: " << zeilen << '\n';
        return 0;
    }
    abfrage.open();
    const QStringList felder = abfrage.fieldNames();
    aus << felder.join(QLatin1Char('\t')) << '\n';
    for (abfrage.first(); !abfrage.eof(); abfrage.next()) {
        QStringList werte;
        for (const QString &feld : felder)
            werte << abfrage.asString(feld);
        aus << werte.join(QLatin1Char('\t')) << '\n';
    }
    return 0;
}

} // namespace

Befehl BefehlNeu()
{
    return {QStringLiteral("neu"), QStringLiteral("ORDNER NAME"),
            QString::fromUtf8("legt in ORDNER/NAME/ eine neue Adressdatenbank an"), 2, neu};
}

Befehl BefehlStruktur()
{
    return {QStringLiteral("struktur"), QStringLiteral("TABELLE"),
            QString::fromUtf8("zeigt die Felder einer Tabelle"), 1, struktur};
}

Befehl BefehlSql()
{
    return {QStringLiteral("sql"), QStringLiteral("ORDNER \"ANWEISUNG\""),
            QString::fromUtf8("führt lokales SQL auf den Tabellen des Ordners aus"), 2, sql};
}
