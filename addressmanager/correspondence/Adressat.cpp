#include "Adressat.h"

#include "Anschriftvorlage.h"
#include "M_Briefe.h"
#include "M_Operation.h"

namespace {

bool istGesetzt(const QString &flag)
{
    const QString t = flag.trimmed().toLower();
    return t == u"true" || t == u"1" || t == u"j" || t == u"ja" || t == u"wahr";
}

const Satzwerte &quellsatz(const AdressatEingabe &e, Adressquelle quelle)
{
    static const Satzwerte keiner;
    switch (quelle) {
    case Adressquelle::Haupt: return e.haupt;
    case Adressquelle::Link: return e.link;
    case Adressquelle::Unter: return e.unter;
    case Adressquelle::Keine: break;
    }
    return keiner;
}

// Name of the contact for the attention line, or empty.
QString zuHaendenName(const AdressatEingabe &e, const Satzwerte &adresse, const Satzwerte &anrede)
{
    const bool firma = IstFirma(adresse);
    if (!firma && !(e.seite == 5 && e.quellen.adresse != Adressquelle::Link))
        return {};
    QString name = NamensText(QStringLiteral("PE"), anrede);
    if (name.isEmpty() && !IstFirma(anrede))
        name = HerrnForm(NamensText(QStringLiteral("FULL_NA"), anrede));
    return name;
}

QString emailAdresse(const Satzwerte &kommunikation, const Satzwerte &anrede, bool thunderbird)
{
    const QString adresse = FeldMitErsatz(kommunikation, QStringLiteral("Email"));
    if (!thunderbird || adresse.isEmpty())
        return adresse;
    return (NamensText(QStringLiteral("THUNDERBIRD"), anrede) + QStringLiteral(" <") + adresse
            + u'>')
        .trimmed();
}

} // namespace

bool HatVerwendbareAnschrift(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return false;
    const QStringList felder = istGesetzt(satz.text(QStringLiteral("ID_PF")))
        ? QStringList{QStringLiteral("PF_PLZ"), QStringLiteral("PF_Ort"), QStringLiteral("Postfach")}
        : QStringList{QStringLiteral("Strasse"), QStringLiteral("Ort"), QStringLiteral("PLZ")};
    for (const QString &feld : felder) {
        if (!satz.feld(feld).isEmpty())
            return true;
    }
    return false;
}

Tabellenzuweisung HoleTabellenzuweisung(int seite, bool seitenschaltung, bool untersatzVorhanden,
                                        bool linkHatAnschrift, bool weitereAdresseOffen)
{
    using Q = Adressquelle;
    Tabellenzuweisung z;
    if (!seitenschaltung || !untersatzVorhanden)
        return z;
    switch (seite) {
    case 3: z = {Q::Link, Q::Link, Q::Link, Q::Link}; break;
    case 4: z = {Q::Link, Q::Haupt, Q::Unter, Q::Unter}; break;
    case 5: z = {Q::Link, Q::Link, Q::Keine, Q::Link}; break;
    case 6: z = {Q::Haupt, Q::Link, Q::Unter, Q::Unter}; break;
    case 7:
    case 8: z = {Q::Link, Q::Link, Q::Link, Q::Unter}; break;
    case 12:
        if (weitereAdresseOffen)
            z = {Q::Link, Q::Link, Q::Link, Q::Link};
        break;
    default: break;
    }
    if (z.adresse == Q::Link && !linkHatAnschrift)
        z.adresse = Q::Haupt;
    return z;
}

AdressatEinstellungen AdressatEinstellungen::lesen()
{
    AdressatEinstellungen e;
    e.zuHaendenText = BenutzerWertLesen(QStringLiteral("ZuHaendenText"), e.zuHaendenText);
    e.textUnPers = BenutzerWertLesen(QStringLiteral("TextUnPers"), e.textUnPers);
    e.emailThunderbird =
        BenutzerWertLesen(QStringLiteral("Email_Thunderbird"), QStringLiteral("N")).trimmed().toUpper()
        == u"J";
    return e;
}

Adressat AdresseFuntion(const AdressatEingabe &e, const AdressatEinstellungen &einstellungen)
{
    Adressat a;
    a.briefanrede = einstellungen.textUnPers;
    a.emailanrede = einstellungen.textUnPers;

    const Satzwerte &adresse = quellsatz(e, e.quellen.adresse);
    const Satzwerte &anrede = quellsatz(e, e.quellen.anrede);
    const Satzwerte &abteilung = quellsatz(e, e.quellen.abteilung);
    const Satzwerte &kommunikation = quellsatz(e, e.quellen.kommunikation);

    a.email = emailAdresse(kommunikation, anrede, einstellungen.emailThunderbird);
    a.internet = FeldMitErsatz(kommunikation, QStringLiteral("Internet"));
    a.telefon = FeldMitErsatz(kommunikation, QStringLiteral("Telefon"));
    a.weblink = e.weblink.trimmed();

    QString abteilungsname;
    if (e.zuHaenden) {
        const QString name = zuHaendenName(e, adresse, anrede);
        if (!name.isEmpty()) {
            a.zuHaenden = (einstellungen.zuHaendenText + u' ' + name).trimmed();
            const QString feld = e.quellen.abteilung == Adressquelle::Unter
                ? QStringLiteral("Feld11")
                : QStringLiteral("PE_Abteilung");
            abteilungsname = FeldMitErsatz(abteilung, feld);
            if (!abteilungsname.isEmpty())
                a.abteilung = u'-' + abteilungsname + u'-';
        }
    }

    if (adresse.verfuegbar()) {
        const QString datei =
            AnschriftVorlagenDatei(e.nachschlageOrdner, adresse.feld(QStringLiteral("Staat")));
        AnschriftZusatz zusatz;
        zusatz.zuHaenden = a.zuHaenden;
        zusatz.abteilung = abteilungsname;
        zusatz.zuHaendenText = einstellungen.zuHaendenText;
        a.anschrift = AnschriftAusVorlage(AnschriftVorlageLesen(datei), adresse, zusatz);
    }

    const bool anredeGebunden = e.quellen.anrede == Adressquelle::Haupt
                                || e.quellen.anrede == Adressquelle::Link;
    if (anredeGebunden && anrede.verfuegbar() && !e.unpersoenlich) {
        a.anredeQuelle = e.quellen.anrede;
        a.anredeHinweis = (e.quellen.anrede == Adressquelle::Haupt ? QStringLiteral("Haupttabelle")
                                                                   : QStringLiteral("Linktabelle"))
                          + QStringLiteral(" - PE_Dok_Anrede");
        const QString brief = FeldMitErsatz(anrede, QStringLiteral("PE_Dok_Anrede"));
        if (!brief.isEmpty())
            a.briefanrede = brief;
        const QString email = FeldMitErsatz(anrede, QStringLiteral("PE_Email_Anrede"));
        a.emailanrede = email.isEmpty() ? a.briefanrede : email;
    }
    return a;
}
