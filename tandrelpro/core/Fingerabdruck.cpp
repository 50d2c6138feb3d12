#include "Fingerabdruck.h"

#include <QCryptographicHash>
#include <QFile>

Fingerabdruck FingerabdruckNehmen(const QStringList &dateien)
{
    Fingerabdruck f;
    for (const QString &datei : dateien) {
        QFile file(datei);
        QByteArray summe;
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            // An empty file still differs from a missing one.
            summe = hash.result() + QByteArray(1, 'f');
        }
        f.insert(datei, summe);
    }
    return f;
}

QStringList GeaenderteDateien(const Fingerabdruck &vorher, const Fingerabdruck &jetzt)
{
    QStringList geaendert;
    for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
        if (vorher.value(it.key()) != it.value())
            geaendert.append(it.key());
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        if (!jetzt.contains(it.key()) && !it.value().isEmpty())
            geaendert.append(it.key());
    return geaendert;
}
