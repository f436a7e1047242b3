#pragma once

namespace promo {

class HTMLDownloaderStateManager;

class HTMLDownloaderStateManagerDelegate {
public:
    virtual ~HTMLDownloaderStateManagerDelegate() = default;
    virtual void downloaderStateManagerForceXMLDownload(HTMLDownloaderStateManager& manager) = 0;
};

} // namespace promo
