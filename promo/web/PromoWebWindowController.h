#pragma once

#include "platform/ui/views/EventMonitor.h"

#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/web/WebView.h"
#include "promo/feeds/HTMLDownloaderContentData.h"
#include "promo/web/PageDragTracker.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace promo {

class HTMLControllerHandler;
class HTMLControllerHandlerImpBase;

// What the news and tools windows share: a borderless window around a web view showing a
// downloaded page, its place remembered per screen size, dragged by any point of the page, and
// every navigation handed to a page handler.
class PromoWebWindowController : public ui::WindowController,
                                 public ui::WindowDelegate,
                                 public ui::WebViewNavigationDelegate {
    Q_OBJECT
public:
    static constexpr double kDefaultWidth = 400;
    static constexpr double kDefaultHeight = 300;

    ~PromoWebWindowController() override;

    ui::WebView* webView() const { return m_browser; }
    const std::shared_ptr<HTMLControllerHandler>& htmlControllerHandler() const { return m_handler; }
    void setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler);
    // The one in use: the set handler, else the default.
    HTMLControllerHandler& currentHandler();
    HTMLControllerHandlerImpBase& defaultHtmlControllerHandler();

    // The saved frame for the current screen; none (and the key removed) when it belongs to
    // another screen size or cannot be read.
    std::optional<ui::Rect> getWindowSavedFrame();
    const QString& positionKey() const { return m_positionKey; }
    bool ignoreWindowMoveEvents() const { return m_ignoreMoves; }

    void hideItself();

    // ui::WebViewNavigationDelegate
    ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView& view, const ui::NavigationAction& action) override;
    void didFinishNavigation(ui::WebView& view) override;
    void didFailNavigation(ui::WebView& view) override;
    // The view shows no page: its message, or a page that failed to load.
    bool showsNoPage() const;
    // ui::WindowDelegate
    void windowDidMove(ui::Window& window) override;
    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResignKey(ui::Window& window) override;
    void windowWillClose(ui::Window& window) override;

protected:
    explicit PromoWebWindowController(QString positionKey, QObject* parent = nullptr);

    void loadWindow() override;
    // The frame of the page view inside the window (the margin the window keeps around it).
    double chromeHeight() const;
    // Loads the content's page (or the bundle's "404" page); nothing when it is not a readable file.
    void loadPage(const std::optional<HTMLDownloaderContentData>& content);
    ui::Size pageSize(const std::optional<HTMLDownloaderContentData>& content) const;
    ui::Rect placementScreenVisibleFrame() const;
    ui::Rect mainWindowFrame() const;
    void setIgnoreWindowMoveEvents(bool ignore) { m_ignoreMoves = ignore; }
    void startObserveWindowDragEvents();
    void stopObserveWindowDragEvents();
    virtual void willClose() {}

private:
    void handleMouseEvent(const ui::Event& event);

    QString m_positionKey;
    QPointer<ui::WebView> m_browser;
    std::shared_ptr<HTMLControllerHandler> m_handler;
    std::unique_ptr<HTMLControllerHandlerImpBase> m_defaultHandler;
    std::shared_ptr<ui::EventMonitor::Token> m_monitor;
    PageDragTracker m_drag;
    bool m_ignoreMoves = false;
    bool m_pageFailed = false;
};

} // namespace promo
