#pragma once

#include <zip.h>

namespace platform {

// libzip's functions, from the library loaded when the first office document is read or
// written (see LazyLibrary).
struct Libzip {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_close) close = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) get_num_entries = nullptr;
    decltype(&zip_stat_init) stat_init = nullptr;
    decltype(&zip_stat_index) stat_index = nullptr;
    decltype(&zip_fopen_index) fopen_index = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_get_error) get_error = nullptr;
    decltype(&zip_error_code_zip) error_code_zip = nullptr;
    decltype(&zip_dir_add) dir_add = nullptr;
    decltype(&zip_source_buffer) source_buffer = nullptr;
    decltype(&zip_source_free) source_free = nullptr;
    decltype(&zip_file_add) file_add = nullptr;
    decltype(&zip_set_file_compression) set_file_compression = nullptr;
};

// The loaded functions; nullptr (with a warning naming the library) when libzip is missing.
const Libzip *libzip();

} // namespace platform
