#include "Befehle_Ausgabe.h"
#include "Sitzung.h"

#include <Adressatquellen.h>
#include <Listenlauf.h>
#include <M_Export.h>
#include <M_Operation.h>
#include <M_Telefon_Anwahl.h>

#include <QRegularExpression>

namespace {

// The value after a "--name" switch, or `vorgabe` without the switch; nullopt when the value is missing.
std::optional<QString> schalterWert(const QStringList &a, const QString &name, const QString &vorgabe = QString())
{
    const qsizetype i = a.indexOf(name);
    if (i < 0)
        return vorgabe;
    if (i + 1 >= a.size() || a.at(i + 1).startsWith(QStringLiteral("--")))
        return std::nullopt;
    return a.at(i + 1);
}

// The arguments that are no switches and no switch values.
QStringList positionen(const QStringList &a, const QStringList &mitWert)
{
    QStringList frei;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (mitWert.contains(a.at(i)))
            ++i;
        else if (!a.at(i).startsWith(QStringLiteral("--")))
            frei.append(a.at(i));
    }
    return frei;
}

bool unbekannterSchalter(const QStringList &a, const QStringList &bekannt, QTextStream &fehler)
{
    for (const QString &arg : a) {
        if (arg.startsWith(QStringLiteral("--")) && !bekannt.contains(arg)) {
            fehler << "Unbekannte Option: " << arg << '\n';
            return true;
        }
    }
    return false;
}

QString ersterWebdienst(TDM &dm)
{
    engine::DataSet &dienste = *dm.TableW;
    if (!dienste.isActive() || dienste.isEmpty())
        return {};
    dienste.first();
    return dienste.asString(QStringLiteral("Bezeichnung")).trimmed();
}

int adressat(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    const QStringList schalter = {QStringLiteral("--unter"), QStringLiteral("--webdienst"), QStringLiteral("--fest"),
                                  QStringLiteral("--zuhaenden"), QStringLiteral("--unpersoenlich")};
    if (unbekannterSchalter(a, schalter, fehler))
        return 2;
    const QStringList frei = positionen(a, {QStringLiteral("--unter"), QStringLiteral("--webdienst")});
    const auto unter = schalterWert(a, QStringLiteral("--unter"));
    const auto webdienst = schalterWert(a, QStringLiteral("--webdienst"));
    if (frei.size() < 2 || frei.size() > 3 || !unter || !webdienst) {
        fehler << "Aufruf: merul adressat TABELLE ID_0 [SEITE] [--unter ID_0] [--webdienst NAME] [--fest] "
                  "[--zuhaenden] [--unpersoenlich]\n";
        return 2;
    }
    bool zahl = true;
    const int seite = frei.size() == 3 ? frei.at(2).toInt(&zahl) : 1;
    if (!zahl || seite < 1 || seite > 15) {
        fehler << "SEITE muss eine Zahl von 1 bis 15 sein.\n";
        return 2;
    }
    Sitzung s(frei.at(0), fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    TDM &dm = *s.dm;
    dm.setAktuelleSeite(seite);
    if (!s.aufHauptsatz(frei.at(1), fehler))
        return 1;
    if (!unter->isEmpty() && !dm.TableU->locate(QStringLiteral("ID_0"), *unter)) {
        fehler << "Kein Unterdatensatz mit ID_0 " << *unter << " auf Seite " << seite << '\n';
        return 1;
    }
    AdressatSchalter w;
    w.seite = seite;
    w.seitenschaltung = !a.contains(QStringLiteral("--fest"));
    w.weitereAdresseOffen = seite == 12;
    w.zuHaenden = a.contains(QStringLiteral("--zuhaenden"));
    w.unpersoenlich = a.contains(QStringLiteral("--unpersoenlich"));
    w.webdienst = webdienst->isEmpty() ? ersterWebdienst(dm) : *webdienst;
    const Adressat adressat = AktuellerAdressat(dm, w);

    const QStringList zeilen = adressat.anschrift.split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
    for (int i = 0; i < zeilen.size(); ++i)
        aus << "Anschrift" << (i + 1) << '=' << zeilen.at(i) << '\n';
    aus << "ZuHaenden=" << adressat.zuHaenden << '\n'
        << "Abteilung=" << adressat.abteilung << '\n'
        << "Briefanrede=" << adressat.briefanrede << '\n'
        << "Emailanrede=" << adressat.emailanrede << '\n'
        << "Email=" << adressat.email << '\n'
        << "Internet=" << adressat.internet << '\n'
        << "Telefon=" << adressat.telefon << '\n'
        << "Weblink=" << adressat.weblink << '\n';
    return 0;
}

int exportieren(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    if (unbekannterSchalter(a, {QStringLiteral("--format"), QStringLiteral("--liste")}, fehler))
        return 2;
    const QStringList frei = positionen(a, {QStringLiteral("--format"), QStringLiteral("--liste")});
    const auto format = schalterWert(a, QStringLiteral("--format"), QStringLiteral("text"));
    const auto liste = schalterWert(a, QStringLiteral("--liste"));
    static const QStringList formate = {QStringLiteral("text"), QStringLiteral("fest"), QStringLiteral("csv")};
    if (frei.size() != 2 || !format || !liste || !formate.contains(*format)) {
        fehler << "Aufruf: merul export TABELLE DATEI [--format text|fest|csv] [--liste NAME]\n";
        return 2;
    }
    const QString datei = QFileInfo(frei.at(1)).absoluteFilePath();
    Sitzung s(frei.at(0), fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    TDM &dm = *s.dm;
    // The list as the window shows it: every main record, or the list of that name.
    Listenlauf lauf(dm);
    if (liste->isEmpty()) {
        lauf.FilterEIN(0);
    } else if (!lauf.NachName(liste->trimmed())) {
        fehler << "Keine Schnellauswahl und keine gespeicherte Liste mit dem Namen \"" << liste->trimmed() << "\".\n";
        return 1;
    }
    const int kopiert = ListenExport(dm, ExportTabelle(), false);
    if (kopiert <= 0) {
        fehler << "Die Liste enthält keine Adressen; es wurde nichts exportiert.\n";
        return 1;
    }
    engine::DataSet arbeit(QFileInfo(ExportTabelle()).absolutePath() + u'/', QFileInfo(ExportTabelle()).fileName());
    Schreibregel regel = SchreibregelFuer(QStringLiteral("TK"), Exporteinstellungen());
    if (*format == u"fest")
        regel.art = Schreibart::FesteBreite;
    else if (*format == u"csv")
        regel.art = Schreibart::Csv;
    OrdnerSicherstellen(QFileInfo(datei).absolutePath());
    const Schreibergebnis ergebnis = ExportSchreiben(arbeit, datei, regel);
    arbeit.close();
    if (!ergebnis.geschrieben) {
        fehler << (ergebnis.fehler.isEmpty() ? QStringLiteral("Es wurde nichts exportiert.") : ergebnis.fehler) << '\n';
        return 1;
    }
    aus << ergebnis.saetze << " Adressen exportiert: " << datei << '\n';
    return 0;
}

int waehlen(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    if (unbekannterSchalter(a, {QStringLiteral("--trocken"), QStringLiteral("--geraet")}, fehler))
        return 2;
    const QStringList frei = positionen(a, {QStringLiteral("--geraet")});
    const auto geraet = schalterWert(a, QStringLiteral("--geraet"));
    if (frei.size() != 1 || !geraet || !a.contains(QStringLiteral("--trocken"))) {
        fehler << "Aufruf: merul waehlen NUMMER --trocken [--geraet GERAET]\n";
        return 2;
    }
    if (!TelefonIniPruefen()) {
        fehler << "Die Datei " << TelefonIniDatei() << " kann nicht angelegt werden.\n";
        return 1;
    }
    if (!geraet->isEmpty()) {
        if (GeraetProgramm(*geraet).isEmpty()) {
            fehler << "Unbekanntes Anwahl-Gerät \"" << *geraet << "\"; in " << TelefonIniDatei()
                   << " stehen: " << Geraete().join(QStringLiteral(", ")) << '\n';
            return 1;
        }
        GeraetWaehlen(*geraet);
    }
    const Anwahlbefehl befehl = AnwahlBefehl(frei.first());
    if (befehl.nummer.isEmpty()) {
        fehler << "Keine wählbare Nummer: " << frei.first() << '\n';
        return 1;
    }
    if (befehl.programmFehlt) {
        fehler << "Für Telefonanwahl installieren Sie bitte ein AnwahlProgramm!\n"
               << "Das Programm von \"" << befehl.abschnitt << "\" fehlt: " << befehl.programm << '\n'
               << "bzw. prüfen Sie unter: " << TelefonIniDatei() << '\n';
        return 1;
    }
    aus << "Geraet=" << Anwahlgeraet() << '\n'
        << "Abschnitt=" << befehl.abschnitt << '\n'
        << "Programm=" << befehl.programm << '\n';
    for (const QString &argument : befehl.argumente)
        aus << "Argument=" << argument << '\n';
    return 0;
}

} // namespace

Befehl BefehlAdressat()
{
    return {QStringLiteral("adressat"), QStringLiteral("TABELLE ID_0 [SEITE]"),
            QStringLiteral("gibt den Adressaten der Seite als FELD=WERT aus (Anschrift, Anreden, Email, Telefon)"), 2,
            adressat};
}

Befehl BefehlExport()
{
    return {QStringLiteral("export"), QStringLiteral("TABELLE DATEI [--format text|fest|csv] [--liste NAME]"),
            QStringLiteral("exportiert alle Adressen, eine Schnellauswahl oder gespeicherte Liste in eine Textdatei"), 2,
            exportieren};
}

Befehl BefehlWaehlen()
{
    return {QStringLiteral("waehlen"), QStringLiteral("NUMMER --trocken [--geraet GERAET]"),
            QStringLiteral("zeigt Programm und Argumente, mit denen die Nummer gewählt würde"), 2, waehlen};
}
