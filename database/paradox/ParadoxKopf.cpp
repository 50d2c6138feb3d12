#include "ParadoxKopf.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace paradox {

namespace {

constexpr int kFesterKopf = 0x58;   // fixed part of every version
constexpr int kDatenKopf = 0x78;    // with the data header of version 4 and later
constexpr int kErsteVersionMitDatenkopf = 5;

int wort(const QByteArray &b, int pos)
{
    return quint8(b.at(pos)) | (quint8(b.at(pos + 1)) << 8);
}

qint64 langwort(const QByteArray &b, int pos)
{
    return qint64(quint8(b.at(pos))) | (qint64(quint8(b.at(pos + 1))) << 8)
        | (qint64(quint8(b.at(pos + 2))) << 16) | (qint64(quint8(b.at(pos + 3))) << 24);
}

QString beschaedigt(const QString &pfad, const QString &grund)
{
    return QStringLiteral("Die Paradox-Tabelle \"%1\" ist beschädigt oder keine Paradox-Tabelle (%2).")
        .arg(pfad, grund);
}

// Follows the chain of data blocks from the first to the last, as pxlib does when it opens
// the table: every link must name a block of the file, none twice, and every block's record
// count must fit into it. pxlib itself trusts these numbers.
bool blockketteGueltig(QFile &datei, const Kopf &k, int erster, int letzter)
{
    if (k.bloecke == 0)
        return true;
    if (erster < 1 || erster > k.bloecke || letzter < 1 || letzter > k.bloecke)
        return false;
    QList<bool> besucht(k.bloecke + 1, false);
    int block = erster;
    int zuletzt = 0;
    while (block != 0) {
        if (block < 1 || block > k.bloecke || besucht.at(block))
            return false;
        besucht[block] = true;
        if (!datei.seek(qint64(k.kopfgroesse) + qint64(block - 1) * k.blockgroesse))
            return false;
        const QByteArray kopf = datei.read(6);
        if (kopf.size() < 6)
            return false;
        const int belegt = qint16(wort(kopf, 4)) + k.satzgroesse; // bytes of records in the block
        if (belegt < 0 || belegt > k.blockgroesse - 6 || belegt % k.satzgroesse != 0)
            return false;
        zuletzt = block;
        block = wort(kopf, 0);
    }
    return zuletzt == letzter;
}

} // namespace

bool KopfPruefen(const QString &pfad, Kopf *kopf, QString *fehler)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        *fehler = QStringLiteral("Die Paradox-Tabelle \"%1\" kann nicht gelesen werden.").arg(pfad);
        return false;
    }
    const qint64 dateigroesse = datei.size();
    const QByteArray b = datei.read(kDatenKopf + 2 * 255);
    if (b.size() < kFesterKopf) {
        *fehler = beschaedigt(pfad, QStringLiteral("Kopf unvollständig"));
        return false;
    }
    Kopf k;
    k.satzgroesse = wort(b, 0x00);
    k.kopfgroesse = wort(b, 0x02);
    k.dateityp = quint8(b.at(0x04));
    k.blockgroesse = quint8(b.at(0x05)) * 0x400;
    k.saetze = langwort(b, 0x06);
    k.bloecke = wort(b, 0x0C);
    k.felder = wort(b, 0x21);
    k.schluesselfelder = wort(b, 0x23);
    k.version = quint8(b.at(0x39));

    if (k.dateityp != 0 && k.dateityp != 2)
        *fehler = beschaedigt(pfad, QStringLiteral("unbekannter Dateityp %1").arg(k.dateityp));
    else if (k.version < 3 || k.version > 12)
        *fehler = beschaedigt(pfad, QStringLiteral("unbekannte Version %1").arg(k.version));
    else if (k.satzgroesse <= 0 || k.felder <= 0 || k.felder > 255)
        *fehler = beschaedigt(pfad, QStringLiteral("ungültige Feldangaben"));
    else if (k.blockgroesse <= 0 || k.blockgroesse > 32 * 0x400 || k.satzgroesse > k.blockgroesse - 6)
        *fehler = beschaedigt(pfad, QStringLiteral("ungültige Blockgröße"));
    if (!fehler->isEmpty())
        return false;

    const int feldinfo = k.version >= kErsteVersionMitDatenkopf ? kDatenKopf : kFesterKopf;
    if (k.kopfgroesse < feldinfo + 2 * k.felder || b.size() < feldinfo + 2 * k.felder) {
        *fehler = beschaedigt(pfad, QStringLiteral("Kopf unvollständig"));
        return false;
    }
    if (k.version >= kErsteVersionMitDatenkopf)
        k.codepage = wort(b, 0x6A);
    // A protected table keeps its key in the first field, or in the data header when the
    // first field holds the marker FF00FF00.
    k.verschluesselung = quint32(langwort(b, 0x25));
    if (k.verschluesselung == 0xFF00FF00u)
        k.verschluesselung = k.version >= kErsteVersionMitDatenkopf ? quint32(langwort(b, 0x5C)) : 0;
    int summe = 0;
    for (int i = 0; i < k.felder; ++i) {
        const int laenge = quint8(b.at(feldinfo + 2 * i + 1));
        if (quint8(b.at(feldinfo + 2 * i)) == 0 || laenge == 0) {
            *fehler = beschaedigt(pfad, QStringLiteral("ungültige Feldangaben"));
            return false;
        }
        summe += laenge;
    }
    if (summe != k.satzgroesse) {
        *fehler = beschaedigt(pfad, QStringLiteral("Satzgröße passt nicht zu den Feldern"));
        return false;
    }
    const qint64 erwartet = qint64(k.kopfgroesse) + qint64(k.bloecke) * k.blockgroesse;
    if (dateigroesse < erwartet) {
        *fehler = beschaedigt(pfad, QStringLiteral("Datei abgeschnitten: %1 statt %2 Bytes")
                                        .arg(dateigroesse)
                                        .arg(erwartet));
        return false;
    }
    const qint64 platz = qint64(k.bloecke) * ((k.blockgroesse - 6) / k.satzgroesse);
    if (k.saetze < 0 || k.saetze > platz) {
        *fehler = beschaedigt(pfad, QStringLiteral("mehr Datensätze angegeben als Platz vorhanden"));
        return false;
    }
    // The blocks of a protected table are scrambled; pxlib follows them after the password
    // was checked.
    if (k.verschluesselung == 0 && !blockketteGueltig(datei, k, wort(b, 0x0E), wort(b, 0x10))) {
        *fehler = beschaedigt(pfad, QStringLiteral("Blockverkettung ungültig"));
        return false;
    }
    *kopf = k;
    return true;
}

bool IstParadoxDatei(const QString &pfad)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    return !datei.read(16).startsWith("SQLite format 3");
}

} // namespace paradox
