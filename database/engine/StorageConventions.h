#pragma once

// How the table engine lays a table into its SQLite file. Shared by the engine core and the
// SQL translator, and by nothing else.
//
// - One SQLite file per table, named like the table ("adressen.db", "S_TabDef.DB").
// - The file holds exactly one data table, named kDataTable, and the metadata table
//   kMetaTable (key TEXT PRIMARY KEY, value TEXT): primary-key field list, password hash, ...
// - Columns keep the dialect's declared types, in field order:
//     CHAR(n)   text of at most n characters, stored TEXT; a blank text is stored as NULL
//     MEMO(n)   variable text, stored TEXT; blank = NULL
//     TIMESTAMP stored TEXT "yyyy-MM-dd HH:mm:ss" (kTimestampFormat)
//     DATE      stored TEXT "yyyy-MM-dd";  TIME stored TEXT "HH:mm:ss"
//     BOOLEAN   stored INTEGER 0/1, blank NULL
//     INTEGER, SMALLINT, AUTOINC  stored INTEGER;  FLOAT, MONEY stored REAL
// - Record size (engine bytes): CHAR(n) n, TIMESTAMP 8, DATE 4, TIME 4, BOOLEAN 1,
//   INTEGER 4, SMALLINT 2, AUTOINC 4, FLOAT 8, MONEY 8, MEMO(n) 10 + n.

namespace engine {

inline constexpr const char *kDataTable = "daten";
inline constexpr const char *kMetaTable = "_meta";
inline constexpr const char *kTimestampFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char *kDateFormat = "yyyy-MM-dd";
inline constexpr const char *kTimeFormat = "HH:mm:ss";
// Collation registered on every connection: German order of the suite's locale.
inline constexpr const char *kGermanCollation = "DEUTSCH";
// Function registered on every connection: the German sort key of a value (ORDER BY and the
// sort indexes of tables use it).
inline constexpr const char *kSortKeyFunction = "engine_sortkey";
// Form of the keys kept in sort indexes; with the collator's version it tells whether a table's
// sort indexes still hold the keys the function makes.
inline constexpr const char *kSortKeyForm = "text";

} // namespace engine
