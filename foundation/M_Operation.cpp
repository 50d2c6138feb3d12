#include "M_Operation.h"

#include "M_Web.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include "Process.h"
#include "SettingsStore.h"
#include "SpecialFolders.h"
#include "SystemInfo.h"

namespace {

const QString benutzerSchluessel = QStringLiteral("Software\\Velbrin\\User");

struct Einheit {
    QString programmname;
    QString programmpfad;
    QString programmschluessel;
    double mehrwertsteuer = 19.0;
    QString exportTextdatei;
    QString exportTabelle;
    QString sqlTabelle;
    QString ordnerAnzeigename;
    int windowsHaupt = 0;
    int windowsNeben = 0;
    std::function<void()> fensterNachVorne;
};

Einheit &einheit()
{
    static Einheit e;
    return e;
}

QString germanDate(const QDateTime &when)
{
    return when.isValid() ? when.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

double alsZahl(const QString &text, double vorgabe)
{
    bool ok = false;
    double value = QLocale(QLocale::German, QLocale::Germany).toDouble(text.trimmed(), &ok);
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    return ok ? value : vorgabe;
}

struct OrdnerCode {
    const char16_t *code;
    const char16_t *anzeige; // nullptr: the path itself
};

// Display texts of the folder codes, shown in messages.
constexpr OrdnerCode ordnerCodes[] = {
    {u"APD", u"User/AppData"},
    {u"EIG", u"Eigene Dateien"},
    {u"PRO", nullptr},
    {u"SM1", u"User/Startmenü"},
    {u"SP1", u"User/Startmenü/Programme"},
    {u"AU1", u"User/Autostart"},
    {u"DE1", u"User/Desktop"},
    {u"FA1", u"User/Favoriten"},
    {u"ST1", u"User/SendTo"},
    {u"QUI", u"Quick Launch"},
    {u"USE", u"User"},
    {u"OFF", u"Öffentlicher Ordner"},
    {u"SM2", u"Gemeinsames Startmenü"},
    {u"SP2", u"Gemeinsames Startmenü/Programme"},
    {u"AU2", u"Gemeinsamer Autostart"},
    {u"DE2", u"Gemeinsamer Desktop"},
    {u"CO1", u"Common Files (Gemeinsame Dateien)"},
    {u"AP2", u"All Users/Anw.daten (Vista - ProgramData)"},
    {u"TAS", u"Geplante Vorgänge (Tasks)"},
    {u"SYS", nullptr},
    {u"TEM", u"User/Tempverzeichnis"},
};

const OrdnerCode *findeCode(const QString &code)
{
    for (const OrdnerCode &entry : ordnerCodes)
        if (code == QStringView(entry.code))
            return &entry;
    return nullptr;
}

bool artImmerNull(const QString &code)
{
    static const QStringList codes = {QStringLiteral("AU1"), QStringLiteral("AU2"),
                                      QStringLiteral("DE1"), QStringLiteral("DE2"),
                                      QStringLiteral("SYS"), QStringLiteral("TAS"),
                                      QStringLiteral("ST1")};
    return codes.contains(code);
}

bool istRegistrierungAus()
{
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args.at(i).trimmed().toUpper() == u"/A")
            return true;
    return false;
}

} // namespace

// ---- unit-wide values ------------------------------------------------------------------

QString Herstellername() { return QStringLiteral("Velbrin"); }
QString Programmname() { return einheit().programmname; }
void ProgrammnameSetzen(const QString &name) { einheit().programmname = name; }

QString Programmpfad()
{
    if (einheit().programmpfad.isEmpty() && QCoreApplication::instance())
        einheit().programmpfad = PfadNormieren(QCoreApplication::applicationDirPath(), true);
    return einheit().programmpfad;
}

QString Windowspfad() { return QString(); }
QString Windowslaufwerk() { return QStringLiteral("/"); }
QString Programmschluessel() { return einheit().programmschluessel; }
void ProgrammschluesselSetzen(const QString &schluessel) { einheit().programmschluessel = schluessel; }
double Mehrwertsteuer() { return einheit().mehrwertsteuer; }
namespace {

// The work files in the maker's temporary folder, also for programs that never ran
// OperationStart (the command line).
QString arbeitsdatei(QString &wert, const QString &name)
{
    if (wert.isEmpty())
        wert = SpezialOrdner(QStringLiteral("TEM"), 1) + name;
    return wert;
}

} // namespace

QString ExportTextdatei() { return arbeitsdatei(einheit().exportTextdatei, QStringLiteral("export.txt")); }
QString ExportTabelle() { return arbeitsdatei(einheit().exportTabelle, QStringLiteral("export.db")); }
QString SQLTabelle() { return arbeitsdatei(einheit().sqlTabelle, QStringLiteral("querent.db")); }
QString OrdnerAnzeigename() { return einheit().ordnerAnzeigename; }
QString Trennstrich() { return QStringLiteral(" - "); }
QString Zeilenende() { return QStringLiteral("\r\n"); }
int WindowsHaupt() { return einheit().windowsHaupt; }
int WindowsNeben() { return einheit().windowsNeben; }

void OperationStart(const QString &programmname, bool verknuepfungAnbieten)
{
    WindowsVersion(false);
    Einheit &e = einheit();
    e.programmpfad.clear();
    Programmpfad();
    e.programmname = programmname;
    e.programmschluessel = QStringLiteral("Software\\Velbrin\\") + programmname;
    e.mehrwertsteuer = alsZahl(BenutzerWertLesen(QStringLiteral("M_Mehrwertsteuer"),
                                                 QStringLiteral("19")),
                               19.0);

    const QString exe = QCoreApplication::applicationFilePath();
    if (!istRegistrierungAus() && !exe.isEmpty()) {
        const QString gespeichert = platform::SettingsStore::readString(e.programmschluessel, {});
        if (verknuepfungAnbieten && gespeichert.toUpper() != exe.toUpper())
            VerknuepfungErstellen(exe, QString(), QString(), programmname, 2, 1,
                                  QStringLiteral("SP1"));
        platform::SettingsStore::writeString(e.programmschluessel, QString(), exe);
        platform::SettingsStore::writeString(e.programmschluessel, QStringLiteral("Datum"),
                                             germanDate(DateiDatum(exe)));
    }

    const QString temp = SpezialOrdner(QStringLiteral("TEM"), 1);
    e.exportTextdatei = temp + QStringLiteral("export.txt");
    e.exportTabelle = temp + QStringLiteral("export.db");
    e.sqlTabelle = temp + QStringLiteral("querent.db");
}

// ---- special folders and paths ----------------------------------------------------------

QString SpezialOrdner(const QString &rohCode, int art)
{
    const QString code = rohCode.trimmed().toUpper();
    QString pfad;
    QString anzeige;
    if (const OrdnerCode *eintrag = findeCode(code)) {
        pfad = platform::specialFolder(code);
        anzeige = eintrag->anzeige ? QString::fromUtf16(eintrag->anzeige) : pfad;
        if (artImmerNull(code))
            art = 0;
    } else {
        bool zahl = false;
        const int csidl = code.toInt(&zahl);
        // A code that is neither known nor a number resolves to nothing.
        pfad = zahl ? ShellOrdner(csidl) : QString();
        anzeige = pfad;
    }

    const QString hersteller = Herstellername() + u'/';
    switch (art) {
    case 1:
        pfad += hersteller;
        anzeige += u'/' + Herstellername();
        break;
    case 2:
        pfad += hersteller + Programmname() + u'/';
        anzeige += u'/' + Herstellername() + u'/' + Programmname();
        break;
    case 3:
        pfad += hersteller + QStringLiteral("_common/");
        anzeige += u'/' + Herstellername() + QStringLiteral("/_common/");
        break;
    default:
        break;
    }
    einheit().ordnerAnzeigename = anzeige;
    if (!pfad.startsWith(u'/')) // no base folder: nothing below it either
        return QString();
    if (art != 0)
        OrdnerSicherstellen(pfad);
    return pfad;
}

QString ShellOrdner(int csidl)
{
    return PfadNormieren(platform::specialFolder(platform::specialFolderCode(csidl)), true);
}

QString PfadNormieren(const QString &pfad, bool abschliessend)
{
    QString p = pfad.trimmed();
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return p;
    for (qsizetype i = p.indexOf(QStringLiteral("//"), 1); i >= 0;
         i = p.indexOf(QStringLiteral("//"), 1))
        p.remove(i, 1);
    if (abschliessend && !p.endsWith(u'/'))
        p += u'/';
    else if (!abschliessend && p.endsWith(u'/'))
        p.chop(1);
    return p == u"/" ? QString() : p;
}

bool OrdnerSicherstellen(const QString &pfad)
{
    if (pfad.trimmed().isEmpty())
        return false;
    QDir().mkpath(pfad);
    return QFileInfo(pfad).isDir();
}

QDateTime DateiDatum(const QString &pfad)
{
    QString p = pfad;
    if (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    const QFileInfo info(p);
    return !p.isEmpty() && info.exists() ? info.lastModified() : QDateTime();
}

QString NetzLaufwerk(const QString &pfad)
{
    const QString p = PfadNormieren(pfad, true);
    if (p.isEmpty())
        return QString();
    if (p.startsWith(QStringLiteral("//"))) {
        const QStringList teile = p.mid(2).split(u'/');
        return QStringLiteral("//") + teile.value(0) + u'/' + teile.value(1)
               + (teile.value(1).isEmpty() ? QString() : QStringLiteral("/"));
    }
    QString vorhanden = p;
    while (!QFileInfo::exists(vorhanden) && vorhanden.size() > 1)
        vorhanden = QFileInfo(PfadNormieren(vorhanden, false)).path();
    const QString wurzel = QStorageInfo(vorhanden).rootPath();
    return wurzel.isEmpty() ? QString() : (wurzel.endsWith(u'/') ? wurzel : wurzel + u'/');
}

QString SystemPfad64(const QString &pfad) { return pfad.trimmed(); }
bool IsWindows64() { return false; }

QString FreierDateiname(const QString &ordner, const QString &name, const QString &endung)
{
    QString ext = endung.trimmed();
    if (!ext.isEmpty() && !ext.startsWith(u'.'))
        ext.prepend(u'.');
    const QString folder = PfadNormieren(ordner, true);
    OrdnerSicherstellen(folder);
    int n = 1;
    while (QFileInfo::exists(folder + name + QString::number(n) + ext))
        ++n;
    return SonderzeichenErsetzen(name + QString::number(n) + ext, QStringLiteral(" "), false);
}

// ---- settings values --------------------------------------------------------------------

QString BenutzerWertLesen(const QString &name, const QString &vorgabe)
{
    return platform::SettingsStore::readString(benutzerSchluessel, name, vorgabe);
}

bool BenutzerWertSchreiben(const QString &name, const QString &text)
{
    return platform::SettingsStore::writeString(benutzerSchluessel, name, text);
}

void FormPositionLaden(FormPosition &form, bool mitGroesse)
{
    const QString key = Programmschluessel() + QStringLiteral("\\Pos");
    using platform::SettingsStore;
    int oben = SettingsStore::readInt(key, form.name + QStringLiteral("-T"), 10);
    int links = SettingsStore::readInt(key, form.name + QStringLiteral("-L"), 10);
    int hoehe = form.geometrie.height();
    int breite = form.geometrie.width();
    if (mitGroesse) {
        hoehe = SettingsStore::readInt(key, form.name + QStringLiteral("-H"), hoehe);
        breite = SettingsStore::readInt(key, form.name + QStringLiteral("-W"), breite);
    }
    if (form.bildschirm.isValid() && !form.bildschirm.isEmpty()) {
        if (links > form.bildschirm.width() - breite)
            links = form.bildschirm.width() - breite;
        if (oben > form.bildschirm.height() - hoehe)
            oben = form.bildschirm.height() - hoehe;
    }
    form.geometrie = QRect(qMax(links, 0), qMax(oben, 0), breite, hoehe);
}

void FormPositionSpeichern(const FormPosition &form)
{
    if (form.zustand != FormPosition::Normal)
        return;
    const QString key = Programmschluessel() + QStringLiteral("\\Pos");
    using platform::SettingsStore;
    SettingsStore::writeInt(key, form.name + QStringLiteral("-T"), form.geometrie.top());
    SettingsStore::writeInt(key, form.name + QStringLiteral("-L"), form.geometrie.left());
    SettingsStore::writeInt(key, form.name + QStringLiteral("-H"), form.geometrie.height());
    SettingsStore::writeInt(key, form.name + QStringLiteral("-W"), form.geometrie.width());
}

QString RegistryVerweis(const QString &text, bool starten)
{
    const qsizetype auf = text.indexOf(u'[');
    const qsizetype zu = text.indexOf(u']', auf + 1);
    if (auf < 0 || zu < 0 || !text.contains(u'\\'))
        return QString();
    const QStringList teile = text.mid(auf + 1, zu - auf - 1).split(u'\\');
    if (teile.size() < 2)
        return QString();
    // Only the current user's branch exists on Linux; the other roots hold nothing.
    if (teile.first().compare(QStringLiteral("HKEY_CURRENT_USER"), Qt::CaseInsensitive) != 0)
        return QString();
    const QString schluessel = teile.mid(1, teile.size() - 2).join(u'\\');
    QString ergebnis = platform::SettingsStore::readString(schluessel, teile.last());
    const QString rest = SlashPfad(text.mid(zu + 1)).trimmed();
    if (!ergebnis.isEmpty() && !rest.isEmpty() && QFileInfo(ergebnis).isDir())
        ergebnis = PfadNormieren(ergebnis, false) + rest;
    if (starten && !ergebnis.isEmpty()) {
        QStringList befehl = platform::splitCommandLine(ergebnis);
        if (!befehl.isEmpty()) {
            const QString programm = befehl.takeFirst();
            ProgrammStarten(programm, befehl, 9, false);
        }
    }
    return ergebnis;
}

// ---- machine facts ----------------------------------------------------------------------

QString WindowsVersion(bool mitEdition)
{
    einheit().windowsHaupt = platform::kernelMajor();
    einheit().windowsNeben = platform::kernelMinor();
    QString name = platform::osName();
    if (name.isEmpty())
        name = QStringLiteral("Unbekannte Windows-Version");
    if (mitEdition)
        name += QStringLiteral(", Kernel ") + platform::kernelRelease();
    return name.trimmed();
}

QString Computername() { return platform::hostName(); }
QString Benutzername() { return platform::loginName(); }
int CPUTakt() { return platform::cpuMHz(); }

QString ByteGroesse(qint64 bytes)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" Byte");
    if (bytes < 1048576)
        return deutsch.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    if (bytes < 1073741824)
        return deutsch.toString(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    return deutsch.toString(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
}

void FensterNachVorne()
{
    if (einheit().fensterNachVorne)
        einheit().fensterNachVorne();
}

void FensterNachVorneSetzen(std::function<void()> handler)
{
    einheit().fensterNachVorne = std::move(handler);
}

// ---- maker --------------------------------------------------------------------------------

QString HerstellerSeite(QChar welche)
{
    const QString start = BenutzerWertLesen(QStringLiteral("HerstellerWeb"),
                                            QStringLiteral("https://www.velbrin.example/"));
    switch (welche.toUpper().unicode()) {
    case 'D':
        return BenutzerWertLesen(QStringLiteral("HerstellerDownload"),
                                 QStringLiteral("https://www.velbrin.example/download/"));
    case 'K':
        return BenutzerWertLesen(QStringLiteral("HerstellerKontakt"),
                                 QStringLiteral("https://www.velbrin.example/kontakt/"));
    case 'W':
        return start;
    default:
        LinkOeffnen(start);
        return start;
    }
}

namespace {

// Line breaks become "%0A"; "%", "&" and "#" are escaped too, so that a folder name holding
// them cannot cut the body short.
QString mailtoText(QString text)
{
    text.replace(u'%', QStringLiteral("%25"));
    text.replace(u'&', QStringLiteral("%26"));
    text.replace(u'#', QStringLiteral("%23"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("%0A"));
    return text;
}

QString bildschirmText()
{
    const QSize size = platform::screenSize();
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height());
}

} // namespace

QString FehlerMeldungAdresse(const QString &zusatzText)
{
    QString titel = QCoreApplication::applicationName();
    if (!Programmname().isEmpty())
        titel = Programmname();
    const QString empfaenger = BenutzerWertLesen(QStringLiteral("SupportEmail"),
                                                 QStringLiteral("support@velbrin.example"));
    const QString lf = QStringLiteral("\n");
    const QString version = WindowsVersion(true);
    QString body;
    body += QStringLiteral("Hallo Fa. ") + Herstellername() + u',' + lf;
    body += QStringLiteral("folgender Fehler wurde im Programm ") + titel + QStringLiteral(" vom ")
            + germanDate(DateiDatum(QCoreApplication::applicationFilePath()))
            + QStringLiteral(" festgestellt.") + lf;
    body += QStringLiteral("Betriebssystem:      ") + version + QStringLiteral(", ")
            + QString::number(WindowsHaupt()) + u'.' + QString::number(WindowsNeben()) + lf;
    body += QStringLiteral("CPU-Speed:           ") + QString::number(CPUTakt())
            + QStringLiteral(",  Speicher: ")
            + QString::number(platform::physicalMemoryBytes() >> 20)
            + QStringLiteral("MB,  Auslastung: ") + QString::number(platform::memoryLoadPercent())
            + QStringLiteral(" Prozent,  Auflösung: ") + bildschirmText() + QStringLiteral(" Pixel")
            + lf;
    body += QStringLiteral("Windowsverzeichnis:  ") + Windowspfad() + lf;
    body += QStringLiteral("Tempverzeichnis:     ") + SpezialOrdner(QStringLiteral("TEM"), 0) + lf;
    body += QStringLiteral("Eigene Dateien:      ") + SpezialOrdner(QStringLiteral("EIG"), 0) + lf;
    body += zusatzText + lf;
    body += lf
            + QStringLiteral("Nachvollziehbare Fehlerbeschreibung - Welche Schritte müssen "
                             "erfolgen, um den Fehler nachzustellen:")
            + lf + u'-' + lf + u'-' + lf + QStringLiteral("Mit freundlichen Grüßen ") + lf
            + Benutzername();
    return QStringLiteral("mailto:") + empfaenger + QStringLiteral("?subject=")
           + mailtoText(QStringLiteral("Fehlermeldung - Programm: ") + titel)
           + QStringLiteral("&body=") + mailtoText(body);
}

void FehlerMelden(const QString &zusatzText)
{
    platform::openUrl(QUrl(FehlerMeldungAdresse(zusatzText), QUrl::TolerantMode));
}
