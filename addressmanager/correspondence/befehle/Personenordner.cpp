#include "Personenordner.h"

#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "M_Operation.h"
#include "Suchbegriff.h"

namespace {

bool hatSatz(const engine::DataSet &ds)
{
    return ds.isActive() && !ds.isEmpty();
}

int feldIndex(const engine::DataSet &ds, const QString &name)
{
    const QStringList namen = ds.fieldNames();
    for (int i = 0; i < namen.size(); ++i) {
        if (namen.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString PersonenordnerOderNeu(const QString &name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("_Neuer_PersonenOdner") : name;
}

Ordnerzuweisung ScanOrdnerZuweisung(const Ordnerangaben &a)
{
    Ordnerzuweisung z;
    z.personenordner = PersonenordnerOderNeu(a.personenordner);
    const int m = a.seitenOrdner;
    QString seitenteil;
    QString linkteil;
    const bool linkseite = a.seite >= 3 && a.seite <= 8 && !a.linkOrdner.trimmed().isEmpty();
    if (m == 1 || m == 3)
        seitenteil = a.seitenname;
    if ((m == 2 || m == 3) && linkseite)
        linkteil = PersonenordnerOderNeu(a.linkOrdner);
    if (m == 4)
        z.personenordner = PersonenordnerOderNeu(a.quellOrdner);
    if (!(seitenteil + linkteil).isEmpty()) {
        seitenteil = SonderzeichenErsetzen(seitenteil, QStringLiteral(" "), false).trimmed();
        z.unterordner = (!seitenteil.isEmpty() && !linkteil.isEmpty() ? seitenteil + u'/' + linkteil
                                                                        : seitenteil + linkteil)
                            .trimmed();
        if (m != 0)
            z.unterordner.prepend(a.praefix);
    }
    z.dokumentordner =
        PfadNormieren(PfadNormieren(a.dokumenteOrdner, true) + z.personenordner + u'/' + z.unterordner, true);
    return z;
}

namespace {

// Fields of the page's "S_TabDef" record, read by row, so that the page definitions the window
// shows do not move.
QStringList seitenwerte(TDM &dm, int seite, const QStringList &felder)
{
    const engine::DataSet &t = *dm.TableT;
    QStringList werte(felder.size());
    if (!t.isActive())
        return werte;
    const int id = feldIndex(t, QStringLiteral("ID_Seite"));
    for (int zeile = 0; id >= 0 && zeile < t.recordCount(); ++zeile) {
        if (t.valueAt(zeile, id).toInt() != seite)
            continue;
        for (qsizetype i = 0; i < felder.size(); ++i) {
            const int f = feldIndex(t, felder.at(i));
            werte[i] = f < 0 ? QString() : t.stringAt(zeile, f);
        }
        break;
    }
    return werte;
}

} // namespace

Ordnerzuweisung DokumentordnerVon(TDM &dm, int seite, bool adressquelleLink)
{
    Ordnerangaben a;
    a.dokumenteOrdner = AktuelleDatenbank().dokumenteOrdner;
    a.seite = seite;
    if (hatSatz(*dm.Table1))
        a.personenordner = Suchbegriff(6, *dm.Table1);
    const bool link = hatSatz(*dm.TableA) && seite >= 3 && seite <= 8;
    if (link)
        a.linkOrdner = PersonenordnerOderNeu(Suchbegriff(6, *dm.TableA));
    a.quellOrdner = adressquelleLink && link ? a.linkOrdner : a.personenordner;
    const QStringList werte =
        seitenwerte(dm, seite, {QStringLiteral("SeitenOrdner"), QStringLiteral("Seitenname"), QStringLiteral("Praefix")});
    a.seitenOrdner = werte.at(0).toInt();
    a.seitenname = werte.at(1);
    a.praefix = werte.at(2);
    return ScanOrdnerZuweisung(a);
}

QString Seitentitel(TDM &dm, int seite)
{
    return seitenwerte(dm, seite, {QStringLiteral("Titelleiste")}).at(0).trimmed();
}
