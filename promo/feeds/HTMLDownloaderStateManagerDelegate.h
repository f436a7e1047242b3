#pragma once

class HTMLDownloaderStateManager;

class HTMLDownloaderStateManagerDelegate {
public:
    virtual ~HTMLDownloaderStateManagerDelegate() = default;
    virtual void downloaderStateManagerForceXMLDownload(HTMLDownloaderStateManager& manager) = 0;
};
