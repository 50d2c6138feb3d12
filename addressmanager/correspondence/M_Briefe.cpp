#include "M_Briefe.h"

#include "M_Operation.h"

#include <QStringList>

namespace {

const QString zeilenumbruch = QStringLiteral("\r\n");
const QString unpersoenlich = QStringLiteral("Sehr geehrte Damen und Herren");

// Joins two parts with one blank; an empty part leaves no doubled or edge blank.
QString verbinden(const QString &links, const QString &rechts)
{
    return (links.trimmed() + u' ' + rechts.trimmed()).trimmed();
}

QString verbinden(const QString &a, const QString &b, const QString &c)
{
    return verbinden(a, verbinden(b, c));
}

// Case changes of the address rules touch only A to Z, so typed umlauts stay as they are.
QString asciiGross(QString text)
{
    for (QChar &zeichen : text) {
        if (zeichen >= u'a' && zeichen <= u'z')
            zeichen = QChar(zeichen.unicode() - (u'a' - u'A'));
    }
    return text;
}

QString asciiKlein(QString text)
{
    for (QChar &zeichen : text) {
        if (zeichen >= u'A' && zeichen <= u'Z')
            zeichen = QChar(zeichen.unicode() + (u'a' - u'A'));
    }
    return text;
}

QString fuerAuslandsanschrift(const QString &zeile)
{
    return asciiGross(UmlauteErsetzen(zeile.trimmed()));
}

bool wortbeginn(const QString &text, qsizetype position)
{
    return position == 0 || !text.at(position - 1).isLetter();
}

bool endeVonFrei(const QString &text, qsizetype position)
{
    const qsizetype anfang = position - 4;
    return anfang >= 0 && wortbeginn(text, anfang)
        && QStringView(text).mid(anfang, 4).compare(u"frei", Qt::CaseInsensitive) == 0;
}

// Removes the salutation word standing before a title ("Herr " before "Freiherr "), never
// a part of the title itself.
QString anredeVorTitelEntfernen(QString text, const QString &anrede, const QString &titel)
{
    const qsizetype titelPosition = text.indexOf(titel, 0, Qt::CaseInsensitive);
    if (titelPosition < 0)
        return text;
    for (qsizetype i = text.indexOf(anrede, 0, Qt::CaseInsensitive);
         i >= 0 && i + anrede.size() <= titelPosition;
         i = text.indexOf(anrede, i + 1, Qt::CaseInsensitive)) {
        if (wortbeginn(text, i))
            return text.remove(i, anrede.size());
    }
    return text;
}

// The first "Herr " (in the given spelling) that begins a word or ends "Freiherr" gets its
// accusative "n"; an "herr " inside a surname such as "Scherr " is left alone.
QString ersteAkkusativform(QString text, const QString &herr, QChar endung)
{
    for (qsizetype i = text.indexOf(herr); i >= 0; i = text.indexOf(herr, i + 1)) {
        if (wortbeginn(text, i) || endeVonFrei(text, i))
            return text.insert(i + herr.size() - 1, endung);
    }
    return text;
}

bool istUngarn(const QString &staat)
{
    return staat == u"ungarn" || staat == u"hungary";
}

enum class Ortsfolge { Franzoesisch, Britisch, Kanadisch, Amerikanisch, Standard };

Ortsfolge ortsfolge(const QString &iso, const QString &staat)
{
    static const QStringList franzoesisch = {u"frankreich"_qs, u"france"_qs, u"ungarn"_qs,
                                             u"hungary"_qs};
    static const QStringList britisch = {u"grossbritannien"_qs, u"great britain"_qs,
                                         u"irland"_qs, u"nordirland"_qs, u"thailand"_qs,
                                         u"volksrepublik china"_qs, u"china"_qs,
                                         u"aegypten"_qs};
    static const QStringList kanadisch = {u"kannada"_qs, u"cannada"_qs, u"pakistan"_qs};
    static const QStringList amerikanisch = {u"usa"_qs, u"vereinigte staaten"_qs,
                                             u"vereinigte staaten von amerika"_qs};

    if (iso == u"fr" || franzoesisch.contains(staat))
        return Ortsfolge::Franzoesisch;
    if (iso == u"gb" || iso == u"ie" || britisch.contains(staat))
        return Ortsfolge::Britisch;
    if (iso == u"ca" || kanadisch.contains(staat))
        return Ortsfolge::Kanadisch;
    if (amerikanisch.contains(staat))
        return Ortsfolge::Amerikanisch;
    return Ortsfolge::Standard;
}

QString ortszeile(const Satzwerte &satz, const QString &staat, Ortsfolge folge)
{
    const QString plz = satz.feld(QStringLiteral("PLZ"));
    const QString ort = satz.feld(QStringLiteral("Ort"));
    const QString ortsteil = satz.feld(QStringLiteral("Ortsteil"));

    switch (folge) {
    case Ortsfolge::Franzoesisch: {
        QString zeile = verbinden(plz, ort, ortsteil);
        if (istUngarn(staat))
            zeile += zeilenumbruch + satz.feld(QStringLiteral("Strasse"));
        return fuerAuslandsanschrift(zeile);
    }
    case Ortsfolge::Britisch:
        return fuerAuslandsanschrift(verbinden(ort, ortsteil) + zeilenumbruch + plz);
    case Ortsfolge::Kanadisch: {
        const QString trenner = staat == u"pakistan" ? QStringLiteral(" - ") : QStringLiteral(" ");
        const QString ortTeil = verbinden(ort, ortsteil);
        return fuerAuslandsanschrift(ortTeil.isEmpty() || plz.isEmpty() ? ortTeil + plz
                                                                       : ortTeil + trenner + plz);
    }
    case Ortsfolge::Amerikanisch: {
        const QString staatUndPlz =
            (satz.feld(QStringLiteral("ISO")) + QStringLiteral("  ") + plz).trimmed();
        return fuerAuslandsanschrift(verbinden(ort, staatUndPlz, ortsteil));
    }
    case Ortsfolge::Standard:
        break;
    }
    return verbinden(plz, ort, ortsteil);
}

QString postfachzeile(const QString &postfach)
{
    if (!postfach.isEmpty() && postfach.front().isDigit())
        return QStringLiteral("Postfach ") + postfach;
    return postfach;
}

QString zeilenAnhaengen(const QString &block, const QString &zeile)
{
    return (block + zeilenumbruch + zeile).trimmed();
}

} // namespace

QString GeschlechtscodeAusAnrede(const QString &anrede)
{
    const QString wort = anrede.trimmed().toLower();
    if (wort.isEmpty())
        return {};
    if (wort.startsWith(u'f')) {
        if (wort == u"firma" || wort == u"fam." || wort == u"familie")
            return {};
        return QStringLiteral("W");
    }
    if (wort.startsWith(u'm')) {
        if (wort == u"mr.")
            return QStringLiteral("M");
        if (wort == u"mrs.")
            return QStringLiteral("W");
        return {};
    }
    return QStringLiteral("M");
}

QString Geschlechtscode(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    return GeschlechtscodeAusAnrede(satz.text(QStringLiteral("Anrede")));
}

QString NamensText(const QString &code, const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    const QString an = satz.feld(QStringLiteral("Anrede"));
    const QString ti = satz.feld(QStringLiteral("Titel"));
    const QString vo = satz.feld(QStringLiteral("VorName"));
    const QString na = satz.feld(QStringLiteral("Name"));
    const QString format = code.trimmed().toUpper();

    if (format == u"AN")
        return an;
    if (format == u"TI")
        return ti;
    if (format == u"VO")
        return vo;
    if (format == u"NA")
        return na;
    if (format == u"VO_NA")
        return verbinden(vo, na);
    if (format == u"TI_NA")
        return verbinden(ti, na);
    if (format == u"AN_TI_NA")
        return verbinden(an, ti, na);
    if (format == u"TI_VO_NA" || format == u"THUNDERBIRD")
        return verbinden(ti, vo, na);
    if (format == u"VO_TI_NA")
        return verbinden(vo, ti, na);
    if (format == u"AN_TI_VO_NA" || format == u"FULL_NA")
        return verbinden(an, verbinden(ti, vo, na));
    if (format == u"FULL_NA_NZ")
        return zeilenAnhaengen(NamensText(QStringLiteral("FULL_NA"), satz),
                               satz.feld(QStringLiteral("Namenszusatz")));
    if (format == u"PE")
        return HerrnForm(satz.text(QStringLiteral("PE_Name")));
    return {};
}

QString FormelleAnrede(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    const QString geschlecht = Geschlechtscode(satz);
    const QString titelUndName = NamensText(QStringLiteral("TI_NA"), satz);
    if (geschlecht == u"M")
        return verbinden(QStringLiteral("Sehr geehrter Herr"), titelUndName);
    if (geschlecht == u"W")
        return verbinden(QStringLiteral("Sehr geehrte Frau"), titelUndName);
    return unpersoenlich;
}

QString Briefanrede(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    const QString gespeichert = satz.feld(QStringLiteral("PE_Dok_Anrede"));
    if (!gespeichert.isEmpty())
        return gespeichert;
    if (satz.feld(QStringLiteral("Beziehung")).toUpper() == u"P") {
        if (Geschlechtscode(satz).isEmpty())
            return unpersoenlich;
        return verbinden(QStringLiteral("Hallo"), satz.feld(QStringLiteral("VorName")));
    }
    return FormelleAnrede(satz);
}

QString HerrnForm(const QString &text)
{
    QString ergebnis = anredeVorTitelEntfernen(text, QStringLiteral("Herr "),
                                               QStringLiteral("Freiherr "));
    ergebnis = anredeVorTitelEntfernen(ergebnis, QStringLiteral("Frau "),
                                       QStringLiteral("Freifrau "));
    ergebnis = ersteAkkusativform(ergebnis, QStringLiteral("Herr "), u'n');
    ergebnis = ersteAkkusativform(ergebnis, QStringLiteral("HERR "), u'N');
    ergebnis = ersteAkkusativform(ergebnis, QStringLiteral("herr "), u'n');
    return ergebnis.trimmed();
}

bool IstFirma(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return false;
    const QString anrede = satz.feld(QStringLiteral("Anrede")).toLower();
    return anrede.isEmpty() || anrede == u"firma";
}

QString AnschriftName(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    if (!satz.feld(QStringLiteral("PE_Name")).isEmpty())
        return NamensText(QStringLiteral("PE"), satz);
    if (!IstFirma(satz))
        return HerrnForm(NamensText(QStringLiteral("FULL_NA"), satz));
    return {};
}

QString FeldMitErsatz(const Satzwerte &satz, const QString &feldname)
{
    const QString wert = satz.feld(feldname);
    if (!wert.isEmpty())
        return wert;
    return satz.feld(feldname + u'2');
}

QString Anschriftblock(const Satzwerte &satz)
{
    if (!satz.verfuegbar())
        return {};
    const QString iso = asciiKlein(satz.feld(QStringLiteral("ISO")));
    const QString staat = asciiKlein(satz.feld(QStringLiteral("Staat")));

    // Hungary puts the street below the town, inside the town line.
    const QString strasse = istUngarn(staat) ? QString() : satz.feld(QStringLiteral("Strasse"));
    QString block = zeilenAnhaengen(strasse, postfachzeile(satz.feld(QStringLiteral("Postfach"))));
    block = zeilenAnhaengen(block, ortszeile(satz, staat, ortsfolge(iso, staat)));
    return zeilenAnhaengen(block, asciiGross(satz.feld(QStringLiteral("Staat"))));
}

QString Bankverbindungstext(const Satzwerte &hauptsatz, const Satzwerte &kontosatz,
                            const Satzwerte &banksatz)
{
    if (!kontosatz.verfuegbar())
        return {};
    const QString ustId = hauptsatz.feld(QStringLiteral("UST_ID"));
    const QStringList zeilen = {
        NamensText(QStringLiteral("FULL_NA"), hauptsatz),
        ustId.isEmpty() ? QStringLiteral("St.-Nr. : ") + hauptsatz.feld(QStringLiteral("SteuerNr"))
                        : QStringLiteral("USt.-ID : ") + ustId,
        QString(),
        kontosatz.feld(QStringLiteral("Bezeichnung")) + u':',
        banksatz.feld(QStringLiteral("Name")),
        Anschriftblock(banksatz),
        QString(),
        QStringLiteral("BLZ     : ") + banksatz.feld(QStringLiteral("BLZ")),
        QStringLiteral("K.Nr.   : ") + kontosatz.feld(QStringLiteral("KontoNr")),
        QStringLiteral("IBAN    : ") + kontosatz.feld(QStringLiteral("IBAN")),
        QStringLiteral("BIC     : ") + banksatz.feld(QStringLiteral("BIC")),
    };
    return zeilen.join(zeilenumbruch);
}
