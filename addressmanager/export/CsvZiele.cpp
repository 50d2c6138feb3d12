#include "CsvZiele.h"

#include "M_Export.h"

#include "DataSet.h"
#include "DM1.h"
#include "M_Balken.h"
#include "M_Briefe.h"
#include "M_Operation.h"
#include "UserInteraction.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

QList<CsvSpalte> spalten(std::initializer_list<std::pair<const char *, const char *>> paare)
{
    QList<CsvSpalte> liste;
    for (const auto &[titel, quelle] : paare)
        liste.append({QString::fromUtf8(titel), QString::fromUtf8(quelle)});
    return liste;
}

// The record at a row of the data set, read without moving the cursor.
Satzwerte satzAn(const engine::DataSet &quelle, int zeile)
{
    const engine::FieldDefs defs = quelle.fieldDefs();
    return Satzwerte([&quelle, defs, zeile](const QString &feld) -> std::optional<QString> {
        const int i = engine::indexOfField(defs, feld);
        if (i < 0)
            return std::nullopt;
        return quelle.stringAt(zeile, i);
    });
}

QString spaltenwert(const engine::DataSet &quelle, int zeile, const CsvSpalte &spalte)
{
    if (spalte.quelle.startsWith(u'='))
        return NamensText(spalte.quelle.mid(1), satzAn(quelle, zeile));
    const int feld = engine::indexOfField(quelle.fieldDefs(), spalte.quelle);
    return feld < 0 ? QString() : GetrennterWert(quelle, zeile, feld, 2);
}

} // namespace

const QList<CsvZiel> &CsvZiele()
{
    static const QList<CsvZiel> ziele = {
        {QStringLiteral("Export - CSV für Outlook Express"), QStringLiteral("Outlook_E.db"),
         QStringLiteral("CSV-Datei Outlook Express.csv"),
         spalten({{"Vorname", "VorName"}, {"Nachname", "Name"}, {"Anzeigename", "=VO_NA"},
                  {"E-Mail-Adresse", "Email"}, {"Straße (privat)", "Strasse"}, {"Ort (privat)", "Ort"},
                  {"Postleitzahl (privat)", "PLZ"}, {"Bundesland (privat)", "Bundesland"},
                  {"Land/Region (privat)", "Staat"}, {"Telefon (privat)", "Telefon"},
                  {"Fax (privat)", "Fax"}, {"Mobiltelefon", "Handy"}, {"Persönliche Webseite", "Internet"}})},
        {QStringLiteral("Export - CSV für Outlook"), QStringLiteral("Outlook.db"), QStringLiteral("CSV-Datei Outlook.csv"),
         spalten({{"Anrede", "Anrede"}, {"Titel", "Titel"}, {"Vorname", "VorName"}, {"Weitere Vornamen", "VorName2"},
                  {"Nachname", "Name"}, {"Suffix", "Namenszusatz"}, {"Straße privat", "Strasse"},
                  {"Ort privat", "Ort"}, {"Region privat", "Bundesland"}, {"Postleitzahl privat", "PLZ"},
                  {"Land/Region privat", "Staat"}, {"Telefon privat", "Telefon"}, {"Telefon privat 2", "Telefon2"},
                  {"Fax privat", "Fax"}, {"Mobiltelefon", "Handy"}, {"E-Mail-Adresse", "Email"},
                  {"E-Mail 2: Adresse", "Email2"}, {"Webseite", "Internet"}, {"Geburtstag", "Jahrestag"},
                  {"Beruf", "Beruf"}, {"Kategorien", "Gruppe"}})},
        {QStringLiteral("Export - CSV für Thunderbird"), QStringLiteral("Thunderbird.db"),
         QStringLiteral("CSV-Datei Thunderbird.csv"),
         spalten({{"First Name", "VorName"}, {"Last Name", "Name"}, {"Display Name", "=TI_VO_NA"},
                  {"Nickname", "SpitzName"}, {"Primary Email", "Email"}, {"Secondary Email", "Email2"},
                  {"Home Phone", "Telefon"}, {"Fax Number", "Fax"}, {"Mobile Number", "Handy"},
                  {"Home Address", "Strasse"}, {"Home City", "Ort"}, {"Home State", "Bundesland"},
                  {"Home ZipCode", "PLZ"}, {"Home Country", "Staat"}, {"Web Page 1", "Internet"},
                  {"Job Title", "Beruf"}})},
        {QStringLiteral("Export - Andere"), QStringLiteral("export.db"), QStringLiteral("CSV-Datei Andere.csv"), {}},
        {QStringLiteral("Export - CSV für MyPhoneExplorer - minimal"), QStringLiteral("MyPhone_Min.db"),
         QStringLiteral("CSV-Datei MyPhoneExplorer (minimal).csv"),
         spalten({{"Name", "Name"}, {"Vorname", "VorName"}, {"Telefon", "Telefon"}, {"Mobil", "Handy"}})},
        {QStringLiteral("Export - CSV für MyPhoneExplorer - maximal"), QStringLiteral("MyPhone_Max.db"),
         QStringLiteral("CSV-Datei MyPhoneExplorer (maximal).csv"),
         spalten({{"Name", "Name"}, {"Vorname", "VorName"}, {"Titel", "Titel"}, {"Telefon", "Telefon"},
                  {"Telefon 2", "Telefon2"}, {"Mobil", "Handy"}, {"Mobil 2", "Handy2"}, {"Fax", "Fax"},
                  {"E-Mail", "Email"}, {"E-Mail 2", "Email2"}, {"Straße", "Strasse"}, {"PLZ", "PLZ"},
                  {"Ort", "Ort"}, {"Land", "Staat"}, {"Internet", "Internet"}, {"Geburtstag", "Jahrestag"}})},
        {QStringLiteral("Export - CSV für FRITZ!Box Monitor Adressbuch"), QStringLiteral("Fritzbox_Monitor.db"),
         QStringLiteral("FRITZ Box Monitor Adressbuch.csv"),
         spalten({{"Name", "=VO_NA"}, {"Telefon", "Telefon"}, {"Mobil", "Handy"}, {"Fax", "Fax"}})},
        {QStringLiteral("Export - CSV für Siemens 4170"), QStringLiteral("Siemens_4170.db"),
         QStringLiteral("CSV-Datei Siemens 4170.csv"),
         spalten({{"Name", "Name"}, {"Vorname", "VorName"}, {"Rufnummer", "Telefon"}})},
    };
    return ziele;
}

const CsvZiel *CsvZielFuer(const QString &befehl)
{
    for (const CsvZiel &ziel : CsvZiele()) {
        if (ziel.befehl.compare(befehl.trimmed(), Qt::CaseInsensitive) == 0)
            return &ziel;
    }
    return nullptr;
}

Schreibergebnis CsvZielSchreiben(engine::DataSet &quelle, const CsvZiel &ziel, const QString &datei)
{
    Schreibregel regel;
    regel.art = Schreibart::Csv;
    if (ziel.spalten.isEmpty())
        return ExportSchreiben(quelle, datei, regel);

    Schreibergebnis ergebnis;
    if (!ExportQuelleBereit(quelle))
        return ergebnis;
    QSaveFile aus(datei);
    if (!aus.open(QIODevice::WriteOnly)) {
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
        return ergebnis;
    }
    auto zeile = [&aus](const QStringList &werte) {
        QStringList felder;
        for (const QString &w : werte)
            felder.append(CsvFeld(w));
        aus.write((felder.join(u',') + QStringLiteral("\r\n")).toUtf8());
    };
    aus.write("\xEF\xBB\xBF");
    QStringList kopf;
    for (const CsvSpalte &s : ziel.spalten)
        kopf.append(s.titel);
    zeile(kopf);
    const int anzahl = quelle.recordCount();
    balken().Pos(0, anzahl);
    for (int satz = 0; satz < anzahl; ++satz) {
        balken().Pos(satz + 1);
        if (Abbruch) {
            ergebnis.abgebrochen = true;
            break;
        }
        QStringList werte;
        for (const CsvSpalte &s : ziel.spalten)
            werte.append(spaltenwert(quelle, satz, s));
        zeile(werte);
        ++ergebnis.saetze;
    }
    ergebnis.geschrieben = aus.commit();
    if (!ergebnis.geschrieben)
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return ergebnis;
}

QString CsvExport(TDM &dm, const CsvZiel &ziel)
{
    const QString ordner = SpezialOrdner(QStringLiteral("EIG"), 1);
    OrdnerSicherstellen(ordner);
    if (ListenExport(dm, ordner + ziel.tabelle, false) <= 0)
        return {};
    engine::DataSet tabelle(ordner, ziel.tabelle);
    Schreibergebnis ergebnis;
    try {
        ergebnis = CsvZielSchreiben(tabelle, ziel, ordner + ziel.datei);
    } catch (const engine::EngineError &fehler) {
        ergebnis.fehler = fehler.message();
    }
    tabelle.close();
    balken().Schliessen();
    if (!ergebnis.fehler.isEmpty())
        platform::meldung(ergebnis.fehler, platform::MessageKind::Error);
    return ergebnis.geschrieben && !ergebnis.abgebrochen ? ordner + ziel.datei : QString();
}
