#include "promo/feeds/HTMLDownloaderStateManager.h"

#include "foundation/logging/ZTAssert.h"
#include "promo/feeds/HTMLDownloaderStateManagerDelegate.h"

using namespace foundation;

namespace promo {

void HTMLDownloaderStateManager::onStartedXMLDownloading()
{
    m_hasPerformed = true;
    m_isDownloadingXML = true;
}

void HTMLDownloaderStateManager::onFinishedXMLDownloading(bool success)
{
    m_isDownloadingXML = false;
    m_hasFailed = !success;
    // The completion stays: it runs after every later fetch too.
    if (m_completion) {
        auto completion = m_completion;
        completion();
    }
}

bool HTMLDownloaderStateManager::forceDownloadXMLWithCompletion(Completion completion)
{
    const std::pair<bool, const char*> preconditions[] = {
        {!m_completion, "self.completion == nil"},
        {m_delegate != nullptr, "self.delegate != nil"},
        {!m_isDownloadingXML, "self.isDownloadingXML == NO"},
        {!m_hasPerformed, "self.hasPerformedXMLDownloadSinceInitialization == NO"},
        {!m_hasFailed, "self.hasFailedDownloadXML == NO"},
    };
    for (const auto& [holds, text] : preconditions) {
        if (!holds) {
            ZTAssert::shared().assertWithCondition(
                false, QStringLiteral("Invalid parameter not satisfying: %1").arg(QLatin1String(text)));
            return false;
        }
    }
    m_completion = std::move(completion);
    m_delegate->downloaderStateManagerForceXMLDownload(*this);
    return true;
}

} // namespace promo
