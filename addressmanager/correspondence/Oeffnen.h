#pragma once

#include <QString>

// Opens a document or folder with the desktop's program. When nothing opens it the user is told
// so (a file: "Datei besitzt keine Verknüpfung mit einer Anwendung !"; a folder: no file
// manager). Returns whether it opened.
bool OeffnenOderMelden(const QString &pfad);
