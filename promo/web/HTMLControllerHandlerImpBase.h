#pragma once

#include "promo/web/HTMLControllerHandler.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace platform {
class Workspace;
}

namespace promo {

// The handler a window uses while it has none of its own. Pages load only from the folders it
// is given (the package and the bundle's built-in pages); "app://close" closes the window;
// "app://copy?key=…" copies on a click; web and mail links open in the desktop's handler only on
// a click. A click is the user's own (a gesture in the main frame), never a script's; nothing else
// leaves the window.
class HTMLControllerHandlerImpBase : public HTMLControllerHandler {
public:
    ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView& view, const ui::NavigationAction& action) override;
    void didFinishLoad(ui::WebView&) override {}
    void setCloseBlock(std::function<void()> block) override { m_closeHandler = std::move(block); }
    std::optional<bool> analyticsConsent() const override { return m_analyticsConsent; }
    void setAnalyticsConsent(bool consent) override { m_analyticsConsent = consent; }

    void setPageFolders(QStringList folders) override { m_pageFolders = std::move(folders); }
    const QStringList& pageFolders() const { return m_pageFolders; }
    // Test seams.
    void setWorkspace(platform::Workspace* workspace) { m_workspace = workspace; }
    void setClipboardWriter(std::function<void(const QString&)> writer) { m_clipboard = std::move(writer); }

    static std::optional<QString> valueForKey(const QString& key, const QUrl& url);
    bool isAllowedPage(const QUrl& fileUrl) const;

private:
    std::function<void()> m_closeHandler;
    bool m_analyticsConsent = true;
    QStringList m_pageFolders;
    platform::Workspace* m_workspace = nullptr;
    std::function<void(const QString&)> m_clipboard;
};

} // namespace promo
