#pragma once

#include <QString>

#include <cstdint>

namespace diskusage {

// One application the user installed, with its size on disk.
struct InstalledApp {
    enum class Source { Package, Flatpak, Snap, AppImage };
    Source source;
    QString name; // package, application id, snap or file name
    QString path; // desktop entry, installation folder, snap file or AppImage
    std::uint64_t size = 0;
};

} // namespace diskusage
