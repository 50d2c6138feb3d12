#include "Befehle_Druck.h"

#include "Sitzung.h"

#include <Adresslistendruck.h>
#include <DatenbankPfade.h>
#include <Druckausgabe.h>
#include <M_Druck.h>
#include <MerulProEinstellungen.h>
#include <Textfensterschrift.h>
#include <Umschlagdruck.h>
#include <Umschlaggeometrie.h>

#include <QFileInfo>

#include <optional>

namespace {

// "--name WERT" options and "--schalter" flags after the positional arguments.
struct Optionen {
    QStringList positionen;
    QHash<QString, QString> werte;
    QStringList schalter;
    QString fehler;

    Optionen(const QStringList &argumente, const QStringList &mitWert, const QStringList &ohneWert)
    {
        for (int i = 0; i < argumente.size(); ++i) {
            const QString &a = argumente.at(i);
            if (!a.startsWith(QLatin1String("--"))) {
                positionen.append(a);
            } else if (mitWert.contains(a)) {
                if (i + 1 >= argumente.size()) {
                    fehler = QStringLiteral("Die Option ") + a + QStringLiteral(" braucht einen Wert.");
                    return;
                }
                werte.insert(a, argumente.at(++i));
            } else if (ohneWert.contains(a)) {
                schalter.append(a);
            } else {
                fehler = QStringLiteral("Unbekannte Option: ") + a;
                return;
            }
        }
    }

    bool hat(const QString &name) const { return werte.contains(name) || schalter.contains(name); }
    QString wert(const QString &name) const { return werte.value(name); }

    // A whole number within [von, bis]; nullopt after telling why not.
    std::optional<int> zahl(const QString &name, int vorgabe, int von, int bis, QTextStream &fehlerStrom) const
    {
        if (!werte.contains(name))
            return vorgabe;
        bool ok = false;
        const int n = werte.value(name).toInt(&ok);
        if (!ok || n < von || n > bis) {
            fehlerStrom << "Der Wert von " << name << " muss eine ganze Zahl von " << von << " bis " << bis << " sein.\n";
            return std::nullopt;
        }
        return n;
    }
};

// Opens the database and the chosen list or address; false after telling why not.
bool vorbereiten(Sitzung &s, const Optionen &o, QTextStream &fehler)
{
    s.dm->setProgrammschluessel(MerulProSchluessel());
    if (!s.oeffnen(fehler))
        return false;
    if (o.hat(QStringLiteral("--liste"))) {
        QString name = o.wert(QStringLiteral("--liste"));
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".db");
        const QString datei = QFileInfo(name).isAbsolute() ? name : AktuelleDatenbank().listenOrdner + name;
        if (!QFileInfo::exists(datei) || !s.dm->ListeLaden(datei)) {
            fehler << "Die Liste \"" << o.wert(QStringLiteral("--liste")) << "\" wurde nicht gefunden.\n";
            return false;
        }
    }
    if (o.hat(QStringLiteral("--id")) && !s.aufHauptsatz(o.wert(QStringLiteral("--id")), fehler))
        return false;
    return true;
}

bool ausgeben(const Bandbericht &bericht, const QString &pdf, QTextStream &aus, QTextStream &fehler)
{
    const Druckausgabe ergebnis = BerichtAlsPdf(bericht, pdf);
    for (const QString &hinweis : ergebnis.ergebnis.hinweise)
        fehler << hinweis << '\n';
    if (!ergebnis.ok) {
        fehler << ergebnis.fehler << '\n';
        return false;
    }
    aus << pdf << ": " << ergebnis.ergebnis.seiten << (ergebnis.ergebnis.seiten == 1 ? " Seite\n" : " Seiten\n");
    return true;
}

// The list options as the dialog offers them at design: current address unless a list is
// printed, "mit Telefonnummer" and "incl. Linkdatensätze" ticked.
std::optional<Adresslistenauftrag> listenauftrag(Sitzung &s, const Optionen &o, QTextStream &fehler)
{
    const auto layout = o.zahl(QStringLiteral("--layout"), 1, 1, 4, fehler);
    const auto seite = o.zahl(QStringLiteral("--seite"), 1, 1, 15, fehler);
    if (!layout || !seite)
        return std::nullopt;
    Adresslistenauftrag a;
    a.alleAdressen = !o.hat(QStringLiteral("--id"));
    a.layout = static_cast<Listenlayout>(*layout);
    a.mitTelefon = !o.hat(QStringLiteral("--ohne-telefon"));
    a.mitLink = !o.hat(QStringLiteral("--ohne-link"));
    a.mitUnter = o.hat(QStringLiteral("--unter"));
    a.seite = *seite;
    s.dm->setAktuelleSeite(a.seite);
    const QString name = o.hat(QStringLiteral("--einstellung")) ? o.wert(QStringLiteral("--einstellung"))
                                                                : StandardEinstellungsName(a.seite);
    a.felder = EinstellungLesen(s.dm->programmschluessel(), name, s.dm->Table1->fieldNames(),
                                s.dm->TableU->isActive() ? s.dm->TableU->fieldNames() : QStringList(),
                                s.dm->TableA->isActive() ? s.dm->TableA->fieldNames() : QStringList());
    return a;
}

const QStringList kListenWerte{QStringLiteral("--layout"), QStringLiteral("--liste"), QStringLiteral("--id"),
                               QStringLiteral("--seite"), QStringLiteral("--einstellung")};
const QStringList kListenSchalter{QStringLiteral("--ohne-telefon"), QStringLiteral("--ohne-link"),
                                  QStringLiteral("--unter")};

} // namespace

int Drucken(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const Optionen o(argumente, kListenWerte + QStringList{QStringLiteral("--format"), QStringLiteral("--start")},
                     kListenSchalter + QStringList{QStringLiteral("--quer"), QStringLiteral("--alt")});
    if (!o.fehler.isEmpty() || o.positionen.size() != 3) {
        if (!o.fehler.isEmpty())
            fehler << o.fehler << '\n';
        fehler << "Aufruf: merul drucken umschlag|etikett|paket|liste TABELLE PDFDATEI [--format NAME] [--liste NAME] "
                  "[--id ID] [--start N] [--layout N] [--alt] [--quer]\n";
        return 1;
    }
    const QString art = o.positionen.at(0);
    const QStringList arten{QStringLiteral("umschlag"), QStringLiteral("etikett"), QStringLiteral("paket"),
                            QStringLiteral("liste")};
    if (!arten.contains(art)) {
        fehler << "Unbekannte Druckart: " << art << " (umschlag, etikett, paket oder liste)\n";
        return 1;
    }
    Sitzung s(o.positionen.at(1), fehler, false);
    if (!vorbereiten(s, o, fehler))
        return 1;
    const QString pdf = o.positionen.at(2);

    if (art == QLatin1String("liste")) {
        const auto auftrag = listenauftrag(s, o, fehler);
        if (!auftrag)
            return 1;
        Zeilenbericht z;
        z.zeilen = AdresslistenZeilen(*s.dm, *auftrag);
        z.schrift = TextfensterSchrift(s.dm->programmschluessel());
        z.querformat = o.hat(QStringLiteral("--quer"));
        return ausgeben(ZeilenBericht(z), pdf, aus, fehler) ? 0 : 1;
    }

    const bool etikett = art == QLatin1String("etikett");
    const Umschlageinstellungen einstellungen = Umschlageinstellungen::lesen(s.dm->programmschluessel());
    const QString name = o.hat(QStringLiteral("--format")) ? o.wert(QStringLiteral("--format"))
                                                           : (etikett ? einstellungen.etikettVorgabe : einstellungen.briefVorgabe);
    Formatvorgabe format;
    if (!FormatvorgabeLaden(*s.dm, etikett, name, format)
        || (o.hat(QStringLiteral("--format")) && format.name.compare(name, Qt::CaseInsensitive) != 0)) {
        fehler << "Das Format \"" << name << "\" ist in S_Format.DB nicht vorhanden.\n";
        return 1;
    }
    const int reiter = etikett ? 2 : (art == QLatin1String("paket") ? 3 : 1);
    Umschlagauftrag auftrag = UmschlagauftragErstellen(*s.dm, reiter, !o.hat(QStringLiteral("--id")), einstellungen, format);
    auftrag.paketNeu = !o.hat(QStringLiteral("--alt"));
    if (etikett) {
        const auto start = o.zahl(QStringLiteral("--start"), 1, 1, EtikettenJeBogen(format), fehler);
        if (!start)
            return 1;
        auftrag.startPosition = *start;
    }
    if (auftrag.empfaenger.isEmpty()) {
        fehler << "Die Liste enthält keine Adresse.\n";
        return 1;
    }
    return ausgeben(DruckBericht(auftrag), pdf, aus, fehler) ? 0 : 1;
}

int Zeilen(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const Optionen o(argumente, kListenWerte, kListenSchalter);
    if (!o.fehler.isEmpty() || o.positionen.size() != 1) {
        if (!o.fehler.isEmpty())
            fehler << o.fehler << '\n';
        fehler << "Aufruf: merul zeilen TABELLE [--layout N] [--liste NAME] [--id ID] [--seite N] [--einstellung NAME] "
                  "[--ohne-telefon] [--unter] [--ohne-link]\n";
        return 1;
    }
    Sitzung s(o.positionen.at(0), fehler, false);
    if (!vorbereiten(s, o, fehler))
        return 1;
    const auto auftrag = listenauftrag(s, o, fehler);
    if (!auftrag)
        return 1;
    for (const QString &zeile : AdresslistenZeilen(*s.dm, *auftrag))
        aus << zeile << '\n';
    return 0;
}
