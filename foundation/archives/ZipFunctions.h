#pragma once

#include <zip.h>

namespace foundation {

// The libzip calls the unpacker makes. They come from the zip module of the bundle
// (Contents/PlugIns/libVirelleZip.so), loaded by ZipLibrary when an archive is first unpacked:
// the program itself never loads libzip, nor the crypto library it pulls in.
struct ZipFunctions {
    decltype(&::zip_open) open;
    decltype(&::zip_discard) discard;
    decltype(&::zip_get_num_entries) getNumEntries;
    decltype(&::zip_get_name) getName;
    decltype(&::zip_stat_init) statInit;
    decltype(&::zip_stat_index) statIndex;
    decltype(&::zip_file_get_external_attributes) fileGetExternalAttributes;
    decltype(&::zip_fopen_index) fopenIndex;
    decltype(&::zip_fread) fread;
    decltype(&::zip_fclose) fclose;
    decltype(&::zip_strerror) strerror;
    decltype(&::zip_file_strerror) fileStrerror;
    decltype(&::zip_error_init_with_code) errorInitWithCode;
    decltype(&::zip_error_strerror) errorStrerror;
    decltype(&::zip_error_fini) errorFini;
};

// What the module exports, by this name.
inline constexpr char kZipFunctionsSymbol[] = "virelleZipFunctions";
using ZipFunctionsEntry = const ZipFunctions* (*)();

} // namespace foundation
