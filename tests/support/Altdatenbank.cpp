#include "Altdatenbank.h"

#include "ParadoxSchreiber.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testdaten {

namespace {

const QStringList kKontaktfelder = {"Name", "VorName", "Anrede", "Abteilung", "Position", "Telefon1", "Fax", "Email"};

QList<PxFeld> hauptFelder()
{
    QList<PxFeld> f = {A("ID", 16),        A("Anrede", 20),       A("Titel", 20),      A("VorName", 30),
                       A("Name", 80),      A(QStringLiteral("Straße"), 150), A("PLZ", 15), A("Ort", 50),
                       A("Land", 5),       A("Telefon1", 30),     A("Telefax", 30),    A("Handy1", 30),
                       A("Email1", 60),    A("Email2", 60),       {"Geburtsdatum", 'D', 0}, A("Kategorie", 255),
                       A("Zentrale", 30),  A("BenDef1", 30),      M("Notizen", 40),    {"Skey", 'L', 0},
                       {"Erstellt", '@', 0}, {"Geaendert", '@', 0}, A("Brief_Anrede", 50), {"Lastschrift", 'L', 0}};
    for (int k = 1; k <= 5; ++k) {
        for (const QString &feld : kKontaktfelder)
            f.append(A(QStringLiteral("K%1_").arg(k) + feld, feld == QLatin1String("Email") ? 60 : 30));
        f.append(M(QStringLiteral("K%1_Notizen").arg(k)));
    }
    for (const char *feld : {"AS_Name", "AS_Strasse", "AS_PLZ", "AS_Ort", "AS_STK", "AS_Telefon1", "AS_Fax", "AS_Email",
                             "AS_Abteilung", "AS_Position", "AS_Vorgesetzter"})
        f.append(A(QLatin1String(feld), 40));
    for (const char *feld : {"BLZ", "Bank", "KontoNummer", "IBAN", "BIC"})
        f.append(A(QLatin1String(feld), 34));
    return f;
}

// One record as field name -> value; the rest stays empty.
QVariantList satz(const QList<PxFeld> &felder, const QList<QPair<QString, QVariant>> &werte)
{
    QVariantList zeile;
    for (const PxFeld &f : felder) {
        QVariant wert;
        for (const auto &[name, v] : werte) {
            if (name == f.name)
                wert = v;
        }
        zeile.append(wert);
    }
    return zeile;
}

bool textDatei(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace

bool AltdatenbankSchreiben(const QString &ordner, QString *hauptTabelle, const QString &passwort, QString *fehler)
{
    const QList<PxFeld> felder = hauptFelder();
    PxTabelle haupt;
    haupt.pfad = ordner + QStringLiteral("/alt.db");
    haupt.felder = felder;
    haupt.schluesselfelder = 1;
    haupt.passwort = passwort;
    const QDateTime erstellt(QDate(2001, 1, 1), QTime(8, 0));
    haupt.saetze = {
        satz(felder, {{"ID", "1"}, {"Anrede", "Firma"}, {"Name", QStringLiteral("Müller & Söhne  GmbH")},
                      {QStringLiteral("Straße"), QStringLiteral("Hauptstraße 1")}, {"PLZ", "80331"},
                      {"Ort", QStringLiteral("München")}, {"Land", "D"}, {"Telefon1", "089 123456"},
                      {"Email1", "info@mueller.de"}, {"Kategorie", "Kunden Lieferanten|"}, {"Zentrale", "089 1000"},
                      {"BenDef1", "Frei eins"}, {"Notizen", kFirmenNotiz}, {"Skey", false}, {"Erstellt", erstellt},
                      {"Geaendert", kGeaendert}, {"Brief_Anrede", "Liebe Leute"}, {"Lastschrift", true},
                      {"K1_Name", "Schmidt"}, {"K1_VorName", "Hans"}, {"K1_Anrede", "Herr"}, {"K1_Abteilung", "Einkauf"},
                      {"K1_Position", "Leiter"}, {"K1_Telefon1", "089 123456-1"}, {"K1_Email", "hans@mueller.de"},
                      {"K1_Notizen", kKontaktNotiz}, {"K2_Name", "Berg"}, {"K2_VorName", "Anna"}, {"K2_Anrede", "Frau"},
                      {"K2_Email", "anna@berg.de"}, {"K4_Name", "Kurz"}, {"K4_VorName", "Eva"}, {"K4_Anrede", "Frau"},
                      {"K5_Name", QStringLiteral("Fünf")}, {"K5_VorName", "Otto"}, {"K5_Anrede", "Herr"},
                      {"K5_Email", "otto@fuenf.de"}, {"BLZ", "700 500 00"}, {"Bank", "Stadtsparkasse"},
                      {"KontoNummer", "12345"}, {"IBAN", "DE89 7005 0000 0000 0123 45"}, {"BIC", "SSKMDEMMXXX"}}),
        satz(felder, {{"ID", "2"}, {"Anrede", "Herr"}, {"Titel", "Dr."}, {"VorName", "Peter"},
                      {"Name", QStringLiteral("Weiß")}, {QStringLiteral("Straße"), QStringLiteral("Gartenweg 7")},
                      {"PLZ", "80333"}, {"Ort", QStringLiteral("München")}, {"Erstellt", erstellt},
                      {"Geaendert", kGeaendert}, {"AS_Name", QStringLiteral("müller & söhne gmbh")}, {"AS_PLZ", "80331"},
                      {"AS_Abteilung", "Vertrieb"}, {"AS_Position", "Berater"}, {"AS_Vorgesetzter", "Hans Schmidt"},
                      {"AS_Telefon1", "089 123456-7"}, {"K3_Name", "Lang"}, {"K3_VorName", "Lisa"},
                      {"K3_Anrede", "Frau"}, {"BLZ", "70050000"}, {"Bank", "Stadtsparkasse"}, {"KontoNummer", "98765"}}),
        satz(felder, {{"ID", "1234567890123456"}, {"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Berg"},
                      {"Ort", "Augsburg"}, {"Email1", "anna@berg.de"}, {"Erstellt", erstellt}, {"Geaendert", kGeaendert}}),
        satz(felder, {{"ID", "4"}, {"Anrede", "Herr"}, {"VorName", "Hans"}, {"Name", "Schmidt"}, {"Ort", "Passau"},
                      {"Email1", "h.schmidt@andere.de"}, {"Geaendert", kGeaendert}}),
        satz(felder, {{"ID", "5"}, {"Anrede", "Herr"}, {"VorName", "Gustav"}, {"Name", "Geheim"},
                      {QStringLiteral("Straße"), kVerschluesselteStrasse}, {"Skey", true},
                      {"Notizen", QStringLiteral("\u00b5\u00a7q9Zz")}, {"Geaendert", kGeaendert}}),
    };

    // pxlib writes wrong memo pointers into protected tables: their memos stay empty.
    if (!passwort.isEmpty()) {
        for (QVariantList &zeile : haupt.saetze) {
            for (int i = 0; i < felder.size(); ++i) {
                if (felder.at(i).typ == 'M')
                    zeile[i] = QVariant();
            }
        }
    }

    const QString daten = ordner + QStringLiteral("/alt_Daten");
    for (const char *unter : {"/Listen", "/Notizen", "/SQL", "/Bilder"})
        QDir().mkpath(daten + QLatin1String(unter));

    PxTabelle familie;
    familie.pfad = daten + QStringLiteral("/Jahrestag.DB");
    familie.felder = {A("ID", 16), A("Name", 30), A("Vorname", 30), {"Jahrestag", 'D', 0}, A("Geburtsname", 30),
                      A("Telefon", 30), A("Handy", 30), A("Email", 60), M("Notizen")};
    familie.schluesselfelder = 3;
    familie.saetze = {
        {"2", QStringLiteral("Weiß"), "Peter", QDate(1960, 3, 12), QStringLiteral("Weißmann"), {}, {}, {}, {}},
        {"2", QStringLiteral("Weiß"), "Klara", QDate(1990, 2, 1), {}, "089 55", "0171 55", "klara@weiss.de",
         QStringLiteral("Tochter, studiert in Köln")},
    };

    PxTabelle kunden;
    kunden.pfad = daten + QStringLiteral("/Listen/Kunden.db");
    kunden.felder = {A("ID", 16), A("Suchfeld", 120)};
    kunden.saetze = {{"1", QStringLiteral("Müller & Söhne GmbH München")},
                     {"2", QStringLiteral("Weiß Peter München")},
                     {"99", "Verschwunden"}};
    PxTabelle neuListe;
    neuListe.pfad = daten + QStringLiteral("/Listen/Neu.db");
    neuListe.felder = {A("ID_0", 16), A("Suchfeld", 120)};
    neuListe.saetze = {{"1234567890123456", "Berg Anna Augsburg"}};

    PxTabelle notizen;
    notizen.pfad = daten + QStringLiteral("/Notizen/Besprechung.db");
    notizen.felder = {A("Titel", 40), M("Text", 20)};
    notizen.saetze = {{QStringLiteral("Jahresgespräch"), QStringLiteral("Rahmenvertrag verlängert, Preise für 2005 unverändert.")}};

    for (const PxTabelle *t : {&haupt, &familie, &kunden, &neuListe, &notizen}) {
        if (!ParadoxSchreiben(*t, fehler))
            return false;
    }
    if (!textDatei(daten + QStringLiteral("/SQL/abfrage.sql"), "SELECT * FROM alt WHERE Ort = 'M\xfcnchen'\r\n")
        || !textDatei(daten + QStringLiteral("/Bilder/foto.jpg"), QByteArray("\xff\xd8\xff\xe0 kein echtes Bild", 20)))
        return false;
    if (hauptTabelle)
        *hauptTabelle = haupt.pfad;
    return true;
}

QStringList Pruefsummen(const QString &ordner)
{
    QStringList summen;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        summen.append(pfad + QLatin1Char(' ')
                      + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()));
    }
    summen.sort();
    return summen;
}

} // namespace testdaten
