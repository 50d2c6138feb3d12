#include "Arbeitsmappe.h"

#include "DataSet.h"
#include "M_Balken.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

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
    explicit Mappe(const QString &datei)
    {
        lxw_workbook_options optionen{};
        optionen.constant_memory = LXW_TRUE;
        m_pfad = QFile::encodeName(datei);
        m_tmp = QFile::encodeName(QDir::tempPath());
        optionen.tmpdir = m_tmp.data();
        m_mappe = workbook_new_opt(m_pfad.constData(), &optionen);
    }
    ~Mappe()
    {
        if (m_mappe)
            workbook_close(m_mappe);
    }
    lxw_workbook *mappe() const { return m_mappe; }
    bool schliessen()
    {
        const lxw_error fehler = workbook_close(m_mappe);
        m_mappe = nullptr;
        return fehler == LXW_NO_ERROR;
    }

private:
    QByteArray m_pfad;
    QByteArray m_tmp;
    lxw_workbook *m_mappe = nullptr;
};

void text(lxw_worksheet *blatt, lxw_row_t zeile, lxw_col_t spalte, const QString &wert, lxw_format *format = nullptr)
{
    if (!wert.isEmpty())
        worksheet_write_string(blatt, zeile, spalte, wert.left(32767).toUtf8().constData(), format);
}

} // namespace

Schreibergebnis ArbeitsmappeSchreiben(engine::DataSet &quelle, const QString &datei, int nachkommastellen,
                                      const QStringList &titelzeilen)
{
    Schreibergebnis ergebnis;
    if (!ExportQuelleBereit(quelle))
        return ergebnis;
    QFile::remove(datei);
    Mappe mappe(datei);
    if (!mappe.mappe()) {
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
        return ergebnis;
    }
    lxw_worksheet *blatt = workbook_add_worksheet(mappe.mappe(), "Export");
    lxw_format *fett = workbook_add_format(mappe.mappe());
    format_set_bold(fett);
    lxw_format *zahl = workbook_add_format(mappe.mappe());
    const QString zahlformat = nachkommastellen > 0 ? QStringLiteral("#,##0.") + QString(nachkommastellen, u'0')
                                                    : QStringLiteral("#,##0");
    format_set_num_format(zahl, zahlformat.toUtf8().constData());
    lxw_format *datum = workbook_add_format(mappe.mappe());
    format_set_num_format(datum, "dd.mm.yyyy");
    lxw_format *zeit = workbook_add_format(mappe.mappe());
    format_set_num_format(zeit, "dd.mm.yyyy hh:mm:ss");

    lxw_row_t zeile = 0;
    for (const QString &titel : titelzeilen)
        text(blatt, zeile++, 0, titel);
    if (!titelzeilen.isEmpty())
        ++zeile;
    const QList<int> felder = ExportierteFelder(quelle);
    const engine::FieldDefs defs = quelle.fieldDefs();
    for (int s = 0; s < felder.size(); ++s)
        text(blatt, zeile, lxw_col_t(s), defs.at(felder.at(s)).name, fett);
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
                worksheet_write_number(blatt, zeile, spalte, wert.toDouble(), zahl);
            } else if (def.isInteger()) {
                worksheet_write_number(blatt, zeile, spalte, double(wert.toLongLong()), nullptr);
            } else if (def.type == engine::FieldType::Date && wert.toDate().isValid()) {
                lxw_datetime d = zeitpunkt(QDateTime(wert.toDate(), QTime(0, 0)));
                worksheet_write_datetime(blatt, zeile, spalte, &d, datum);
            } else if (def.type == engine::FieldType::Timestamp && wert.toDateTime().isValid()) {
                lxw_datetime d = zeitpunkt(wert.toDateTime());
                worksheet_write_datetime(blatt, zeile, spalte, &d, zeit);
            } else if (def.type == engine::FieldType::Boolean) {
                worksheet_write_boolean(blatt, zeile, spalte, wert.toBool() ? 1 : 0, nullptr);
            } else {
                text(blatt, zeile, spalte, GetrennterWert(quelle, satz, feld, nachkommastellen));
            }
        }
        ++ergebnis.saetze;
    }
    ergebnis.geschrieben = mappe.schliessen();
    if (!ergebnis.geschrieben)
        ergebnis.fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei);
    return ergebnis;
}
