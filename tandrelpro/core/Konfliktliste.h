#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace engine {
class DataSet;
}

// Versions that lost a conflict: a record changed in both databases since their last
// synchronisation (the newer change wins), or changed in one and deleted in the other (the
// deletion wins). The losing version is kept in the table "<base>_konflikte.db" beside side
// 1's tables, with all its fields, so that it can be restored.
namespace konflikt {

inline constexpr QChar kHaupt = u'1';
inline constexpr QChar kUnter = u'U';
inline constexpr QChar kNotiz = u'N';

QString Datei(const QString &basis); // basis + "_konflikte.db"

struct Eintrag {
    QString id;          // ID_0 of the record
    QChar art;           // kHaupt, kUnter or kNotiz
    QString bezeichnung; // Suchfeld or Bezeichnung
    QDateTime datum;     // when the conflict was found
    QDateTime geaendert; // Geaendert of the lost version
    QString grund;       // "beide geändert" or "gelöscht"
    QString herkunft;    // the database the lost version came from
    QString user;
    QVariantMap felder;  // every field of the lost version as text
};

// Appends the current record of `satz` as a lost version; creates the table when missing.
void Merken(const QString &ordner, const QString &basis, const engine::DataSet &satz, QChar art,
            const QString &grund, const QString &herkunft);

QList<Eintrag> Lesen(const QString &ordner, const QString &basis);

// Writes the kept version back into `tabelle` (the table of its kind in the database it
// belongs to): the record with its ID_0 is overwritten or appended, Geaendert becomes now so
// that the next synchronisation carries it to the other side. The entry is removed.
// Returns an empty text on success, else the German error.
QString Wiederherstellen(const QString &ordner, const QString &basis, const Eintrag &eintrag,
                         engine::DataSet &tabelle);

} // namespace konflikt
