#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The content of a set of files at one moment: SHA-256 per file, empty for a missing file.
// Copy back compares the home tables' fingerprints with those taken before the work copies
// were made, so that changes another program made meanwhile are never overwritten.
using Fingerabdruck = QMap<QString, QByteArray>;

Fingerabdruck FingerabdruckNehmen(const QStringList &dateien);
// The files whose content differs (or which appeared or vanished).
QStringList GeaenderteDateien(const Fingerabdruck &vorher, const Fingerabdruck &jetzt);
