#include "Exportschreiber.h"

#include "DataSet.h"
#include "M_Balken.h"
#include "M_Tabelle.h"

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

QList<Spalte> spalten(const engine::DataSet &quelle, const QList<int> &felder)
{
    const engine::FieldDefs defs = quelle.fieldDefs();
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

// Line breaks of a value: CR LF becomes `paar`, a lone CR or LF a blank.
QString einzeilig(QString text, const QString &paar)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text.trimmed();
    text.replace(QStringLiteral("\r\n"), paar);
    text = text.trimmed();
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

QString zellenText(const engine::DataSet &quelle, int zeile, const Spalte &s, int nachkommastellen)
{
    if (s.art == Wertart::Zahl) {
        const QVariant wert = quelle.valueAt(zeile, s.feld);
        return wert.isNull() ? QString() : ExportZahl(wert.toDouble(), nachkommastellen);
    }
    return einzeilig(quelle.stringAt(zeile, s.feld),
                     s.art == Wertart::Memo ? QStringLiteral(" ") : QStringLiteral(" - "));
}

// Collects the lines of a file and writes them in large UTF-8 blocks.
class Zeilenpuffer
{
public:
    explicit Zeilenpuffer(QSaveFile &datei) : m_datei(datei) {}
    void zeile(const QString &text)
    {
        m_puffer += text.toUtf8();
        m_puffer += "\r\n";
        if (m_puffer.size() > (1 << 20))
            leeren();
    }
    void leeren()
    {
        m_datei.write(m_puffer);
        m_puffer.clear();
    }

private:
    QSaveFile &m_datei;
    QByteArray m_puffer;
};

QString kopfzeile(const engine::DataSet &quelle, const QList<Spalte> &liste, const Schreibregel &regel)
{
    const engine::FieldDefs defs = quelle.fieldDefs();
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

QString datenzeile(const engine::DataSet &quelle, int nummer, const QList<Spalte> &liste,
                   const Schreibregel &regel)
{
    QString zeile;
    bool erstes = true;
    for (const Spalte &s : liste) {
        QString wert = zellenText(quelle, nummer, s, regel.nachkommastellen);
        switch (regel.art) {
        case Schreibart::Getrennt:
            // A separator inside a value would shift every later column.
            if (wert.contains(regel.trenner))
                wert.replace(regel.trenner, u' ');
            zeile += wert;
            if (s.trennerDahinter)
                zeile += regel.trenner;
            break;
        case Schreibart::FesteBreite:
            zeile += s.art == Wertart::Zahl ? wert.rightJustified(s.breite) : wert.leftJustified(s.breite);
            if (s.trennerDahinter)
                zeile += u' ';
            break;
        case Schreibart::Csv:
            if (!erstes)
                zeile += u',';
            zeile += CsvFeld(wert);
            break;
        }
        erstes = false;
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

QString GetrennterWert(const engine::DataSet &quelle, int zeile, int feld, int nachkommastellen)
{
    const QList<Spalte> s = spalten(quelle, {feld});
    return zellenText(quelle, zeile, s.first(), nachkommastellen);
}

Schreibergebnis ExportSchreiben(engine::DataSet &quelle, const QString &datei, const Schreibregel &regel,
                                const QStringList &titelzeilen, const QStringList &sichtbar)
{
    Schreibergebnis ergebnis;
    if (!quelle.isActive())
        quelle.open();
    if (quelle.isEmpty())
        return ergebnis;
    quelle.checkBrowseMode();

    QSaveFile datei_(datei);
    if (!datei_.open(QIODevice::WriteOnly)) {
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
        return ergebnis;
    }
    if (regel.art == Schreibart::Csv)
        datei_.write("\xEF\xBB\xBF");
    Zeilenpuffer aus(datei_);

    if (!titelzeilen.isEmpty()) {
        for (const QString &titel : titelzeilen)
            aus.zeile(titel);
        aus.zeile(regel.art == Schreibart::FesteBreite ? QStringLiteral(" ") : QString());
    }
    const QList<Spalte> liste = spalten(quelle, ExportierteFelder(quelle, sichtbar));
    const QString kopf = kopfzeile(quelle, liste, regel);
    aus.zeile(kopf);
    if (regel.art == Schreibart::FesteBreite)
        aus.zeile(QString(kopf.size(), QChar(0x2014)));

    const int anzahl = quelle.recordCount();
    balken().Pos(0, anzahl);
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        balken().Pos(zeile + 1);
        if (Abbruch) {
            ergebnis.abgebrochen = true;
            break;
        }
        aus.zeile(datenzeile(quelle, zeile, liste, regel));
        ++ergebnis.saetze;
    }
    aus.leeren();
    ergebnis.geschrieben = datei_.commit();
    if (!ergebnis.geschrieben)
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return ergebnis;
}
