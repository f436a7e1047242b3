/*
 * Shows, places and layers the news window. The delegate supplies the page and permits automatic
 * showing; the place comes from the saved frame or is computed, and the routes to the screen with
 * a position meet in showAtPosition. The window level is the sum of a base and a desired level,
 * kept while the window is hidden and applied once it is shown.
 */
#include "promo/web/NewsDialogWC.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"
#include "promo/web/NewsDialogWCDelegate.h"
#include "promo/web/PromoWindowPlacement.h"

#include <QPropertyAnimation>
#include <QScreen>

namespace promo {

NewsDialogWC::NewsDialogWC(QObject* parent) : PromoWebWindowController(QString::fromLatin1(kPositionKey), parent) {}

NewsDialogWC::~NewsDialogWC()
{
    // Both observers capture this, so they must be gone before the object is.
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(m_activeToken);
    center.removeObserver(m_resignToken);
}

NewsDialogWC& NewsDialogWC::sharedController()
{
    // Created at the first call and never deleted, so references to it stay valid until the
    // process ends.
    static NewsDialogWC* shared = new NewsDialogWC;
    return *shared;
}

void NewsDialogWC::resetPositionToDefault()
{
    platform::UserDefaults::standard().removeObject(QString::fromLatin1(kPositionKey));
}

void NewsDialogWC::windowDidLoad()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    // The two observers let behaviour type 1 float only while the application is active: level 1
    // on activation, 0 on resigning. Other types ignore both notifications.
    m_activeToken = center.addObserver(
        ui::ApplicationDidBecomeActiveNotification, nullptr, [this](const platform::Notification&) {
            if (m_behaviorType == 1)
                setDesiredWindowlevel(1);
        });
    m_resignToken = center.addObserver(
        ui::ApplicationDidResignActiveNotification, nullptr, [this](const platform::Notification&) {
            if (m_behaviorType != 1)
                return;
            setDesiredWindowlevel(0);
            if (m_wasShown && isWindowLoaded())
                window()->orderFront();
        });
    updateContent();
    m_baseWindowLevel = 0;
    updateDesiredWindowLevel();
}

std::optional<HTMLDownloaderContentData> NewsDialogWC::newsDowloaderContentData()
{
    return m_delegate ? m_delegate->newsDialogWCDownloaderContentData(*this) : std::nullopt;
}

void NewsDialogWC::updateContent()
{
    ui::Window* w = window();
    // Without the flag, windowDidMove would save this resize as a place the user chose.
    setIgnoreWindowMoveEvents(true);
    const auto content = newsDowloaderContentData();
    const ui::Size page = pageSize(content);
    w->setFrame(ui::Rect(m_position.x(), m_position.y(), page.width, page.height + chromeHeight()), true, false);
    loadPage(content);
    setIgnoreWindowMoveEvents(false);
}

void NewsDialogWC::showWithPositionAccordingToSavedState()
{
    const ui::Size page = pageSize(newsDowloaderContentData());
    ui::Point point;
    const auto saved = getWindowSavedFrame();
    // A saved place serves only a page of the same size: a frame saved at 400 x 300 is passed over
    // for a 600 x 400 page, and a fresh place is computed.
    if (saved && saved->size.width == page.width && saved->size.height == page.height)
        point = saved->origin;
    else
        point = PromoWindowPlacement::placementOrigin(
            placementScreenVisibleFrame(), mainWindowFrame(), page.width, page.height);
    showAtPosition(QPointF(point.x, point.y), QPointF(0, 0));
}

void NewsDialogWC::showAutomatically()
{
    if (m_delegate && m_delegate->newsDialogWCCanShowAutomatically(*this))
        showWindowAutomatically();
}

void NewsDialogWC::showAtPosition(QPointF position, QPointF anchor)
{
    ui::Window* w = window();
    // Closing comes first because it also closes the web view and clears the visible and shown
    // flags; done after updateContent it would undo the load just started.
    w->close();
    updateContent();
    m_position = position;
    m_visible = true;
    // The flag is a plain bool and updateContent has just cleared it, so it is set again for the
    // moves below.
    setIgnoreWindowMoveEvents(true);
    // Transparent before it is shown, so the window does not flash at its old place ahead of the
    // 300 ms fade.
    w->setAlphaValue(0);
    showWindow();
    auto* fade = new QPropertyAnimation(w, "windowOpacity", w);
    fade->setDuration(300);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    const ui::Size size = w->frame().size;
    // The anchor is a fraction of the window's size: position (700, 800) with anchor (0.5, 1) and
    // a 400 x 300 window gives origin (500, 500). Anchor (0, 0) makes the position the origin
    // itself.
    const ui::Point origin(position.x() - size.width * anchor.x(), position.y() - size.height * anchor.y());
    m_position = QPointF(origin.x, origin.y);
    w->setFrameOrigin(origin);
    setIgnoreWindowMoveEvents(false);
    if (m_delegate)
        m_delegate->newsDialogWCWasPresented(*this);
}

void NewsDialogWC::showWindow(QObject* sender)
{
    PromoWebWindowController::showWindow(sender);
    setWasShown(true);
}

void NewsDialogWC::setBehaviorType(int type)
{
    m_behaviorType = type;
    updateDesiredWindowLevel();
}

void NewsDialogWC::updateDesiredWindowLevel()
{
    // Types other than 0 and 1 leave the desired level as it was.
    if (m_behaviorType == 0 || m_behaviorType == 1)
        setDesiredWindowlevel(m_behaviorType);
}

void NewsDialogWC::setDesiredWindowlevel(int level)
{
    if (m_desiredWindowLevel == level)
        return;
    m_desiredWindowLevel = level;
    updateWindowLevel();
}

void NewsDialogWC::setWasShown(bool shown)
{
    if (m_wasShown == shown)
        return;
    m_wasShown = shown;
    // Going from hidden to shown applies levels that were set meanwhile; going to hidden changes
    // nothing on the window.
    updateWindowLevel();
}

void NewsDialogWC::setBaseWindowLevel(int level)
{
    if (m_baseWindowLevel == level)
        return;
    m_baseWindowLevel = level;
    updateWindowLevel();
}

void NewsDialogWC::updateWindowLevel()
{
    // A base of 3 and a desired level of 1 give 4. The loaded check comes before window() so that
    // a level change does not bring a window into being.
    if (m_wasShown && isWindowLoaded())
        window()->setLevel(static_cast<ui::WindowLevel>(m_desiredWindowLevel + m_baseWindowLevel));
}

void NewsDialogWC::willClose()
{
    m_visible = false;
    setWasShown(false);
}

} // namespace promo
