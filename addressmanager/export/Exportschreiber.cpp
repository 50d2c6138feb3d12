#include "Exportschreiber.h"

#include "DataSet.h"
#include "M_Balken.h"
#include "M_Tabelle.h"
#include "Query.h"
#include "TableScan.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace {

enum class Wertart { Zahl, Memo, Sonst };

struct Spalte {
    int feld = 0;
    Wertart art = Wertart::Sonst;
    int breite = 0;
    bool trennerDahinter = false; // every field but the data set's last is followed by one
};

QList<Spalte> spalten(const engine::FieldDefs &defs, const QList<int> &felder)
{
    QList<Spalte> liste;
    for (const int i : felder) {
        const engine::FieldDef &def = defs.at(i);
        Spalte s;
        s.feld = i;
        s.art = def.isFloat() ? Wertart::Zahl
              : def.type == engine::FieldType::Memo ? Wertart::Memo
                                                    : Wertart::Sonst;
        s.breite = def.displayWidth();
        s.trennerDahinter = i != defs.size() - 1;
        liste.append(s);
    }
    return liste;
}

// The value on one line: CR LF becomes a blank in memos and " - " elsewhere, a lone CR or LF
// a blank, trimmed after each step.
QString einzeilig(QString text, Wertart art)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text.trimmed();
    text.replace(QStringLiteral("\r\n"), art == Wertart::Memo ? QStringLiteral(" ") : QStringLiteral(" - "));
    text = text.trimmed();
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

// The records to write, value by value as UTF-8 display texts.
class Zeilenquelle
{
public:
    virtual ~Zeilenquelle() = default;
    virtual engine::FieldDefs felder() const = 0;
    virtual int anzahl() const = 0;
    virtual bool naechste() = 0;
    virtual bool leer(int feld) = 0;
    virtual QByteArrayView text(int feld) = 0;
    virtual double zahl(int feld) = 0;
};

// Any data set (query results, filtered views), read through its cursor-free accessors.
class Datensatzquelle : public Zeilenquelle
{
public:
    explicit Datensatzquelle(const engine::DataSet &ds) : m_ds(ds) {}
    engine::FieldDefs felder() const override { return m_ds.fieldDefs(); }
    int anzahl() const override { return m_ds.recordCount(); }
    bool naechste() override { return ++m_zeile < m_ds.recordCount(); }
    bool leer(int feld) override { return m_ds.valueAt(m_zeile, feld).isNull(); }
    QByteArrayView text(int feld) override
    {
        m_puffer = m_ds.stringAt(m_zeile, feld).toUtf8();
        return m_puffer;
    }
    double zahl(int feld) override { return m_ds.valueAt(m_zeile, feld).toDouble(); }

private:
    const engine::DataSet &m_ds;
    int m_zeile = -1;
    QByteArray m_puffer;
};

// A whole table file in the data set's order, read in one pass.
class Tabellenquelle : public Zeilenquelle
{
public:
    explicit Tabellenquelle(const QString &pfad) : m_scan(pfad) {}
    engine::FieldDefs felder() const override { return m_scan.fields(); }
    int anzahl() const override { return m_scan.recordCount(); }
    bool naechste() override { return m_scan.next(); }
    bool leer(int feld) override { return m_scan.isNull(feld); }
    QByteArrayView text(int feld) override { return m_scan.text(feld); }
    double zahl(int feld) override { return m_scan.number(feld); }

private:
    engine::TableScan m_scan;
};

// A data set that shows every record of its table in the table's own order is read in one
// pass over the file; anything else through the data set.
std::unique_ptr<Zeilenquelle> quelleFuer(const engine::DataSet &ds)
{
    const bool ganzeTabelle = !dynamic_cast<const engine::Query *>(&ds) && !ds.isFiltered() && !ds.master()
                              && ds.indexFields().isEmpty() && !ds.filePath().isEmpty();
    if (ganzeTabelle)
        return std::make_unique<Tabellenquelle>(ds.filePath());
    return std::make_unique<Datensatzquelle>(ds);
}

bool istLeerzeichen(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Characters of a UTF-8 text (continuation bytes do not count).
int zeichenzahl(QByteArrayView text)
{
    int n = 0;
    for (const char c : text)
        n += (uchar(c) & 0xC0) != 0x80;
    return n;
}

// Writes the lines of one file in large blocks.
class Zeilenschreiber
{
public:
    Zeilenschreiber(QSaveFile &datei, const Schreibregel &regel)
        : m_datei(datei)
        , m_regel(regel)
        , m_trenner(regel.trenner.toLatin1())
        , m_trennerAscii(regel.trenner.unicode() < 0x80)
    {
        m_puffer.reserve(1 << 21);
    }

    void zeile(const QString &text)
    {
        m_puffer += text.toUtf8();
        zeilenende();
    }

    void zeilenende()
    {
        m_puffer += "\r\n";
        if (m_puffer.size() > (1 << 20))
            leeren();
    }

    void leeren()
    {
        m_datei.write(m_puffer);
        m_puffer.clear();
    }

    // One value of a record line with what follows it.
    void wert(Zeilenquelle &quelle, const Spalte &s, bool erstes)
    {
        if (m_regel.art == Schreibart::Csv && !erstes)
            m_puffer += ',';
        if (s.art == Wertart::Zahl) {
            const QByteArray zahl =
                quelle.leer(s.feld) ? QByteArray() : ExportZahl(quelle.zahl(s.feld), m_regel.nachkommastellen).toUtf8();
            ablegen(zahl, s, true);
            return;
        }
        const QByteArrayView roh = quelle.text(s.feld);
        if (einfach(roh)) {
            ablegen(roh, s, false);
            return;
        }
        QString text = einzeilig(QString::fromUtf8(roh), s.art);
        if (m_regel.art == Schreibart::Getrennt && text.contains(m_regel.trenner))
            text.replace(m_regel.trenner, u' ');
        ablegen(text.toUtf8(), s, false);
    }

    // After the last value of a line.
    void abschliessen(const Spalte &s)
    {
        if (m_regel.art == Schreibart::Getrennt && s.trennerDahinter)
            m_puffer += m_trenner;
        else if (m_regel.art == Schreibart::FesteBreite && s.trennerDahinter)
            m_puffer += ' ';
    }

private:
    // A value that needs none of the rules: no line break, no blank at its ends, no separator.
    bool einfach(QByteArrayView roh) const
    {
        if (roh.isEmpty())
            return true;
        const char erstes = roh.front();
        const char letztes = roh.back();
        if (istLeerzeichen(erstes) || istLeerzeichen(letztes) || uchar(erstes) >= 0x80 || uchar(letztes) >= 0x80)
            return false;
        if (roh.contains('\r') || roh.contains('\n'))
            return false;
        if (m_regel.art == Schreibart::Getrennt && (!m_trennerAscii || roh.contains(m_trenner)))
            return false;
        return true;
    }

    void ablegen(QByteArrayView wert, const Spalte &s, bool rechts)
    {
        switch (m_regel.art) {
        case Schreibart::Getrennt:
            m_puffer += wert;
            break;
        case Schreibart::FesteBreite: {
            const int fehlend = s.breite - zeichenzahl(wert);
            if (rechts && fehlend > 0)
                m_puffer.append(fehlend, ' ');
            m_puffer += wert;
            if (!rechts && fehlend > 0)
                m_puffer.append(fehlend, ' ');
            break;
        }
        case Schreibart::Csv:
            if (wert.contains(',') || wert.contains('"') || wert.contains('\r') || wert.contains('\n'))
                m_puffer += CsvFeld(QString::fromUtf8(wert)).toUtf8();
            else
                m_puffer += wert;
            break;
        }
        if (s.trennerDahinter && m_regel.art != Schreibart::Csv)
            abschliessen(s);
    }

    QSaveFile &m_datei;
    const Schreibregel &m_regel;
    QByteArray m_puffer;
    char m_trenner;
    bool m_trennerAscii;
};

QString kopfzeile(const engine::FieldDefs &defs, const QList<Spalte> &liste, const Schreibregel &regel)
{
    QString zeile;
    for (const Spalte &s : liste) {
        const QString name = defs.at(s.feld).name;
        switch (regel.art) {
        case Schreibart::Getrennt:
            zeile += name;
            if (s.trennerDahinter)
                zeile += regel.trenner;
            break;
        case Schreibart::FesteBreite:
            zeile += s.trennerDahinter ? name.leftJustified(s.breite) + u' ' : name.leftJustified(s.breite);
            break;
        case Schreibart::Csv:
            if (!zeile.isEmpty())
                zeile += u',';
            zeile += CsvFeld(name);
            break;
        }
    }
    return zeile;
}

} // namespace

QList<int> ExportierteFelder(const engine::DataSet &quelle, const QStringList &sichtbar)
{
    QList<int> felder;
    const engine::FieldDefs defs = quelle.fieldDefs();
    for (int i = 0; i < defs.size(); ++i) {
        const bool zeigen = sichtbar.isEmpty() || sichtbar.contains(defs.at(i).name, Qt::CaseInsensitive);
        if (zeigen && IstListenfeld(defs.at(i)))
            felder.append(i);
    }
    return felder;
}

bool ExportQuelleBereit(engine::DataSet &quelle)
{
    if (!quelle.isActive())
        quelle.open();
    if (quelle.isEmpty())
        return false;
    quelle.checkBrowseMode();
    return true;
}

QString ExportZahl(double wert, int nachkommastellen)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(wert, 'f', qMax(0, nachkommastellen));
}

QString CsvFeld(const QString &wert)
{
    if (!wert.contains(u',') && !wert.contains(u'"') && !wert.contains(u'\r') && !wert.contains(u'\n'))
        return wert;
    return u'"' + QString(wert).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QStringList Spaltenwerte(const engine::DataSet &quelle, int feld)
{
    QStringList werte;
    const std::unique_ptr<Zeilenquelle> zeilen = quelleFuer(quelle);
    werte.reserve(zeilen->anzahl());
    while (zeilen->naechste())
        werte.append(QString::fromUtf8(zeilen->text(feld)));
    return werte;
}

QString GetrennterWert(const engine::DataSet &quelle, int zeile, int feld, int nachkommastellen)
{
    const engine::FieldDef def = quelle.fieldDefs().at(feld);
    if (def.isFloat()) {
        const QVariant wert = quelle.valueAt(zeile, feld);
        return wert.isNull() ? QString() : ExportZahl(wert.toDouble(), nachkommastellen);
    }
    return einzeilig(quelle.stringAt(zeile, feld),
                     def.type == engine::FieldType::Memo ? Wertart::Memo : Wertart::Sonst);
}

Schreibergebnis ExportSchreiben(engine::DataSet &quelle, const QString &datei, const Schreibregel &regel,
                                const QStringList &titelzeilen, const QStringList &sichtbar)
{
    Schreibergebnis ergebnis;
    if (!ExportQuelleBereit(quelle))
        return ergebnis;

    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) {
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
        return ergebnis;
    }
    if (regel.art == Schreibart::Csv)
        ziel.write("\xEF\xBB\xBF");
    Zeilenschreiber aus(ziel, regel);

    if (!titelzeilen.isEmpty()) {
        for (const QString &titel : titelzeilen)
            aus.zeile(titel);
        aus.zeile(regel.art == Schreibart::FesteBreite ? QStringLiteral(" ") : QString());
    }
    const std::unique_ptr<Zeilenquelle> zeilen = quelleFuer(quelle);
    const engine::FieldDefs defs = zeilen->felder();
    const QList<Spalte> liste = spalten(defs, ExportierteFelder(quelle, sichtbar));
    const QString kopf = kopfzeile(defs, liste, regel);
    aus.zeile(kopf);
    if (regel.art == Schreibart::FesteBreite)
        aus.zeile(QString(kopf.size(), QChar(0x2014)));

    const int anzahl = zeilen->anzahl();
    balken().Pos(0, anzahl);
    while (zeilen->naechste()) {
        balken().Pos(ergebnis.saetze + 1);
        if (Abbruch) {
            ergebnis.abgebrochen = true;
            break;
        }
        for (int i = 0; i < liste.size(); ++i)
            aus.wert(*zeilen, liste.at(i), i == 0);
        aus.zeilenende();
        ++ergebnis.saetze;
    }
    aus.leeren();
    ergebnis.geschrieben = ziel.commit();
    if (!ergebnis.geschrieben)
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return ergebnis;
}
