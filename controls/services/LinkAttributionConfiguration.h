#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace controls {

// The maker's facts behind campaign tags: its web host and, per product bundle identifier, the
// product code and the tag used when no version can be read. Rows are searched in order.
struct LinkAttributionConfiguration {
    using Rows = std::vector<std::pair<QString, QString>>;

    // Compared whole with a link's host; empty tags no link.
    QString makerWebHost;
    Rows productCodes;
    Rows fallbackSources;

    // The bundle's Info.plist key that names the maker's web host; empty or absent means none.
    static constexpr const char* kMakerWebHostKey = "ZTMakerWebHost";

    // No host and no products until the build or the host application says otherwise.
    static LinkAttributionConfiguration placeholder() { return {}; }
};

} // namespace controls
