#pragma once

#include "platform/core/Result.h"

#include <QString>

#include <optional>

namespace foundation {

// Zip archives over libzip (through the bundle's zip module, ZipLibrary); the system's one
// unpacker (no external unzip tool).
class ZipArchive {
public:
    // Unpacks every entry of `archivePath` into `destinationFolder` (created with its parents
    // when missing), keeping the entries' permission bits (setuid, setgid and sticky bits are
    // dropped); an entry whose mode carries no file type is a plain file. Folders only implied by
    // an entry's path get the usual folder mode (0755 less the umask). Each top-level item of the archive replaces an existing item of the same name in
    // the destination; other items there stay.
    //
    // Refused, failing the whole unpack: absolute names, names that climb out with "..",
    // symbolic links whose target is absolute or leads out of the destination, devices and
    // pipes, encrypted entries. Nothing is ever written through a symbolic link (files and
    // folders are opened with O_NOFOLLOW, relative to their folder).
    //
    // The archive is unpacked into a temporary sibling folder first and moved into place only
    // when every entry was written, so a failure leaves the destination as it was.
    static platform::Status unpack(const QString& archivePath, const QString& destinationFolder);

    // The entry name as a relative path with "." and empty parts removed, or none when it is
    // absolute or climbs above its root.
    static std::optional<QString> normalizedEntryPath(const QString& name);
};

} // namespace foundation
