#include "Befehle_Brief.h"
#include "Sitzung.h"

#include <Adressatdaten.h>
#include <Briefe.h>
#include <DM1.h>
#include <DataSet.h>
#include <Listenlauf.h>
#include <M_Email.h>
#include <MailClient.h>
#include <SatzKopie.h>
#include <Seriendruck.h>
#include <UserInteraction.h>

#include <DatenbankPfade.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

int brief(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    int seite = 1;
    if (a.size() > 4) {
        bool zahl = false;
        seite = a[4].toInt(&zahl);
        if (!zahl || seite < 1 || seite > 15) {
            fehler << "SEITE muss eine Zahl von 1 bis 15 sein.\n";
            return 2;
        }
    }
    const QString vorlage = QFileInfo(a[2]).absoluteFilePath();
    const QString ziel = QFileInfo(a[3]).absoluteFilePath();
    if (!QFileInfo(ziel).absoluteDir().exists()) {
        fehler << "Der Ordner für " << ziel << " existiert nicht.\n";
        return 1;
    }
    Sitzung s(a[0], fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    s.dm->setAktuelleSeite(seite);
    if (!s.aufHauptsatz(a[1], fehler))
        return 1;
    Briefumgebung u;
    u.seite = seite;
    u.dokumentordner = QFileInfo(ziel).absolutePath() + QLatin1Char('/'); // an order folder fills order values
    const QString datei = BriefSchreiben(*s.dm, vorlage, AdressatAusDatensatz(*s.dm, seite, u.modus), u, ziel);
    if (datei.isEmpty())
        return 1;
    aus << datei << '\n';
    return 0;
}

int mailto(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    Sitzung s(a[0], fehler, false);
    if (!s.oeffnen(fehler) || !s.aufHauptsatz(a[1], fehler))
        return 1;
    const Adressatdaten adressat = AdressatAusDatensatz(*s.dm, 1, Dokumentmodus::Persoenlich);
    if (adressat.email.isEmpty()) {
        fehler << "Die Adresse " << a[1] << " hat keine E-Mail-Adresse.\n";
        return 1;
    }
    const platform::MailMessage m = EmailNachricht({adressat.email}, adressat.emailanrede,
                                                   SatzKopie(*s.dm->Table_Absender), Emaileinstellungen::lesen());
    aus << QString::fromLatin1(platform::mailtoUrl(m).toEncoded()) << '\n';
    return 0;
}

int serienbrief(const QStringList &a, QTextStream &aus, QTextStream &fehler)
{
    QStringList rest = a;
    QString liste;
    const qsizetype schalter = rest.indexOf(QStringLiteral("--liste"));
    if (schalter >= 0) {
        if (schalter + 1 >= rest.size()) {
            fehler << "Aufruf: merul serienbrief TABELLE ORDNER [--liste NAME]\n";
            return 2;
        }
        liste = rest.at(schalter + 1);
        rest.remove(schalter, 2);
    }
    if (rest.size() != 2) {
        fehler << "Aufruf: merul serienbrief TABELLE ORDNER [--liste NAME]\n";
        return 2;
    }
    Sitzung s(rest[0], fehler, false);
    if (!s.oeffnen(fehler))
        return 1;
    Listenlauf lauf(*s.dm);
    if (liste.isEmpty()) {
        lauf.FilterEIN(0); // the list the window starts with
    } else {
        // A stored list of the database's lists folder, named with or without ".db".
        QString datei = AktuelleDatenbank().listenOrdner + liste;
        if (!QFileInfo(datei).isFile())
            datei += QStringLiteral(".db");
        if (liste.contains(u'/') || !s.dm->ListeLaden(datei)) {
            fehler << "Keine gespeicherte Liste \"" << liste << "\" in " << AktuelleDatenbank().listenOrdner << '\n';
            return 1;
        }
    }
    // The work table of this run stays private, so that the window's export is not replaced.
    QTemporaryDir arbeit;
    const Seriendruckergebnis e = SeriendruckDerListe(*s.dm, QFileInfo(rest[1]).absoluteFilePath(), false,
                                                      arbeit.filePath(QStringLiteral("export.db")));
    if (e.saetze == 0) {
        fehler << "Die Liste enthält keine Adressen; es wurde nichts geschrieben.\n";
        return 1;
    }
    if (e.saetze < 0)
        return 1;
    aus << e.csv << '\n' << e.basisdatei << '\n' << e.saetze << " Adressen\n";
    if (e.anmeldung == platform::Registration::Registered || e.anmeldung == platform::Registration::AlreadyRegistered)
        aus << "Datenquelle \"Seriendruck\" in LibreOffice angemeldet.\n";
    return 0;
}

} // namespace

Befehl BefehlSerienbrief()
{
    return {QStringLiteral("serienbrief"), QStringLiteral("TABELLE ORDNER [--liste NAME]"),
            QStringLiteral("schreibt seriendruck.csv und die LibreOffice-Datenquelle der Liste in ORDNER"), 2,
            serienbrief};
}

Befehl BefehlBrief()
{
    return {QStringLiteral("brief"), QStringLiteral("TABELLE ID_0 VORLAGE ZIEL [SEITE]"),
            QStringLiteral("füllt eine Vorlage (.odt, .docx, ältere über LibreOffice) für die Adresse in ZIEL"), 4,
            brief};
}

Befehl BefehlMailto()
{
    return {QStringLiteral("mailto"), QStringLiteral("TABELLE ID_0"),
            QStringLiteral("zeigt die mailto-Adresse der E-Mail an die Adresse"), 2, mailto};
}
