#pragma once

// The statements the main window writes into its query buffer: quick search, customer
// number, alphabet register, groups, quick selections, value menus and the field context
// menu. Each builder returns the buffer's lines; typed text reaches them only as a quoted
// literal of the dialect (Literal), so quotes, ";" and "--" search for themselves.

#include <QDate>
#include <QString>
#include <QStringList>

// The window-wide values every query builder reads.
struct Abfragekontext {
    QString haupttabelle;   // file name of the main table, "adressen.db"
    QString unterTabelle;   // "adressen_unter.db"
    QString notizenTabelle; // "adressen_notizen.db"
    QString Listenspalten = QStringLiteral(" H.ID_0, H.Satztyp, H.Filtertyp, H.Suchfeld ");
    QString SortierSpalte;
    QString SortierSQL = QStringLiteral("ORDER BY H.Suchfeld");

    // The context of the main table `datei` and its two companions.
    static Abfragekontext fuer(const QString &datei);

    // The sort field chosen: "" or "Suchfeld" gives the default order.
    void SortierenEinrichten(const QString &feld);
    // "Standardsortierung".
    void Standardsortierung() { SortierenEinrichten(QString()); }
    // "SELECT " + Listenspalten + SortierSpalte + extra + " FROM " + main table + " H ".
    QString auswahlKopf(const QString &extra = QString()) const;
};

// A table file as statements name it: quoted, so that any file name is a table file.
QString Tabellenname(const QString &datei);
// A quoted literal of the dialect for a text the user typed or a value read from a record.
QString Literal(const QString &text);
// Lower case as the engine's lower() does it (umlauts included), so that a typed "KÖLN"
// finds what lower(Suchfeld) makes of "Köln".
QString Klein(const QString &text);

// Quick search in select mode; "*" lists every record (no WHERE line).
QStringList SchnellsucheSql(const Abfragekontext &k, const QString &text, bool nurAmAnfang);
// Customer-number box: "*" every record with a customer number, empty no WHERE line.
QStringList KundenNrSql(const Abfragekontext &k, const QString &text);

// Alphabet register button ("*", "A" ... "Z", "SC", "ST", "Ä-Ü", "0-9").
QStringList RegisterSql(const Abfragekontext &k, const QString &knopf);
inline const QStringList &Registerknoepfe()
{
    static const QStringList knoepfe = [] {
        QStringList l{QStringLiteral("*")};
        for (char c = 'A'; c <= 'Z'; ++c) {
            l << QString(QLatin1Char(c));
            if (c == 'S')
                l << QStringLiteral("SC") << QStringLiteral("ST");
        }
        l << QStringLiteral("Ä-Ü") << QStringLiteral("0-9");
        return l;
    }();
    return knoepfe;
}

// Group list from the distinct values of "Gruppe": one group per entry, sorted, without
// case-insensitive duplicates, "|" and empty entries.
QStringList GruppenAusWerten(const QStringList &werte);
QString GruppenWerteSql(const Abfragekontext &k);
// Records of one group; an empty group lists every record.
QStringList GruppenSql(const Abfragekontext &k, const QString &gruppe);

// The items of "Schnellauswahl" in menu order.
const QStringList &Schnellauswahlen();
// Statement of a quick selection; empty for an unknown caption.
QStringList SchnellauswahlSql(const Abfragekontext &k, const QString &auswahl, const QDate &heute);

// "Weitere Abfragen": the fields of the value menus, the query of their values, and the
// statement of a chosen value ("<leer>" for an empty one).
const QStringList &Wertefelder();
QString WerteMenueSql(const Abfragekontext &k, const QString &feld);
QStringList WertSql(const Abfragekontext &k, const QString &feld, const QString &wert);
inline QString LeerWert() { return QStringLiteral("<leer>"); }

// Field context menu "Suche alle Sätze >": item 1 to 4, 6 and 7 for field F of the table with
// alias A ("H", "U" or "N"), with or without a selected text. For U and N the page letter
// restricts the hits to the current page.
struct Feldabfrage {
    QString alias;          // "H", "U", "N"
    QString feld;
    QString text;           // Abfragetext
    bool mitAuswahl = false; // the text is the edit's selection
    QString seitenBuchstabe;
};
QStringList FeldabfrageSql(const Abfragekontext &k, const Feldabfrage &a, int eintrag);
// Captions of the six items of "Suche alle Sätze >" (index 0 = item 1 ... 5 = item 7) and of
// the sub-menu.
QStringList FeldabfrageTexte(const Feldabfrage &a);
QString FeldabfrageMenuetext(const QString &feld);
