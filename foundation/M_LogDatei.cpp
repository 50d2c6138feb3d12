#include "M_LogDatei.h"
#include "FileLock.h"

#include "M_Operation.h"

#include <Clock.h>
#include <SettingsStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace {

QString g_datenbankOrdner;
QString g_datenbankDatei;

// Long enough for a slow network folder, short enough that a crashed writer's lock expires.
constexpr int SperreWarten = 10000;
constexpr int SperreVeraltet = 30000;

bool wahr(const QString &wert)
{
    const QString w = wert.trimmed().toLower();
    return w == QLatin1String("1") || w == QLatin1String("j") || w == QLatin1String("ja")
        || w == QLatin1String("true");
}

// Holds the log's lock file for one append or rewrite.
class ProtokollSperre
{
public:
    explicit ProtokollSperre(const QString &datei)
        : m_sperre(datei + QStringLiteral(".lock"))
    {
        m_sperre.setStaleLockTime(SperreVeraltet);
        m_gesperrt = platform::lockWithin(m_sperre, SperreWarten);
    }
    bool gesperrt() const { return m_gesperrt; }

private:
    QLockFile m_sperre;
    bool m_gesperrt = false;
};

// The log's lines with their line ends, so kept lines stay byte for byte as they were.
QList<QByteArray> zeilenMitEnde(const QByteArray &inhalt)
{
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        qsizetype ende = inhalt.indexOf('\n', anfang);
        ende = ende < 0 ? inhalt.size() : ende + 1;
        zeilen.append(inhalt.mid(anfang, ende - anfang));
        anfang = ende;
    }
    return zeilen;
}

} // namespace

void ProtokollDatenbankSetzen(const QString &datenbankOrdner, const QString &datenbankDatei)
{
    QString ordner = QDir::fromNativeSeparators(datenbankOrdner.trimmed());
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    g_datenbankOrdner = ordner;
    g_datenbankDatei = datenbankDatei.trimmed();
}

QString Protokolldatei()
{
    if (g_datenbankOrdner.isEmpty() || g_datenbankDatei.isEmpty())
        return QString();
    return g_datenbankOrdner + QFileInfo(g_datenbankDatei).completeBaseName()
        + QStringLiteral("_db.log");
}

bool ProtokollAktiv()
{
    return wahr(platform::SettingsStore::readString(Programmschluessel() + QStringLiteral("\\System"),
                                                    QStringLiteral("Logdatei")));
}

QString ProtokollZeile(const QString &meldung)
{
    const QString trenner = QStringLiteral(", ");
    return platform::now().toString(QStringLiteral("yyyy.MM.dd, hh:mm:ss")) + trenner
        + Computername() + trenner + Benutzername() + trenner + meldung;
}

bool Protokoll(const QString &meldung)
{
    const QString datei = Protokolldatei();
    if (datei.isEmpty() || !ProtokollAktiv())
        return false;
    if (!QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;

    const QByteArray zeile = (ProtokollZeile(meldung) + QLatin1Char('\n')).toUtf8();
    ProtokollSperre sperre(datei);
    // Without the lock (a writer hung on a network folder) the line still goes out in one
    // append, which the file system keeps whole.
    QFile log(datei);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    return log.write(zeile) == zeile.size();
}

bool ProtokollKuerzen(int grenze, int anzahl)
{
    const QString datei = Protokolldatei();
    if (datei.isEmpty() || !ProtokollAktiv() || anzahl >= grenze)
        return false;

    ProtokollSperre sperre(datei);
    if (!sperre.gesperrt())
        return false; // rewriting without the lock could drop another program's line
    QFile log(datei);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> zeilen = zeilenMitEnde(log.readAll());
    log.close();
    if (zeilen.size() <= grenze)
        return false;

    QSaveFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly))
        return false;
    for (qsizetype i = qMax(0, anzahl + 1); i < zeilen.size(); ++i)
        neu.write(zeilen.at(i));
    return neu.commit();
}
