// Every person, company, number and address here is made up.
#include "Beispieldaten.h"

namespace beispiel {

const QList<Person> &personen()
{
    static const QList<Person> liste = {
        {"Herr", "", "Hans", "Bergmann", "Lindenstraße 12", "50667", "Köln", "0221 4711230", "0171 2345671",
         "hans.bergmann@example.com", "14.03.1962", "Architekt", "Kunden"},
        {"Frau", "", "Sabine", "Bergmann", "Lindenstraße 12", "50667", "Köln", "0221 4711230", "0172 3456782",
         "sabine.bergmann@example.com", "02.09.1965", "Lehrerin", "Privat"},
        {"Frau", "Dr.", "Claudia", "Winter", "Am Stadtpark 3", "80331", "München", "089 5512340", "0160 1122334",
         "c.winter@example.org", "21.11.1971", "Ärztin", "Kunden"},
        {"Herr", "", "Jürgen", "Schäfer", "Bahnhofstraße 45", "70173", "Stuttgart", "0711 2233445", "",
         "juergen.schaefer@example.net", "07.05.1958", "Elektromeister", "Lieferanten"},
        {"Herr", "Prof.", "Michael", "Krüger", "Goethestraße 8", "04109", "Leipzig", "0341 9876543", "0151 7654321",
         "m.krueger@example.org", "30.01.1955", "Professor", "Kunden; Presse"},
        {"Frau", "", "Anna", "Lehmann", "Hauptstraße 101", "10115", "Berlin", "030 44556677", "0176 9988776",
         "anna.lehmann@example.com", "18.07.1988", "Grafikdesignerin", "Privat"},
        {"Herr", "", "Thomas", "Lehmann", "Hauptstraße 101", "10115", "Berlin", "030 44556677", "0176 9988775",
         "thomas.lehmann@example.com", "25.12.1986", "Informatiker", "Privat"},
        {"Frau", "", "Petra", "Hoffmann", "Rosenweg 7", "20095", "Hamburg", "040 3344556", "0162 5566778",
         "petra.hoffmann@example.net", "11.04.1969", "Steuerberaterin", "Kunden"},
        {"Herr", "Dipl.Ing.", "Stefan", "Wagner", "Industriestraße 22", "90402", "Nürnberg", "0911 2211334", "",
         "stefan.wagner@example.com", "03.10.1975", "Ingenieur", "Lieferanten"},
        {"Frau", "", "Monika", "Schulz", "Kirchplatz 2", "01067", "Dresden", "0351 4455667", "0157 3344556",
         "monika.schulz@example.org", "29.02.1964", "Buchhändlerin", "Privat"},
        {"Herr", "", "Klaus", "Becker", "Mühlenweg 15", "30159", "Hannover", "0511 7788990", "",
         "klaus.becker@example.com", "16.08.1950", "Rentner", "Verein"},
        {"Frau", "", "Julia", "Neumann", "Schillerstraße 33", "60311", "Frankfurt am Main", "069 1231234",
         "0173 4567890", "julia.neumann@example.net", "09.06.1992", "Journalistin", "Presse"},
        {"Herr", "Dr.", "Andreas", "Zimmermann", "Marktstraße 5", "28195", "Bremen", "0421 6655443", "0170 1231231",
         "a.zimmermann@example.org", "22.02.1967", "Rechtsanwalt", "Kunden"},
        {"Frau", "", "Katrin", "Braun", "Waldstraße 19", "76133", "Karlsruhe", "0721 3322110", "",
         "katrin.braun@example.com", "05.12.1979", "Apothekerin", "Kunden"},
        {"Herr", "", "Frank", "Richter", "Talstraße 4", "66111", "Saarbrücken", "0681 9988771", "0152 6677889",
         "frank.richter@example.net", "13.09.1972", "Kaufmann", "Lieferanten"},
        {"Frau", "", "Birgit", "Wolf", "Eichendorffweg 11", "48143", "Münster", "0251 5544332", "",
         "birgit.wolf@example.org", "27.03.1960", "Bibliothekarin", "Verein"},
        {"Herr", "", "Markus", "Schröder", "Königsallee 60", "40212", "Düsseldorf", "0211 8877665", "0175 2233441",
         "markus.schroeder@example.com", "01.07.1983", "Bankkaufmann", "Kunden"},
        {"Frau", "", "Sandra", "Koch", "Beethovenstraße 27", "53115", "Bonn", "0228 4433221", "",
         "sandra.koch@example.net", "19.10.1977", "Übersetzerin", "Privat"},
        {"Herr", "", "Uwe", "Hartmann", "Dorfstraße 9", "24103", "Kiel", "0431 2211009", "0160 9876501",
         "uwe.hartmann@example.org", "08.01.1959", "Tischlermeister", "Lieferanten"},
        {"Frau", "", "Nicole", "Fischer", "Am Markt 14", "99084", "Erfurt", "0361 6655001", "0171 5566001",
         "nicole.fischer@example.com", "23.05.1985", "Krankenschwester", "Privat"},
        {"Herr", "", "Daniel", "Fischer", "Am Markt 14", "99084", "Erfurt", "0361 6655001", "0171 5566002",
         "daniel.fischer@example.com", "12.11.1984", "Polizist", "Privat"},
        {"Frau", "", "Renate", "Meyer", "Gartenstraße 6", "93047", "Regensburg", "0941 3344001", "",
         "renate.meyer@example.net", "04.04.1948", "Rentnerin", "Verein"},
        {"Herr", "", "Sebastian", "Weiß", "Uferstraße 2", "55116", "Mainz", "06131 778899", "0176 1122009",
         "sebastian.weiss@example.org", "17.08.1990", "Koch", "Kunden"},
        {"Fam.", "", "", "Jung", "Am Weinberg 21", "79098", "Freiburg im Breisgau", "0761 2233009", "",
         "familie.jung@example.com", "", "", "Privat"},
    };
    return liste;
}

const QList<Firma> &firmen()
{
    static const QList<Firma> liste = {
        {"Bergmann & Partner Architekten", "Planung und Bauleitung", "Rheinufer 4", "50668", "Köln",
         "0221 4711000", "0221 4711009", "info@bergmann-partner.example.com", "www.bergmann-partner.example.com",
         "Architektur", "K-1001", "Kunden"},
        {"Elektro Schäfer GmbH", "", "Gewerbepark 10", "70565", "Stuttgart", "0711 2233000", "0711 2233009",
         "service@elektro-schaefer.example.net", "www.elektro-schaefer.example.net", "Handwerk", "L-2001",
         "Lieferanten"},
        {"Nordlicht Software GmbH", "Individuelle Anwendungen", "Speicherstadt 17", "20457", "Hamburg",
         "040 3344000", "040 3344009", "kontakt@nordlicht.example.com", "www.nordlicht.example.com", "IT",
         "K-1002", "Kunden"},
        {"Hoffmann Steuerberatung", "Partnerschaftsgesellschaft", "Jungfernstieg 30", "20354", "Hamburg",
         "040 5566000", "040 5566009", "kanzlei@hoffmann-stb.example.net", "www.hoffmann-stb.example.net",
         "Beratung", "K-1003", "Kunden"},
        {"Wagner Maschinenbau AG", "", "Industriestraße 20", "90441", "Nürnberg", "0911 2211000", "0911 2211009",
         "info@wagner-maschinenbau.example.org", "www.wagner-maschinenbau.example.org", "Maschinenbau", "L-2002",
         "Lieferanten"},
        {"Buchhandlung am Kirchplatz", "Inh. Monika Schulz", "Kirchplatz 1", "01067", "Dresden", "0351 4455000",
         "", "laden@buch-kirchplatz.example.com", "www.buch-kirchplatz.example.com", "Einzelhandel", "K-1004",
         "Kunden"},
        {"Zimmermann Rechtsanwälte", "", "Domshof 8", "28195", "Bremen", "0421 6655000", "0421 6655009",
         "kanzlei@zimmermann-ra.example.org", "www.zimmermann-ra.example.org", "Recht", "K-1005", "Kunden"},
        {"Tischlerei Hartmann", "Möbel nach Maß", "Werftstraße 3", "24143", "Kiel", "0431 2211000", "",
         "werkstatt@tischlerei-hartmann.example.net", "www.tischlerei-hartmann.example.net", "Handwerk",
         "L-2003", "Lieferanten"},
        {"Heimatverein Münster e.V.", "", "Prinzipalmarkt 12", "48143", "Münster", "0251 5544000", "",
         "vorstand@heimatverein.example.org", "www.heimatverein.example.org", "Verein", "", "Verein"},
        {"Volksbank Rheinaue eG", "", "Bankplatz 1", "40213", "Düsseldorf", "0211 8877000", "0211 8877009",
         "service@vb-rheinaue.example.com", "www.vb-rheinaue.example.com", "Bank", "", "Banken"},
        {"Sparkasse Elbtal", "", "Altmarkt 5", "01067", "Dresden", "0351 4455100", "0351 4455109",
         "info@sparkasse-elbtal.example.net", "www.sparkasse-elbtal.example.net", "Bank", "", "Banken"},
        {"Turn- und Sportverein Erfurt 1890 e.V.", "", "Sportplatzweg 1", "99086", "Erfurt", "0361 6655100", "",
         "geschaeftsstelle@tsv-erfurt.example.org", "www.tsv-erfurt.example.org", "Verein", "", "Verein"},
    };
    return liste;
}

const QList<Arbeit> &arbeit()
{
    static const QList<Arbeit> liste = {
        {0, 0, "Geschäftsleitung", "0221 4711001", "h.bergmann@bergmann-partner.example.com"},
        {3, 1, "Geschäftsführung", "0711 2233001", "j.schaefer@elektro-schaefer.example.net"},
        {6, 2, "Entwicklung", "040 3344021", "t.lehmann@nordlicht.example.com"},
        {7, 3, "Kanzleileitung", "040 5566001", "p.hoffmann@hoffmann-stb.example.net"},
        {8, 4, "Konstruktion", "0911 2211042", "s.wagner@wagner-maschinenbau.example.org"},
        {9, 5, "Inhaberin", "0351 4455001", "m.schulz@buch-kirchplatz.example.com"},
        {12, 6, "Arbeitsrecht", "0421 6655011", "a.zimmermann@zimmermann-ra.example.org"},
        {18, 7, "Werkstatt", "0431 2211001", "u.hartmann@tischlerei-hartmann.example.net"},
        {16, 9, "Firmenkunden", "0211 8877123", "m.schroeder@vb-rheinaue.example.com"},
        {5, 2, "Gestaltung", "040 3344025", "a.lehmann@nordlicht.example.com"},
    };
    return liste;
}

const QList<Familie> &familien()
{
    static const QList<Familie> liste = {
        {0, 1, "Ehefrau", "Ehemann"},
        {5, 6, "Ehefrau", "Ehemann"},
        {19, 20, "Ehefrau", "Ehemann"},
        {21, 10, "Bruder", "Schwester"},
    };
    return liste;
}

const QList<WeitereAdresse> &weitereAdressen()
{
    static const QList<WeitereAdresse> liste = {
        {0, "Ferienwohnung", "Strandweg 5", "18225", "Kühlungsborn", "038293 4455"},
        {2, "Praxis", "Sendlinger Straße 40", "80331", "München", "089 5512399"},
        {4, "Institut", "Universitätsplatz 10", "06108", "Halle (Saale)", "0345 5521000"},
        {11, "Redaktion", "Zeil 90", "60313", "Frankfurt am Main", "069 1231200"},
        {23, "Wochenendhaus", "Seestraße 8", "79856", "Hinterzarten", "07652 9988"},
    };
    return liste;
}

const QList<Organisation> &organisationen()
{
    static const QList<Organisation> liste = {
        {15, 8, "Schriftführerin seit 2012"},
        {10, 8, "Mitglied seit 1998"},
        {21, 8, "Ehrenmitglied"},
        {19, 11, "Übungsleiterin Leichtathletik"},
        {20, 11, "Mitglied seit 2010"},
    };
    return liste;
}

const QList<Finanzen> &finanzen()
{
    static const QList<Finanzen> liste = {
        {0, 9, "1234567890", "DE00 3006 0601 1234 5678 90"},
        {9, 10, "2233445566", "DE00 8505 0300 2233 4455 66"},
        {16, 9, "3344556677", "DE00 3006 0601 3344 5566 77"},
        {17, 9, "4455667788", "DE00 3006 0601 4455 6677 88"},
    };
    return liste;
}

const QList<Journal> &journal()
{
    static const QList<Journal> liste = {
        {0, "12.01.2024 09:15", "Telefonat", "Angebot für den Anbau besprochen, Unterlagen folgen per Post."},
        {0, "03.02.2024 14:30", "Brief", "Angebot Nr. 2024-017 verschickt."},
        {2, "20.02.2024 11:00", "E-Mail", "Terminbestätigung für die Jahresbesprechung."},
        {4, "05.03.2024 16:45", "Besuch", "Vortrag zur Stadtgeschichte vereinbart."},
        {7, "18.03.2024 10:20", "Telefonat", "Unterlagen für die Steuererklärung angefordert."},
        {12, "02.04.2024 08:50", "Brief", "Vollmacht unterschrieben zurückgeschickt."},
        {25, "15.04.2024 13:10", "E-Mail", "Rahmenvertrag für Elektroarbeiten verlängert."},
        {26, "22.04.2024 15:00", "Besuch", "Vorstellung der neuen Anwendung beim Kunden."},
        {26, "06.05.2024 09:30", "Telefonat", "Fragen zur Schnittstelle geklärt."},
        {31, "13.05.2024 17:00", "Brief", "Bestellung Einbauschrank für das Büro."},
    };
    return liste;
}

const QList<Notiz> &notizen()
{
    static const QList<Notiz> liste = {
        {0, 11, "Vorlieben", "", "Bevorzugt Termine am Vormittag.\nTrinkt gern grünen Tee."},
        {2, 11, "Praxiszeiten", "", "Mo-Do 8-18 Uhr, Fr 8-13 Uhr.\nMittwochnachmittag geschlossen."},
        {5, 11, "Geschenkidee", "", "Interessiert sich für Aquarellmalerei und Reisen nach Skandinavien."},
        {10, 11, "Vereinsarbeit", "", "Organisiert jedes Jahr das Sommerfest des Heimatvereins."},
        {26, 11, "Projekt", "", "Ansprechpartner für das Kundenportal ist Herr Lehmann.\nAbnahme geplant im Herbst."},
        {25, 10, "Kundennummer beim Lieferanten", "ES-55123", ""},
        {32, 10, "Mitgliedsnummer", "HV-0815", ""},
        {33, 10, "Bankleitzahl", "300 606 01", ""},
    };
    return liste;
}

} // namespace beispiel
