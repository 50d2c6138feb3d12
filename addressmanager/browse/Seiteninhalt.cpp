#include "Seiteninhalt.h"

#include <QRegularExpression>

namespace {

const QString kKundenNr = QStringLiteral("DoppelKlick = Kundennummer erzeugen");
const QString kStrasse = QStringLiteral("DoppelKlick = Straße");
const QString kIso = QStringLiteral("Staat - Kurzform - ISO");
const QString kAusland =
    QStringLiteral("Feld nur ausfüllen, wenn die Adresse sich im Ausland befindet (für Briefanschrift)");
const QString kEmailName = QStringLiteral("DblKlick = Name");
const QString kWww = QStringLiteral("DblKlick = http://www.");
const QString kGruppe = QStringLiteral(
    "Trennen Sie die Gruppierungbegriffe mit einer Leerstelle (Achtung! Jedes Wort ist eine Gruppe)");
const QString kSkey = QStringLiteral("Notizfeld wird vor jedem Speichern verschlüsselt (mit Kennwort öffnen)");
const QString kTextFenster = QStringLiteral("DblKlick = Text-Fenster");

Feldeintrag eintrag(Feldquelle q, const QString &beschriftung, const QString &feld, const QString &hinweis = {})
{
    Feldeintrag e;
    e.quelle = q;
    e.beschriftung = beschriftung;
    e.feld = feld;
    e.hinweis = hinweis;
    return e;
}

Feldeintrag H(const QString &b, const QString &f, const QString &h = {}) { return eintrag(Feldquelle::Haupt, b, f, h); }
Feldeintrag U(const QString &b, const QString &f, const QString &h = {}) { return eintrag(Feldquelle::Unter, b, f, h); }
Feldeintrag A(const QString &b, const QString &f, const QString &h = {}) { return eintrag(Feldquelle::Link, b, f, h); }

Feldeintrag memo(Feldeintrag e)
{
    e.art = Feldart::Memo;
    return e;
}

Feldeintrag haken(Feldeintrag e, const QString &text)
{
    e.art = Feldart::Haken;
    e.hakenText = text;
    return e;
}

Feldreihe versteckt(Feldreihe reihe, int panel = 1)
{
    for (Feldeintrag &e : reihe)
        e.zusatzreihe = panel;
    return reihe;
}

// The closing rows of the sub-record pages: scrambling switch, notes and miscellaneous.
QList<Feldreihe> notizenReihen(Feldquelle q, bool verborgen = false)
{
    Feldreihe skey{haken(eintrag(q, {}, QStringLiteral("ID_SKey"), kSkey), QStringLiteral("Notizen verschlüsseln"))};
    Feldreihe memos{memo(eintrag(q, {}, QStringLiteral("Notizen"), kTextFenster)),
                    memo(eintrag(q, {}, QStringLiteral("Sonstiges"), kTextFenster))};
    if (verborgen)
        return {versteckt(skey, 2), versteckt(memos, 2)};
    return {skey, memos};
}

Feldreihe ufelder(const QStringList &felder)
{
    Feldreihe reihe;
    for (const QString &f : felder)
        reihe << U({}, f);
    return reihe;
}

QList<Feldreihe> seite1()
{
    return {
        {H(QStringLiteral("Anr."), QStringLiteral("Anrede")), H(QStringLiteral("Titel"), QStringLiteral("Titel")),
         H(QStringLiteral("Kunden-Nr."), QStringLiteral("KundenNr"), kKundenNr),
         H(QStringLiteral("Ord.-Nr."), QStringLiteral("OrdnerNr"))},
        {H(QStringLiteral("Name"), QStringLiteral("VorName")), H({}, QStringLiteral("Name"))},
        {H(QStringLiteral("N.Zusatz"), QStringLiteral("Namenszusatz"))},
        {H(QStringLiteral("KFZ"), QStringLiteral("KFZ"))},
        {memo(H(QStringLiteral("Straße"), QStringLiteral("Strasse"), kStrasse))},
        {H(QStringLiteral("Km"), QStringLiteral("Km"))},
        {H(QStringLiteral("Iso/PLZ/Ort"), QStringLiteral("ISO"), kIso), H({}, QStringLiteral("PLZ")),
         H({}, QStringLiteral("Ort")), H(QStringLiteral("OT"), QStringLiteral("Ortsteil"))},
        {haken(H(QStringLiteral("PLZ/Ort für"), QStringLiteral("ID_PF")), QStringLiteral("PF")),
         H(QStringLiteral("PLZ/Ort für"), QStringLiteral("PF_PLZ")), H({}, QStringLiteral("PF_Ort")),
         H(QStringLiteral("PF"), QStringLiteral("Postfach"))},
        {H(QStringLiteral("Staat"), QStringLiteral("Staat"), kAusland)},
        {H(QStringLiteral("Bundesland"), QStringLiteral("Bundesland"))},
        {H(QStringLiteral("Bezirk"), QStringLiteral("Bezirk")), H(QStringLiteral("Pe. Name"), QStringLiteral("PE_Name"))},
        {H(QStringLiteral("Landkreis"), QStringLiteral("Landkreis"), kAusland),
         H(QStringLiteral("Pe. Abteilung"), QStringLiteral("PE_Abteilung"))},
        {H(QStringLiteral("Telefon"), QStringLiteral("Telefon")),
         H(QStringLiteral("Pe. Telefon"), QStringLiteral("PE_Telefon"))},
        {H(QStringLiteral("Fax"), QStringLiteral("Fax")),
         H(QStringLiteral("Pe. Dok.-Anrede"), QStringLiteral("PE_Dok_Anrede"))},
        {H(QStringLiteral("Handy"), QStringLiteral("Handy")),
         H(QStringLiteral("Pe. Email-Anrede"), QStringLiteral("PE_Email_Anrede"))},
        {H(QStringLiteral("Email"), QStringLiteral("Email"), kEmailName)},
        {H(QStringLiteral("Email 2"), QStringLiteral("Email2"), kEmailName)},
        {H(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)},
        {H(QStringLiteral("Jahrestag"), QStringLiteral("Jahrestag")),
         H(QStringLiteral("Telefon 2"), QStringLiteral("Telefon2"))},
        {H(QStringLiteral("Meine Ku.Nr."), QStringLiteral("My_KundenNr")),
         H(QStringLiteral("Handy 2"), QStringLiteral("Handy2"))},
        {H({}, QStringLiteral("Feld36")), H(QStringLiteral("Hotline"), QStringLiteral("Hotline"))},
        {H({}, QStringLiteral("Feld37")), H({}, QStringLiteral("Feld38"))},
        {H(QStringLiteral("Gruppe"), QStringLiteral("Gruppe"), kGruppe)},
        {H(QStringLiteral("Filtertyp"), QStringLiteral("Filtertyp")), H({}, QStringLiteral("Feld51")),
         H(QStringLiteral("Branche"), QStringLiteral("Branche"))},
        {H(QStringLiteral("Beziehung"), QStringLiteral("Beziehung")), H({}, QStringLiteral("Feld52")),
         H({}, QStringLiteral("Feld54"))},
        {H(QStringLiteral("Geschlecht"), QStringLiteral("Geschlecht")), H({}, QStringLiteral("Feld53")),
         H({}, QStringLiteral("Feld55"))},
        {H(QStringLiteral("Satztyp"), QStringLiteral("Satztyp")), H(QStringLiteral("VIP-Nr."), QStringLiteral("VIP")),
         haken(H({}, QStringLiteral("MR_Bankeinzug")), QStringLiteral("Bankeinzug")),
         haken(H({}, QStringLiteral("MR_Lastschrift")), QStringLiteral("Lastschrift")),
         haken(H({}, QStringLiteral("MR_Email")), QStringLiteral("Email")),
         haken(H({}, QStringLiteral("MR_Handy")), QStringLiteral("Handy")),
         haken(H({}, QStringLiteral("MR_TA")), QStringLiteral("TA"))},
    };
}

QList<Feldreihe> seite2()
{
    QList<Feldreihe> r{
        {H(QStringLiteral("USt.-ID"), QStringLiteral("UST_ID")),
         U(QStringLiteral("FTP b. Kunde"), QStringLiteral("FTP_Server"), kWww)},
        {H(QStringLiteral("Steuer-Nr."), QStringLiteral("SteuerNr")),
         U(QStringLiteral("FTP bei uns"), QStringLiteral("Feld17"), kWww)},
        {H(QStringLiteral("Ident-Nr."), QStringLiteral("Ident_Nr")),
         U(QStringLiteral("Account"), QStringLiteral("Account_Server"), kWww)},
        {H(QStringLiteral("ILN"), QStringLiteral("ILN")), H(QStringLiteral("ISDN-Nr."), QStringLiteral("ISDN_Nr"))},
        {H(QStringLiteral("Verwalt.-Nr."), QStringLiteral("VerwaltungsNr")),
         U(QStringLiteral("Internet 2"), QStringLiteral("Internet"), kWww)},
        {H({}, QStringLiteral("Feld31")), H({}, QStringLiteral("Feld32"))},
        {H({}, QStringLiteral("Feld33")), H({}, QStringLiteral("Feld34"))},
        {H({}, QStringLiteral("Feld35")), H({}, QStringLiteral("Feld40"))},
        {H({}, QStringLiteral("Feld41")), H({}, QStringLiteral("Feld42"))},
        {H({}, QStringLiteral("Feld43")), H({}, QStringLiteral("Feld44"))},
        {H({}, QStringLiteral("Feld45")), U({}, QStringLiteral("Feld20"))},
    };
    for (const auto &paar : {QStringList{"Feld11", "Feld12"}, QStringList{"Feld13", "Feld14"},
                             QStringList{"Feld15", "Feld16"}, QStringList{"Feld23", "Feld24"},
                             QStringList{"Feld25", "Feld26"}, QStringList{"Feld27", "Feld28"}})
        r << ufelder(paar);
    r << Feldreihe{haken(H({}, QStringLiteral("ID_SKey"), kSkey), QStringLiteral("Notizen verschlüsseln"))};
    r << Feldreihe{memo(H({}, QStringLiteral("Notizen"), kTextFenster)),
                   memo(H({}, QStringLiteral("Sonstiges"), kTextFenster))};
    return r;
}

QList<Feldreihe> seite3()
{
    QList<Feldreihe> r{
        {U(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung")),
         A(QStringLiteral("Kunden-Nr."), QStringLiteral("KundenNr"), kKundenNr)},
        {A(QStringLiteral("Anrede"), QStringLiteral("Anrede")), A({}, QStringLiteral("Titel")),
         A({}, QStringLiteral("VorName"))},
        {A(QStringLiteral("Name"), QStringLiteral("Name"))},
        {A(QStringLiteral("N.Zusatz"), QStringLiteral("Namenszusatz"))},
        {A(QStringLiteral("KFZ"), QStringLiteral("KFZ"))},
        {memo(A(QStringLiteral("Straße"), QStringLiteral("Strasse"), kStrasse))},
        {A(QStringLiteral("Km"), QStringLiteral("Km"))},
        {A(QStringLiteral("St./PLZ"), QStringLiteral("ISO"), kIso), A({}, QStringLiteral("PLZ")),
         A({}, QStringLiteral("Ort")), A(QStringLiteral("OT"), QStringLiteral("Ortsteil"))},
        {haken(A(QStringLiteral("PLZ/Ort für"), QStringLiteral("ID_PF")), QStringLiteral("PF")),
         A(QStringLiteral("PLZ/Ort für"), QStringLiteral("PF_PLZ")), A({}, QStringLiteral("PF_Ort")),
         A(QStringLiteral("PF"), QStringLiteral("Postfach"))},
        {A(QStringLiteral("Staat"), QStringLiteral("Staat"), kAusland)},
        {A(QStringLiteral("Bundesland"), QStringLiteral("Bundesland")),
         A(QStringLiteral("Pe. Name"), QStringLiteral("PE_Name"))},
        {A(QStringLiteral("Bezirk"), QStringLiteral("Bezirk")),
         A(QStringLiteral("Pe. Abteilung"), QStringLiteral("PE_Abteilung"))},
        {A(QStringLiteral("Landkreis"), QStringLiteral("Landkreis"), kAusland),
         A(QStringLiteral("Pe. Telefon"), QStringLiteral("PE_Telefon"))},
        {A(QStringLiteral("Pe. Dok.- Anr."), QStringLiteral("PE_Dok_Anrede"))},
        {A(QStringLiteral("Telefon"), QStringLiteral("Telefon")),
         A(QStringLiteral("Pe. Email-Anr."), QStringLiteral("PE_Email_Anrede"))},
        {A(QStringLiteral("Fax"), QStringLiteral("Fax")), A(QStringLiteral("Email"), QStringLiteral("Email"), kEmailName)},
        {A(QStringLiteral("Handy"), QStringLiteral("Handy")),
         A(QStringLiteral("Email 2"), QStringLiteral("Email2"), kEmailName)},
        versteckt({A(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)}),
        versteckt(ufelder({"Feld25", "Feld26"})),
        versteckt(ufelder({"Feld27", "Feld28"})),
    };
    return r + notizenReihen(Feldquelle::Unter);
}

// Pages 4 and 6 differ in three rows only.
QList<Feldreihe> arbeitKontakt(bool kontakt)
{
    QList<Feldreihe> r{
        ufelder({"Feld11"}),
        {U({}, QStringLiteral("Feld12")), kontakt ? A(QStringLiteral("Beruf"), QStringLiteral("Beruf"))
                                                  : H(QStringLiteral("Beruf"), QStringLiteral("Beruf"))},
        ufelder({"Feld13", "Feld14"}),
        ufelder({"Feld15", "Feld16"}),
        {U(QStringLiteral("Telefon"), QStringLiteral("Telefon")), U({}, QStringLiteral("Feld17"))},
        {U(QStringLiteral("Fax"), QStringLiteral("Fax")), U({}, QStringLiteral("Feld18"))},
        {U(QStringLiteral("Handy"), QStringLiteral("Handy")), U({}, QStringLiteral("Feld19"))},
    };
    if (kontakt) {
        r << ufelder({"Feld21", "Feld20"});
        r << Feldreihe{A(QStringLiteral("Jahrestag"), QStringLiteral("Jahrestag")), U({}, QStringLiteral("Feld22"))};
    } else {
        r << Feldreihe{H(QStringLiteral("Vers.-Nr."), QStringLiteral("VersicherungsNr")), U({}, QStringLiteral("Feld20"))};
        r << ufelder({"Feld21", "Feld22"});
    }
    r << Feldreihe{U(QStringLiteral("ISDN-Nr."), QStringLiteral("ISDN_Nr")),
                   U(QStringLiteral("FTP"), QStringLiteral("FTP_Server"))};
    r << Feldreihe{U(QStringLiteral("Email"), QStringLiteral("Email"))};
    r << Feldreihe{U(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)};
    r << versteckt(ufelder({"Feld23", "Feld24"})) << versteckt(ufelder({"Feld25", "Feld26"}))
      << versteckt(ufelder({"Feld27", "Feld28"}));
    return r + notizenReihen(Feldquelle::Unter);
}

QList<Feldreihe> seite5()
{
    Feldeintrag auswahl = U({}, QStringLiteral("ID_A"));
    auswahl.art = Feldart::Auswahl;
    QList<Feldreihe> r{
        {auswahl},
        {A(QStringLiteral("Vorname2"), QStringLiteral("VorName2"))},
        {A(QStringLiteral("Jahrestag"), QStringLiteral("Jahrestag")),
         A(QStringLiteral("Spitzname"), QStringLiteral("SpitzName"))},
        {A(QStringLiteral("verschieden"), QStringLiteral("Verschieden")),
         A(QStringLiteral("Initialien"), QStringLiteral("Initialien"))},
        {A(QStringLiteral("Telefon"), QStringLiteral("Telefon")),
         A(QStringLiteral("Fam.stand"), QStringLiteral("Familienstand"))},
        {A(QStringLiteral("Fax"), QStringLiteral("Fax")), A(QStringLiteral("Religion"), QStringLiteral("Religion"))},
        {A(QStringLiteral("Handy"), QStringLiteral("Handy")), A(QStringLiteral("Beruf"), QStringLiteral("Beruf"))},
        {A(QStringLiteral("Handy 2"), QStringLiteral("Handy2")), U({}, QStringLiteral("Feld18"))},
        {A(QStringLiteral("Geb.-Name"), QStringLiteral("Geburtsname")),
         A(QStringLiteral("Geburtsort"), QStringLiteral("Geburtsort"))},
        {A(QStringLiteral("Auto-Tel."), QStringLiteral("Autotelefon")),
         A(QStringLiteral("Hobbys"), QStringLiteral("Hobbys"))},
        {A(QStringLiteral("ISDN-Nr."), QStringLiteral("ISDN_Nr")), U({}, QStringLiteral("Feld22"))},
        {A(QStringLiteral("Email"), QStringLiteral("Email"))},
        {A(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)},
        versteckt({A(QStringLiteral("Vers.-Nr."), QStringLiteral("VersicherungsNr")),
                   A(QStringLiteral("Krankenka."), QStringLiteral("Krankenkasse"))}),
        versteckt(ufelder({"Feld25", "Feld26"})),
        versteckt(ufelder({"Feld27", "Feld28"})),
    };
    return r + notizenReihen(Feldquelle::Unter);
}

QList<Feldreihe> seite7()
{
    QList<Feldreihe> r{
        {U(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"))},
        {U(QStringLiteral("Künd.-Frist"), QStringLiteral("Feld29")), U(QStringLiteral("Ver."), QStringLiteral("Feld30")),
         U({}, QStringLiteral("Feld11"))},
        {U(QStringLiteral("von"), QStringLiteral("Feld13")), U({}, QStringLiteral("Feld14"))},
        {U(QStringLiteral("bis"), QStringLiteral("Feld15")), U({}, QStringLiteral("Feld16"))},
        {U(QStringLiteral("Telefon"), QStringLiteral("Telefon")), U({}, QStringLiteral("Feld17"))},
        {U(QStringLiteral("Fax"), QStringLiteral("Fax")), U({}, QStringLiteral("Feld18"))},
        {U(QStringLiteral("Handy"), QStringLiteral("Handy")), U({}, QStringLiteral("Feld19"))},
        ufelder({"Feld20", "Feld21"}),
        {U(QStringLiteral("ISDN-Nr."), QStringLiteral("ISDN_Nr")), U(QStringLiteral("FTP"), QStringLiteral("FTP_Server"))},
        {U(QStringLiteral("Account"), QStringLiteral("Account_Server"))},
        {U(QStringLiteral("Email"), QStringLiteral("Email"))},
        {U(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)},
        versteckt(ufelder({"Feld25", "Feld24"})),
        versteckt(ufelder({"Feld23", "Feld26"})),
        versteckt(ufelder({"Feld27", "Feld28"})),
    };
    return r + notizenReihen(Feldquelle::Unter);
}

QList<Feldreihe> seite8()
{
    QList<Feldreihe> r{
        {U(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"))},
        {U(QStringLiteral("Künd.-Frist"), QStringLiteral("Feld29")), U(QStringLiteral("Ver."), QStringLiteral("Feld30")),
         A(QStringLiteral("BLZ"), QStringLiteral("BLZ"))},
        {U(QStringLiteral("von"), QStringLiteral("Feld13")), U(QStringLiteral("Konto-Nr."), QStringLiteral("KontoNr"))},
        {U(QStringLiteral("bis"), QStringLiteral("Feld15")), A(QStringLiteral("BIC/Swift"), QStringLiteral("BIC"))},
        {U({}, QStringLiteral("Feld14")), U(QStringLiteral("IBAN"), QStringLiteral("IBAN"))},
        {U({}, QStringLiteral("Feld16")), A(QStringLiteral("Hotline"), QStringLiteral("Hotline"))},
        ufelder({"Feld17", "Feld18"}),
        ufelder({"Feld19", "Feld20"}),
        ufelder({"Feld21", "Feld22"}),
        {U(QStringLiteral("Account"), QStringLiteral("Account_Server"))},
        {U(QStringLiteral("Email"), QStringLiteral("Email"))},
        {U(QStringLiteral("Internet"), QStringLiteral("Internet"), kWww)},
        versteckt(ufelder({"Feld23", "Feld24"})),
        versteckt(ufelder({"Feld25", "Feld26"})),
        versteckt(ufelder({"Feld27", "Feld28"})),
    };
    return r + notizenReihen(Feldquelle::Unter);
}

QList<Feldreihe> seite9()
{
    QList<Feldreihe> r{ufelder({"Feld21", "Feld22"}), ufelder({"Feld23", "Feld24"}), ufelder({"Feld25", "Feld26"}),
                       versteckt(ufelder({"Feld27", "Feld28"}))};
    return r + notizenReihen(Feldquelle::Unter, true);
}

QList<Feldreihe> notizSeite(bool mitReihe)
{
    QList<Feldreihe> r;
    // Page 10's extra row: the notes record's designation and value.
    if (mitReihe)
        r << versteckt({eintrag(Feldquelle::Notiz, QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung")),
                        eintrag(Feldquelle::Notiz, QStringLiteral("Wert"), QStringLiteral("Wert"))});
    r << Feldreihe{haken(eintrag(Feldquelle::Notiz, {}, QStringLiteral("ID_SKey"), kSkey),
                         QStringLiteral("Notizen verschlüsseln"))};
    r << Feldreihe{memo(eintrag(Feldquelle::Notiz, {}, QStringLiteral("Notizen"), kTextFenster))};
    return r;
}

QList<Feldreihe> seite12()
{
    return {{memo(eintrag(Feldquelle::Absender, QStringLiteral("Abs."), QStringLiteral("AB_Text_Brief")))},
            {H(QStringLiteral("Dokument-Gruppe"), QStringLiteral("DokumentGruppe"))}};
}

} // namespace

bool Feldeintrag::benutzerfeld() const
{
    static const QRegularExpression muster(QStringLiteral("^Feld\\d+$"));
    return muster.match(feld).hasMatch();
}

QList<Feldreihe> Seitenfelder(int seite)
{
    switch (seite) {
    case 1: return seite1();
    case 2: return seite2();
    case 3: return seite3();
    case 4: return arbeitKontakt(false);
    case 5: return seite5();
    case 6: return arbeitKontakt(true);
    case 7: return seite7();
    case 8: return seite8();
    case 9: return seite9();
    case 10: return notizSeite(true);
    case 11: return notizSeite(false);
    case 12: return seite12();
    default: return {};
    }
}

QList<Feldreihe> Suchkriterienfelder()
{
    Feldeintrag suchfeld = H(QStringLiteral("Suchfeld"), QStringLiteral("Suchfeld"));
    suchfeld.nurLesen = true;
    return {versteckt({H({}, QStringLiteral("Feld39")), suchfeld})};
}

QString Seitenname(int seite)
{
    static const QStringList namen{
        QStringLiteral("Anschrift"), QStringLiteral("Geschäftl."),    QStringLiteral("Weitere Adr."),
        QStringLiteral("Arbeit"),    QStringLiteral("Familie"),       QStringLiteral("Kontakte"),
        QStringLiteral("Organisationen"), QStringLiteral("Finanzen"), QStringLiteral("Fortl."),
        QStringLiteral("Sonstiges"), QStringLiteral("Notizen"),       QStringLiteral("Dokumente"),
        QStringLiteral("Termine"),   QStringLiteral("Aufgaben"),      QStringLiteral("Tabelle")};
    return namen.value((seite < 1 || seite > 15) ? 0 : seite - 1);
}

QString QuellenKuerzel(Feldquelle quelle)
{
    switch (quelle) {
    case Feldquelle::Haupt: return QStringLiteral("H");
    case Feldquelle::Unter: return QStringLiteral("U");
    case Feldquelle::Link: return QStringLiteral("A");
    case Feldquelle::Notiz: return QStringLiteral("N");
    case Feldquelle::Absender: return QStringLiteral("S");
    }
    return QString();
}
