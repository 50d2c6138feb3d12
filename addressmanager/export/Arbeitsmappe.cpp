#include "Arbeitsmappe.h"

#include "DataSet.h"
#include "M_Balken.h"
#include "Xlsxwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

lxw_datetime zeitpunkt(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
}

class Mappe
{
public:
    Mappe(const Xlsxwriter &lxw, const QString &datei)
        : m_lxw(lxw)
    {
        lxw_workbook_options optionen{};
        optionen.constant_memory = LXW_TRUE;
        m_pfad = QFile::encodeName(datei);
        m_tmp = QFile::encodeName(QDir::tempPath());
        optionen.tmpdir = m_tmp.data();
        m_mappe = m_lxw.newWorkbook(m_pfad.constData(), &optionen);
    }
    ~Mappe()
    {
        if (m_mappe)
            m_lxw.closeWorkbook(m_mappe);
    }
    lxw_workbook *mappe() const { return m_mappe; }
    bool schliessen()
    {
        const lxw_error fehler = m_lxw.closeWorkbook(m_mappe);
        m_mappe = nullptr;
        return fehler == LXW_NO_ERROR;
    }

private:
    const Xlsxwriter &m_lxw;
    QByteArray m_pfad;
    QByteArray m_tmp;
    lxw_workbook *m_mappe = nullptr;
};

void text(const Xlsxwriter &lxw, lxw_worksheet *blatt, lxw_row_t zeile, lxw_col_t spalte, const QString &wert,
          lxw_format *format = nullptr)
{
    if (!wert.isEmpty())
        lxw.writeString(blatt, zeile, spalte, wert.left(32767).toUtf8().constData(), format);
}

} // namespace

Schreibergebnis ArbeitsmappeSchreiben(engine::DataSet &quelle, const QString &datei, int nachkommastellen,
                                      const QStringList &titelzeilen)
{
    Schreibergebnis ergebnis;
    if (!ExportQuelleBereit(quelle))
        return ergebnis;
    const Xlsxwriter *lxw = xlsxwriter(&ergebnis.fehler);
    if (!lxw)
        return ergebnis;
    QFile::remove(datei);
    Mappe mappe(*lxw, datei);
    if (!mappe.mappe()) {
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
        return ergebnis;
    }
    lxw_worksheet *blatt = lxw->addWorksheet(mappe.mappe(), "Export");
    lxw_format *fett = lxw->addFormat(mappe.mappe());
    lxw->setBold(fett);
    lxw_format *zahl = lxw->addFormat(mappe.mappe());
    const QString zahlformat = nachkommastellen > 0 ? QStringLiteral("#,##0.") + QString(nachkommastellen, u'0')
                                                    : QStringLiteral("#,##0");
    lxw->setNumFormat(zahl, zahlformat.toUtf8().constData());
    lxw_format *datum = lxw->addFormat(mappe.mappe());
    lxw->setNumFormat(datum, "dd.mm.yyyy");
    lxw_format *zeit = lxw->addFormat(mappe.mappe());
    lxw->setNumFormat(zeit, "dd.mm.yyyy hh:mm:ss");

    lxw_row_t zeile = 0;
    for (const QString &titel : titelzeilen)
        text(*lxw, blatt, zeile++, 0, titel);
    if (!titelzeilen.isEmpty())
        ++zeile;
    const QList<int> felder = ExportierteFelder(quelle);
    const engine::FieldDefs defs = quelle.fieldDefs();
    for (int s = 0; s < felder.size(); ++s)
        text(*lxw, blatt, zeile, lxw_col_t(s), defs.at(felder.at(s)).name, fett);
    ++zeile;

    const int anzahl = quelle.recordCount();
    balken().Pos(0, anzahl);
    for (int satz = 0; satz < anzahl; ++satz, ++zeile) {
        balken().Pos(satz + 1);
        if (Abbruch) {
            ergebnis.abgebrochen = true;
            break;
        }
        for (int s = 0; s < felder.size(); ++s) {
            const int feld = felder.at(s);
            const engine::FieldDef &def = defs.at(feld);
            const QVariant wert = quelle.valueAt(satz, feld);
            if (wert.isNull())
                continue;
            const auto spalte = lxw_col_t(s);
            if (def.isFloat()) {
                lxw->writeNumber(blatt, zeile, spalte, wert.toDouble(), zahl);
            } else if (def.isInteger()) {
                lxw->writeNumber(blatt, zeile, spalte, double(wert.toLongLong()), nullptr);
            } else if (def.type == engine::FieldType::Date && wert.toDate().isValid()) {
                lxw_datetime d = zeitpunkt(QDateTime(wert.toDate(), QTime(0, 0)));
                lxw->writeDatetime(blatt, zeile, spalte, &d, datum);
            } else if (def.type == engine::FieldType::Timestamp && wert.toDateTime().isValid()) {
                lxw_datetime d = zeitpunkt(wert.toDateTime());
                lxw->writeDatetime(blatt, zeile, spalte, &d, zeit);
            } else if (def.type == engine::FieldType::Boolean) {
                lxw->writeBoolean(blatt, zeile, spalte, wert.toBool() ? 1 : 0, nullptr);
            } else {
                text(*lxw, blatt, zeile, spalte, GetrennterWert(quelle, satz, feld, nachkommastellen));
            }
        }
        ++ergebnis.saetze;
    }
    ergebnis.geschrieben = mappe.schliessen();
    if (!ergebnis.geschrieben)
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return ergebnis;
}
