#pragma once

// Realistic German addresses for the benchmarks, the same sequence for the same seed.

#include <QRandomGenerator>
#include <QString>

namespace bench {

struct Adresse {
    bool frau = false;
    QString vorname;
    QString name;
    QString strasse;
    QString plz;
    QString ort;

    QString anrede() const { return frau ? QStringLiteral("Frau") : QStringLiteral("Herr"); }
};

class Adressgenerator
{
public:
    explicit Adressgenerator(quint32 seed = 4711) : m_random(seed) {}

    Adresse naechste()
    {
        // The draw order is part of the sequence: changing it changes every benchmark's data.
        Adresse a;
        a.frau = m_random.bounded(2) == 0;
        a.vorname = QString::fromUtf8(pick(kVornamen));
        a.name = QString::fromUtf8(pick(kNamen));
        const Ort &ort = pick(kOrte);
        a.strasse = QString::fromUtf8(pick(kStrassen)) + QLatin1Char(' ') + QString::number(1 + m_random.bounded(180));
        a.plz = QString::fromLatin1(ort.plz);
        a.ort = QString::fromUtf8(ort.ort);
        return a;
    }

private:
    struct Ort { const char *plz, *ort; };

    template <typename T, size_t N>
    const T &pick(const T (&pool)[N])
    {
        return pool[m_random.bounded(int(N))];
    }

    static constexpr const char *kNamen[] = {
        "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
        "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann",
        "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt",
        "Werner", "Schmitz", "Krause", "Meier", "Lehmann", "Schmid", "Schulze", "Maier", "Köhler",
        "Herrmann", "König", "Walter", "Mayer", "Huber", "Kaiser", "Fuchs", "Peters", "Lang",
        "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Schubert", "Vogel", "Friedrich", "Keller",
        "Günther", "Frank", "Berger", "Winkler", "Roth", "Beck", "Lorenz", "Baumann", "Franke",
        "Albrecht", "Schuster", "Simon", "Ludwig", "Böhm", "Winter", "Kraus", "Martin", "Heimer",
        "Krämer", "Vogt", "Stein", "Jäger", "Otto", "Sommer", "Groß", "Seidel", "Heinrich",
        "Brandt", "Haas", "Schreiber", "Graf", "Dietrich", "Ziegler", "Kuhn", "Pohl", "Engel"};
    static constexpr const char *kVornamen[] = {
        "Anna", "Peter", "Maria", "Thomas", "Ursula", "Michael", "Sabine", "Andreas", "Monika",
        "Stefan", "Petra", "Jürgen", "Claudia", "Frank", "Birgit", "Klaus", "Jörg", "Renate",
        "Uwe", "Gisela", "Dieter", "Helga", "Wolfgang", "Karin", "Björn", "Lea", "Lukas", "Mia"};
    static constexpr const char *kStrassen[] = {
        "Hauptstraße", "Schulstraße", "Gartenstraße", "Bahnhofstraße", "Dorfstraße", "Bergstraße",
        "Birkenweg", "Lindenstraße", "Kirchstraße", "Waldstraße", "Ringstraße", "Mühlenweg",
        "Schillerstraße", "Goethestraße", "Am Marktplatz", "Friedhofsweg", "Talstraße", "Rosenweg"};
    static constexpr Ort kOrte[] = {
        {"10115", "Berlin"}, {"20095", "Hamburg"}, {"80331", "München"}, {"50667", "Köln"},
        {"60311", "Frankfurt am Main"}, {"70173", "Stuttgart"}, {"40213", "Düsseldorf"}, {"04109", "Leipzig"},
        {"44135", "Dortmund"}, {"45127", "Essen"}, {"28195", "Bremen"}, {"01067", "Dresden"},
        {"30159", "Hannover"}, {"90402", "Nürnberg"}, {"47051", "Duisburg"}, {"53111", "Bonn"},
        {"48143", "Münster"}, {"76133", "Karlsruhe"}, {"65183", "Wiesbaden"}, {"52062", "Aachen"}};

    QRandomGenerator m_random;
};

} // namespace bench
