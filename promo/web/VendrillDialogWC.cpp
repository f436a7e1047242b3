/*
 * Keeps one shared window showing a downloaded page, sized to that page and put back where it was
 * saved. Showing the window, loading it and a change of screens all lead to updateContent(), which
 * gets the content through the delegate, works out size and origin, sets the frame and loads the
 * page. Without a delegate or downloader the content is empty and the same path still runs. The
 * delegate is a plain pointer, so whoever sets it must clear it before destroying it.
 */
#include "promo/web/VendrillDialogWC.h"

#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/web/PromoWindowPlacement.h"
#include "promo/web/VendrillDialogWCDelegate.h"

#include <QGuiApplication>
#include <QScreen>

namespace promo {

VendrillDialogWC::VendrillDialogWC(QObject* parent)
    : PromoWebWindowController(QString::fromLatin1(kPositionKey), parent)
{
}

VendrillDialogWC::~VendrillDialogWC() = default;

VendrillDialogWC& VendrillDialogWC::sharedController()
{
    // Built on the first call and never deleted, so the reference stays valid until the process
    // ends.
    static VendrillDialogWC* shared = new VendrillDialogWC;
    return *shared;
}

void VendrillDialogWC::resetPositionToDefault()
{
    platform::UserDefaults::standard().removeObject(QString::fromLatin1(kPositionKey));
}

void VendrillDialogWC::windowDidLoad()
{
    if (!m_ignoreUpdateOnWindowLoad)
        updateContent();
    // Screens come and go: place and size again.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] { updateContent(); });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { updateContent(); });
}

std::optional<HTMLDownloaderContentData> VendrillDialogWC::dowloaderContentData()
{
    if (!m_delegate)
        return std::nullopt;
    const auto downloader = m_delegate->toolsDialogWCDownloader(*this);
    if (!downloader)
        return std::nullopt;
    return downloader->buildContentData();
}

void VendrillDialogWC::updateContent()
{
    ui::Window* w = window();
    // Covers the window's own move below. A new early return before the matching call at the end
    // would leave move events ignored.
    setIgnoreWindowMoveEvents(true);
    const auto content = dowloaderContentData();
    const ui::Size page = pageSize(content);
    const double height = page.height + chromeHeight();
    ui::Point origin;
    const auto saved = getWindowSavedFrame();
    // The saved origin counts only while the size still matches: a page of 600 by 400 with 22 of
    // chrome needs a saved 600 by 422.
    if (saved && saved->size.width == page.width && saved->size.height == height)
        origin = saved->origin;
    else
        origin = PromoWindowPlacement::placementOrigin(
            placementScreenVisibleFrame(), mainWindowFrame(), page.width, height);
    const ui::Rect frame(origin.x, origin.y, page.width, height);
    if (!(w->frame() == frame))
        w->setFrame(frame, true, false);
    loadPage(content);
    setIgnoreWindowMoveEvents(false);
}

void VendrillDialogWC::pleaseShowWindow()
{
    ui::Window* w = window();
    updateContent();
    w->makeKeyAndOrderFront();
    showWindow();
    if (m_delegate)
        m_delegate->toolsDialogWCWasPreseted(*this);
}

void VendrillDialogWC::windowDidBecomeKey(ui::Window& w)
{
    if (m_behaviorType == 1) {
        ui::Window* main = ui::Application::exists() ? ui::Application::shared().mainWindow() : nullptr;
        // With no main window, or when this window is the main one, there is no level to take and
        // Normal is used.
        w.setLevel(main && main != &w ? main->level() : ui::WindowLevel::Normal);
    }
    PromoWebWindowController::windowDidBecomeKey(w);
}

void VendrillDialogWC::windowDidResignKey(ui::Window& w)
{
    if (m_behaviorType == 1)
        w.setLevel(ui::WindowLevel::Normal);
    PromoWebWindowController::windowDidResignKey(w);
}

void VendrillDialogWC::willClose()
{
    if (m_delegate)
        m_delegate->toolsDialogWCWillClose(*this);
}

} // namespace promo
