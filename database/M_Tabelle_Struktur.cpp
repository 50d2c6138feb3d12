// Field classes, type names and the printable structure listing.
#include "M_Tabelle.h"

#include "M_Balken.h"

#include <FieldDef.h>

#include <M_Operation.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

QString links(const QString &text, int breite) { return text.leftJustified(breite, QLatin1Char(' ')); }
QString rechts(const QString &text, int breite) { return text.rightJustified(breite, QLatin1Char(' ')); }

} // namespace

QString FeldtypName(int typNummer)
{
    static const char *const namen[] = {
        "Unbekannt", "String", "Smallint", "32-Bit-Integer", "Word", "Boolean",
        "Num. Gleitkommafeld", "Währung", "BCD", "Datum", "Zeit", "Datum/Zeit", "Bytes",
        "VarBytes", "AutoZähler", "Blob", "Memo", "Grafik", "FmtMemo", "ParadoxOle",
        "DBaseOle", "TypedBinary", "Cursor", "FixedChar\t", "WideString", "LargeInt", "ADT",
        "Array", "Reference", "DataSet", "BLOB-Feld Oracle", "CLOB-Felder Oracle",
        "Daten nicht def. Typs", "Schnittstellenref. (IUnknown)",
        "IDispatch-Schnittstellenref.", "GUID-Werte", "Datums-/Zeitfeld",
        "binärcodierte Dezimalwerte",
    };
    if (typNummer < 0 || typNummer >= int(std::size(namen)))
        return QString::fromUtf8(namen[0]);
    return QString::fromUtf8(namen[typNummer]);
}

QString FeldHinweis(const QString &feldname, int groesse)
{
    return feldname + QStringLiteral(" (") + QString::number(groesse) + QStringLiteral(")|");
}

std::function<bool(int, int)> ListenlaufFortschritt(const QString &titel, int abAnzahl)
{
    Abbruch = false;
    return [titel, abAnzahl](int kopiert, int gesamt) {
        if (gesamt < abAnzahl)
            return true;
        if (!balken().sichtbar())
            balken().setTitel(titel);
        balken().Pos(kopiert, gesamt);
        if (kopiert >= gesamt)
            balken().Schliessen();
        return !Abbruch.load();
    };
}

int SpalteAuffuellen(int gitterBreite, const QList<int> &andereSpalten)
{
    int rest = gitterBreite - 20;
    for (int breite : andereSpalten)
        rest -= breite;
    return rest;
}

QStringList StrukturListeZeilen(const QString &datei, const QList<StrukturFeld> &felder)
{
    QStringList zeilen{QString(), QStringLiteral("Datenbankstruktur ") + datei.toUpper(), QString()};
    zeilen << links(QStringLiteral("Nr."), 3) + QStringLiteral("  ") + links(QStringLiteral("Feldname"), 20)
                  + QLatin1Char(' ') + links(QStringLiteral("Feldtyp"), 15) + QLatin1Char(' ')
                  + links(QString::fromUtf8("Größe"), 15);
    zeilen << QString(43, QChar(0x2014));
    int nummer = 0;
    for (const StrukturFeld &feld : felder) {
        const int klammer = feld.beschreibung.indexOf(QLatin1Char('['));
        const QString typ = klammer < 0 ? feld.beschreibung : feld.beschreibung.left(klammer);
        const QString groesse = klammer < 0 ? QString() : feld.beschreibung.mid(klammer);
        zeilen << rechts(QString::number(++nummer), 3) + QStringLiteral("  ") + links(feld.name, 20)
                      + QLatin1Char(' ') + links(typ, 15) + QLatin1Char(' ') + links(groesse, 15);
    }
    return zeilen;
}

QString MemoTextNormieren(const QString &text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    QString t = text;
    t.replace(umbruch, QStringLiteral("\r\n"));
    return t.trimmed();
}

int FeldtypNummer(const engine::FieldDef &feld)
{
    using engine::FieldType;
    switch (feld.type) {
    case FieldType::Text: return 1;
    case FieldType::SmallInt: return 2;
    case FieldType::Integer: return 3;
    case FieldType::Boolean: return 5;
    case FieldType::Float: return 6;
    case FieldType::Money: return 7;
    case FieldType::Date: return 9;
    case FieldType::Time: return 10;
    case FieldType::Timestamp: return 11;
    case FieldType::AutoInc: return 14;
    case FieldType::Memo: return 16;
    }
    return 0;
}

namespace {

// Bytes the field's value takes in a record buffer: text with its terminator, a logical as
// a 16-bit flag; a memo is shown with the characters it keeps in the record, like text.
int datenGroesse(const engine::FieldDef &feld)
{
    using engine::FieldType;
    switch (feld.type) {
    case FieldType::Text:
    case FieldType::Memo: return feld.size + 1;
    case FieldType::SmallInt:
    case FieldType::Boolean: return 2;
    case FieldType::Integer:
    case FieldType::AutoInc:
    case FieldType::Date:
    case FieldType::Time: return 4;
    case FieldType::Float:
    case FieldType::Money:
    case FieldType::Timestamp: return 8;
    }
    return 0;
}

bool hatBenutzerNamen(const QString &name)
{
    return name.size() > 2 && !name.startsWith(QLatin1String("ID_"), Qt::CaseInsensitive);
}

} // namespace

QString Feldbeschreibung(const engine::FieldDef &feld)
{
    return FeldtypName(FeldtypNummer(feld)) + QStringLiteral(" [")
           + QString::number(datenGroesse(feld) - 1) + QLatin1Char(']');
}

bool IstTextfeld(const engine::FieldDef &feld) { return feld.isText(); }

bool IstEditierbaresTextfeld(const engine::FieldDef &feld)
{
    return IstTextfeld(feld) && hatBenutzerNamen(feld.name);
}

bool IstListenfeld(const engine::FieldDef &feld)
{
    using engine::FieldType;
    const bool listbarerTyp = feld.type != FieldType::AutoInc && feld.type != FieldType::Time;
    return listbarerTyp && hatBenutzerNamen(feld.name);
}

bool IstSichtbaresNichtMemofeld(const engine::FieldDef &feld)
{
    return IstListenfeld(feld) && feld.type != engine::FieldType::Memo;
}

QStringList StrukturListeZeilen(const QString &datei, const QList<engine::FieldDef> &felder)
{
    QList<StrukturFeld> liste;
    for (const engine::FieldDef &f : felder)
        liste << StrukturFeld{f.name, Feldbeschreibung(f)};
    return StrukturListeZeilen(datei, liste);
}

QString StrukturListeSchreiben(const QStringList &zeilen, const QString &datei)
{
    const QString desktop = SpezialOrdner(QStringLiteral("DE1"), 0);
    if (desktop.isEmpty())
        return QString();
    OrdnerSicherstellen(desktop);
    const QString ziel = desktop + QStringLiteral("Datenbankstruktur_")
                         + QFileInfo(datei).completeBaseName() + QStringLiteral(".txt");
    QSaveFile ausgabe(ziel);
    if (!ausgabe.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    ausgabe.write((zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!ausgabe.commit())
        return QString();
    return ziel;
}
