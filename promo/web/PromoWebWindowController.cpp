/*
 * Runs a borderless web window from creation to close: builds the views, loads a local page,
 * passes navigation to the current handler and remembers where the user moved the window. loadPage
 * hands the allowed folders to the handlers before it starts the load, because their navigation
 * decisions depend on them. An event monitor, started when the window becomes key and stopped when
 * it closes, adds dragging and closing by keyboard or click. Subclasses choose the size and place,
 * and raise the ignore flag around moves of their own.
 */
#include "promo/web/PromoWebWindowController.h"

#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/views/EventMonitor.h"
#include "promo/news/ZTNewsConfigurator.h"
#include "promo/web/HTMLControllerHandlerImpBase.h"
#include "promo/web/PromoWindowPlacement.h"

#include <QFileInfo>
#include <QScreen>
#include <QWindow>

namespace promo {

namespace {

// Borderless, and it may become key and main. Opaque: whatever the page draws or fails to draw,
// the window never lets clicks through to an empty place on screen.
class PromoWebWindow : public ui::Window {
public:
    PromoWebWindow() : ui::Window(ui::Rect(0, 0, 400, 300), ui::WindowStyleMaskBorderless)
    {
        setOpaque(true);
        setBackgroundColor(ui::Color::windowBackgroundColor());
    }
    // Key status is what starts the event monitor, and handleMouseEvent drops events while the
    // window is not key, so dragging and Escape depend on this.
    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
};

} // namespace

// Starts with no window; loadWindow builds it.
PromoWebWindowController::PromoWebWindowController(QString positionKey, QObject* parent)
    : ui::WindowController(static_cast<ui::Window*>(nullptr), parent), m_positionKey(std::move(positionKey))
{
}

PromoWebWindowController::~PromoWebWindowController()
{
    stopObserveWindowDragEvents();
    // The view may outlive the controller, so it must not keep a pointer to it. The QPointer is
    // null if the view went first.
    if (m_browser)
        m_browser->setNavigationDelegate(nullptr);
}

void PromoWebWindowController::loadWindow()
{
    auto* window = new PromoWebWindow;
    auto* content = new ui::View(ui::Rect(0, 0, 400, 300));
    content->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    // The browser fills the content view and grows with it; 400 x 300 is only the starting size.
    m_browser = new ui::WebView(content->bounds());
    m_browser->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    content->addSubview(m_browser);
    window->setContentView(content);
    window->setDelegate(this);
    m_browser->setNavigationDelegate(this);
    setWindow(window);
}

void PromoWebWindowController::setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler)
{
    m_handler = std::move(handler);
}

HTMLControllerHandlerImpBase& PromoWebWindowController::defaultHtmlControllerHandler()
{
    // Made on first use and kept for the controller's life, so it already holds the page folders
    // if the set handler is later removed.
    if (!m_defaultHandler)
        m_defaultHandler = std::make_unique<HTMLControllerHandlerImpBase>();
    return *m_defaultHandler;
}

HTMLControllerHandler& PromoWebWindowController::currentHandler()
{
    if (m_handler)
        return *m_handler;
    return defaultHtmlControllerHandler();
}

double PromoWebWindowController::chromeHeight() const
{
    auto* self = const_cast<PromoWebWindowController*>(this);
    ui::Window* w = self->window();
    if (!w || !m_browser)
        return 0;
    // A window 330 high around a 300 high browser gives 30. The floor of 0 covers a browser that
    // is momentarily taller than its window.
    return std::max(0.0, w->frame().size.height - m_browser->frame().size.height);
}

ui::Size PromoWebWindowController::pageSize(const std::optional<HTMLDownloaderContentData>& content) const
{
    // One bad side discards both: 600 x 0 gives 400 x 300, not 600 x 300.
    if (!content || content->contentSize.width() <= 0 || content->contentSize.height() <= 0)
        return ui::Size(kDefaultWidth, kDefaultHeight);
    return ui::Size(content->contentSize.width(), content->contentSize.height());
}

ui::Rect PromoWebWindowController::mainWindowFrame() const
{
    if (!ui::Application::exists())
        return ui::Rect();
    ui::Window* main = ui::Application::shared().mainWindow();
    // This window can become main itself; it then counts as no main window, so it is not placed
    // beside itself.
    return main && main != const_cast<PromoWebWindowController*>(this)->window() ? main->frame() : ui::Rect();
}

ui::Rect PromoWebWindowController::placementScreenVisibleFrame() const
{
    // The main window's screen comes first so that the promo window opens where the user works,
    // then this window's own screen, then the system's main one. An empty rectangle means no
    // screen was found.
    std::optional<ui::Screen> screen;
    if (ui::Application::exists()) {
        if (ui::Window* main = ui::Application::shared().mainWindow())
            screen = main->screen();
    }
    if (!screen) {
        if (ui::Window* w = const_cast<PromoWebWindowController*>(this)->window())
            screen = w->screen();
    }
    if (!screen)
        screen = ui::Screen::mainScreen();
    return screen ? screen->visibleFrame() : ui::Rect();
}

std::optional<ui::Rect> PromoWebWindowController::getWindowSavedFrame()
{
    auto& store = platform::UserDefaults::standard();
    const auto text = store.stringValue(m_positionKey);
    if (!text)
        return std::nullopt;
    const auto frame = PromoWindowPlacement::savedFrame(*text, placementScreenVisibleFrame().size);
    // The entry goes even if it was only made for another screen size, so returning to that screen
    // does not bring the place back.
    if (!frame)
        store.removeObject(m_positionKey);
    return frame;
}

void PromoWebWindowController::windowDidMove(ui::Window& window)
{
    // Only moves made outside the program's own placing are remembered.
    if (m_ignoreMoves)
        return;
    const auto screen = window.screen();
    const ui::Size visible = screen ? screen->visibleFrame().size : ui::Size();
    platform::UserDefaults::standard().setString(
        PromoWindowPlacement::savedText(visible, window.frame()), m_positionKey);
}

void PromoWebWindowController::loadPage(const std::optional<HTMLDownloaderContentData>& content)
{
    if (!m_browser)
        return;
    auto& fallback = defaultHtmlControllerHandler();
    // The list is rebuilt for each load, so the folder of the page before is no longer allowed
    // unless this content names it again. A handler set after this call gets its folders at the
    // next load.
    QStringList folders{ZTNewsConfigurator::promoResourcesBundlePath()};
    if (content && content->contentFolderURL)
        folders << content->contentFolderURL->toLocalFile();
    fallback.setPageFolders(folders);
    if (m_handler)
        m_handler->setPageFolders(folders);

    std::optional<QUrl> page = content ? content->htmlURL : std::nullopt;
    // The "404" page stands in only when the content names no page; a named file that is missing
    // ends in the return below, with nothing loaded.
    if (!page) {
        const QString notFound = platform::Bundle::withPath(ZTNewsConfigurator::promoResourcesBundlePath())
                                     .pathForResource(QStringLiteral("404"), QStringLiteral("html"));
        if (!notFound.isEmpty())
            page = QUrl::fromLocalFile(notFound);
    }
    if (!page || !page->isLocalFile())
        return;
    const QFileInfo file(page->toLocalFile());
    if (!file.exists() || file.isDir() || !file.isReadable())
        return;
    // Pages learn the consent before their scripts run.
    const bool consent = currentHandler().analyticsConsent().value_or(true);
    // Scripts from an earlier load are dropped first, so the page sees one consent value, the
    // present one. A handler that gives no answer counts as true.
    m_browser->removeAllUserScripts();
    m_browser->addUserScript(ui::UserScript{QStringLiteral("window.__ztAnalyticsConsent = %1;")
                                                .arg(consent ? QStringLiteral("true") : QStringLiteral("false")),
        ui::UserScriptInjectionTime::AtDocumentStart, true});
    m_browser->stopLoading();
    // Reset after stopLoading, so a failure reported while the old load is stopped is not held
    // against the new page.
    m_pageFailed = false;
    m_browser->load(*page);
}

ui::NavigationActionPolicy PromoWebWindowController::decidePolicyForNavigationAction(
    ui::WebView& view, const ui::NavigationAction& action)
{
    return currentHandler().decidePolicyForNavigationAction(view, action);
}

void PromoWebWindowController::didFailNavigation(ui::WebView&)
{
    m_pageFailed = true;
}

bool PromoWebWindowController::showsNoPage() const
{
    // No view yet counts as false; a view without an engine counts as no page even if no load has
    // failed. While this is true, a click closes the window.
    return m_browser && (m_pageFailed || !m_browser->hasEngine());
}

void PromoWebWindowController::didFinishNavigation(ui::WebView& view)
{
    m_pageFailed = false;
    HTMLControllerHandler& handler = currentHandler();
    handler.didFinishLoad(view);
    // The handler is shared and may outlive this controller, so the block holds a weak pointer and
    // does nothing once the controller is gone. It is given after each finished load, to the
    // handler in use at that time.
    QPointer<PromoWebWindowController> weak(this);
    handler.setCloseBlock([weak] {
        if (weak)
            weak->hideItself();
    });
}

void PromoWebWindowController::hideItself()
{
    // Checked first so that hiding a window that was never loaded does not create it.
    if (isWindowLoaded())
        window()->close();
}

void PromoWebWindowController::windowDidBecomeKey(ui::Window&)
{
    startObserveWindowDragEvents();
}

// The monitor stays on without key status; handleMouseEvent ignores events until the window is key
// again, and closing removes the monitor.
void PromoWebWindowController::windowDidResignKey(ui::Window&) {}

void PromoWebWindowController::windowWillClose(ui::Window&)
{
    stopObserveWindowDragEvents();
    // A page costs a few hundred MB; the next show loads it again.
    if (m_browser)
        m_browser->close();
    // Runs last, when the monitor is gone and the web view is closed, so a subclass only has its
    // own state to reset.
    willClose();
}

void PromoWebWindowController::startObserveWindowDragEvents()
{
    // The window can become key many times before it closes; a second monitor would handle each
    // event twice.
    if (m_monitor)
        return;
    QPointer<PromoWebWindowController> weak(this);
    m_monitor = ui::EventMonitor::addLocalMonitor(ui::EventMaskMouseDown | ui::EventMaskMouseUp
            | ui::EventMaskMouseDragged | ui::eventMaskFor(ui::EventType::KeyDown),
        [weak](const ui::Event& event) {
            // The page still gets the event.
            if (weak)
                weak->handleMouseEvent(event);
            return &event;
        });
}

void PromoWebWindowController::stopObserveWindowDragEvents()
{
    if (m_monitor)
        ui::EventMonitor::removeMonitor(m_monitor);
    m_monitor.reset();
}

void PromoWebWindowController::handleMouseEvent(const ui::Event& event)
{
    ui::Window* w = isWindowLoaded() ? window() : nullptr;
    // The monitor also sees events of the application's other windows, so only those of this
    // visible key window go on.
    if (!w || event.window() != w || !w->isVisible() || !w->isKeyWindow())
        return;
    // Escape closes the window, page or not; without a page a click does too, since nothing
    // else in the window closes it.
    const bool showsMessage = showsNoPage();
    switch (event.type()) {
    case ui::EventType::KeyDown:
        if (event.keyCode() == ui::keycode::Escape
            && !(event.modifierFlags()
                & (ui::ModifierShift | ui::ModifierControl | ui::ModifierOption | ui::ModifierCommand)))
            hideItself();
        break;
    case ui::EventType::LeftMouseDown:
        m_drag.mouseDown(event.locationInWindow());
        break;
    case ui::EventType::LeftMouseDragged:
        // mouseDragged returns true once per press, so the system move starts once. From a press
        // at (100, 100), a drag to (103, 104) does nothing and one to (105, 100) starts the move.
        if (m_drag.mouseDragged(event.locationInWindow()) && w->windowHandle())
            w->windowHandle()->startSystemMove();
        break;
    case ui::EventType::LeftMouseUp: {
        // Read before mouseUp clears it: still tracking means the press did not travel far enough
        // to become a drag.
        const bool click = m_drag.isTracking();
        m_drag.mouseUp();
        if (showsMessage && click)
            hideItself();
        break;
    }
    default:
        break;
    }
}

} // namespace promo
