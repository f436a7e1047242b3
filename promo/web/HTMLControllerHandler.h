#pragma once

#include "platform/web/WebView.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace promo {

// Decides what a page in a news or tools window may do.
class HTMLControllerHandler {
public:
    virtual ~HTMLControllerHandler() = default;
    virtual ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView& view, const ui::NavigationAction& action)
        = 0;
    virtual void didFinishLoad(ui::WebView& view) = 0;
    virtual void setCloseBlock(std::function<void()> block) = 0;
    // None when the handler has no say; pages are then told "true".
    virtual std::optional<bool> analyticsConsent() const { return std::nullopt; }
    virtual void setAnalyticsConsent(bool) {}
    // The folders the window's pages come from now (its package, the bundle's built-in pages).
    virtual void setPageFolders(QStringList folders) = 0;
};

} // namespace promo
