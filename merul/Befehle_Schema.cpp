#include "Befehle_Schema.h"

#include <M_Tabelle.h>
#include <Schema.h>

#include <Query.h>
#include <Table.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The new-database dialog's rule: blanks and the characters that do not belong in a file
// name become "_", an extension is cut off.
QString datenbankName(const QString &eingabe)
{
    static const QRegularExpression verboten(QStringLiteral("[-,()\\s\\\\/:*?\"<>|]"));
    static const QRegularExpression doppelt(QStringLiteral("_{2,}"));
    QString name = eingabe.trimmed();
    const int punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name.truncate(punkt);
    name.replace(verboten, QStringLiteral("_"));
    name.replace(doppelt, QStringLiteral("_"));
    return name;
}

QString ordnerMitSchraegstrich(const QString &ordner)
{
    QString o = QDir::cleanPath(QDir(ordner).absolutePath());
    return o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/');
}

int neu(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QString wurzel = ordnerMitSchraegstrich(argumente.at(0));
    const QString name = datenbankName(argumente.at(1));
    const QString ordner = wurzel + name + QLatin1Char('/');
    if (name.isEmpty() || QFileInfo::exists(ordner) || !QDir().mkpath(ordner)) {
        fehler << QString::fromUtf8("Pfad: \"%1\" ist nicht zulässig!").arg(ordner) << '\n';
        return 1;
    }
    for (const QString &datei : DatenbankTabellenAnlegen(ordner, name))
        aus << "Angelegt: " << datei << '\n';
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
        aus << "Betroffene Zeilen: " << abfrage.execSql() << '\n';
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
