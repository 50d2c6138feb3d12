#include "ParadoxSchreiber.h"

extern "C" {
#include <paradox.h>
}

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace testdaten {

namespace {

int pxTyp(char typ)
{
    switch (typ) {
    case 'A': return pxfAlpha;
    case 'M': return pxfMemoBLOb;
    case 'F': return pxfFmtMemoBLOb;
    case 'D': return pxfDate;
    case 'T': return pxfTime;
    case '@': return pxfTimestamp;
    case 'L': return pxfLogical;
    case 'S': return pxfShort;
    case 'I': return pxfLong;
    case '+': return pxfAutoInc;
    case 'N': return pxfNumber;
    case '$': return pxfCurrency;
    default: return 0;
    }
}

int laengeImSatz(const PxFeld &f)
{
    switch (f.typ) {
    case 'A': return f.laenge;
    case 'M':
    case 'F': return qMax(11, f.laenge);
    case 'L': return 1;
    case 'S': return 2;
    case 'D':
    case 'T':
    case 'I':
    case '+': return 4;
    default: return 8;
    }
}

QByteArray kodiert(const QString &text, int codepage)
{
    const char *name = codepage == 850 ? "IBM850" : codepage == 437 ? "IBM437" : "Windows-1252";
    QStringEncoder encoder(name);
    return encoder.encode(text);
}

// Days since 1 January of year 1, that day being 1.
long tageszahl(const QDate &datum)
{
    return long(datum.toJulianDay() - 1721425);
}

} // namespace

PxFeld A(const QString &name, int laenge)
{
    return {name, 'A', laenge};
}

PxFeld M(const QString &name, int imSatz)
{
    return {name, 'M', imSatz};
}

bool ParadoxSchreiben(const PxTabelle &t, QString *fehler)
{
    auto scheitern = [&](const QString &text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const int n = int(t.felder.size());
    std::vector<QByteArray> namen;
    pxfield_t *felder = static_cast<pxfield_t *>(std::calloc(size_t(n), sizeof(pxfield_t)));
    bool mitMemo = false;
    for (int i = 0; i < n; ++i) {
        namen.push_back(kodiert(t.felder.at(i).name, t.codepage));
        felder[i].px_fname = strdup(namen.back().constData());
        felder[i].px_ftype = char(pxTyp(t.felder.at(i).typ));
        felder[i].px_flen = laengeImSatz(t.felder.at(i));
        mitMemo = mitMemo || t.felder.at(i).typ == 'M' || t.felder.at(i).typ == 'F';
    }
    QFile::remove(t.pfad);
    pxdoc_t *px = PX_new();
    // pxlib takes over the field list and frees it in PX_delete.
    if (PX_create_file(px, felder, n, QFile::encodeName(t.pfad).constData(),
                       t.schluesselfelder > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        return scheitern(QStringLiteral("pxlib kann %1 nicht anlegen").arg(t.pfad));
    }
    // The code page only sticks when set after creating the table.
    px->px_head->px_doscodepage = t.codepage;
    if (t.schluesselfelder > 0)
        PX_set_value(px, "numprimkeys", float(t.schluesselfelder));
    if (!t.passwort.isEmpty())
        PX_set_parameter(px, "password", kodiert(t.passwort, t.codepage).constData());
    if (mitMemo) {
        const QFileInfo info(t.pfad);
        const QString mb = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".mb");
        QFile::remove(mb);
        if (PX_set_blob_file(px, QFile::encodeName(mb).constData()) < 0) {
            PX_close(px);
            PX_delete(px);
            return scheitern(QStringLiteral("pxlib kann %1 nicht anlegen").arg(mb));
        }
    }

    std::vector<pxval_t *> werte(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i)
        werte[size_t(i)] = static_cast<pxval_t *>(std::calloc(1, sizeof(pxval_t)));
    bool ok = true;
    for (const QVariantList &satz : t.saetze) {
        std::vector<QByteArray> texte(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            pxval_t *w = werte[size_t(i)];
            const PxFeld &f = t.felder.at(i);
            const QVariant v = i < satz.size() ? satz.at(i) : QVariant();
            std::memset(w, 0, sizeof(pxval_t));
            w->type = pxTyp(f.typ);
            w->isnull = (!v.isValid() || v.isNull()) ? 1 : 0;
            if (w->isnull)
                continue;
            switch (f.typ) {
            case 'A':
            case 'M':
            case 'F':
                texte[size_t(i)] = kodiert(v.toString(), t.codepage);
                if (f.typ == 'A')
                    texte[size_t(i)].truncate(f.laenge);
                w->value.str.val = texte[size_t(i)].data();
                w->value.str.len = int(texte[size_t(i)].size());
                break;
            case 'D': w->value.lval = tageszahl(v.toDate()); break;
            case 'T': w->value.lval = v.toTime().msecsSinceStartOfDay(); break;
            case '@': {
                const QDateTime m = v.toDateTime();
                w->value.dval = double(tageszahl(m.date())) * 86400000.0 + m.time().msecsSinceStartOfDay();
                break;
            }
            case 'L': w->value.lval = v.toBool() ? 1 : 0; break;
            case 'S':
            case 'I':
            case '+': w->value.lval = v.toInt(); break;
            default: w->value.dval = v.toDouble(); break;
            }
        }
        if (PX_insert_record(px, werte.data()) < 0)
            ok = false;
    }
    for (pxval_t *w : werte)
        std::free(w);
    PX_close(px);
    PX_delete(px);
    if (!ok)
        return scheitern(QStringLiteral("pxlib konnte nicht jeden Datensatz schreiben"));
    return true;
}

} // namespace testdaten
