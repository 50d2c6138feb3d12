#include "M_Export.h"

#include "Arbeitsmappe.h"

#include "Abort.h"
#include "BusyCursor.h"
#include "DM1.h"
#include "DataSet.h"
#include "EngineError.h"
#include "KeyedCopy.h"
#include "M_Balken.h"
#include "M_Operation.h"
#include "Process.h"
#include "Query.h"
#include "UserInteraction.h"

#include <QFile>
#include <QFileInfo>

namespace {

ExportEinstellungen &einstellungenDesProzesses()
{
    static ExportEinstellungen einstellungen;
    return einstellungen;
}

bool &eingelesen()
{
    static bool gelesen = false;
    return gelesen;
}

QString &exportAbfrage()
{
    static QString sql;
    return sql;
}

QStringList &titelzeilen()
{
    static QStringList zeilen;
    return zeilen;
}

int indexLesen(const QString &name, int anzahl)
{
    bool ok = false;
    const int index = BenutzerWertLesen(name, QStringLiteral("0")).trimmed().toInt(&ok);
    return ok && index >= 0 && index < anzahl ? index : 0;
}

bool jaNein(const QString &name, const QString &vorgabe)
{
    return BenutzerWertLesen(name, vorgabe).trimmed().toUpper() == u"J";
}

QString dateiname(const QString &befehl)
{
    const QStringList teile = platform::splitCommandLine(befehl);
    return teile.isEmpty() ? QString() : QFileInfo(teile.first()).fileName().toLower();
}

QString endungFuer(const QString &art)
{
    if (art.trimmed().isEmpty())
        return QStringLiteral("txt");
    const ExportEinstellungen &e = AktuelleExporteinstellungen();
    const QString vorgabe = art.trimmed().toUpper() == u"TK" ? e.tk : e.tv;
    const QString endung = BenutzerWertLesen(art.trimmed(), vorgabe).trimmed();
    return endung.startsWith(u'.') ? endung.mid(1) : endung;
}

// The desktop's command for files like `datei`: program first, then its fixed arguments.
QStringList zugehoerigerBefehl(const QString &datei)
{
    const QString id = platform::associatedApplication(datei);
    if (id.isEmpty())
        return {};
    return platform::splitCommandLine(platform::desktopEntryCommand(id));
}

} // namespace

// ---- settings ---------------------------------------------------------------------------

const QStringList &TextverarbeitungNamen()
{
    static const QStringList namen = {QStringLiteral("Microsoft Word"), QStringLiteral("OpenOffice.org Writer"),
                                      QStringLiteral("Star Writer"), QStringLiteral("andere Textverarbeitung")};
    return namen;
}

const QStringList &TabellenkalkulationNamen()
{
    static const QStringList namen = {QStringLiteral("Microsoft Excel"), QStringLiteral("OpenOffice.org Calc"),
                                      QStringLiteral("Star Calc"), QStringLiteral("andere Tabellenkalkulation")};
    return namen;
}

const QStringList &TextEndungen()
{
    static const QStringList endungen = {QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"),
                                         QStringLiteral("sdw")};
    return endungen;
}

const QStringList &TabellenEndungen()
{
    static const QStringList endungen = {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods"),
                                         QStringLiteral("sdc")};
    return endungen;
}

const QStringList &MailClientNamen()
{
    static const QStringList namen = {QStringLiteral("Microsoft Outlook"), QStringLiteral("Outlook Express"),
                                      QStringLiteral("Mozilla Thunderbird"), QStringLiteral("Anderer Client")};
    return namen;
}

const QStringList &BrowserNamen()
{
    static const QStringList namen = {QStringLiteral("Internet Explorer"), QStringLiteral("Opera"),
                                      QStringLiteral("Mozilla Firefox"), QStringLiteral("Anderer Browser")};
    return namen;
}

int MailClientIndex(const QString &befehl)
{
    const QString name = dateiname(befehl);
    if (name.contains(QStringLiteral("outloo")))
        return 0;
    if (name.contains(QStringLiteral("msimn")))
        return 1;
    if (name.contains(QStringLiteral("thunde")))
        return 2;
    return 3;
}

int BrowserIndex(const QString &befehl)
{
    const QString name = dateiname(befehl);
    if (name.contains(QStringLiteral("iexplo")))
        return 0;
    if (name.contains(QStringLiteral("opera")))
        return 1;
    if (name.contains(QStringLiteral("firefo")))
        return 2;
    return 3;
}

ExportEinstellungen Exporteinstellungen(bool mitClients)
{
    ExportEinstellungen e;
    e.textverarbeitung = indexLesen(QStringLiteral("E_TVProgramm"), int(TextverarbeitungNamen().size()));
    e.textverarbeitungName = BenutzerWertLesen(QStringLiteral("E_NameTV"), e.textverarbeitungName);
    e.tv = BenutzerWertLesen(QStringLiteral("TV"), e.tv);
    e.tabellenkalkulation = indexLesen(QStringLiteral("E_TKProgramm"), int(TabellenkalkulationNamen().size()));
    e.tabellenkalkulationName = BenutzerWertLesen(QStringLiteral("E_NameTK"), e.tabellenkalkulationName);
    e.tk = BenutzerWertLesen(QStringLiteral("TK"), e.tk);
    e.textTabulator = jaNein(QStringLiteral("TextTabulator"), QStringLiteral("N"));
    e.tabellenTabulator = BenutzerWertLesen(QStringLiteral("TabellenTabulator"), QStringLiteral("J")).trimmed().toUpper() != u"N";
    const QString trenner = BenutzerWertLesen(QStringLiteral("TabellenTrennZeichnen"), QStringLiteral("\t"));
    e.tabellenTrennzeichen = trenner.isEmpty() ? QStringLiteral("\t") : trenner.left(1);
    if (mitClients) {
        // Asking the desktop takes a while; the programs do not change while the suite runs.
        static const int mail = MailClientIndex(MailProgramm(false));
        static const int browser = BrowserIndex(Browser(false));
        e.mailClient = mail;
        e.browser = browser;
    }
    einstellungenDesProzesses() = e;
    eingelesen() = true;
    return e;
}

const ExportEinstellungen &AktuelleExporteinstellungen()
{
    if (!eingelesen())
        Exporteinstellungen();
    return einstellungenDesProzesses();
}

void ExporteinstellungenSpeichern(const ExportEinstellungen &e)
{
    BenutzerWertSchreiben(QStringLiteral("E_TVProgramm"), QString::number(e.textverarbeitung));
    BenutzerWertSchreiben(QStringLiteral("E_NameTV"), e.textverarbeitungName);
    BenutzerWertSchreiben(QStringLiteral("TV"), e.tv);
    BenutzerWertSchreiben(QStringLiteral("E_TKProgramm"), QString::number(e.tabellenkalkulation));
    BenutzerWertSchreiben(QStringLiteral("E_NameTK"), e.tabellenkalkulationName);
    BenutzerWertSchreiben(QStringLiteral("TK"), e.tk);
    BenutzerWertSchreiben(QStringLiteral("TextTabulator"), e.textTabulator ? QStringLiteral("J") : QStringLiteral("N"));
    const bool tabulator = e.tabellenTabulator || e.tabellenTrennzeichen.isEmpty() || e.tabellenTrennzeichen == u"\t";
    BenutzerWertSchreiben(QStringLiteral("TabellenTabulator"), tabulator ? QStringLiteral("J") : QStringLiteral("N"));
    BenutzerWertSchreiben(QStringLiteral("TabellenTrennZeichnen"),
                          tabulator ? QStringLiteral("\t") : e.tabellenTrennzeichen.left(1));
    Exporteinstellungen();
}

Schreibregel SchreibregelFuer(const QString &art, const ExportEinstellungen &e, int nachkommastellen)
{
    Schreibregel regel;
    regel.nachkommastellen = nachkommastellen;
    if (art.trimmed().toUpper() == u"TK") {
        regel.art = Schreibart::Getrennt;
        regel.trenner = e.tabellenTabulator || e.tabellenTrennzeichen.isEmpty() ? QChar(u'\t')
                                                                                : e.tabellenTrennzeichen.at(0);
    } else {
        regel.art = e.textTabulator ? Schreibart::Getrennt : Schreibart::FesteBreite;
        regel.trenner = u'\t';
    }
    return regel;
}

bool ArbeitsmappeFuer(const QString &art, const ExportEinstellungen &e)
{
    const QString endung = e.tk.trimmed().toLower();
    return art.trimmed().toUpper() == u"TK" && (endung == u"xls" || endung == u"xlsx");
}

// ---- export query and title lines ---------------------------------------------------------

QString ExportAbfrage()
{
    return exportAbfrage();
}

void ExportAbfrageSetzen(const QString &sql)
{
    exportAbfrage() = sql;
}

void ExportAbfrageFuerTabelle(const QString &tabellenDatei)
{
    exportAbfrage() = QStringLiteral("SELECT * FROM \"") + tabellenDatei + u'"';
}

QStringList Titelzeilen()
{
    return titelzeilen();
}

void TitelzeilenSetzen(const QStringList &zeilen)
{
    titelzeilen() = zeilen;
}

// ---- writing and opening ------------------------------------------------------------------

QString ExportZieldatei(const QString &art, const QString &datei)
{
    const QString ziel = datei.trimmed().isEmpty() ? ExportTextdatei() : datei;
    if (!ArbeitsmappeFuer(art, AktuelleExporteinstellungen()))
        return ziel;
    const QFileInfo info(ziel);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".xlsx");
}

Schreibergebnis ExportDateiSchreiben(engine::DataSet &quelle, const QString &art, int nachkommastellen,
                                     const QString &datei)
{
    const platform::BusyCursor sanduhr; // while the file is written
    const QString ziel = ExportZieldatei(art, datei);
    OrdnerSicherstellen(QFileInfo(ziel).absolutePath());
    const QStringList titel = titelzeilen();
    titelzeilen().clear();
    if (ArbeitsmappeFuer(art, AktuelleExporteinstellungen()))
        return ArbeitsmappeSchreiben(quelle, ziel, nachkommastellen, titel);
    return ExportSchreiben(quelle, ziel, SchreibregelFuer(art, AktuelleExporteinstellungen(), nachkommastellen),
                           titel);
}

bool SelbstDBExport(engine::DataSet &quelle, const QString &art, int nachkommastellen, const QString &datei)
{
    Schreibergebnis ergebnis;
    try {
        ergebnis = ExportDateiSchreiben(quelle, art, nachkommastellen, datei);
    } catch (const engine::EngineError &fehler) {
        ergebnis.fehler = fehler.message();
    }
    quelle.close();
    if (!ergebnis.fehler.isEmpty()) {
        balken().Schliessen();
        platform::meldung(ergebnis.fehler, platform::MessageKind::Error);
        return false;
    }
    if (!ergebnis.geschrieben)
        return false;
    return ExportFertigeDatei(art, ExportZieldatei(art, datei)) && !ergebnis.abgebrochen;
}

bool DBExport(const QString &tabellenPfad, const QString &art, int nachkommastellen, const QString &datei)
{
    if (ExportAbfrage().trimmed().isEmpty())
        return false;
    engine::Query abfrage(QFileInfo(tabellenPfad).absolutePath() + u'/');
    abfrage.setSql(ExportAbfrage());
    try {
        abfrage.open();
    } catch (const engine::EngineError &fehler) {
        platform::meldung(fehler.message(), platform::MessageKind::Error);
        return false;
    }
    if (abfrage.isEmpty()) {
        abfrage.close();
        return false;
    }
    return SelbstDBExport(abfrage, art, nachkommastellen, datei);
}

ExportStart ExportStartBefehl(const QString &art, const QString &datei)
{
    ExportStart start;
    const QString endung = endungFuer(art);
    const QFileInfo info(datei);
    const bool eigeneEndung = info.suffix().compare(endung, Qt::CaseInsensitive) == 0;
    const QString kopie = eigeneEndung ? datei : info.path() + u'/' + info.completeBaseName() + u'.' + endung;
    if (!QFileInfo::exists(kopie))
        QFile::copy(datei, kopie);
    const QStringList befehl = zugehoerigerBefehl(kopie);
    if (befehl.isEmpty()) {
        start.meldung = QStringLiteral("Keine registrierte Anwendung für DateiTyp\".") + endung
                        + QStringLiteral("\" gefunden!");
        return start;
    }
    start.programm = befehl.first();
    start.argumente = befehl.mid(1);
    start.argumente.append(datei);
    return start;
}

bool ExportFertigeDatei(const QString &art, const QString &datei)
{
    balken().Schliessen();
    titelzeilen().clear();
    if (Abbruch)
        return false;
    const QString ziel = datei.trimmed().isEmpty() ? ExportTextdatei() : datei;
    const ExportStart start = ExportStartBefehl(art, ziel);
    if (start.programm.isEmpty()) {
        platform::meldung(start.meldung, platform::MessageKind::Error);
        return false;
    }
    return ProgrammStarten(start.programm, start.argumente, 9, true);
}

// ---- list export ----------------------------------------------------------------------------

int ListenExport(TDM &dm, const QString &datei, bool einzeln)
{
    Abbruch = false;
    const QString ziel = datei.trimmed().isEmpty() ? ExportTabelle() : datei;
    engine::DataSet &liste = *dm.Table_Liste;
    engine::DataSet &haupt = *dm.Table1;
    if (!liste.isActive() || !haupt.isActive() || liste.isEmpty())
        return 0;
    const int idFeld = engine::indexOfField(liste.fieldDefs(), QStringLiteral("ID_0"));
    if (idFeld < 0)
        return 0;
    const QStringList ids = einzeln ? QStringList{liste.asString(QStringLiteral("ID_0"))} : Spaltenwerte(liste, idFeld);
    balken().setTitel(QStringLiteral("Daten vorbereiten"));
    balken().Pos(0, int(ids.size()));
    int kopiert = 0;
    try {
        haupt.checkBrowseMode();
        OrdnerSicherstellen(QFileInfo(ziel).absolutePath());
        // SQLite copies the rows; the progress display keeps "Abbrechen" alive meanwhile.
        kopiert = engine::copyRecordsByKey(haupt.filePath(), QStringLiteral("ID_0"), ids, ziel, [] {
            balken().Pos(balken().position());
            return !Abbruch;
        });
        balken().Pos(int(ids.size()));
    } catch (const engine::Abort &) {
        kopiert = 0;
    } catch (const engine::EngineError &fehler) {
        balken().Schliessen();
        platform::meldung(fehler.message(), platform::MessageKind::Error);
        return 0;
    }
    balken().Schliessen();
    return Abbruch ? 0 : kopiert;
}
