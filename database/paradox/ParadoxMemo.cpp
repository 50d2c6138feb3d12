#include "ParadoxMemo.h"

namespace paradox {

namespace {

quint32 le32(const char *p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
        | (quint32(quint8(p[3])) << 24);
}

constexpr int kZeigerLaenge = 10;
constexpr char kKopfBlock = 0;
constexpr char kEinzelBlock = 2;
constexpr char kTeilBlock = 3;

} // namespace

int MemoLaenge(const char *feld, int laenge)
{
    if (laenge < kZeigerLaenge)
        return 0;
    return int(le32(feld + laenge - kZeigerLaenge + 4));
}

bool MemoBrauchtDatei(const char *feld, int laenge)
{
    return MemoLaenge(feld, laenge) > laenge - kZeigerLaenge;
}

bool MemoDatei::oeffnen(const QString &pfad, QString *fehler)
{
    m_datei.setFileName(pfad);
    if (!m_datei.open(QIODevice::ReadOnly)) {
        *fehler = QStringLiteral("Die Memodatei \"%1\" kann nicht gelesen werden.").arg(pfad);
        return false;
    }
    char typ = 1;
    if (m_datei.size() < 4096 || !m_datei.getChar(&typ) || typ != kKopfBlock) {
        *fehler = QStringLiteral("Die Memodatei \"%1\" ist beschädigt oder keine Memodatei.").arg(pfad);
        m_datei.close();
        return false;
    }
    return true;
}

QByteArray MemoDatei::lesen(const char *feld, int laenge, bool *gelesen, QString *fehler)
{
    *gelesen = false;
    const int vorspann = laenge - kZeigerLaenge;
    const int groesse = MemoLaenge(feld, laenge);
    if (groesse <= 0) {
        *gelesen = true;
        return {};
    }
    if (groesse <= vorspann) {
        *gelesen = true;
        return QByteArray(feld, groesse);
    }
    auto kaputt = [&](const QString &grund) {
        *fehler = QStringLiteral("Die Memodatei \"%1\" ist beschädigt (%2).").arg(m_datei.fileName(), grund);
        return QByteArray();
    };
    if (!m_datei.isOpen())
        return kaputt(QStringLiteral("nicht geöffnet"));

    const quint32 zeiger = le32(feld + vorspann);
    const qint64 block = zeiger & 0xffffff00u;
    const int index = int(zeiger & 0xffu);
    if (block == 0 || block + 12 > m_datei.size() || !m_datei.seek(block))
        return kaputt(QStringLiteral("Verweis außerhalb der Datei"));
    const QByteArray kopf = m_datei.read(12);
    if (kopf.size() < 12)
        return kaputt(QStringLiteral("Block unvollständig"));

    qint64 start = 0;
    if (kopf.at(0) == kEinzelBlock && index == 0xff) {
        if (int(le32(kopf.constData() + 3)) != groesse)
            return kaputt(QStringLiteral("Länge stimmt nicht"));
        start = block + 9;
    } else if (kopf.at(0) == kTeilBlock && index != 0xff) {
        if (!m_datei.seek(block + 12 + index * 5))
            return kaputt(QStringLiteral("Verweis außerhalb der Datei"));
        const QByteArray eintrag = m_datei.read(5);
        if (eintrag.size() < 5)
            return kaputt(QStringLiteral("Block unvollständig"));
        const int absaetze = quint8(eintrag.at(1));
        if ((absaetze - 1) * 16 + quint8(eintrag.at(4)) != groesse)
            return kaputt(QStringLiteral("Länge stimmt nicht"));
        start = block + qint64(quint8(eintrag.at(0))) * 16;
    } else {
        return kaputt(QStringLiteral("unbekannter Blocktyp"));
    }
    if (start + groesse > m_datei.size() || !m_datei.seek(start))
        return kaputt(QStringLiteral("Verweis außerhalb der Datei"));
    const QByteArray daten = m_datei.read(groesse);
    if (daten.size() != groesse)
        return kaputt(QStringLiteral("Block unvollständig"));
    *gelesen = true;
    return daten;
}

} // namespace paradox
