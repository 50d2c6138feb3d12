#pragma once

#include <QByteArray>
#include <QString>

namespace paradox {

// The fixed part of a Paradox table header, checked before the file is handed to pxlib so
// that a truncated or foreign file gives a message instead of undefined reading.
struct Kopf {
    int satzgroesse = 0;
    int kopfgroesse = 0;
    int dateityp = 0;
    int blockgroesse = 0; // bytes per data block
    qint64 saetze = 0;
    int bloecke = 0;
    int felder = 0;
    int schluesselfelder = 0;
    int version = 0;
    int codepage = 0; // 0 when the header predates code pages
    quint32 verschluesselung = 0; // password checksum of a protected table, 0 when unprotected
};

// Reads and checks the header of `pfad` against the file's size. Returns false with a German
// message naming the file in *fehler.
bool KopfPruefen(const QString &pfad, Kopf *kopf, QString *fehler);

// Paradox files carry no magic number; the engine's SQLite files do. True for an existing
// file that is not one of the engine's (a damaged Paradox file counts as Paradox, so that it
// gets the Paradox message).
bool IstParadoxDatei(const QString &pfad);

} // namespace paradox
