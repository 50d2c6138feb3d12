#include "Feldzuordnung.h"

#include "Clock.h"
#include "DataSet.h"
#include "Quelltabelle.h"

namespace {

QList<Feldzuordnung> baueZuordnungen()
{
    QList<Feldzuordnung> z;
    auto feld = [&z](const QString &ziel, const QStringList &alt = {}, const QString &vorgabe = {}) {
        z.append({ziel, alt, vorgabe});
    };
    feld("KundenNr", {"KundenNummer"});
    for (const char *f : {"OrdnerNr", "Anrede", "Titel", "VorName", "Vorname2", "Name", "Namenszusatz"})
        feld(QLatin1String(f));
    feld("Strasse", {QStringLiteral("Straße")});
    feld("ISO", {"Land", "SK", "STK"});
    for (const char *f : {"PLZ", "Ort", "Ortsteil"})
        feld(QLatin1String(f));
    feld("Staat", {"Landesname"});
    for (const char *f : {"Bundesland", "Bezirk", "Landkreis", "KFZ", "PF_PLZ", "PF_Ort", "Postfach", "Km"})
        feld(QLatin1String(f));
    feld("Telefon", {"Telefon1"});
    feld("Telefon2");
    feld("Fax", {"Telefax"});
    feld("Handy", {"Handy1"});
    for (const char *f : {"Handy2", "Hotline", "Autotelefon"})
        feld(QLatin1String(f));
    // The old fields that the current layout keeps in the user fields Feld37 ... Feld44.
    feld("Feld38", {"Zentrale"});
    feld("Feld37", {"Funkruf"});
    feld("Feld41", {"Telex"});
    feld("Feld39", {"Pager"});
    feld("Email", {"Email1"});
    feld("Email2", {"Email1"});
    feld("Internet", {"Email1"});
    feld("PE_Name", {"AnsprechPartner"});
    feld("PE_Abteilung");
    feld("PE_Telefon", {"AP_Telefon"});
    feld("Jahrestag", {"Geburtsdatum"});
    feld("Verschieden", {"Verstorben"});
    for (const char *f : {"Geburtsort", "Geburtsname", "Spitzname", "Hobbys"})
        feld(QLatin1String(f));
    feld("Beruf", {"AS_Beruf"});
    feld("Krankenkasse", {"AS_Krankenkasse"});
    for (const char *f : {"VersicherungsNr", "Familienstand", "Initialien", "Religion", "ILN", "UST_ID"})
        feld(QLatin1String(f));
    feld("SteuerNr", {"Steuernummer"});
    feld("Ident_Nr");
    feld("Feld40", {"Rechtsform"});
    feld("Feld42", {"Zahlungsziel"});
    feld("Feld44", {"Empfohlen_von"});
    for (const char *f : {"VerwaltungsNr", "BLZ", "BIC"})
        feld(QLatin1String(f));
    feld("Gruppe", {"Kategorie"});
    feld("My_Link");
    feld("My_KundenNr", {"Meine_KundenNr"});
    for (const char *f : {"My_Benutzer", "My_Passwort", "My_Zusatz", "ISDN_ID", "ISDN_Nr", "ISDN_Protokoll",
                          "ISDN_Benutzer", "ISDN_Passwort"})
        feld(QLatin1String(f));
    for (int i = 1; i <= 6; ++i)
        feld(QStringLiteral("Feld%1").arg(30 + i), {QStringLiteral("BenDef%1").arg(i)});
    for (const char *f : {"Sonstiges", "Filtertyp", "Beziehung", "Geschlecht"})
        feld(QLatin1String(f));
    feld("Satztyp", {}, "H");
    feld("Branche");
    feld("VIP", {}, "0");
    feld("Feld51", {"Sicherheit"});
    feld("Feld52", {"Chancen"});
    feld("Feld53", {"Status"});
    feld("Feld54", {"Sprache"});
    feld("Feld55", {"Staatsangeh"});
    feld("Austauschfeld");
    feld("DokumentGruppe");
    feld("Erstellt", {}, QStringLiteral("jetzt"));
    feld("MR_Lastschrift", {"Lastschrift"});
    feld("MR_Bankeinzug", {"Bankeinzug"});
    feld("MR_Email", {"ID_Email", "ID_OU"});
    feld("MR_Handy", {"ID_Handy"});
    feld("ID_Statistik", {}, "0");
    feld("ID_PF");
    feld("ID_SKey");
    for (const char *f : {"ID_WS", "ID_JS", "ID_PS", "ID_KS", "ID_OS", "ID_FS"})
        feld(QLatin1String(f));
    return z;
}

bool passt(const Feldzuordnung &z, const QString &altesFeld)
{
    if (z.ziel.compare(altesFeld, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString &alt : z.alteNamen) {
        if (alt.compare(altesFeld, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

const QList<Feldzuordnung> &Feldzuordnungen()
{
    static const QList<Feldzuordnung> zuordnungen = baueZuordnungen();
    return zuordnungen;
}

void FeldUebernehmen(engine::DataSet &neu, const paradox::Satz &alt, const QString &altesFeld, QStringList *warnungen)
{
    for (const Feldzuordnung &z : Feldzuordnungen()) {
        if (!passt(z, altesFeld) || !neu.hasField(z.ziel))
            continue;
        const engine::FieldDef ziel = neu.fieldDef(z.ziel);
        try {
            // Texts take the old value as the engine shows it (dates "dd.mm.yyyy").
            if (ziel.isText())
                neu.setString(z.ziel, alt.text(altesFeld));
            else
                neu.setValue(z.ziel, alt.wert(altesFeld));
        } catch (const engine::EngineError &e) {
            if (warnungen)
                warnungen->append(QStringLiteral("Feld \"%1\" nicht übernommen: %2").arg(altesFeld, e.message()));
        }
    }
}

void VorgabenSetzen(engine::DataSet &neu)
{
    for (const Feldzuordnung &z : Feldzuordnungen()) {
        if (z.vorgabe.isEmpty() || !neu.hasField(z.ziel) || !neu.isNull(z.ziel))
            continue;
        const engine::FieldDef ziel = neu.fieldDef(z.ziel);
        if (ziel.type == engine::FieldType::Boolean)
            continue;
        if (ziel.type == engine::FieldType::Timestamp)
            neu.setDateTime(z.ziel, platform::now());
        else
            neu.setString(z.ziel, z.vorgabe);
    }
}
