#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Decoding of field values from the raw bytes of a Paradox record. Numbers are stored
// big-endian with the sign bit flipped; all bytes zero is an empty field.
namespace paradox {

// The bytes of an alpha field up to its first NUL.
QByteArray AlphaBytes(const char *roh, int laenge);
// An empty text becomes the null value the engine reads for a blank.
QVariant Leer(const QString &text);
// Date, time, timestamp, logical, short, long, autoincrement, number and money fields
// (pxlib type numbers); a null QVariant for an empty field or another type.
QVariant ZahlWert(int typ, const char *roh, int laenge);

// Day number of a Paradox date (days since 1 January of year 1, that day being 1) and back.
QDate DatumAusTageszahl(qint64 tage);
qint64 TageszahlAusDatum(const QDate &datum);

} // namespace paradox
