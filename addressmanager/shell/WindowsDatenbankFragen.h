#pragma once

#include <QString>

// "Windows-Datenbank übernehmen...": asks for the folder of a database of the Windows
// generation and for the folder the new database goes into (below it a folder named after
// the main table), brings it over and shows what was done. Returns the path of the new main
// table, or empty when nothing was brought over.
QString WindowsDatenbankUebernehmenFragen();
