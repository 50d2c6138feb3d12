#include "Adresslistendruck.h"

#include <SatzKopie.h>

#include <DM1.h>
#include <DataSet.h>
#include <M_Balken.h>
#include <M_SatzRegeln.h>
#include <SettingsStore.h>

using engine::DataSet;
using platform::SettingsStore;

namespace {

const QString kTrennlinie = QStringLiteral("-----------------");

bool beginntMitStern(const DataSet &ds)
{
    return ds.hasField(QStringLiteral("Bezeichnung"))
           && ds.asString(QStringLiteral("Bezeichnung")).trimmed().startsWith(QLatin1Char('*'));
}

// Row of the page definitions for a page, or -1.
int tabDefZeile(const DataSet &t, int seite)
{
    if (!t.isActive() || !t.hasField(QStringLiteral("ID_Seite")))
        return -1;
    const int spalte = t.fieldNames().indexOf(QStringLiteral("ID_Seite"));
    for (int i = 0; i < t.recordCount(); ++i) {
        if (t.stringAt(i, spalte).toInt() == seite)
            return i;
    }
    return -1;
}

QString tabDefText(const DataSet &t, int seite, const QString &feld)
{
    const int zeile = tabDefZeile(t, seite);
    const int spalte = t.fieldNames().indexOf(feld);
    if (zeile < 0 || spalte < 0)
        return {};
    return t.stringAt(zeile, spalte).trimmed();
}

int seiteVonBuchstabe(const QString &buchstabe)
{
    for (int s = 1; s <= 15; ++s) {
        if (SeitenBuchstabe(s).compare(buchstabe.trimmed(), Qt::CaseInsensitive) == 0)
            return s;
    }
    return 1;
}

QStringList untersatzBlock(TDM &dm, const Adresslistenauftrag &a, const Druckoptionenzustand &z)
{
    const int p = a.seite;
    DataSet &u = (p == 10 || p == 11) ? *dm.TableN : *dm.TableU;
    if (!u.isActive() || u.isEmpty())
        return {};
    u.checkBrowseMode();
    const QString zurueck = u.asString(QStringLiteral("ID_0"));
    const bool nurAktueller = p == 1 || (p >= 12 && p <= 14);
    if (!nurAktueller)
        u.first();
    if (u.recordCount() < 2 && beginntMitStern(u)) {
        u.locate(QStringLiteral("ID_0"), zurueck);
        return {};
    }
    QStringList zeilen{kTrennlinie, QStringLiteral("Unterdatensatz   - [ ") + Seitentitel(dm, p) + QStringLiteral(" ]"),
                       kTrennlinie};
    const DataSet &link = *dm.TableA;
    while (!u.eof()) {
        if (!beginntMitStern(u)) {
            if (z.linkAktiv && a.mitLink && link.isActive() && !link.isEmpty())
                zeilen += DatensatzFeldZeilen(link, a.felder.link,
                                              [&](const QString &f) { return Feldbeschriftung(dm, p, f); });
            const int captionSeite = p == 15 ? seiteVonBuchstabe(u.asString(QStringLiteral("ID_U"))) : p;
            zeilen += DatensatzFeldZeilen(u, a.felder.unter,
                                          [&](const QString &f) { return Feldbeschriftung(dm, captionSeite, f); });
            zeilen.append(kTrennlinie);
        }
        if (nurAktueller)
            break;
        u.next();
    }
    u.locate(QStringLiteral("ID_0"), zurueck);
    return zeilen;
}

QStringList zeilenDerAdresse(TDM &dm, const Adresslistenauftrag &a, const Druckoptionenzustand &z)
{
    const DataSet &haupt = *dm.Table1;
    if (a.layout != Listenlayout::Alles)
        return AdressZeilen(SatzKopie(haupt), a.layout, z.telefonAktiv && a.mitTelefon);
    QStringList zeilen = DatensatzFeldZeilen(haupt, a.felder.haupt,
                                             [&](const QString &f) { return Feldbeschriftung(dm, a.seite, f); });
    if (z.unterAktiv && a.mitUnter)
        zeilen += untersatzBlock(dm, a, z);
    zeilen << QString() << QString();
    return zeilen;
}

} // namespace

Druckoptionenzustand DruckoptionenRegeln(Listenlayout layout, bool unterAngehakt, bool linkAngehakt, int seite)
{
    Druckoptionenzustand z;
    const bool alles = layout == Listenlayout::Alles;
    z.feldlistenSichtbar = alles;
    z.telefonAktiv = !alles;
    z.unterAktiv = alles && seite > 1;
    z.unterlisteSichtbar = z.unterAktiv && unterAngehakt;
    z.linkAktiv = z.unterlisteSichtbar && seite >= 3 && seite <= 8;
    z.linklisteSichtbar = z.linkAktiv && linkAngehakt;
    return z;
}

QString StandardEinstellungsName(int seite)
{
    return QStringLiteral("Seite-") + QString::number(seite);
}

QString EinstellungsSchluessel(const QString &programmschluessel, const QString &name)
{
    return programmschluessel + QStringLiteral("\\Druck\\") + name;
}

Feldauswahl EinstellungLesen(const QString &programmschluessel, const QString &name, const QStringList &haupt,
                             const QStringList &unter, const QStringList &link)
{
    const QString schluessel = EinstellungsSchluessel(programmschluessel, name);
    if (name.trimmed().isEmpty() || !SettingsStore::keyExists(schluessel))
        return {haupt, unter, link};
    auto lesen = [&](const QStringList &felder, const QString &vorsatz) {
        QStringList angehakt;
        for (const QString &f : felder) {
            const QString wert = SettingsStore::readString(schluessel, vorsatz + f).trimmed().toLower();
            if (wert == QLatin1String("1") || wert == QLatin1String("true") || wert == QLatin1String("j"))
                angehakt.append(f);
        }
        return angehakt;
    };
    return {lesen(haupt, QStringLiteral("1-")), lesen(unter, QStringLiteral("U-")), lesen(link, QStringLiteral("A-"))};
}

void EinstellungSpeichern(const QString &programmschluessel, const QString &name, const QStringList &haupt,
                          const QStringList &unter, const QStringList &link, const Feldauswahl &angehakt)
{
    const QString schluessel = EinstellungsSchluessel(programmschluessel, name);
    auto schreiben = [&](const QStringList &felder, const QStringList &an, const QString &vorsatz) {
        for (const QString &f : felder)
            SettingsStore::writeString(schluessel, vorsatz + f, an.contains(f) ? QStringLiteral("1") : QStringLiteral("0"));
    };
    schreiben(haupt, angehakt.haupt, QStringLiteral("1-"));
    schreiben(unter, angehakt.unter, QStringLiteral("U-"));
    schreiben(link, angehakt.link, QStringLiteral("A-"));
}

QString Feldbeschriftung(const TDM &dm, int seite, const QString &feld)
{
    if (feld.startsWith(QLatin1String("Feld"), Qt::CaseInsensitive)) {
        const QString eigen = tabDefText(*dm.TableT, seite, feld);
        if (!eigen.isEmpty())
            return eigen;
    }
    return feld;
}

QString Seitentitel(const TDM &dm, int seite)
{
    const QString titel = tabDefText(*dm.TableT, seite, QStringLiteral("Titelleiste"));
    return titel.isEmpty() ? tabDefText(*dm.TableT, seite, QStringLiteral("Seitenname")) : titel;
}

QStringList DatensatzFeldZeilen(const DataSet &ds, const QStringList &felder,
                                const std::function<QString(const QString &)> &beschriftung)
{
    QStringList zeilen;
    if (!ds.isActive() || ds.isEmpty())
        return zeilen;
    for (const QString &feld : felder) {
        if (!ds.hasField(feld))
            continue;
        const engine::FieldDef def = ds.fieldDef(feld);
        const bool mehrzeilig = def.type == engine::FieldType::Memo || def.size >= 110;
        zeilen += FeldZeilen(beschriftung(feld), ds.asString(feld), mehrzeilig);
    }
    return zeilen;
}

QStringList AdresslistenZeilen(TDM &dm, const Adresslistenauftrag &a, const Listenfortschritt &fortschritt)
{
    Abbruch = false;
    const Druckoptionenzustand z = DruckoptionenRegeln(a.layout, a.mitUnter, a.mitLink, a.seite);
    DataSet &haupt = *dm.Table1;
    QStringList zeilen;
    if (!haupt.isActive() || haupt.isEmpty())
        return zeilen;
    haupt.checkBrowseMode();
    if (!a.alleAdressen)
        return zeilenDerAdresse(dm, a, z);

    const DataSet &liste = *dm.Table_Liste;
    const int spalte = liste.isActive() ? liste.fieldNames().indexOf(QStringLiteral("ID_0")) : -1;
    if (spalte < 0)
        return zeilen;
    const QString zurueck = haupt.asString(QStringLiteral("ID_0"));
    const int anzahl = liste.recordCount();
    int nummer = 0;
    for (int i = 0; i < anzahl; ++i) {
        balken().Pos(i + 1, anzahl);
        if ((fortschritt && !fortschritt(i + 1, anzahl)) || Abbruch)
            break;
        if (!haupt.locate(QStringLiteral("ID_0"), liste.stringAt(i, spalte)))
            continue;
        if (a.layout != Listenlayout::Handzettel)
            zeilen.append(Trennzeile(++nummer));
        zeilen += zeilenDerAdresse(dm, a, z);
    }
    balken().Schliessen();
    haupt.locate(QStringLiteral("ID_0"), zurueck);
    return zeilen;
}
