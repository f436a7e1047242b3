#pragma once

#include <functional>

namespace promo {

class HTMLDownloaderStateManagerDelegate;

// The descriptor fetches of one downloader, and a forced first fetch with a completion.
class HTMLDownloaderStateManager {
public:
    using Completion = std::function<void()>;

    bool isDownloadingXML() const { return m_isDownloadingXML; }
    bool hasPerformedXMLDownloadSinceInitialization() const { return m_hasPerformed; }
    bool hasFailedDownloadXML() const { return m_hasFailed; }
    HTMLDownloaderStateManagerDelegate* delegate() const { return m_delegate; }
    void setDelegate(HTMLDownloaderStateManagerDelegate* delegate) { m_delegate = delegate; } // not owned

    void onStartedXMLDownloading();
    void onFinishedXMLDownloading(bool success);
    // Only while no fetch ever started; otherwise refused (returns false) and reported.
    bool forceDownloadXMLWithCompletion(Completion completion);

private:
    bool m_isDownloadingXML = false;
    bool m_hasPerformed = false;
    bool m_hasFailed = false;
    HTMLDownloaderStateManagerDelegate* m_delegate = nullptr;
    Completion m_completion;
};

} // namespace promo
