#include "SqlErrorText.h"

#include "StorageConventions.h"

#include <QRegularExpression>

namespace engine {

namespace {

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

QStringList fileNames(const TranslatedStatement &statement)
{
    QStringList names;
    for (const SqlTableRef &table : statement.tables)
        names << table.fileName;
    return names;
}

// "t1.daten", "t1" and table aliases become the file they stand for.
QString fileOf(const QString &name, const TranslatedStatement &statement)
{
    QString bare = name;
    if (bare.endsWith(QLatin1String(".") + QLatin1String(kDataTable)))
        bare.chop(qsizetype(qstrlen(kDataTable)) + 1);
    for (const SqlTableRef &table : statement.tables) {
        if (table.schema.compare(bare, Qt::CaseInsensitive) == 0)
            return table.fileName;
    }
    const QString aliased = statement.aliases.value(bare.toLower());
    if (!aliased.isEmpty())
        return aliased;
    if (bare.compare(QLatin1String(kDataTable), Qt::CaseInsensitive) == 0 && statement.tables.size() == 1)
        return statement.tables.first().fileName;
    return bare;
}

QString withFileNames(QString text, const TranslatedStatement &statement)
{
    static const QRegularExpression internal(QStringLiteral(R"re(\bt(\d+)\.daten\b)re"));
    QRegularExpressionMatch match;
    while ((match = internal.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), QLatin1Char('"') + fileOf(match.captured(0), statement) + QLatin1Char('"'));
    return text;
}

// "H.Name" -> field "Name" in file of H; "Name" -> field only.
struct FieldRef {
    QString field;
    QString file;
};

FieldRef fieldRef(const QString &written, const TranslatedStatement &statement)
{
    const qsizetype dot = written.lastIndexOf(u'.');
    if (dot < 0)
        return {written, {}};
    return {written.mid(dot + 1), fileOf(written.left(dot), statement)};
}

} // namespace

QString germanStatementError(const QString &sqliteMessage, const TranslatedStatement &statement)
{
    const QString message = sqliteMessage.trimmed();
    const QString files = quotedList(fileNames(statement));
    QRegularExpressionMatch m;
    auto matches = [&](const char *pattern) {
        m = QRegularExpression(QString::fromLatin1(pattern)).match(message);
        return m.hasMatch();
    };

    if (matches(R"re(^no such column: "?([^"]+)"?$)re")) {
        const FieldRef ref = fieldRef(m.captured(1), statement);
        if (!ref.file.isEmpty())
            return QStringLiteral("Das Feld \"%1\" ist in der Tabelle \"%2\" nicht vorhanden.").arg(ref.field, ref.file);
        return QStringLiteral("Das Feld \"%1\" ist in keiner der Tabellen %2 vorhanden.").arg(ref.field, files);
    }
    if (matches(R"re(^no such table: (.+)$)re"))
        return QStringLiteral("\"%1\" ist keine Tabelle dieser Abfrage (an dieser Stelle nicht bekannt).")
            .arg(fileOf(m.captured(1), statement));
    if (matches(R"re(^ambiguous column name: (.+)$)re"))
        return QStringLiteral("Das Feld \"%1\" ist mehrdeutig: es kommt in mehreren Tabellen der Anweisung vor (%2). "
                              "Stellen Sie den Tabellennamen oder Aliasnamen voran.")
            .arg(fieldRef(m.captured(1), statement).field, files);
    if (matches(R"re(^table (\S+) has no column named (.+)$)re"))
        return QStringLiteral("Das Feld \"%1\" ist in der Tabelle \"%2\" nicht vorhanden.")
            .arg(m.captured(2), fileOf(m.captured(1), statement));
    if (matches(R"re(^duplicate column name: (.+)$)re"))
        return QStringLiteral("Das Feld \"%1\" kommt in der Tabelle %2 mehrfach vor.").arg(m.captured(1), files);
    if (matches(R"re(^no such function: (.+)$)re"))
        return QStringLiteral("Die Funktion \"%1\" ist unbekannt.").arg(m.captured(1));
    if (matches(R"re(^wrong number of arguments to function (\w+)\(\)$)re"))
        return QStringLiteral("Falsche Anzahl von Argumenten für die Funktion \"%1\".").arg(m.captured(1));
    if (matches(R"re(^misuse of (?:aggregate|aggregate function|window function):? (\w+)\(\)$)re"))
        return QStringLiteral("Die Aggregatfunktion \"%1\" ist an dieser Stelle nicht erlaubt.").arg(m.captured(1));
    if (matches(R"re(^aggregate functions are not allowed in the GROUP BY clause$)re"))
        return QStringLiteral("Aggregatfunktionen sind in GROUP BY nicht erlaubt.");
    if (matches(R"re(^a GROUP BY clause is required before HAVING$)re"))
        return QStringLiteral("HAVING ist nur nach GROUP BY erlaubt.");
    if (matches(R"re(^sub-select returns (\d+) columns - expected 1$)re"))
        return QStringLiteral("Die Unterabfrage liefert %1 Spalten, erwartet wird eine.").arg(m.captured(1));
    if (matches(R"re(^row value misused$)re"))
        return QStringLiteral("Eine Werteliste in Klammern ist an dieser Stelle nicht erlaubt.");
    if (matches(R"re(^SELECTs to the left and right of (\w+(?: ALL)?) do not have the same number of result columns$)re"))
        return QStringLiteral("Die Abfragen links und rechts von %1 liefern nicht gleich viele Spalten.").arg(m.captured(1));
    if (matches(R"re(ORDER BY term out of range - should be between 1 and (\d+)$)re"))
        return QStringLiteral("Eine Spaltennummer in ORDER BY liegt außerhalb von 1 bis %1.").arg(m.captured(1));
    if (matches(R"re(GROUP BY term out of range - should be between 1 and (\d+)$)re"))
        return QStringLiteral("Eine Spaltennummer in GROUP BY liegt außerhalb von 1 bis %1.").arg(m.captured(1));
    if (matches(R"re(^(?:\d+\w\w )?ORDER BY term does not match any column in the result set$)re"))
        return QStringLiteral("Ein Sortierbegriff passt zu keiner Spalte des Ergebnisses.");
    if (matches(R"re(^(?:parser stack overflow|Expression tree is too large.*)$)re"))
        return QStringLiteral("Die SQL-Anweisung ist zu tief verschachtelt.");
    if (matches(R"re(^too many terms in compound SELECT$)re"))
        return QStringLiteral("Die Anweisung verbindet zu viele Abfragen.");
    if (matches(R"re(^too many columns (?:in result set|on .+)$)re"))
        return QStringLiteral("Die Anweisung hat zu viele Spalten.");
    if (matches(R"re(^integer overflow$)re"))
        return QStringLiteral("Zahlenüberlauf in der SQL-Anweisung.");
    if (matches(R"re(^string or blob too big$)re"))
        return QStringLiteral("Ein Wert der SQL-Anweisung ist zu groß.");
    if (matches(R"re(^datatype mismatch$)re"))
        return QStringLiteral("Ein Wert passt nicht zum Feldtyp.");
    if (matches(R"re(^index (\S+) already exists$)re"))
        return QStringLiteral("Der Index \"%1\" ist bereits vorhanden.").arg(m.captured(1));
    if (matches(R"re(^no such index: (\S+)$)re"))
        return QStringLiteral("Der Index \"%1\" ist nicht vorhanden.").arg(fieldRef(m.captured(1), statement).field);
    if (matches(R"re(^error in index (\S+) after drop column: no such column: (.+)$)re")
        || matches(R"re(^cannot drop (?:PRIMARY KEY|UNIQUE) column: "?([^"]+)"?$)re"))
        return QStringLiteral("Das Feld \"%1\" steht in einem Index der Tabelle %2 und kann nicht entfernt werden.")
            .arg(m.captured(m.lastCapturedIndex()), files);
    if (matches(R"re(^cannot drop column "?([^"]+)"?: no other columns exist$)re"))
        return QStringLiteral("Das Feld \"%1\" ist das letzte der Tabelle und kann nicht entfernt werden.").arg(m.captured(1));
    if (matches(R"re(^UNIQUE constraint failed: (.+)$)re"))
        return QStringLiteral("Schlüsselverletzung in der Tabelle %1: ein Datensatz mit diesem Schlüssel ist schon vorhanden.")
            .arg(files);
    if (matches(R"re(^near "(.*)": syntax error$)re"))
        return QStringLiteral("Syntaxfehler bei \"%1\".").arg(m.captured(1));
    if (matches(R"re(^not authorized$)re"))
        return QStringLiteral("Die SQL-Anweisung greift auf Daten außerhalb ihrer Tabellen zu.");
    return QStringLiteral("Die SQL-Anweisung kann nicht ausgeführt werden (Meldung des Datenbankkerns: %1).")
        .arg(withFileNames(message, statement));
}

} // namespace engine
