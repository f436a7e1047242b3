#include "controls/windows/WindowPlacement.h"

#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"

#include <QPointer>
#include <QTimer>

namespace controls {

namespace {
const char* const kJustPresented = "virelle.justPresented";
} // namespace

std::optional<ui::Screen> WindowPlacement::activeScreen()
{
    if (auto main = ui::Screen::mainScreen())
        return main;
    const auto screens = ui::Screen::screens();
    if (screens.isEmpty())
        return std::nullopt;
    return screens.first();
}

void WindowPlacement::applyPosition(
    ui::Window* window, const ZTWindowPosition& position, const std::optional<ui::Screen>& given)
{
    if (!window)
        return;
    std::optional<ui::Screen> screen = (given && given->isValid()) ? given : activeScreen();
    if (!screen)
        return;
    // A window already showing on that screen keeps its place; one this turn's present just
    // showed does not count as showing yet.
    if (window->isVisible() && !window->property(kJustPresented).toBool()) {
        const auto current = window->screen();
        if (current && *current == *screen)
            return;
    }
    const ui::Rect v = screen->visibleFrame();
    const ui::Rect f = window->frame();
    ui::Point offset;
    if (std::holds_alternative<ZTWindowPosition::Center>(position.value))
        offset = ui::Point((v.width() - f.width()) * 0.5, (v.height() - f.height()) * 0.5);
    else
        offset = std::get<ZTWindowPosition::Custom>(position.value).origin;
    window->setFrameOrigin(ui::Point(v.x() + offset.x, v.y() + offset.y));
}

void WindowPlacement::positionCenterOnScreen(ui::Window* window, const std::optional<ui::Screen>& screen)
{
    applyPosition(window, ZTWindowPosition::center(), screen);
}

void WindowPlacement::positionCenterOnActiveScreen(ui::Window* window)
{
    applyPosition(window, ZTWindowPosition::center(), activeScreen());
}

void WindowPlacement::positionCustom(ui::Window* window, double x, double y, const std::optional<ui::Screen>& screen)
{
    applyPosition(window, ZTWindowPosition::custom(ui::Point(x, y)), screen);
}

void WindowPlacement::positionCustom(ui::Window* window, double x, double y)
{
    applyPosition(window, ZTWindowPosition::custom(ui::Point(x, y)), activeScreen());
}

void WindowPlacement::fixTitleBar(ui::Window* window)
{
    if (!window)
        return;
    ui::Rect f = window->frame();
    const double width = f.size.width;
    f.size.width = width + 1;
    window->setFrame(f, true, false);
    f.size.width = width;
    window->setFrame(f, true, false);
}

void WindowPlacement::present(ui::WindowController* controller, const std::function<void()>& alreadyOpenedHandler)
{
    if (!controller)
        return;
    ui::Window* window = controller->isWindowLoaded() ? controller->window() : nullptr;
    if (window && window->isVisible()) {
        window->makeKeyAndOrderFront();
        return;
    }
    controller->showWindow(controller);
    // The window may have been made just now. Until the event loop turns it does not count as
    // showing, so the caller's centring right after this still applies.
    if (ui::Window* shown = controller->isWindowLoaded() ? controller->window() : nullptr) {
        shown->setProperty(kJustPresented, true);
        QPointer<ui::Window> guard(shown);
        QTimer::singleShot(0, shown, [guard] {
            if (guard)
                guard->setProperty(kJustPresented, false);
        });
    }
    if (alreadyOpenedHandler)
        alreadyOpenedHandler();
}

void WindowPlacement::showWindowInTheCenter(ui::WindowController* controller, QObject* sender, ui::Window* ofTheWindow)
{
    if (!controller)
        return;
    controller->showWindow(sender);
    placeInTheCenterOfTheWindow(controller, ofTheWindow);
}

void WindowPlacement::placeInTheCenterOfTheWindow(ui::WindowController* controller, ui::Window* other)
{
    if (!controller || !other)
        return;
    ui::Window* window = controller->window();
    if (!window)
        return;
    const ui::Rect f = window->frame();
    const ui::Rect p = other->frame();
    window->setFrameOrigin(ui::Point(p.x() + (p.width() - f.width()) * 0.5, p.y() + (p.height() - f.height()) * 0.5));
}

namespace {
ui::Window* windowOf(ui::WindowController* controller)
{
    return controller && controller->isWindowLoaded() ? controller->window() : nullptr;
}
} // namespace

void WindowPlacement::positionWindowCenterOnScreen(ui::WindowController* c, const std::optional<ui::Screen>& screen)
{
    if (ui::Window* w = windowOf(c))
        positionCenterOnScreen(w, screen);
}

void WindowPlacement::positionWindowCenterOnActiveScreen(ui::WindowController* c)
{
    if (ui::Window* w = windowOf(c))
        positionCenterOnActiveScreen(w);
}

void WindowPlacement::positionWindowCustom(
    ui::WindowController* c, double x, double y, const std::optional<ui::Screen>& screen)
{
    if (ui::Window* w = windowOf(c))
        positionCustom(w, x, y, screen);
}

void WindowPlacement::positionWindowCustom(ui::WindowController* c, double x, double y)
{
    if (ui::Window* w = windowOf(c))
        positionCustom(w, x, y);
}

} // namespace controls
