// The field lists of the database's own tables.
#include "Schema.h"

#include <QRegularExpression>

namespace {

Felddefinition text(const char *name, int groesse)
{
    return {QString::fromUtf8(name), QStringLiteral("CHAR(%1)").arg(groesse)};
}
Felddefinition zeit(const char *name) { return {QString::fromUtf8(name), QStringLiteral("TIMESTAMP")}; }
Felddefinition logisch(const char *name) { return {QString::fromUtf8(name), QStringLiteral("BOOLEAN")}; }
Felddefinition ganzzahl(const char *name) { return {QString::fromUtf8(name), QStringLiteral("INTEGER")}; }

void texte(QList<Felddefinition> &felder, const char *praefix, int von, int bis, int groesse)
{
    for (int i = von; i <= bis; ++i)
        felder << text(QStringLiteral("%1%2").arg(QLatin1String(praefix)).arg(i).toUtf8().constData(),
                       groesse);
}

} // namespace

QStringList Tabellenschema::feldnamen() const
{
    QStringList namen;
    for (const Felddefinition &f : felder)
        namen << f.name;
    return namen;
}

Tabellenschema HaupttabelleSchema(bool mitMrTa)
{
    QList<Felddefinition> f = {
        text("ID_0", 16), text("KundenNr", 50), text("OrdnerNr", 10), text("Anrede", 20),
        text("Titel", 20), text("VorName", 30), text("VorName2", 30), text("Name", 80),
        text("Namenszusatz", 60), text("Strasse", 150), text("ISO", 5), text("PLZ", 15),
        text("Ort", 50), text("Ortsteil", 30), text("Staat", 30), text("Bundesland", 30),
        text("Bezirk", 30), text("Landkreis", 30), text("KFZ", 10), text("PF_PLZ", 15),
        text("PF_Ort", 50), text("Postfach", 30), text("Km", 6), text("Telefon", 30),
        text("Telefon2", 30), text("Fax", 30), text("Handy", 30), text("Handy2", 30),
        text("Hotline", 30), text("Autotelefon", 30), text("Email", 60), text("Email2", 60),
        text("Internet", 80), text("PE_Name", 30), text("PE_Abteilung", 50),
        text("PE_Telefon", 30), text("PE_Dok_Anrede", 50), text("PE_Email_Anrede", 50),
        text("Jahrestag", 10), text("Verschieden", 10), text("Geburtsort", 50),
        text("Geburtsname", 50), text("Spitzname", 30), text("Hobbys", 60), text("Beruf", 30),
        text("Krankenkasse", 50), text("VersicherungsNr", 30), text("Familienstand", 30),
        text("Initialien", 30), text("Religion", 30), text("ILN", 30), text("UST_ID", 30),
        text("SteuerNr", 30), text("Ident_Nr", 30), text("VerwaltungsNr", 30), text("BLZ", 10),
        text("BIC", 30), text("Gruppe", 255), text("My_Link", 80), text("My_KundenNr", 30),
        text("My_Benutzer", 30), text("My_Passwort", 30), text("My_Zusatz", 30),
        text("ISDN_ID", 16), text("ISDN_Nr", 30), text("ISDN_Benutzer", 30),
        text("ISDN_Passwort", 30), text("ISDN_Protokoll", 1),
    };
    texte(f, "Feld", 31, 35, 30);
    f << text("Feld36", 50) << text("Feld37", 30) << text("Feld38", 50) << text("Feld39", 30)
      << text("Feld40", 50) << text("Feld41", 30) << text("Feld42", 50) << text("Feld43", 30)
      << text("Feld44", 50) << text("Feld45", 30);
    f << text("Notizen", 255) << text("Sonstiges", 255) << text("Suchfeld", 120)
      << text("Filtertyp", 30) << text("Beziehung", 1) << text("Geschlecht", 1)
      << text("Satztyp", 1) << text("Branche", 30) << text("VIP", 2) << text("Feld51", 20)
      << text("Feld52", 20) << text("Feld53", 30) << text("Feld54", 30) << text("Feld55", 30)
      << text("DokumentGruppe", 30) << text("Austauschfeld", 60) << zeit("Erstellt")
      << zeit("Geaendert") << logisch("MR_Lastschrift") << logisch("MR_Bankeinzug")
      << logisch("MR_Email") << logisch("MR_Handy");
    if (mitMrTa)
        f << logisch("MR_TA");
    f << ganzzahl("ID_Statistik") << logisch("ID_PF") << logisch("ID_SKey");
    for (const char *seite : {"W", "J", "P", "K", "O", "F"})
        f << text(QStringLiteral("ID_%1S").arg(QLatin1String(seite)).toUtf8().constData(), 16);
    return {f, {QStringLiteral("ID_0")}};
}

Tabellenschema UntertabelleSchema()
{
    QList<Felddefinition> f = {
        text("ID_1", 16), zeit("Datum"), text("Bezeichnung", 80), text("ID_A", 16),
        text("ID_0", 16), text("ID_U", 1), text("ID_Adr", 2), text("Wert", 80),
        text("Notizen", 255), text("Sonstiges", 255), text("KontoNr", 30), text("IBAN", 30),
        text("Telefon", 30), text("Fax", 30), text("Handy", 30), text("Email", 60),
        text("Internet", 80), text("Abteilung", 50), text("ISDN_ID", 16), text("ISDN_Nr", 30),
        text("ISDN_Benutzer", 30), text("ISDN_Passwort", 30), text("ISDN_Protokoll", 1),
        text("FTP_Server", 80), text("FTP_Benutzer", 50), text("FTP_Passwort", 30),
        text("Account_Server", 80), text("Account_Benutzer", 50), text("Account_Passwort", 30),
    };
    texte(f, "Feld", 11, 28, 50);
    f << ganzzahl("Feld29") << ganzzahl("Feld30") << text("Austauschfeld", 60)
      << zeit("Erstellt") << zeit("Geaendert") << logisch("ID_SKey");
    return {f, {"ID_1", "Datum", "Bezeichnung", "ID_A", "ID_0"}};
}

Tabellenschema NotizenSchema()
{
    return {{text("ID_1", 16), text("Bezeichnung", 50), text("ID_0", 16), text("ID_U", 1),
             text("Wert", 80), {QStringLiteral("Notizen"), QStringLiteral("MEMO(1)")},
             zeit("Erstellt"), zeit("Geaendert"), logisch("ID_SKey")},
            {"ID_1", "Bezeichnung", "ID_0"}};
}

Tabellenschema LoeschprotokollSchema()
{
    return {{text("ID_0", 16), text("Tabletyp", 1), text("Bezeichnung", 120), zeit("Datum"),
             text("User", 30)},
            {}};
}

Tabellenschema ListenSchema()
{
    return {{text("ID_0", 16), text("Suchfeld", 120), text("Filtertyp", 30), text("Satztyp", 1)},
            {}};
}

int Satzgroesse(const Tabellenschema &schema)
{
    static const QRegularExpression mitGroesse(QStringLiteral("^(CHAR|MEMO)\\((\\d+)\\)$"));
    static const QHash<QString, int> fest = {
        {"TIMESTAMP", 8}, {"DATE", 4}, {"TIME", 4}, {"BOOLEAN", 1}, {"INTEGER", 4},
        {"SMALLINT", 2}, {"AUTOINC", 4}, {"FLOAT", 8}, {"MONEY", 8},
    };
    int summe = 0;
    for (const Felddefinition &f : schema.felder) {
        const QString typ = f.typ.toUpper();
        const auto treffer = mitGroesse.match(typ);
        if (treffer.hasMatch())
            summe += treffer.captured(2).toInt() + (treffer.captured(1) == "MEMO" ? 10 : 0);
        else
            summe += fest.value(typ, 0);
    }
    return summe;
}
