// The zip module: the one place that links libzip. The program loads it (ZipLibrary) the first
// time it unpacks an archive.
#include "foundation/archives/ZipFunctions.h"

extern "C" __attribute__((visibility("default"))) const foundation::ZipFunctions* virelleZipFunctions()
{
    static const foundation::ZipFunctions functions{
        &::zip_open,
        &::zip_discard,
        &::zip_get_num_entries,
        &::zip_get_name,
        &::zip_stat_init,
        &::zip_stat_index,
        &::zip_file_get_external_attributes,
        &::zip_fopen_index,
        &::zip_fread,
        &::zip_fclose,
        &::zip_strerror,
        &::zip_file_strerror,
        &::zip_error_init_with_code,
        &::zip_error_strerror,
        &::zip_error_fini,
    };
    return &functions;
}
