#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One line of an FTP folder listing (LIST): Unix style ("drwxr-xr-x 1 u g 0 Jan 1 12:00
// name") or the DOS style of Windows servers ("01-01-24 12:00PM <DIR> name").
struct FtpEintrag {
    QString name;
    bool ordner = false;
    qint64 groesse = -1;
};

// Folders are marked "d" in the first column or "<DIR>" in the third; the name stands after
// the third column (DOS lines, which start with a digit) or the eighth. "." and ".." and
// lines without a name are left out.
QList<FtpEintrag> FtpListeLesen(const QStringList &zeilen);

// A name from a server listing as a local file name: only its last part, without control
// characters; empty when nothing usable is left ("..", "/", ...). It can never lead out of
// the folder it is put in.
QString SichererDateiname(const QString &name);
