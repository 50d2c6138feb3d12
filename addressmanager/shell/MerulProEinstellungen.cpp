#include "MerulProEinstellungen.h"

#include "LetzteDateien.h"

#include <M_Operation.h>
#include <SettingsStore.h>

namespace {

using platform::SettingsStore;

class Abschnitt
{
public:
    Abschnitt(const QString &schluessel, const char *name)
        : m_schluessel(schluessel + QLatin1Char('\\') + QLatin1String(name))
    {
    }
    QString text(const char *wert, const QString &vorgabe) const
    {
        return SettingsStore::readString(m_schluessel, QLatin1String(wert), vorgabe);
    }
    bool wahr(const char *wert, bool vorgabe) const
    {
        return WahrheitswertLesen(text(wert, QString()), vorgabe);
    }
    int zahl(const char *wert, int vorgabe) const
    {
        bool ok = false;
        const int z = text(wert, QString()).trimmed().toInt(&ok);
        return ok ? z : vorgabe;
    }

private:
    QString m_schluessel;
};

bool benutzerSchalter(const char *name, bool vorgabe)
{
    return WahrheitswertLesen(BenutzerWertLesen(QLatin1String(name)), vorgabe);
}

} // namespace

QString MerulProSchluessel()
{
    return QStringLiteral("Software\\Velbrin\\Merulin");
}

QString BeispielOrdner()
{
    return SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/beispiel/");
}

QString BeispielDatei()
{
    return QStringLiteral("beispiel.db");
}

bool WahrheitswertLesen(const QString &text, bool vorgabe)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("j") || t == QLatin1String("ja") || t == QLatin1String("1") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("n") || t == QLatin1String("nein") || t == QLatin1String("0") || t == QLatin1String("false"))
        return false;
    return vorgabe;
}

MerulProEinstellungen MerulProEinstellungenLesen(const QString &programmschluessel)
{
    MerulProEinstellungen e;
    const Abschnitt datei(programmschluessel, "Datei");
    e.name = datei.text("Name", QString()).trimmed();
    if (e.name.isEmpty())
        e.name = BeispielDatei();
    e.pfad = datei.text("Pfad", QString()).trimmed();
    e.pfad = e.pfad.isEmpty() ? BeispielOrdner() : PfadNormieren(e.pfad, true);
    e.letzteDateien = LetzteDateienLesen(programmschluessel);

    e.panelR = Abschnitt(programmschluessel, "Pos").zahl("PanelR", e.panelR);

    const Abschnitt system(programmschluessel, "System");
    e.vollbild = system.wahr("Vollbild", e.vollbild);
    e.lezterSatzTime = system.zahl("LezterSatzTime", e.lezterSatzTime);
    e.wkn1 = system.text("WKN1", QStringLiteral("https://www.boerse.de/suche/?suchbegriff="));
    e.wkn2 = system.text("WKN2", QString());
    e.seitenschaltung = system.wahr("Seitenschaltung", e.seitenschaltung);
    e.progSize = system.zahl("ProgSize", e.progSize);
    e.passbilder = system.wahr("Passbilder", e.passbilder);
    e.schalterautomatik = system.wahr("Schalterautomatik", e.schalterautomatik);
    e.privathandy = system.wahr("Privathandy", e.privathandy);
    e.scrollenaufUntersatz = system.wahr("ScrollenaufUntersatz", e.scrollenaufUntersatz);
    e.vorundZurueck = system.wahr("VorundZurueck", e.vorundZurueck);
    e.cbDeleteConfirm = system.wahr("CBDeleteConfirm", e.cbDeleteConfirm);
    e.absenderEin = system.wahr("AbsenderEin", e.absenderEin);
    e.logdatei = system.wahr("Logdatei", e.logdatei);
    e.frcb9_1 = system.wahr("FRCB9_1", e.frcb9_1);
    e.frcb9_2 = system.wahr("FRCB9_2", e.frcb9_2);
    e.frcb10_1 = system.wahr("FRCB10_1", e.frcb10_1);
    e.frcb11_1 = system.wahr("FRCB11_1", e.frcb11_1);
    e.blinkarlarm = system.wahr("Blinkarlarm", e.blinkarlarm);

    const Abschnitt suchen(programmschluessel, "Suchen1");
    e.suchenLocate = suchen.wahr("mi_Suchen_verwende_Locate", e.suchenLocate);
    e.suchenAnfang = suchen.wahr("mi_Suchen_Suche_Anfang", e.suchenAnfang);
    e.suchenTastenanschlag = suchen.wahr("mi_Suchen_bei_Tastenanschlag", e.suchenTastenanschlag);

    e.letzteAdresse = Abschnitt(programmschluessel, "LetzteID").wahr("LetzteAdresse", e.letzteAdresse);

    e.startTerminSeite = benutzerSchalter("StartTerminSeite", e.startTerminSeite);
    e.bdeCheck = benutzerSchalter("BDECheck", e.bdeCheck);
    e.briefAbsenderUmbrechen = benutzerSchalter("Brief_Absender_umbrechen", e.briefAbsenderUmbrechen);
    return e;
}
