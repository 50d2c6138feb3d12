#pragma once

#include <QString>

// Web, account and FTP addresses stored in records.

// Opens a stored address (LinkOeffnen) without a password it may carry ("user:password@"):
// other users see the addresses of running programs. When it left one out it tells the user so.
// Returns whether a password was left out.
bool LinkOhnePasswortOeffnen(const QString &link);

// What a double click puts into an empty web, account or FTP field: "ftp://www." for fields
// whose name contains "FTP_", else "http://www.".
QString Linkvorgabe(const QString &feldname);
