#pragma once

#include <QString>

extern "C" {
#include <paradox.h>
}

namespace paradox {

// pxlib's functions, from the library loaded when the first Paradox table is opened: a
// program that never reads one (the command line's SQL, the address manager opening its
// database) does not load it and the libraries it pulls in.
struct Pxlib {
    decltype(&PX_new3) new3 = nullptr;
    decltype(&PX_open_file) open_file = nullptr;
    decltype(&PX_close) close = nullptr;
    decltype(&PX_delete) remove = nullptr;
    decltype(&PX_get_num_fields) get_num_fields = nullptr;
    decltype(&PX_get_field) get_field = nullptr;
    decltype(&PX_get_recordsize) get_recordsize = nullptr;
    decltype(&PX_get_num_records) get_num_records = nullptr;
    decltype(&PX_get_record) get_record = nullptr;
    // Exported by pxlib, not declared in its public header: the key a password gives.
    long (*passwd_checksum)(const char *password) = nullptr;
};

// The loaded functions; nullptr with a German message when pxlib is not installed.
const Pxlib *pxlib(QString *fehler);

} // namespace paradox
