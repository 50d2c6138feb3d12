#pragma once

#include "Satzwerte.h"

namespace engine {
class DataSet;
}

// The current record of a data set as texts, copied: the copy stays what it was when the data
// set moves on (a document is filled after dialogs that let the window run). Empty (no record)
// for a closed or empty data set.
Satzwerte SatzKopie(const engine::DataSet &datensatz);
