#include "FTPSperre.h"

#include <Clock.h>
#include <M_Operation.h>

#include <QUuid>

namespace {

const QString kZeitFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
const QString kInfo = QStringLiteral("/sperre.ini");

} // namespace

bool FTPSperre::Inhaber::veraltet() const
{
    return !zeit.isValid() || platform::now() >= zeit.addSecs(qint64(kGueltigMinuten) * 60);
}

FTPSperre::FTPSperre(const FtpZugang &zugang, const QString &ordner, const QString &basis, QObject *parent)
    : QObject(parent), m_ordner(ordner), m_basis(basis)
{
    m_ftp.setZugang(zugang);
    connect(&m_ftp, &FtpVerbindung::protokoll, this, &FTPSperre::protokoll);
    m_erneuern.setInterval(kErneuernMinuten * 60 * 1000);
    connect(&m_erneuern, &QTimer::timeout, this, [this] { erneuern(); });
}

FTPSperre::~FTPSperre()
{
    freigeben();
}

QByteArray FTPSperre::text(const QString &basis, const Inhaber &inhaber)
{
    return (QLatin1Char('[') + basis + QStringLiteral("]\r\nFtpUser=") + inhaber.user + QStringLiteral("\r\nFtpZeit=")
            + inhaber.zeit.toString(kZeitFormat) + QStringLiteral("\r\nKennung=") + inhaber.kennung + QStringLiteral("\r\n"))
        .toUtf8();
}

FTPSperre::Inhaber FTPSperre::lesen(const QString &basis, const QByteArray &text)
{
    Inhaber inhaber;
    bool imAbschnitt = false;
    for (QString zeile : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        zeile = zeile.trimmed();
        if (zeile.startsWith(QLatin1Char('['))) {
            imAbschnitt = zeile.mid(1, zeile.size() - 2).trimmed().compare(basis, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int gleich = int(zeile.indexOf(QLatin1Char('=')));
        if (!imAbschnitt || gleich < 0)
            continue;
        const QString schluessel = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1);
        if (schluessel.compare(QLatin1String("FtpUser"), Qt::CaseInsensitive) == 0)
            inhaber.user = wert;
        else if (schluessel.compare(QLatin1String("FtpZeit"), Qt::CaseInsensitive) == 0)
            inhaber.zeit = QDateTime::fromString(wert.trimmed(), kZeitFormat);
        else if (schluessel.compare(QLatin1String("Kennung"), Qt::CaseInsensitive) == 0)
            inhaber.kennung = wert.trimmed();
    }
    return inhaber;
}

bool FTPSperre::verbunden()
{
    if (m_ftp.istVerbunden())
        return true;
    if (m_ftp.verbinden(m_ordner))
        return true;
    m_fehler = m_ftp.letzterFehler();
    return false;
}

std::optional<FTPSperre::Inhaber> FTPSperre::serverInhaber(const QString &datei)
{
    const std::optional<QByteArray> inhalt = m_ftp.lesen(datei);
    if (!inhalt)
        return std::nullopt;
    return lesen(m_basis, *inhalt);
}

bool FTPSperre::wegraeumen(const QString &ordner)
{
    m_ftp.loeschen(ordner + kInfo);
    return m_ftp.ordnerEntfernen(ordner);
}

FTPSperre::Ergebnis FTPSperre::nehmen(const std::function<bool(const Inhaber &)> &brechen)
{
    m_fehler.clear();
    if (m_gehalten)
        return Ergebnis::Genommen;
    if (!verbunden())
        return Ergebnis::Fehler;
    QString gebrochen; // Kennung of the stale lock broken here: its lock file goes with it
    for (int versuch = 0; versuch < 3; ++versuch) {
        m_eigen = {Benutzername(), platform::now(), QUuid::createUuid().toString(QUuid::WithoutBraces)};
        const QString eigenerName = m_eigen.kennung.left(8);
        const QString neu = ordnerName() + QLatin1Char('.') + eigenerName + QStringLiteral(".neu");
        if (!m_ftp.ordnerAnlegen(neu) || !m_ftp.schreiben(text(m_basis, m_eigen), neu + kInfo)) {
            m_fehler = m_ftp.letzterFehler();
            wegraeumen(neu);
            return Ergebnis::Fehler;
        }
        if (m_ftp.umbenennen(neu, ordnerName())) {
            // An older program's lock file without our folder is respected as well.
            const std::optional<Inhaber> alt = serverInhaber(dateiName());
            if (alt && alt->kennung != m_eigen.kennung && (gebrochen.isEmpty() || alt->kennung != gebrochen)
                && (!alt->veraltet() || !brechen(*alt))) {
                wegraeumen(ordnerName());
                m_inhaber = *alt;
                return Ergebnis::Belegt;
            }
            m_ftp.schreiben(text(m_basis, m_eigen), dateiName());
            m_gehalten = true;
            m_inhaber = m_eigen;
            m_erneuern.start();
            emit protokoll(QStringLiteral("Sperre %1 gesetzt").arg(ordnerName()));
            return Ergebnis::Genommen;
        }
        wegraeumen(neu);
        if (!m_ftp.istVerbunden()) {
            m_fehler = m_ftp.letzterFehler();
            return Ergebnis::Fehler;
        }
        m_inhaber = serverInhaber(ordnerName() + kInfo).value_or(Inhaber{});
        if (!m_inhaber.veraltet() || !brechen(m_inhaber))
            return Ergebnis::Belegt;
        // Only one of several users can rename the stale lock away.
        const QString weg = ordnerName() + QLatin1Char('.') + eigenerName + QStringLiteral(".alt");
        if (!m_ftp.umbenennen(ordnerName(), weg))
            continue;
        const std::optional<Inhaber> weggeraeumt = serverInhaber(weg + kInfo);
        if (weggeraeumt && weggeraeumt->kennung != m_inhaber.kennung) {
            // A fresh lock came in between: it goes back.
            m_ftp.umbenennen(weg, ordnerName());
            m_inhaber = *weggeraeumt;
            return Ergebnis::Belegt;
        }
        wegraeumen(weg);
        gebrochen = m_inhaber.kennung;
        emit protokoll(QStringLiteral("Veraltete Sperre von User \"%1\" aufgehoben").arg(m_inhaber.user));
    }
    m_fehler = QStringLiteral("Die Sperre auf dem FTP-Server konnte nicht gesetzt werden.");
    return Ergebnis::Fehler;
}

bool FTPSperre::istUnsere()
{
    if (!m_gehalten || !verbunden())
        return false;
    const std::optional<Inhaber> info = serverInhaber(ordnerName() + kInfo);
    return info && info->kennung == m_eigen.kennung;
}

bool FTPSperre::erneuern()
{
    if (m_beschaeftigt || !m_gehalten)
        return m_gehalten;
    m_beschaeftigt = true;
    bool ok = istUnsere();
    if (!ok) {
        m_gehalten = false;
        m_erneuern.stop();
        m_fehler = QStringLiteral("Die Sperre auf dem FTP-Server gehört nicht mehr diesem Vorgang.");
        emit protokoll(m_fehler);
    } else {
        m_eigen.zeit = platform::now();
        const QString info = ordnerName() + kInfo;
        const QString neu = info + QStringLiteral(".neu");
        ok = m_ftp.schreiben(text(m_basis, m_eigen), neu)
            && (m_ftp.umbenennen(neu, info) || (m_ftp.loeschen(info) && m_ftp.umbenennen(neu, info)));
        m_ftp.schreiben(text(m_basis, m_eigen), dateiName());
        if (!ok)
            m_fehler = m_ftp.letzterFehler();
    }
    m_beschaeftigt = false;
    return ok;
}

bool FTPSperre::freigeben()
{
    if (!m_gehalten)
        return true;
    m_erneuern.stop();
    bool ok = false;
    if (istUnsere()) {
        const std::optional<Inhaber> datei = serverInhaber(dateiName());
        if (datei && datei->kennung == m_eigen.kennung)
            m_ftp.loeschen(dateiName());
        ok = wegraeumen(ordnerName());
        if (ok)
            emit protokoll(QStringLiteral("Sperre %1 aufgehoben").arg(ordnerName()));
    }
    m_gehalten = false;
    m_ftp.trennen();
    return ok;
}
