#include "FTPEinstellungen.h"

#include <IniFile.h>
#include <M_Operation.h>
#include <SettingsStore.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Both stores under the same key names.
class Quelle
{
public:
    virtual ~Quelle() = default;
    virtual QString text(const char *schluessel, const QString &vorgabe) const = 0;
    virtual bool schreiben(const char *schluessel, const QString &wert) = 0;
    bool wahr(const char *schluessel, bool vorgabe) const
    {
        const QString t = text(schluessel, QString()).trimmed().toLower();
        if (t == u"1" || t == u"true" || t == u"j" || t == u"ja")
            return true;
        if (t == u"0" || t == u"false" || t == u"n" || t == u"nein")
            return false;
        return vorgabe;
    }
    int zahl(const char *schluessel, int vorgabe) const
    {
        bool ok = false;
        const int z = text(schluessel, QString()).trimmed().toInt(&ok);
        return ok ? z : vorgabe;
    }
};

class IniQuelle : public Quelle
{
public:
    IniQuelle(platform::IniFile &ini, const QString &abschnitt) : m_ini(ini), m_abschnitt(abschnitt) {}
    QString text(const char *schluessel, const QString &vorgabe) const override
    {
        return m_ini.readString(m_abschnitt, QLatin1String(schluessel), vorgabe);
    }
    bool schreiben(const char *schluessel, const QString &wert) override
    {
        return m_ini.writeString(m_abschnitt, QLatin1String(schluessel), wert);
    }

private:
    platform::IniFile &m_ini;
    QString m_abschnitt;
};

class RegistryQuelle : public Quelle
{
public:
    QString text(const char *schluessel, const QString &vorgabe) const override
    {
        return platform::SettingsStore::readString(FTPStandardSchluessel(), QLatin1String(schluessel), vorgabe);
    }
    bool schreiben(const char *schluessel, const QString &wert) override
    {
        return platform::SettingsStore::writeString(FTPStandardSchluessel(), QLatin1String(schluessel), wert);
    }
};

QString verschluesselt(const QString &klar)
{
    return Verschluesseln(klar, true);
}

QString klartext(const QString &gespeichert)
{
    return gespeichert.isEmpty() ? QString() : Verschluesseln(gespeichert, false);
}

FTPEinstellungen lesen(const Quelle &q)
{
    FTPEinstellungen e;
    e.benutzer = klartext(q.text("FTPUserID", QString()));
    e.passwort = klartext(q.text("FTPPassword", QString()));
    e.port = q.text("FTPPort", e.port);
    e.portAktiv = q.wahr("FTPPortEnabled", e.portAktiv);
    e.host = q.text("FTPHost", e.host);
    e.passiv = q.wahr("FTPModusPassiv", e.passiv);
    e.kommunikation = q.wahr("FTPKommunikation", e.kommunikation);
    e.transfertyp = q.zahl("FTPTransfertyp", e.transfertyp);
    e.transfertypAktiv = q.wahr("FTPTransfertypEnabled", e.transfertypAktiv);
    e.pfadRemote = q.text("FTPPfadRemote", e.pfadRemote);
    e.richtung1 = q.wahr("Radiobutton1", e.richtung1);
    e.richtung2 = q.wahr("Radiobutton2", e.richtung2);
    e.richtung3 = q.wahr("Radiobutton3", e.richtung3);
    // The options had older key names.
    e.cbV = q.wahr("CB_V", q.wahr("CB1", e.cbV));
    e.cbD = q.wahr("CB_D", q.wahr("CB3", e.cbD));
    e.cbU = q.wahr("CB_U", q.wahr("CB4", e.cbU));
    e.cbB = q.wahr("CB_B", q.wahr("CB5", e.cbB));
    e.ftps = q.wahr("FTPS", e.ftps);
    e.ftpsNurSteuerung = q.wahr("FTPSNurSteuerung", e.ftpsNurSteuerung);
    e.zertifikat = q.text("FTPSZertifikat", e.zertifikat);
    return e;
}

bool schreiben(Quelle &q, const FTPEinstellungen &e)
{
    const auto b = [](bool w) { return w ? QStringLiteral("1") : QStringLiteral("0"); };
    bool ok = true;
    ok &= q.schreiben("FTPUserID", verschluesselt(e.benutzer));
    ok &= q.schreiben("FTPPassword", verschluesselt(e.passwort));
    ok &= q.schreiben("FTPPort", e.port);
    ok &= q.schreiben("FTPPortEnabled", b(e.portAktiv));
    ok &= q.schreiben("FTPHost", e.host);
    ok &= q.schreiben("FTPModusPassiv", b(e.passiv));
    ok &= q.schreiben("FTPKommunikation", b(e.kommunikation));
    ok &= q.schreiben("FTPTransfertyp", QString::number(e.transfertyp));
    ok &= q.schreiben("FTPTransfertypEnabled", b(e.transfertypAktiv));
    ok &= q.schreiben("FTPPfadRemote", e.pfadRemote);
    ok &= q.schreiben("Radiobutton1", b(e.richtung1));
    ok &= q.schreiben("Radiobutton2", b(e.richtung2));
    ok &= q.schreiben("Radiobutton3", b(e.richtung3));
    ok &= q.schreiben("CB_V", b(e.cbV));
    ok &= q.schreiben("CB_D", b(e.cbD));
    ok &= q.schreiben("CB_U", b(e.cbU));
    ok &= q.schreiben("CB_B", b(e.cbB));
    ok &= q.schreiben("FTPS", b(e.ftps));
    ok &= q.schreiben("FTPSNurSteuerung", b(e.ftpsNurSteuerung));
    ok &= q.schreiben("FTPSZertifikat", e.zertifikat);
    return ok;
}

} // namespace

FtpZugang FTPEinstellungen::zugang() const
{
    FtpZugang z;
    z.host = host.trimmed();
    bool ok = false;
    const int p = port.trimmed().toInt(&ok);
    z.port = ok && p > 0 && p < 65536 ? p : 21;
    z.benutzer = benutzer.trimmed();
    z.passwort = passwort;
    z.passiv = passiv;
    z.ftps = ftps;
    z.nurSteuerung = ftpsNurSteuerung;
    z.zertifikat = zertifikat.trimmed();
    return z;
}

bool FTPEinstellungen::vollstaendig() const
{
    return !benutzer.trimmed().isEmpty() && !passwort.trimmed().isEmpty() && !host.trimmed().isEmpty();
}

QString FTPSynchroDatei(const QString &heimOrdner)
{
    return heimOrdner + QStringLiteral("FTPSynchro.ini");
}

QString FTPStandardSchluessel()
{
    return Programmschluessel() + QStringLiteral("\\Vorgang\\Standard");
}

FTPEinstellungen FTPEinstellungenLaden(const QString &iniDatei, const QString &abschnitt, bool *ausDatei)
{
    const bool vorhanden = QFileInfo::exists(iniDatei);
    if (ausDatei)
        *ausDatei = vorhanden;
    if (!vorhanden)
        return FTPStandardLaden();
    platform::IniFile ini(iniDatei);
    return lesen(IniQuelle(ini, abschnitt));
}

bool FTPEinstellungenSpeichern(const QString &iniDatei, const QString &abschnitt, const FTPEinstellungen &e)
{
    platform::IniFile ini(iniDatei);
    bool ok = false;
    ini.modify([&](platform::IniFile &f) {
        IniQuelle q(f, abschnitt);
        ok = schreiben(q, e);
        return ok;
    });
    // The file holds (scrambled) access data: for its owner only.
    QFile::setPermissions(iniDatei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ok;
}

FTPEinstellungen FTPStandardLaden()
{
    return lesen(RegistryQuelle());
}

bool FTPStandardSpeichern(const FTPEinstellungen &e)
{
    RegistryQuelle q;
    return schreiben(q, e);
}
