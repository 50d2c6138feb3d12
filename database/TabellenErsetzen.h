#pragma once

// Replacing several table files of one folder by new versions so that a crash or a kill at
// any moment leaves either all old or all new tables, never a mix.
//
// 1. Each new version is copied (SQLite backup, so the source may be open) to a hidden
//    temporary file beside its target and flushed to disk.
// 2. A marker file "." + kennung + ".ersetzen" listing the pairs is written atomically: from
//    here on the replacement counts as done.
// 3. Each temporary file is renamed over its target (one atomic step per file).
// 4. The marker is removed.
// Whoever opens the tables later first calls ErsetzenAbschliessen on the folder: with a
// marker the remaining renames are made (the new tables win), without one the temporary
// files of an unfinished step 1 are dropped (the old tables stay).

#include <QList>
#include <QString>
#include <functional>

struct TabellenErsetzung {
    QString quelle; // path of the new version (a table file)
    QString ziel;   // path of the table it replaces (may not exist yet); same folder for all
};

// Runs the four steps; `schritt` is told each step ("Kopie: x", "Ersetzt: x") before it runs.
// Returns an empty text on success, else a German message; on failure before step 2 the
// targets are untouched. A target whose rollback journal exists (another program is writing
// it) is refused before anything is replaced.
QString TabellenErsetzen(const QString &kennung, const QList<TabellenErsetzung> &ersetzungen,
                         const std::function<void(const QString &)> &schritt = {});

// Finishes or discards an interrupted replacement in the folder ("/"-terminated). Returns
// whether anything was found.
bool ErsetzenAbschliessen(const QString &ordner);
