#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace paradox {

// The memo file (.mb) beside a Paradox table. A memo field of size n holds the first n - 10
// bytes of the text in the record and a 10-byte pointer (offset and index, length,
// modification number) into this file.
class MemoDatei
{
public:
    // False with a German message naming the file when it cannot be read or is no memo file.
    bool oeffnen(const QString &pfad, QString *fehler);
    bool istOffen() const { return m_datei.isOpen(); }
    QString pfad() const { return m_datei.fileName(); }

    // The memo of a field's raw bytes; nullopt-like: *gelesen false with *fehler on a broken
    // pointer. An empty memo gives an empty array.
    QByteArray lesen(const char *feld, int laenge, bool *gelesen, QString *fehler);

private:
    QFile m_datei;
};

// Length of the memo a field's raw bytes point to (0 = empty), and whether it needs the file.
int MemoLaenge(const char *feld, int laenge);
bool MemoBrauchtDatei(const char *feld, int laenge);

} // namespace paradox
