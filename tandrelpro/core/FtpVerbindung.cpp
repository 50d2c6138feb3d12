#include "FtpVerbindung.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

bool zulaessigerName(const QString &name)
{
    // A line break would let a name add commands of its own to the control connection.
    for (const QChar c : name)
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    return !name.isEmpty();
}

// "/a/b" normalised: "." and ".." resolved, no trailing "/" except for the root.
QString normieren(const QString &pfad)
{
    QStringList teile;
    for (const QString &teil : pfad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (teil == u".")
            continue;
        if (teil == u"..") {
            if (!teile.isEmpty())
                teile.removeLast();
            continue;
        }
        teile.append(teil);
    }
    return QLatin1Char('/') + teile.join(QLatin1Char('/'));
}

} // namespace

struct FtpVerbindung::Griff {
    CURL *curl = nullptr;
    Griff()
    {
        static std::once_flag einmal;
        std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        curl = curl_easy_init();
    }
    ~Griff() { curl_easy_cleanup(curl); }
};

// One request: what to send and where the answer goes. Filled on the calling thread, run on
// the worker thread, read back on the calling thread.
struct FtpAnfrage {
    FtpVerbindung *v = nullptr;
    const std::atomic<bool> *abbrechen = nullptr;
    QString pfad;            // absolute path of the file or folder (messages, URL)
    bool ordner = false;     // the URL names a folder
    bool ohneInhalt = false; // no transfer (commands, size)
    QStringList befehle;     // raw commands sent after login
    QIODevice *quelle = nullptr;
    qint64 quellGroesse = -1;
    QIODevice *senke = nullptr;
    QByteArray daten;        // listing or small file when no senke is given
    bool transfer = false;   // a file transfer: report its progress
    qint64 erwartet = -1;

    CURLcode ergebnis = CURLE_OK;
    long antwort = 0;
    curl_off_t groesse = -1;
    QStringList spur;
    qint64 letzteMeldung = 0;
    QElapsedTimer uhr;
    bool schreibFehler = false;
};

namespace {

size_t schreibenCb(char *daten, size_t groesse, size_t anzahl, void *nutzer)
{
    auto *l = static_cast<FtpAnfrage *>(nutzer);
    const qint64 n = qint64(groesse * anzahl);
    if (l->senke) {
        if (l->senke->write(daten, n) != n) {
            l->schreibFehler = true;
            return 0;
        }
    } else {
        l->daten.append(daten, n);
    }
    return size_t(n);
}

size_t lesenCb(char *puffer, size_t groesse, size_t anzahl, void *nutzer)
{
    auto *l = static_cast<FtpAnfrage *>(nutzer);
    const qint64 n = l->quelle->read(puffer, qint64(groesse * anzahl));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int spurCb(CURL *, curl_infotype art, char *text, size_t laenge, void *nutzer)
{
    if (art != CURLINFO_HEADER_OUT && art != CURLINFO_HEADER_IN)
        return 0;
    auto *l = static_cast<FtpAnfrage *>(nutzer);
    const QString inhalt = QString::fromUtf8(text, qsizetype(laenge));
    for (QString zeile : inhalt.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        zeile.remove(QLatin1Char('\r'));
        if (zeile.isEmpty())
            continue;
        if (art == CURLINFO_HEADER_OUT) {
            if (zeile.startsWith(QLatin1String("PASS "), Qt::CaseInsensitive))
                zeile = QStringLiteral("PASS ****");
            l->spur.append(QStringLiteral("Befehl   : ") + zeile);
        } else {
            l->spur.append(QStringLiteral("Antwort  : ") + zeile);
        }
    }
    return 0;
}

// Progress of the running transfer; a request to stop ends it.
int fortschrittCb(void *nutzer, curl_off_t, curl_off_t unten, curl_off_t, curl_off_t oben)
{
    auto *l = static_cast<FtpAnfrage *>(nutzer);
    if (*l->abbrechen)
        return 1;
    if (l->transfer) {
        const qint64 jetzt = l->uhr.elapsed();
        if (jetzt - l->letzteMeldung >= 100) {
            l->letzteMeldung = jetzt;
            emit l->v->arbeit(qint64(l->quelle ? oben : unten));
        }
    }
    return 0;
}

} // namespace

FtpVerbindung::FtpVerbindung(QObject *parent) : QObject(parent), d(std::make_unique<Griff>()) {}

FtpVerbindung::~FtpVerbindung() = default;

void FtpVerbindung::setZugang(const FtpZugang &zugang)
{
    if (m_verbunden)
        trennen();
    m_zugang = zugang;
}

void FtpVerbindung::verbindungSetzen(bool verbunden)
{
    if (m_verbunden == verbunden)
        return;
    m_verbunden = verbunden;
    emit protokoll(verbunden ? QStringLiteral("Status   : Verbunden") : QStringLiteral("Status   : Getrennt"));
    emit verbindungGeaendert(verbunden);
}

QString FtpVerbindung::pfad(const QString &name) const
{
    return normieren(name.startsWith(QLatin1Char('/')) ? name : m_ordner + QLatin1Char('/') + name);
}

bool FtpVerbindung::ausfuehren(FtpAnfrage &l)
{
    if (m_laeuft) {
        m_fehler = QStringLiteral("Es läuft bereits eine Übertragung.");
        return false;
    }
    m_fehler.clear();
    if (!zulaessigerName(l.pfad) || !zulaessigerName(m_zugang.host) || !zulaessigerName(m_zugang.benutzer)) {
        m_fehler = QStringLiteral("Unzulässiger Name: \"%1\"").arg(l.pfad);
        return false;
    }
    for (const QString &b : std::as_const(l.befehle))
        if (!zulaessigerName(b)) {
            m_fehler = QStringLiteral("Unzulässiger Name: \"%1\"").arg(l.pfad);
            return false;
        }
    l.v = this;
    l.abbrechen = &m_abbrechen;

    QStringList teile;
    for (const QString &teil : l.pfad.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        teile.append(QString::fromLatin1(QUrl::toPercentEncoding(teil)));
    const QString host = m_zugang.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_zugang.host + QLatin1Char(']')
                                                                  : m_zugang.host;
    // "%2F" starts the path at the server's root instead of the login folder.
    QString url = QStringLiteral("ftp://") + host + QLatin1Char(':') + QString::number(m_zugang.port > 0 ? m_zugang.port : 21)
                  + QStringLiteral("/%2F") + teile.join(QLatin1Char('/'));
    if (l.ordner && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');

    CURL *c = d->curl;
    // Options of the previous request go; the open connection stays for the next one.
    curl_easy_reset(c);
    const QByteArray urlText = url.toUtf8();
    const QByteArray benutzer = m_zugang.benutzer.toUtf8();
    const QByteArray passwort = m_zugang.passwort.toUtf8();
    const QByteArray zertifikat = m_zugang.zertifikat.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    // A connection that stops moving counts as cut.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    if (m_zugang.passiv) {
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPRT, 1L);
    }
    if (m_zugang.ftps) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_zugang.nurSteuerung ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!zertifikat.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, zertifikat.constData());
    }
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, spurCb);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &l);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschrittCb);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &l);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, schreibenCb);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &l);
    curl_slist *befehle = nullptr;
    QList<QByteArray> befehlTexte;
    for (const QString &b : std::as_const(l.befehle)) {
        befehlTexte.append(b.toUtf8());
        befehle = curl_slist_append(befehle, befehlTexte.last().constData());
    }
    if (befehle)
        curl_easy_setopt(c, CURLOPT_QUOTE, befehle);
    if (l.ohneInhalt)
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (l.quelle) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, lesenCb);
        curl_easy_setopt(c, CURLOPT_READDATA, &l);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(l.quellGroesse));
    }

    m_abbrechen = false;
    if (l.transfer)
        emit arbeitBeginn(l.erwartet);
    l.uhr.start();
    QEventLoop warten;
    std::unique_ptr<QThread> arbeiter(QThread::create([&l, c] {
        l.ergebnis = curl_easy_perform(c);
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &l.antwort);
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &l.groesse);
    }));
    connect(arbeiter.get(), &QThread::finished, &warten, &QEventLoop::quit, Qt::QueuedConnection);
    m_laeuft = true;
    arbeiter->start();
    warten.exec();
    arbeiter->wait();
    m_laeuft = false;
    curl_slist_free_all(befehle);
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);

    for (const QString &zeile : std::as_const(l.spur))
        emit protokoll(zeile);
    if (l.transfer)
        emit arbeitEnde();
    if (l.ergebnis == CURLE_OK && !l.schreibFehler)
        return true;

    switch (l.ergebnis) {
    case CURLE_LOGIN_DENIED:
        m_fehler = QStringLiteral("Anmeldung am FTP-Server abgelehnt: Benutzername oder Passwort ist falsch.");
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        m_fehler = QStringLiteral("Der FTP-Server \"%1\" wurde nicht gefunden.").arg(m_zugang.host);
        break;
    case CURLE_COULDNT_CONNECT:
        m_fehler = QStringLiteral("Keine Verbindung zum FTP-Server \"%1\" (Port %2).").arg(m_zugang.host).arg(m_zugang.port);
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
        m_fehler = QStringLiteral("Der FTP-Server verweigert den Zugriff auf \"%1\".").arg(l.pfad);
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        m_fehler = QStringLiteral("\"%1\" ist auf dem FTP-Server nicht vorhanden.").arg(l.pfad);
        break;
    case CURLE_UPLOAD_FAILED:
        m_fehler = QStringLiteral("Der FTP-Server hat \"%1\" nicht angenommen.").arg(l.pfad);
        break;
    case CURLE_QUOTE_ERROR:
        m_fehler = QStringLiteral("Der FTP-Server hat den Befehl für \"%1\" abgelehnt (%2).").arg(l.pfad).arg(l.antwort);
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        m_fehler = QStringLiteral("Übertragung abgebrochen.");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        m_fehler = QStringLiteral("Zeitüberschreitung: der FTP-Server antwortet nicht.");
        break;
    case CURLE_USE_SSL_FAILED:
        m_fehler = QStringLiteral("Der FTP-Server bietet keine verschlüsselte Verbindung (FTPS) an.");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        m_fehler = QStringLiteral("Das Zertifikat des FTP-Servers konnte nicht geprüft werden.");
        break;
    case CURLE_SSL_CONNECT_ERROR:
        m_fehler = QStringLiteral("Die verschlüsselte Verbindung zum FTP-Server konnte nicht aufgebaut werden.");
        break;
    case CURLE_WRITE_ERROR:
        m_fehler = QStringLiteral("Die heruntergeladene Datei konnte nicht geschrieben werden.");
        break;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
        m_fehler = QStringLiteral("Die Verbindung zum FTP-Server wurde unterbrochen (%1).").arg(l.pfad);
        break;
    default:
        m_fehler = QStringLiteral("FTP-Fehler bei \"%1\": %2").arg(l.pfad, QString::fromUtf8(curl_easy_strerror(l.ergebnis)));
    }
    if (l.schreibFehler && l.ergebnis == CURLE_OK)
        m_fehler = QStringLiteral("Die heruntergeladene Datei konnte nicht geschrieben werden.");
    if (l.ergebnis != CURLE_REMOTE_FILE_NOT_FOUND) // a look for a file that is not there is no failure
        emit protokoll(QStringLiteral("Status   : ") + m_fehler);
    switch (l.ergebnis) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_WRITE_ERROR:
        break; // the session goes on
    default:
        verbindungSetzen(false);
    }
    return false;
}

bool FtpVerbindung::verbinden(const QString &ordner)
{
    trennen();
    emit protokoll(QStringLiteral("Status   : Verbinde mit %1:%2").arg(m_zugang.host).arg(m_zugang.port));
    FtpAnfrage l;
    l.pfad = normieren(ordner.isEmpty() ? QStringLiteral("/") : ordner);
    l.ordner = true;
    l.ohneInhalt = true;
    if (!ausfuehren(l))
        return false;
    m_ordner = l.pfad;
    verbindungSetzen(true);
    return true;
}

void FtpVerbindung::trennen()
{
    m_abbrechen = true;
    if (m_laeuft)
        return; // the running request ends first; its handle must stay until then
    // A new handle closes the control connection of the old one.
    d = std::make_unique<Griff>();
    m_abbrechen = false;
    verbindungSetzen(false);
}

bool FtpVerbindung::ordnerWechseln(const QString &ordner)
{
    FtpAnfrage l;
    l.pfad = pfad(ordner);
    l.ordner = true;
    l.ohneInhalt = true;
    if (!ausfuehren(l))
        return false;
    m_ordner = l.pfad;
    return true;
}

std::optional<QStringList> FtpVerbindung::auflisten()
{
    FtpAnfrage l;
    l.pfad = m_ordner;
    l.ordner = true;
    if (!ausfuehren(l))
        return std::nullopt;
    QStringList zeilen;
    for (QString zeile : QString::fromUtf8(l.daten).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        zeile.remove(QLatin1Char('\r'));
        if (!zeile.trimmed().isEmpty())
            zeilen.append(zeile);
    }
    return zeilen;
}

qint64 FtpVerbindung::groesse(const QString &name)
{
    FtpAnfrage l;
    l.pfad = pfad(name);
    l.ohneInhalt = true;
    if (!ausfuehren(l))
        return -1;
    return qint64(l.groesse);
}

bool FtpVerbindung::herunterladen(const QString &name, const QString &lokal)
{
    QSaveFile datei(lokal);
    if (!datei.open(QIODevice::WriteOnly)) {
        m_fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(lokal);
        return false;
    }
    FtpAnfrage l;
    l.pfad = pfad(name);
    l.senke = &datei;
    l.transfer = true;
    if (!ausfuehren(l)) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        m_fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(lokal);
        return false;
    }
    return true;
}

std::optional<QByteArray> FtpVerbindung::lesen(const QString &name)
{
    FtpAnfrage l;
    l.pfad = pfad(name);
    if (!ausfuehren(l))
        return std::nullopt;
    return l.daten;
}

bool FtpVerbindung::hochladen(const QString &lokal, const QString &name)
{
    QFile datei(lokal);
    if (!datei.open(QIODevice::ReadOnly)) {
        m_fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(lokal);
        return false;
    }
    FtpAnfrage l;
    l.pfad = pfad(name);
    l.quelle = &datei;
    l.quellGroesse = datei.size();
    l.erwartet = datei.size();
    l.transfer = true;
    return ausfuehren(l);
}

bool FtpVerbindung::schreiben(const QByteArray &daten, const QString &name)
{
    QByteArray kopie = daten;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    FtpAnfrage l;
    l.pfad = pfad(name);
    l.quelle = &puffer;
    l.quellGroesse = kopie.size();
    return ausfuehren(l);
}

bool FtpVerbindung::befehle(const QStringList &befehle)
{
    FtpAnfrage l;
    l.pfad = m_ordner;
    l.ordner = true;
    l.ohneInhalt = true;
    l.befehle = befehle;
    return ausfuehren(l);
}

bool FtpVerbindung::loeschen(const QString &name)
{
    return befehle({QStringLiteral("DELE ") + pfad(name)});
}

bool FtpVerbindung::umbenennen(const QString &alt, const QString &neu)
{
    return befehle({QStringLiteral("RNFR ") + pfad(alt), QStringLiteral("RNTO ") + pfad(neu)});
}

bool FtpVerbindung::ordnerAnlegen(const QString &name)
{
    return befehle({QStringLiteral("MKD ") + pfad(name)});
}

bool FtpVerbindung::ordnerEntfernen(const QString &name)
{
    return befehle({QStringLiteral("RMD ") + pfad(name)});
}
