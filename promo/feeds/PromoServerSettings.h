#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace promo {

// Where the maker's download server is: a host and a support folder on it, and the group the
// maker's applications share. Settings of the bundle (Info.plist), empty by default, so no
// feed is read until a build names its server.
class PromoServerSettings {
public:
    static constexpr const char* kHostKey = "ZTPromoDownloadHost";
    static constexpr const char* kFolderKey = "ZTPromoSupportFolder";
    static constexpr const char* kGroupKey = "ZTPromoGroupIdentifier";

    QString downloadHost;
    QString supportFolder;
    QString groupBundleId;

    static PromoServerSettings fromBundle();
    bool hasServer() const { return !downloadHost.isEmpty(); }
    // "https://" + host + "/" + folder + "/" + path; in test mode the host is followed by "/beta".
    // None without a host, or for a path that does not make an HTTPS address on that host.
    std::optional<QUrl> url(const QString& path, bool testMode = false) const;
};

} // namespace promo
