#include "M_Operation.h"

#include "M_Web.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "IniFile.h"
#include "Process.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

namespace {

int fehlerCode(platform::StartError fehler)
{
    switch (fehler) {
    case platform::StartError::FileNotFound: return 2;
    case platform::StartError::FolderNotFound: return 3;
    case platform::StartError::AccessDenied: return 5;
    default: return -1;
    }
}

bool istAdresse(const QString &text)
{
    static const QRegularExpression schema(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*:"));
    return schema.match(text).hasMatch() && !text.startsWith(u'/');
}

bool istDokument(const QString &datei)
{
    const QFileInfo info(datei);
    return info.exists() && (info.isDir() || !info.isExecutable());
}

} // namespace

QString ProgrammStartFehlertext(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig");
    case 2: return QStringLiteral("Datei wurde nicht gefunden.");
    case 3: return QStringLiteral("Verzeichnis wurde nicht gefunden.");
    case 5: return QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler\rbeim Zugriff auf eine gesperrte Datei im Netz.");
    case 6: return QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.");
    case 8: return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
    case 10: return QStringLiteral("Falsche Windows-Version.");
    case 11: return QStringLiteral("Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");
    case 12: return QStringLiteral("Anwendung für ein anderes Betriebssystem.");
    case 13: return QStringLiteral("Anwendung für MS-DOS 4.0.");
    case 14: return QStringLiteral("Typ der ausführbaren Datei unbekannt.");
    case 15: return QStringLiteral("Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.");
    case 16: return QStringLiteral("Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten\r, die nicht als nur lesbar gekennzeichnet waren, zu laden.");
    case 19: return QStringLiteral("Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert\r werden, bevor sie geladen werden kann.");
    case 20: return QStringLiteral("Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um \rdie Anwendung auszuführen, war beschädigt.");
    default: return QString();
    }
}

bool ProgrammStarten(const QString &datei, const QString &parameter, int anzeige, bool mitMeldung)
{
    return ProgrammStarten(datei, platform::splitCommandLine(parameter), anzeige, mitMeldung);
}

bool ProgrammStarten(const QString &datei, const QStringList &argumente, int, bool mitMeldung)
{
    const QString programm = SystemPfad64(datei);
    if (programm.isEmpty())
        return false;
    // Documents, folders and addresses are opened the way the desktop opens them.
    if (argumente.isEmpty() && (istDokument(programm) || istAdresse(programm))) {
        const bool offen = istAdresse(programm) ? platform::openUrl(QUrl(programm))
                                                : platform::openPath(programm);
        if (offen)
            return true;
    }
    const QString arbeitsordner =
        programm.contains(u'/') ? QFileInfo(programm).absolutePath() : QString();
    const platform::StartResult ergebnis =
        platform::startProgram(programm, argumente, arbeitsordner);
    if (!ergebnis.started && mitMeldung)
        platform::meldung(ProgrammStartFehlertext(fehlerCode(ergebnis.error)),
                          platform::MessageKind::Error);
    return ergebnis.started;
}

bool ProgrammStartenWarten(const QString &datei, const QString &parameter, bool anzeigeNutzen,
                           bool zeigen)
{
    return ProgrammStartenWarten(datei, platform::splitCommandLine(parameter), anzeigeNutzen,
                                 zeigen);
}

bool ProgrammStartenWarten(const QString &datei, const QStringList &argumente, bool, bool)
{
    const QString programm = datei.trimmed();
    const QString arbeitsordner =
        programm.contains(u'/') ? QFileInfo(programm).absolutePath() : QString();
    const platform::StartResult ergebnis =
        platform::runAndWait(programm, argumente, arbeitsordner);
    if (!ergebnis.started)
        platform::meldung(QStringLiteral("Fehler bei Programmausführung!"),
                          platform::MessageKind::Error);
    return ergebnis.started;
}

void DateiOeffnen(const QString &text)
{
    const QString t = SystemPfad64(text);
    const QString parameter = LinkZerlegen(t).parameter;
    const QString programm = ProgrammTeil(t);
    if (programm.isEmpty())
        return;
    const QFileInfo info(programm);
    if (info.isFile()) {
        ProgrammStarten(programm, parameter, 9, false);
        return;
    }
    if (info.isDir()) {
        platform::openPath(programm);
        return;
    }
    const QString eltern = QDir::cleanPath(programm + QStringLiteral("/.."));
    if (QFileInfo(eltern).isDir())
        platform::openPath(eltern);
}

LinkTeile LinkZerlegen(const QString &text)
{
    LinkTeile teile;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return teile;
    if (t.startsWith(QStringLiteral("hkey_"), Qt::CaseInsensitive)) {
        teile.ziel = t;
        teile.art = u'R';
        return teile;
    }
    teile.parameter = ParameterTeil(t);
    teile.ziel = ProgrammTeil(t);
    if (teile.parameter.contains(QStringLiteral("%appdir%"), Qt::CaseInsensitive))
        teile.parameter = UmgebungErsetzen(teile.parameter);
    if (teile.ziel.startsWith(u'[')) {
        const QString aufgeloest = RegistryVerweis(teile.ziel, false);
        teile.ziel = ProgrammTeil(aufgeloest);
        if (!ParameterTeil(aufgeloest).isEmpty())
            teile.parameter = ParameterTeil(aufgeloest);
    }
    if (IstLink(teile.ziel)) {
        teile.art = u'W';
        teile.parameter.clear();
        return teile;
    }
    if (!teile.ziel.contains(u'%')) {
        if (QDir::isRelativePath(teile.ziel) && QFileInfo::exists(Programmpfad() + teile.ziel))
            teile.ziel = Programmpfad() + teile.ziel;
    } else {
        teile.ziel = UmgebungErsetzen(teile.ziel);
    }
    if (teile.ziel.endsWith(QStringLiteral(".url"), Qt::CaseInsensitive)) {
        teile.ziel = URLausVerknuepfung(teile.ziel);
        teile.art = u'W';
        teile.parameter.clear();
        return teile;
    }
    if (QFileInfo(teile.ziel).isDir())
        teile.art = u'O';
    return teile;
}

QString ProgrammTeil(const QString &text)
{
    QString t = text.trimmed();
    if (t.size() > 1 && t.endsWith(u'/'))
        t.chop(1);
    if (const qsizetype i = t.indexOf(QStringLiteral(" /")); i >= 0)
        t.truncate(i);
    if (const qsizetype i = t.indexOf(QStringLiteral(" \"")); i >= 0)
        t.truncate(i);
    return Anfuehrungszeichen(t.trimmed(), false);
}

QString ParameterTeil(const QString &text)
{
    // Trimmed first: a POSIX path after a leading blank is no switch.
    const QString t = text.trimmed();
    qsizetype i = t.indexOf(QStringLiteral(" \""));
    if (i < 0)
        i = t.indexOf(QStringLiteral(" /"));
    return i < 0 ? QString() : t.mid(i).trimmed();
}

QString UmgebungErsetzen(const QString &text)
{
    QString t = text;
    if (t.contains(QStringLiteral("%appdir%"), Qt::CaseInsensitive))
        return t.replace(QStringLiteral("%appdir%"), PfadNormieren(Programmpfad(), false),
                         Qt::CaseInsensitive)
            .trimmed();
    static const QRegularExpression variable(QStringLiteral("%([A-Za-z_][A-Za-z0-9_]*)%"));
    QString out;
    qsizetype pos = 0;
    for (auto it = variable.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        out += t.mid(pos, m.capturedStart() - pos);
        const QByteArray name = m.captured(1).toLocal8Bit();
        out += qEnvironmentVariableIsSet(name.constData()) ? qEnvironmentVariable(name.constData())
                                                            : m.captured(0);
        pos = m.capturedEnd();
    }
    out += t.mid(pos);
    return out.trimmed();
}

QString Anfuehrungszeichen(const QString &text, bool umschliessen)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (umschliessen) {
        if (!t.startsWith(u'"'))
            t.prepend(u'"');
        if (!t.endsWith(u'"') || t.size() == 1)
            t.append(u'"');
    } else {
        t.remove(u'"');
    }
    return t.trimmed();
}

QString ZugehoerigesProgramm(const QString &datei)
{
    if (QFileInfo(datei).isFile()) {
        const QString id = platform::associatedApplication(datei);
        if (!id.isEmpty()) {
            const QStringList befehl = platform::splitCommandLine(platform::desktopEntryCommand(id));
            return befehl.isEmpty() ? id : befehl.first();
        }
    }
    const QString endung = QFileInfo(datei).suffix();
    return QStringLiteral("Keine registrierte Anwendung für DateiTyp\"")
           + (endung.isEmpty() ? QString() : u'.' + endung) + QStringLiteral("\" gefunden!");
}

namespace {

QString standardBefehl(const QStringList &schemata, bool starten)
{
    QString befehl;
    for (const QString &schema : schemata) {
        befehl = platform::desktopEntryCommand(platform::schemeHandler(schema));
        if (!befehl.isEmpty())
            break;
    }
    if (starten && !befehl.isEmpty()) {
        QStringList teile = platform::splitCommandLine(befehl);
        const QString programm = teile.takeFirst();
        ProgrammStarten(programm, teile, 9, false);
    }
    return befehl;
}

} // namespace

QString MailProgramm(bool starten)
{
    return standardBefehl({QStringLiteral("mailto")}, starten);
}

QString Browser(bool starten)
{
    return standardBefehl({QStringLiteral("https"), QStringLiteral("http")}, starten);
}

void LinkOeffnen(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return;
    if (!t.contains(u'@')) {
        if (t.left(4).compare(QStringLiteral("www."), Qt::CaseInsensitive) == 0)
            t.prepend(QStringLiteral("http://"));
    } else if (!t.contains(QStringLiteral("ftp://"), Qt::CaseInsensitive)
               && !t.contains(QStringLiteral("ftps://"), Qt::CaseInsensitive)
               && !t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        t.prepend(QStringLiteral("mailto:"));
    }
    if (QFileInfo::exists(t))
        platform::openPath(t);
    else
        platform::openUrl(QUrl(t, QUrl::TolerantMode));
}

bool IstLink(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t.indexOf(u'@', 1) > 0 && t.indexOf(u'.', 1) > 0)
        return true;
    static const QStringList marken = {
        QStringLiteral("www."),    QStringLiteral("http://"), QStringLiteral("https://"),
        QStringLiteral("ftp://"),  QStringLiteral("ftps://"), QStringLiteral("news://"),
        QStringLiteral("file://")};
    return std::any_of(marken.begin(), marken.end(),
                       [&](const QString &m) { return t.contains(m); });
}

void SkypeAnruf(const QString &nummer)
{
    const QString pfad = platform::SettingsStore::readString(QStringLiteral("Software\\Skype\\Phone"),
                                                             QStringLiteral("SkypePath"));
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
        ProgrammStarten(pfad, QStringList{QStringLiteral("/callto:") + nummer}, 9, false);
}

QString FTPAdresse(const QString &benutzer, const QString &passwort, const QString &host)
{
    QString h = host.trimmed();
    h.remove(QStringLiteral("ftp://"), Qt::CaseInsensitive);
    if (h.contains(u'@'))
        return QStringLiteral("ftp://") + h;
    QString name = benutzer;
    name.replace(u'@', QStringLiteral("%40")).replace(u'.', QStringLiteral("%2E"));
    if (name.isEmpty())
        return QStringLiteral("ftp://") + h;
    if (passwort.isEmpty())
        return QStringLiteral("ftp://") + name + u'@' + h;
    // Encoded so that "@", ":" or "/" in a password cannot move the host.
    return QStringLiteral("ftp://") + name + u':'
           + QString::fromLatin1(QUrl::toPercentEncoding(passwort)) + u'@' + h;
}

bool FTPOeffnen(const QString &benutzer, const QString &passwort, const QString &host)
{
    // The address handed to the desktop shows in every user's process list: never with the
    // password, which the file manager asks for instead.
    QUrl adresse(FTPAdresse(benutzer, QString(), host), QUrl::TolerantMode);
    const bool zurueckgehalten = !passwort.isEmpty() || !adresse.password().isEmpty();
    adresse.setPassword(QString());
    // Both ways of the original (file manager or shell) are the desktop's handler here.
    platform::openUrl(adresse);
    return zurueckgehalten;
}
