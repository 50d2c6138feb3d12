#pragma once

#include <QString>
#include <QStringList>

// The collected path list and the batch file operation on it. Deleting moves to the trash.
// A cancelled operation sets Abbruch (M_Balken.h); further operations do nothing until the
// next collecting call clears it.

// Flags of the caller; FOF_ALLOWUNDO is always added.
constexpr int FOF_SILENT = 0x0004;
constexpr int FOF_NOCONFIRMATION = 0x0010;
constexpr int FOF_ALLOWUNDO = 0x0040;
constexpr int FOF_NOCONFIRMMKDIR = 0x0200;
constexpr int FOF_NOERRORUI = 0x0400;

QStringList Dateiliste();
void DateiListeNeu(const QString &pfad);
void DateiListeAdd(const QString &pfad);
void OrdnerDateienSammeln(const QString &ordner, const QString &maske);
void UnterordnerSammeln(const QString &ordner, const QString &maske, bool mitDateien,
                        bool mitOrdnern);
// operation: "COPY", "MOVE", "DELETE", "RENAME" in any case; other words do nothing.
bool DateiOperation(const QString &ziel, const QString &operation, int flags = 0);
