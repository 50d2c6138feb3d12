#include "Befehle_Schema.h"

#include <DMNeueDatenbank.h>
#include <M_Operation.h>
#include <M_Tabelle.h>
#include <Schema.h>

#include <EngineError.h>
#include <Query.h>
#include <QueryCursor.h>
#include <SqlBatch.h>
#include <Table.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const QStringView text = QStringView(sql).trimmed();
    const QLatin1String wort("SELECT");
    return text.startsWith(wort, Qt::CaseInsensitive)
        && (text.size() == wort.size() || !(text.at(wort.size()).isLetterOrNumber() || text.at(wort.size()) == u'_'));
}

// Rows as tab-separated lines under a line of field names, written in large pieces: the
// rows come straight from the tables.
void zeilenAusgeben(engine::QueryCursor &zeilen, QTextStream &aus)
{
    aus << zeilen.fieldNames().join(QLatin1Char('\t')) << '\n';
    aus.flush();
    QIODevice *ziel = aus.device();
    // Written in pieces of 64 KiB: larger ones make a short result's run map and unmap a megabyte.
    constexpr qsizetype kStueck = 64 * 1024;
    QByteArray puffer;
    puffer.reserve(kStueck);
    const int spalten = zeilen.columnCount();
    while (zeilen.next()) {
        for (int i = 0; i < spalten; ++i) {
            if (i > 0)
                puffer.append('\t');
            zeilen.appendText(i, puffer);
        }
        puffer.append('\n');
        if (puffer.size() >= kStueck - 4096) {
            ziel->write(puffer);
            puffer.clear();
        }
    }
    ziel->write(puffer);
}

// Statements of a file (or of standard input for "-"), one transaction for all; the first
// error undoes everything and names its line. The file is read line by line as it runs.
int stapelAusfuehren(const QString &ordner, const QString &datei, QTextStream &aus, QTextStream &fehler)
{
    QFile eingabe;
    const bool standard = datei == QLatin1String("-");
    const bool offen = standard ? eingabe.open(stdin, QIODevice::ReadOnly) : (eingabe.setFileName(datei), eingabe.open(QIODevice::ReadOnly));
    const auto unlesbar = [&] {
        fehler << "Die Datei \"" << datei << "\" kann nicht gelesen werden.\n";
        return 1;
    };
    if (!offen)
        return unlesbar();
    engine::SqlBatch stapel(ordner);
    engine::SqlBatch::Splitter teiler;
    qint64 anweisungen = 0;
    qint64 geaendert = 0;
    const auto ausfuehren = [&](const engine::SqlBatch::Statement &anweisung) {
        ++anweisungen;
        try {
            geaendert += stapel.exec(anweisung.text, [&](engine::QueryCursor &zeilen) { zeilenAusgeben(zeilen, aus); });
        } catch (const engine::EngineError &e) {
            fehler << "Fehler in Zeile " << anweisung.line << ": " << e.message() << '\n'
                   << "Keine Anweisung der Datei wurde ausgeführt.\n";
            return false;
        }
        return true;
    };
    for (QByteArray zeile = eingabe.readLine(); !zeile.isEmpty(); zeile = eingabe.readLine()) {
        const QString text = QString::fromUtf8(zeile);
        QStringView ohneUmbruch(text);
        if (ohneUmbruch.endsWith(u'\n'))
            ohneUmbruch.chop(1);
        if (const auto anweisung = teiler.addLine(ohneUmbruch); anweisung && !ausfuehren(*anweisung))
            return 1;
    }
    if (eingabe.error() != QFileDevice::NoError)
        return unlesbar(); // nothing of a file read only in part is kept
    if (const auto anweisung = teiler.finish(); anweisung && !ausfuehren(*anweisung))
        return 1;
    stapel.commit();
    aus << "Anweisungen: " << anweisungen << ", betroffene Zeilen: " << geaendert << '\n';
    return 0;
}

int sql(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const QString ordner = ordnerMitSchraegstrich(argumente.at(0));
    if (argumente.at(1) == QLatin1String("--datei")) {
        if (argumente.size() < 3) {
            fehler << "Aufruf: merul sql ORDNER --datei DATEI\n";
            return 2;
        }
        return stapelAusfuehren(ordner, argumente.at(2), aus, fehler);
    }
    if (!istAbfrage(argumente.at(1))) {
        engine::Query abfrage(ordner);
        abfrage.setSql(argumente.at(1));
        const int zeilen = abfrage.execSql(); // a failure throws before anything is printed
        aus << "Betroffene Zeilen: " << zeilen << '\n';
        return 0;
    }
    engine::QueryCursor zeilen(ordner, argumente.at(1));
    zeilenAusgeben(zeilen, aus);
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

// The same verb with a file of statements; listed on its own line of the usage text.
Befehl BefehlSqlDatei()
{
    return {QStringLiteral("sql"), QStringLiteral("ORDNER --datei DATEI|-"),
            QString::fromUtf8("führt die Anweisungen einer Datei (\";\" am Zeilenende, \"-\": Standardeingabe) "
                              "in einer Transaktion aus"),
            3, sql};
}
