#pragma once

#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}
namespace paradox {
class Satz;
}

// How the fields of an old-generation main record reach the fields of the new main table.
struct Feldzuordnung {
    QString ziel;
    QStringList alteNamen; // further names the old tables used for it
    QString vorgabe;       // given to an empty target after all fields; empty for none
};

// The rows in their order; a later row that matches the same old field is also set.
const QList<Feldzuordnung> &Feldzuordnungen();

// Carries one old field into every target whose name or one of whose old names equals the
// field's name (compared without case). Targets the new table does not have are skipped.
// A value the target cannot hold is reported in *warnungen and left out.
void FeldUebernehmen(engine::DataSet &neu, const paradox::Satz &alt, const QString &altesFeld,
                     QStringList *warnungen);

// Gives every empty target that has a default its default (logical fields excepted).
void VorgabenSetzen(engine::DataSet &neu);
