#include "Programminfo.h"

#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "FieldDef.h"
#include "M_Operation.h"
#include "Query.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kTrenner = QString(24, QLatin1Char(' ')) + QString(18, QLatin1Char('_'));

QString bytes(qint64 anzahl)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(anzahl) + QStringLiteral(" Byte");
}

// The table files of a base name (.db, and the dialect's .mb and .px when they exist).
qint64 tabellenDateien(const QString &ordner, const QString &basis, QStringList &zeilen)
{
    qint64 summe = 0;
    for (const char *endung : {".db", ".mb", ".px"}) {
        const QFileInfo datei(ordner + basis + QLatin1String(endung));
        if (!datei.isFile())
            continue;
        zeilen << StatistikZeile(datei.fileName(), bytes(datei.size()));
        summe += datei.size();
    }
    return summe;
}

QString basisname(const QString &datei)
{
    return QFileInfo(datei).completeBaseName();
}

// A table file in a statement: double-quoted, so that any file name is taken as it is.
QString tabelle(const QString &datei)
{
    return QLatin1Char('"') + datei + QLatin1Char('"');
}

int zeilenAnzahl(const QString &ordner, const QString &sql)
{
    try {
        engine::Query abfrage(ordner);
        abfrage.setSql(sql);
        abfrage.open();
        return abfrage.recordCount();
    } catch (const engine::EngineError &) {
        return -1;
    }
}

} // namespace

QString StatistikZeile(const QString &bezeichnung, const QString &wert)
{
    return bezeichnung.leftJustified(25) + QLatin1Char(' ') + wert.rightJustified(16);
}

Ordnerinhalt OrdnerDurchsuchen(const QString &ordner)
{
    Ordnerinhalt inhalt;
    QDirIterator lauf(ordner, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (lauf.hasNext()) {
        const QFileInfo eintrag(lauf.next());
        if (eintrag.isDir() && !eintrag.isSymLink()) {
            ++inhalt.ordner;
        } else if (eintrag.isFile()) {
            ++inhalt.dateien;
            inhalt.bytes += eintrag.size();
        }
    }
    return inhalt;
}

QStringList Gruppenliste(const QStringList &gruppenWerte)
{
    static const QRegularExpression trenner(QStringLiteral("[\\s;]+"));
    QStringList woerter = gruppenWerte.join(QLatin1Char(' ')).split(trenner, Qt::SkipEmptyParts);
    QCollator deutsch(QLocale(QLocale::German, QLocale::Germany));
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(woerter.begin(), woerter.end(), [&](const QString &a, const QString &b) { return deutsch.compare(a, b) < 0; });
    QStringList liste{QString()};
    for (const QString &wort : std::as_const(woerter)) {
        if (wort == QLatin1String("|") || wort.compare(liste.last(), Qt::CaseInsensitive) == 0)
            continue;
        liste << wort;
    }
    return liste;
}

QStringList Datenbankstatistik(TDM &dm)
{
    QStringList z;
    const DatenbankPfade &p = AktuelleDatenbank();
    const QString ordner = dm.datenbankOrdner();
    if (!dm.Table1->isActive() || ordner.isEmpty())
        return {QStringLiteral("Es ist keine Datenbank geöffnet.")};
    qint64 gesamt = 0;

    z << StatistikZeile(QStringLiteral("Letze Änderung"),
                        QFileInfo(ordner + dm.datenbankDatei()).lastModified().toString(QStringLiteral("dd.MM.yyyy")));
    z << QString();
    qint64 tabellen = 0;
    for (const QString &datei : {dm.datenbankDatei(), p.unterTabelle, p.notizenTabelle, p.deleteTabelle})
        tabellen += tabellenDateien(ordner, basisname(datei), z);
    gesamt += tabellen;
    z << kTrenner;
    z << bytes(tabellen).rightJustified(42) << ByteGroesse(tabellen).rightJustified(42);
    z << QString();

    z << StatistikZeile(QStringLiteral("Datensätze"), QString::number(dm.Table1->recordCount()));
    const struct {
        const char *text;
        const char *typ;
    } arten[] = {{"(H)aupt-Datensätze", "H"}, {"(L)ink-Datensätze", "L"}, {"(V)erw.-Datensätze", "V"}};
    for (const auto &art : arten) {
        const int anzahl = zeilenAnzahl(ordner, QStringLiteral("SELECT ID_0 FROM ") + tabelle(dm.datenbankDatei())
                                                    + QStringLiteral(" H WHERE (H.Satztyp = \"%1\")").arg(QLatin1String(art.typ)));
        z << StatistikZeile(QString::fromUtf8(art.text), QString::number(anzahl));
    }
    z << StatistikZeile(QStringLiteral("Datensatzlänge"), QString::number(engine::recordSize(dm.Table1->fieldDefs())));
    z << StatistikZeile(QStringLiteral("Unterdatensätze"),
                        QString::number(zeilenAnzahl(ordner, QStringLiteral("SELECT ID_0 FROM ") + tabelle(p.unterTabelle))));
    z << StatistikZeile(QStringLiteral("Notiz.-Sonst.-sätze"),
                        QString::number(zeilenAnzahl(ordner, QStringLiteral("SELECT ID_0 FROM ") + tabelle(p.notizenTabelle))));
    z << QString();

    QStringList gruppen;
    try {
        engine::Query abfrage(ordner);
        abfrage.setSql(QStringLiteral("SELECT DISTINCT Gruppe FROM ") + tabelle(dm.datenbankDatei()));
        abfrage.open();
        for (abfrage.first(); !abfrage.eof(); abfrage.next())
            gruppen << abfrage.asString(QStringLiteral("Gruppe"));
    } catch (const engine::EngineError &) {
    }
    z << StatistikZeile(QStringLiteral("Gruppen:          ") + QString::number(Gruppenliste(gruppen).size() - 1), QString());

    const Ordnerinhalt dokumente = OrdnerDurchsuchen(p.dokumenteOrdner);
    gesamt += dokumente.bytes;
    z << StatistikZeile(QStringLiteral("Personen-Ordner:  ") + QString::number(dokumente.ordner), ByteGroesse(dokumente.bytes));
    z << StatistikZeile(QStringLiteral("mit Dateien:      ") + QString::number(dokumente.dateien), QString());
    z << QString();

    const struct {
        const char *text;
        QString ordner;
        bool bilder;
    } ordnerListe[] = {{"SQl-Abfragen:     ", p.sqlOrdner, false},
                       {"Listen:           ", p.listenOrdner, false},
                       {"Notizen:          ", p.notizDateiOrdner, false},
                       {"Bilder:           ", p.bilderOrdner, true}};
    for (const auto &o : ordnerListe) {
        const Ordnerinhalt inhalt = OrdnerDurchsuchen(o.ordner);
        gesamt += inhalt.bytes;
        // Each picture is stored with its thumbnail.
        const QString anzahl = o.bilder ? QString::number(inhalt.dateien / 2) + QStringLiteral(" (")
                + QString::number(inhalt.dateien) + QLatin1Char(')')
                                        : QString::number(inhalt.dateien);
        z << StatistikZeile(QLatin1String(o.text) + anzahl, ByteGroesse(inhalt.bytes));
    }
    z << kTrenner;
    z << StatistikZeile(QStringLiteral("Insgesamt:           "), ByteGroesse(gesamt));
    return z;
}
