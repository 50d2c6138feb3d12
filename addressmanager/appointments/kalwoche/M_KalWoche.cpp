#include "M_KalWoche.h"

#include <M_Operation.h>
#include <TextFile.h>

#include <QFileInfo>
#include <functional>
#include <limits>

namespace {

bool g_schaltjahr = false;

int mod(int a, int b)
{
    const int r = a % b;
    return r < 0 ? r + b : r;
}

QDate letzterSonntagBis(const QDate &datum)
{
    return datum.addDays(-(datum.dayOfWeek() % 7));
}

QString zweistellig(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString monatTag(const QDate &d)
{
    return zweistellig(d.month()) + QLatin1Char('.') + zweistellig(d.day()) + QLatin1Char('.');
}

// When an event is added: the Gregorian flag and "year > ab"; a free rule for the clock change.
struct Ereignis {
    std::function<QDate(int)> datum;
    char art;
    const char16_t *name;
    char fussnote; // ' ' for none
    char klasse;
    bool gregorianisch;
    int ab;        // added when the year is greater; INT_MIN for always
    std::function<bool(int)> sonderJahre = {};
};

QDate fest(int jahr, int monat, int tag)
{
    return QDate(jahr, monat, tag);
}

std::function<QDate(int)> am(int monat, int tag)
{
    return [=](int j) { return fest(j, monat, tag); };
}

std::function<QDate(int)> ostern(int tage)
{
    return [=](int j) { return Ostersonntag(j).addDays(tage); };
}

std::function<QDate(int)> advent(int tage)
{
    return [=](int j) { return ErsterAdvent(j).addDays(tage); };
}

QDate verkuendigung(int jahr)
{
    const QDate e = Ostersonntag(jahr);
    const QDate tag(jahr, 3, 25);
    return (e.addDays(-7) <= tag && tag <= e.addDays(7)) ? e.addDays(8) : tag;
}

bool umstellungsjahr(int j)
{
    return j > 1979 || (j >= 1916 && j <= 1918) || (j >= 1940 && j <= 1949);
}

constexpr int immer = std::numeric_limits<int>::min();

const QList<Ereignis> &ereignisse()
{
    static const QList<Ereignis> liste = {
        {am(1, 1), '0', u"Neujahr, Weltfr.tag", ' ', '3', true, 1690},
        {am(1, 6), '1', u"Heilige drei Könige", '2', '4', true, 299},
        {am(2, 14), '2', u"Valentinstag", ' ', '1', true, 531},
        {ostern(-48), '2', u"Rosenmontag", ' ', '6', true, 1199},
        {ostern(-47), '2', u"Fastnacht", ' ', '6', true, 1199},
        {ostern(-46), '2', u"Aschermittwoch", ' ', '6', true, 1199},
        {verkuendigung, '2', u"Verkündigung des Herrn", ' ', '6', true, 531},
        {ostern(-7), '2', u"Palmsonntag", ' ', '6', true, 799},
        {ostern(-3), '2', u"Gründonnersatg", ' ', '6', true, 531},
        {ostern(-2), '0', u"Karfreitag", ' ', '3', true, 531},
        {ostern(0), '0', u"Ostersonntag", ' ', '3', true, 531},
        {ostern(1), '0', u"Ostermontag", ' ', '3', true, 531},
        {ostern(7), '2', u"Weisser Sonntag", ' ', '6', true, 531},
        {ostern(39), '0', u"Christi Himmelfahrt", ' ', '3', true, 531},
        {ostern(49), '0', u"Pfingstsonntag", ' ', '3', true, 531},
        {ostern(50), '0', u"Pfingstmontag", ' ', '3', true, 531},
        {ostern(56), '2', u"Trinitatis", ' ', '6', true, 1333},
        {ostern(60), '1', u"Frohnleichnam", '3', '4', true, 1263},
        {ostern(56), '2', u"Dreifaltigkeitssonntag", ' ', '6', true, 531},
        {ostern(68), '2', u"Herz Jesu Fest", ' ', '6', true, 531},
        {am(4, 30), '2', u"Walpurgisnacht", ' ', '6', true, immer},
        {am(5, 1), '0', u"Maifeiertag", ' ', '3', true, 1889},
        {am(6, 27), '2', u"Siebenschläfer", ' ', '6', true, immer},
        {Muttertag, '2', u"Muttertag", ' ', '1', true, 1922},
        {am(8, 8), '1', u"Friedensfest", '4', '2', true, 1649},
        {am(8, 15), '1', u"Mariä Himmelfahrt", '5', '4', true, immer},
        {[](int j) { return NaechsterWochentag(7, QDate(j, 9, 30)).addDays(-6); }, '2',
         u"Beginn Altweibersommer", ' ', '6', true, immer},
        {[](int j) { return NaechsterWochentag(7, QDate(j, 10, 1)); }, '2', u"Erntedankfest", ' ', '1',
         true, 1772},
        {[](int j) { return NaechsterWochentag(7, QDate(j, 10, 1)).addDays(14); }, '2', u"Kirchweih", ' ',
         '6', true, 786},
        {am(10, 3), '0', u"Tag der Einheit", ' ', '3', true, 1989},
        {am(10, 31), '1', u"Reformationstag", '6', '2', true, 1666},
        {am(10, 31), '2', u"Halloween", ' ', '6', true, 899},
        {am(11, 1), '1', u"Allerheiligen", '7', '4', false, 899},
        {[](int j) { return NaechsterWochentag(4, QDate(j, 11, 1)).addDays(21); }, '2', u"Thanksgiving", ' ',
         '6', false, 1620},
        {advent(-14), '2', u"Volkstrauertag", ' ', '1', false, 1918},
        {advent(-11), '1', u"Buß- und Bettag", '8', '2', false, 1933},
        {advent(-7), '2', u"Totensonntag", ' ', '8', false, 1815},
        {am(11, 11), '2', u"Faschingsbeginn", ' ', '6', false, immer},
        {advent(0), '2', u"1. Advent", ' ', '6', false, 1837},
        {advent(7), '2', u"2. Advent", ' ', '6', false, 1837},
        {advent(14), '2', u"3. Advent", ' ', '6', false, 1837},
        {advent(21), '2', u"4. Advent", ' ', '6', false, 1837},
        {am(12, 6), '2', u"Nikolaus", ' ', '6', false, 324},
        {am(12, 8), '2', u"Maria Empfängnis", ' ', '6', false, immer},
        {am(12, 24), '2', u"Heilig Abend", ' ', '6', false, 812},
        {am(12, 25), '0', u"1. Weihnachtsfeiertag", ' ', '3', false, 812},
        {am(12, 26), '0', u"2. Weihnachtsfeiertag", ' ', '3', false, 812},
        {am(12, 31), '2', u"Silvester", ' ', '6', false, immer},
        {Sommerzeit, '2', u"Somerzeit, Uhr umst.2->3", ' ', '7', false, immer, umstellungsjahr},
        {Winterzeit, '2', u"Winterzeit, Uhr umst.3->2", ' ', '7', false, immer, umstellungsjahr},
    };
    return liste;
}

bool gilt(const Ereignis &e, int jahr)
{
    if (e.gregorianisch && jahr <= 1582)
        return false;
    if (e.sonderJahre)
        return e.sonderJahre(jahr);
    return e.ab == immer || jahr > e.ab;
}

QString zeile(const QDate &datum, char art, const QString &name, char fussnote, char klasse,
              const QString &farbe)
{
    return monatTag(datum) + QLatin1Char(art) + QStringLiteral("    ") + name.leftJustified(45, u' ', true)
        + QLatin1Char(fussnote) + QLatin1Char('(') + QLatin1Char(klasse) + QLatin1Char(')') + farbe;
}

const QString kKopf = QString(57, u' ') + QStringLiteral("(6)clBtnFace");

} // namespace

QString KalenderPfad()
{
    const QString vorgabe = SpezialOrdner(QStringLiteral("APD"), 3) + QStringLiteral("Kalender/");
    const QString pfad = PfadNormieren(BenutzerWertLesen(QStringLiteral("KalenderPfad"), vorgabe), true);
    OrdnerSicherstellen(pfad);
    return pfad;
}

QString JahrestagDatei()
{
    return KalenderPfad() + QStringLiteral("jahrestag.txt");
}

bool Schaltjahr()
{
    return g_schaltjahr;
}

bool IstSchaltjahr(int jahr)
{
    return (jahr % 4 == 0) && (jahr % 100 != 0 || jahr % 400 == 0);
}

QDate Ostersonntag(int jahr)
{
    if (jahr < 1)
        return {};
    int n = 0;
    if (jahr > 1582) {
        const int a = mod(jahr, 19), b = jahr / 100, c = mod(jahr, 100), e = mod(b, 4);
        const int f = (b + 8) / 25, g = (b - f + 1) / 3;
        const int h = mod(19 * a + b - jahr / 400 - g + 15, 30);
        const int i = c / 4, k = mod(c, 4);
        const int l = mod(32 + 2 * e + 2 * i - h - k, 7);
        const int m = (a + 11 * h + 22 * l) / 451;
        n = h + l - 7 * m + 114;
    } else {
        const int a = mod(jahr, 4), b = mod(jahr, 7), c = mod(jahr, 19);
        const int d = mod(19 * c + 15, 30);
        const int e = mod(2 * a + 4 * b - d + 34, 7);
        n = d + e + 114;
    }
    return QDate(jahr, n / 31, n % 31 + 1);
}

QDate ErsterAdvent(int jahr)
{
    return letzterSonntagBis(QDate(jahr, 12, 24)).addDays(-21);
}

QDate Sommerzeit(int jahr)
{
    return letzterSonntagBis(QDate(jahr, 3, 31));
}

QDate Winterzeit(int jahr)
{
    return letzterSonntagBis(QDate(jahr, 10, 31));
}

QDate Muttertag(int jahr)
{
    return NaechsterWochentag(7, QDate(jahr, 5, 8));
}

QDate NaechsterWochentag(int wochentag, const QDate &datum)
{
    if (!datum.isValid() || wochentag < 1 || wochentag > 7)
        return {};
    return datum.addDays(mod(wochentag - datum.dayOfWeek(), 7));
}

QDate DatumAusText(const QString &text)
{
    if (text.size() < 10)
        return {};
    bool okT = false, okM = false, okJ = false;
    const int tag = text.mid(0, 2).toInt(&okT);
    const int monat = text.mid(3, 2).toInt(&okM);
    const int jahr = text.mid(6, 4).toInt(&okJ);
    if (!okT || !okM || !okJ)
        return {};
    return QDate(jahr, monat, tag);
}

int KalenderWoche(const QDate &datum)
{
    return datum.weekNumber();
}

QString Tierkreiszeichen(const QDate &datum)
{
    struct Zeichen {
        int bis;
        const char16_t *text;
    };
    static const Zeichen zeichen[] = {
        {120, u"♑ Steinbock  (Capricornus 22.12 - 20.01)"},
        {219, u"♒ Wassermann  (Aquarius 21.01 - 19.02)"},
        {320, u"♓ Fische  (Pisces 20.02 - 20.03)"},
        {420, u"♈ Widder  (Aries 21.03 - 20.04)"},
        {521, u"♉ Stier  (Taurus 21.04 - 21.05)"},
        {621, u"♊ Zwillinge  (Gemini 22.05 - 21.06)"},
        {722, u"♋ Krebs  (Cancer 22.06 - 22.07)"},
        {823, u"♌ Löwe  (Leo 23.07 - 23.08)"},
        {923, u"♍ Jungfrau  (Virgo 24.08 - 23.09)"},
        {1023, u"♎ Waage  (Libra 24.09 - 23.10)"},
        {1122, u"♏ Skorpion  (Scorpius 24.10 - 22.11)"},
        {1221, u"♐ Schütze  (Sagittarius 23.11 - 21.12)"},
        {1231, u"♑ Steinbock  (Capricornus 22.12 - 20.01)"},
    };
    if (!datum.isValid())
        return {};
    const int n = datum.month() * 100 + datum.day();
    for (const Zeichen &z : zeichen) {
        if (n <= z.bis)
            return QString::fromUtf16(z.text);
    }
    return {};
}

QStringList Jahrestagzeilen(int jahr, const QStringList &dateizeilen, const QString &farbe)
{
    QStringList zeilen;
    for (const QString &z : dateizeilen) {
        if (z.size() <= 11 || z.at(10) != QLatin1Char(';'))
            continue;
        const QDate geboren = QDate::fromString(z.left(10), QStringLiteral("dd.MM.yyyy"));
        if (!geboren.isValid())
            continue; // a bad line costs only itself
        int tag = geboren.day();
        if (geboren.month() == 2 && tag == 29 && !IstSchaltjahr(jahr))
            tag = 28;
        const QString text = z.mid(11) + QStringLiteral(" (") + QString::number(qAbs(jahr - geboren.year()))
            + QLatin1Char(')');
        const QString kopf = zweistellig(geboren.month()) + QLatin1Char('.') + zweistellig(tag)
            + QStringLiteral(".5    ");
        zeilen << (kopf + text).leftJustified(57, u' ', true) + QStringLiteral("(5)") + farbe;
    }
    return zeilen;
}

bool Jahresliste(int jahr, int gelisteterJahrgang, QStringList &liste, bool erzwingen,
                 const QString &farbeJahrestag, const QString &farbeArt1, const QString &farbeArt0,
                 const QString &farbeArt2)
{
    if (jahr == gelisteterJahrgang && !erzwingen)
        return false;
    g_schaltjahr = IstSchaltjahr(jahr);
    liste.clear();
    liste << kKopf;
    for (const Ereignis &e : ereignisse()) {
        if (!gilt(e, jahr))
            continue;
        const QString farbe = e.art == '0' ? farbeArt0 : e.art == '1' ? farbeArt1 : farbeArt2;
        liste << zeile(e.datum(jahr), e.art, QString::fromUtf16(e.name), e.fussnote, e.klasse, farbe);
    }
    const QString datei = JahrestagDatei();
    if (QFileInfo(datei).isFile()) {
        if (const auto text = platform::readTextFile(datei))
            liste << Jahrestagzeilen(jahr, platform::textLines(*text), farbeJahrestag);
    }
    liste.sort(Qt::CaseInsensitive);
    return true;
}

QStringList JahreslisteMerulPro(int jahr)
{
    QStringList liste;
    Jahresliste(jahr, 0, liste, true, QStringLiteral("$00804000"), QStringLiteral("$00316200"),
                QStringLiteral("$000000D5"), QStringLiteral("clPurple"));
    return liste;
}

std::optional<unsigned int> FarbeAusText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('$')) && t.size() == 9) {
        bool ok = false;
        const unsigned int bgr = t.mid(1).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        const unsigned int r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
        return (r << 16) | (g << 8) | b;
    }
    static const QList<QPair<QString, unsigned int>> namen = {
        {QStringLiteral("clBlack"), 0x000000},  {QStringLiteral("clMaroon"), 0x800000},
        {QStringLiteral("clGreen"), 0x008000},  {QStringLiteral("clOlive"), 0x808000},
        {QStringLiteral("clNavy"), 0x000080},   {QStringLiteral("clPurple"), 0x800080},
        {QStringLiteral("clTeal"), 0x008080},   {QStringLiteral("clGray"), 0x808080},
        {QStringLiteral("clSilver"), 0xC0C0C0}, {QStringLiteral("clRed"), 0xFF0000},
        {QStringLiteral("clLime"), 0x00FF00},   {QStringLiteral("clYellow"), 0xFFFF00},
        {QStringLiteral("clBlue"), 0x0000FF},   {QStringLiteral("clFuchsia"), 0xFF00FF},
        {QStringLiteral("clAqua"), 0x00FFFF},   {QStringLiteral("clWhite"), 0xFFFFFF},
        {QStringLiteral("clBtnFace"), 0xF0F0F0},
    };
    for (const auto &[name, rgb] : namen) {
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return rgb;
    }
    return std::nullopt;
}

Tagesereignisse EreignisseAmTag(const QStringList &jahresliste, const QDate &datum)
{
    Tagesereignisse t;
    const QString schluessel = zweistellig(datum.month()) + QLatin1Char('.') + zweistellig(datum.day());
    for (const QString &z : jahresliste) {
        if (z.size() <= 5 || z.left(5) != schluessel)
            continue;
        t.namen << z.mid(11, 25).trimmed();
        t.farbe = z.mid(60, 10).trimmed();
    }
    return t;
}
