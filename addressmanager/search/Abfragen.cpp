#include "Abfragen.h"

#include "SqlTranslator.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

QString begrenzt(const QString &text) { return text.left(4); }

} // namespace

Abfragekontext Abfragekontext::fuer(const QString &datei)
{
    Abfragekontext k;
    k.haupttabelle = datei;
    const QString name = QFileInfo(datei).completeBaseName();
    const QString endung = datei.mid(name.size());
    k.unterTabelle = name + QStringLiteral("_unter") + endung;
    k.notizenTabelle = name + QStringLiteral("_notizen") + endung;
    return k;
}

void Abfragekontext::SortierenEinrichten(const QString &feld)
{
    const QString f = feld.trimmed();
    if (f.isEmpty() || f.compare(QLatin1String("Suchfeld"), Qt::CaseInsensitive) == 0) {
        SortierSpalte.clear();
        SortierSQL = QStringLiteral("ORDER BY H.Suchfeld");
        return;
    }
    SortierSQL = QStringLiteral("ORDER BY H.") + f;
    SortierSpalte = Listenspalten.contains(f, Qt::CaseInsensitive) ? QString()
                                                                   : QStringLiteral(", H.") + f + QLatin1Char(' ');
}

QString Abfragekontext::auswahlKopf(const QString &extra) const
{
    return QStringLiteral("SELECT ") + Listenspalten + SortierSpalte + extra + QStringLiteral(" FROM ")
        + Tabellenname(haupttabelle) + QStringLiteral(" H ");
}

QString Tabellenname(const QString &datei)
{
    // Always quoted: a file may be named like a keyword ("order.db") or hold blanks.
    return engine::dialectStringLiteral(datei);
}

QString Literal(const QString &text)
{
    return engine::dialectStringLiteral(text);
}

QString Klein(const QString &text)
{
    return text.toLower();
}

QStringList SchnellsucheSql(const Abfragekontext &k, const QString &text, bool nurAmAnfang)
{
    const QString t = text.trimmed();
    QStringList zeilen{k.auswahlKopf()};
    if (t != QLatin1String("*")) {
        const QString vorn = nurAmAnfang ? QString() : QStringLiteral("%");
        zeilen << QStringLiteral("WHERE (lower(H.Suchfeld) LIKE ") + Literal(vorn + Klein(t) + QLatin1Char('%'))
                + QLatin1Char(')');
    }
    zeilen << k.SortierSQL;
    return zeilen;
}

QStringList KundenNrSql(const Abfragekontext &k, const QString &text)
{
    const QString t = text.trimmed();
    QStringList zeilen{k.auswahlKopf()};
    if (t == QLatin1String("*"))
        zeilen << QStringLiteral("WHERE (H.KundenNr <> \"'\")");
    else if (!t.isEmpty())
        zeilen << QStringLiteral("WHERE (lower(H.KundenNr) LIKE ") + Literal(Klein(t) + QLatin1Char('%'))
                + QLatin1Char(')');
    zeilen << k.SortierSQL;
    return zeilen;
}

QStringList RegisterSql(const Abfragekontext &k, const QString &knopf)
{
    const QString b = begrenzt(knopf);
    QStringList zeilen{k.auswahlKopf()};
    if (b == QStringLiteral("Ä-Ü")) {
        zeilen << QStringLiteral("WHERE ((lower(H.Name) LIKE \"ä%\") or (lower(H.Name) LIKE \"ö%\") or "
                                 "(lower(H.Name) LIKE \"ü%\"))");
    } else if (b == QLatin1String("0-9")) {
        QStringList teile;
        for (int z = 0; z <= 9; ++z)
            teile << QStringLiteral("(H.Name LIKE \"%1%\")").arg(z);
        zeilen << QStringLiteral("WHERE (") + teile.join(QStringLiteral(" or ")) + QLatin1Char(')');
    } else if (b == QLatin1String("S")) {
        zeilen << QStringLiteral("WHERE ((lower(H.Name) LIKE \"s%\") and (NOT lower(H.Name) LIKE \"sc%\") and "
                                 "(NOT lower(H.Name) LIKE \"st%\"))");
    } else if (b != QLatin1String("*")) {
        zeilen << QStringLiteral("WHERE (lower(H.Name) LIKE ") + Literal(Klein(b) + QLatin1Char('%'))
                + QLatin1Char(')');
    }
    zeilen << k.SortierSQL;
    return zeilen;
}

QStringList GruppenAusWerten(const QStringList &werte)
{
    QString text = werte.join(QLatin1Char(' '));
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    text = text.trimmed();
    if (text.startsWith(QLatin1Char(';')))
        text.remove(0, 1);
    text.replace(QLatin1Char(' '), QLatin1Char(';'));
    while (text.contains(QLatin1String(";;")))
        text.replace(QLatin1String(";;"), QLatin1String(";"));
    QStringList gruppen;
    for (const QString &g : text.split(QLatin1Char(';'))) {
        const QString t = g.trimmed();
        if (!t.isEmpty() && t != QLatin1String("|"))
            gruppen << t;
    }
    QCollator deutsch{QLocale(QLocale::German, QLocale::Germany)};
    std::sort(gruppen.begin(), gruppen.end(), [&](const QString &a, const QString &b) { return deutsch.compare(a, b) < 0; });
    QStringList ohneDoppelte;
    for (const QString &g : std::as_const(gruppen)) {
        if (ohneDoppelte.isEmpty() || ohneDoppelte.last().compare(g, Qt::CaseInsensitive) != 0)
            ohneDoppelte << g;
    }
    return ohneDoppelte;
}

QString GruppenWerteSql(const Abfragekontext &k)
{
    return QStringLiteral("SELECT DISTINCT Gruppe FROM ") + Tabellenname(k.haupttabelle) + QLatin1Char(' ');
}

QStringList GruppenSql(const Abfragekontext &k, const QString &gruppe)
{
    QStringList zeilen{k.auswahlKopf()};
    const QString g = gruppe.trimmed();
    if (!g.isEmpty())
        zeilen << QStringLiteral("WHERE ((lower(H.Gruppe) LIKE ") + Literal(QLatin1Char('%') + Klein(g) + QLatin1Char(';') + QLatin1Char('%'))
                + QStringLiteral("))");
    zeilen << k.SortierSQL;
    return zeilen;
}

const QStringList &Schnellauswahlen()
{
    static const QStringList auswahlen = {
        QStringLiteral("Gestern geändert"),
        QStringLiteral("Heute geändert"),
        QStringLiteral("Ordnen nach \"zuletzt geändert\""),
        QStringLiteral("Ordnen nach \"zuletzt erstellt\""),
        QStringLiteral("Ordnen nach \"am meisten geändert\""),
        QStringLiteral("Schnelleingaben"),
        QStringLiteral("Privat"),
        QStringLiteral("Geschäftlich"),
        QStringLiteral("Firma"),
        QStringLiteral("Person"),
        QStringLiteral("Lieferanten"),
        QStringLiteral("Kunden"),
        QStringLiteral("Weiblich"),
        QStringLiteral("Männlich"),
        QStringLiteral("Bankeinzug von Adressinhaber"),
        QStringLiteral("Lastschrift bei Adressinhaber"),
        QStringLiteral("Email"),
        QStringLiteral("Handy"),
        QStringLiteral("TA (Telefonanlage)"),
    };
    return auswahlen;
}

QStringList SchnellauswahlSql(const Abfragekontext &k, const QString &auswahl, const QDate &heute)
{
    auto tag = [](const QDate &d, const char *zeit) {
        return d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", ") + QLatin1String(zeit);
    };
    const QStringList &a = Schnellauswahlen();
    const int nr = int(a.indexOf(auswahl));
    if (nr < 0)
        return {};
    QString where;
    QString order = k.SortierSQL;
    switch (nr) {
    case 0:
        where = QStringLiteral("WHERE (H.Geaendert >= \"") + tag(heute.addDays(-1), "00:00:00")
            + QStringLiteral("\") AND (H.Geaendert <= \"") + tag(heute.addDays(-1), "23:59:59") + QStringLiteral("\")");
        break;
    case 1:
        where = QStringLiteral("WHERE (H.Geaendert >= \"") + tag(heute, "00:00:00")
            + QStringLiteral("\")   AND (H.Geaendert <= \"") + tag(heute, "23:59:59") + QStringLiteral("\")");
        break;
    case 2: order = QStringLiteral("Order by H.Geaendert desc"); break;
    case 3: order = QStringLiteral("Order by H.Erstellt desc"); break;
    case 4: order = QStringLiteral("Order by H.ID_Statistik desc"); break;
    case 5:
        // The quick entry writes "_Schnelleingabe", which the group normalisation stores as
        // "_Schnelleingabe;" (first) or "...; _Schnelleingabe;" (later).
        where = QStringLiteral("WHERE ((lower(H.Gruppe) LIKE \"_schnelleingabe;%\") OR "
                               "(lower(H.Gruppe) LIKE \"% _schnelleingabe;%\"))");
        break;
    case 6: where = QStringLiteral("WHERE (lower(H.Beziehung) = \"p\")"); break;
    case 7: where = QStringLiteral("WHERE (lower(H.Beziehung) = \"g\")"); break;
    case 8:
        where = QStringLiteral("WHERE (NOT( (H.Anrede <> \"\") AND (NOT(lower(H.Anrede) = \"firma\" )) ))");
        break;
    case 9: where = QStringLiteral("WHERE (H.Anrede <> \"\") AND (NOT(lower(H.Anrede) = \"firma\" ))"); break;
    case 10: where = QStringLiteral("WHERE (lower(H.Filtertyp) = \"lieferanten\")"); break;
    case 11: where = QStringLiteral("WHERE (lower(H.Filtertyp) = \"kunden\")"); break;
    case 12: where = QStringLiteral("WHERE (lower(H.Geschlecht) = \"w\")"); break;
    case 13: where = QStringLiteral("WHERE (lower(H.Geschlecht) = \"m\")"); break;
    case 14: where = QStringLiteral("WHERE (MR_Bankeinzug = \"true\")"); break;
    case 15: where = QStringLiteral("WHERE (MR_Lastschrift = \"true\")"); break;
    case 16: where = QStringLiteral("WHERE (MR_Email = \"true\")"); break;
    case 17: where = QStringLiteral("WHERE (MR_Handy = \"true\")"); break;
    case 18: where = QStringLiteral("WHERE (MR_TA = \"true\")"); break;
    default: break;
    }
    QStringList zeilen{k.auswahlKopf(QStringLiteral(", H.ID_Statistik, H.Erstellt, H.Geaendert"))};
    if (!where.isEmpty())
        zeilen << where;
    zeilen << order;
    return zeilen;
}

const QStringList &Wertefelder()
{
    static const QStringList felder = {QStringLiteral("Branche"), QStringLiteral("Feld51"), QStringLiteral("Feld52"),
                                       QStringLiteral("Feld53"),  QStringLiteral("Feld54"), QStringLiteral("Feld55"),
                                       QStringLiteral("VIP")};
    return felder;
}

QString WerteMenueSql(const Abfragekontext &k, const QString &feld)
{
    return QStringLiteral("SELECT DISTINCT H.") + feld + QStringLiteral(" FROM ") + Tabellenname(k.haupttabelle)
        + QStringLiteral(" H ORDER BY H.") + feld;
}

QStringList WertSql(const Abfragekontext &k, const QString &feld, const QString &wert)
{
    QStringList zeilen{k.auswahlKopf()};
    if (wert == LeerWert())
        zeilen << QStringLiteral("WHERE (H.") + feld + QStringLiteral(" IS NULL)");
    else
        zeilen << QStringLiteral("WHERE (lower(H.") + feld + QStringLiteral(") = ") + Literal(Klein(wert))
                + QLatin1Char(')');
    zeilen << k.SortierSQL;
    return zeilen;
}

QStringList FeldabfrageSql(const Abfragekontext &k, const Feldabfrage &a, int eintrag)
{
    if (a.alias != QLatin1String("H") && a.alias != QLatin1String("U") && a.alias != QLatin1String("N"))
        return {};
    const QString f = a.alias + QLatin1Char('.') + a.feld;
    const QString t = Klein(a.text);
    const QString lf = QStringLiteral("(lower(") + f + QLatin1Char(')');
    QString where;
    switch (eintrag) {
    case 1:
        where = a.mitAuswahl ? QStringLiteral("WHERE       ") + lf + QStringLiteral(" LIKE ") + Literal(QLatin1Char('%') + t + QLatin1Char('%')) + QLatin1Char(')')
                             : QStringLiteral("WHERE        ") + lf + QStringLiteral(" = ") + Literal(t) + QLatin1Char(')');
        break;
    case 2:
        where = a.mitAuswahl ? QStringLiteral("WHERE       ") + lf + QStringLiteral(" LIKE ") + Literal(t + QLatin1Char('%')) + QLatin1Char(')')
                             : QStringLiteral("WHERE        ") + lf + QStringLiteral(" > ") + Literal(t) + QLatin1Char(')');
        break;
    case 3:
        where = a.mitAuswahl ? QStringLiteral("WHERE       ") + lf + QStringLiteral(" LIKE ") + Literal(QLatin1Char('%') + t) + QLatin1Char(')')
                             : QStringLiteral("WHERE        ") + lf + QStringLiteral(" < ") + Literal(t) + QLatin1Char(')');
        break;
    case 4:
        where = a.mitAuswahl
            // A blank field does not hold the text either (NOT of a blank's unknown would drop it).
            ? QStringLiteral("WHERE ((NOT (lower(") + f + QStringLiteral(") LIKE ") + Literal(QLatin1Char('%') + t + QLatin1Char('%'))
                + QStringLiteral(")) OR (") + f + QStringLiteral(" IS NULL))")
            : QStringLiteral("WHERE (((NOT (lower(") + f + QStringLiteral(") = ") + Literal(t) + QStringLiteral("))  OR  (")
                + f + QStringLiteral(" = \"\") OR (") + f + QStringLiteral(" IS NULL)))");
        break;
    case 6: where = QStringLiteral("WHERE (") + f + QStringLiteral(" IS NOT NULL)"); break;
    case 7: where = QStringLiteral("WHERE (") + f + QStringLiteral(" IS NULL)"); break;
    default: return {};
    }
    QStringList zeilen;
    if (a.alias == QLatin1String("H")) {
        zeilen << QStringLiteral("SELECT ") + k.Listenspalten + k.SortierSpalte + QStringLiteral(" FROM ")
                + Tabellenname(k.haupttabelle) + QStringLiteral(" H") << where;
    } else {
        const QString tabelle = a.alias == QLatin1String("U") ? k.unterTabelle : k.notizenTabelle;
        zeilen << QStringLiteral("SELECT DISTINCT ") + k.Listenspalten + k.SortierSpalte + QStringLiteral(", ") + a.alias
                + QStringLiteral(".ID_U FROM ") + Tabellenname(k.haupttabelle) + QStringLiteral(" H, ")
                + Tabellenname(tabelle) + QLatin1Char(' ') + a.alias
               << where
               << QStringLiteral("AND (  (H.ID_0 = ") + a.alias + QStringLiteral(".ID_1) AND (") + a.alias
                + QStringLiteral(".ID_U = ") + Literal(a.seitenBuchstabe) + QStringLiteral(")  )");
    }
    zeilen << k.SortierSQL;
    return zeilen;
}

QStringList FeldabfrageTexte(const Feldabfrage &a)
{
    const QString t = a.text;
    QStringList texte;
    if (a.mitAuswahl)
        texte << QStringLiteral("...welche \"") + t + QStringLiteral("\" enthalten")
              << QStringLiteral("...welche am ANFANG \"") + t + QStringLiteral("\" enthalten")
              << QStringLiteral("...welche am ENDE \"") + t + QStringLiteral("\" enthalten")
              << QStringLiteral("...welche  \"") + t + QStringLiteral("\" NICHT enthalten");
    else
        texte << QStringLiteral("...welche = \"") + t + QLatin1Char('"') << QStringLiteral("...welche > \"") + t + QLatin1Char('"')
              << QStringLiteral("...welche < \"") + t + QLatin1Char('"') << QStringLiteral("...welche <> \"") + t + QLatin1Char('"');
    texte << QStringLiteral("...MIT Inhalt") << QStringLiteral("...OHNE Inhalt");
    return texte;
}

QString FeldabfrageMenuetext(const QString &feld)
{
    return QStringLiteral("Suche im Feld \"") + feld + QStringLiteral("\" alle Sätze...");
}
