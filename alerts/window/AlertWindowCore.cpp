/*
 * Wraps one custom alert window behind a simpler interface that takes plain titles and numeric
 * codes. The constructor creates the window object and gives it the shared styles, the setters
 * forward to it, and applyContent fills in texts, buttons, icon and layout. The user's answer
 * comes back through the completion handler as a response code.
 */
#include "alerts/window/AlertWindowCore.h"

#include "alerts/alert/ZTAlertsManager.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "platform/ui/app/Window.h"

namespace alerts {

AlertWindowCore::AlertWindowCore() : m_customAlertWindow(std::make_unique<ZTCustomAlertWindowImpl>())
{
    // Styles are read once, here; without stored styles the window keeps its own defaults, and a
    // later change in the manager does not reach this core.
    if (const auto& styles = ZTAlertsManager::shared().styles())
        m_customAlertWindow->apply(*styles);
}

AlertWindowCore::~AlertWindowCore() = default;

void AlertWindowCore::setWidth(double width)
{
    m_customAlertWindow->setWidth(width);
}

void AlertWindowCore::userDidCompleteActionWithCompletionHandler(std::function<void(long)> handler)
{
    ui::Window* w = m_customAlertWindow->window();
    // With no window there is nothing to wait for, so the handler runs at once, inside this call,
    // with code 0. Callers have to be ready for that.
    if (!w) {
        if (handler)
            handler(0);
        return;
    }
    w->setMovableByWindowBackground(false);
    // The handler is copied into the closure and may be empty, hence the test; the second argument
    // is not passed on.
    m_customAlertWindow->setCompletion([handler](ZTAlertButtonType::Response response, bool) {
        if (handler)
            handler(ZTAlertButtonType::responseCode(response));
    });
}

void AlertWindowCore::setLinkButtonTitle(std::optional<QString> title)
{
    // The copy for the core's own member is taken first, because the move on the next step leaves
    // the argument without a dependable value.
    m_linkButtonTitle = title;
    m_customAlertWindow->setLinkButtonTitle(std::move(title));
}

void AlertWindowCore::setLinkButtonAction(std::function<void()> action)
{
    m_linkButtonAction = action;
    m_customAlertWindow->setLinkButtonAction(std::move(action));
}

void AlertWindowCore::setShowsSuppressionButton(bool on)
{
    m_showsSuppressionButton = on;
    m_customAlertWindow->setShowsSuppressionButton(on);
}

ZTCustomAlertSuppressionButton* AlertWindowCore::m_checkboxButton() const
{
    return m_customAlertWindow->suppressionButton();
}

ui::Window* AlertWindowCore::window() const
{
    return m_customAlertWindow->window();
}

void AlertWindowCore::applyContent(const std::optional<QString>& messageText,
    const std::optional<QString>& informativeText, const std::optional<ui::AttributedString>& informativeTextWithAttr,
    const std::optional<QStringList>& buttons, const std::optional<ZTCustomAlertIconLayoutConfig>& iconConfig,
    long layout, const std::optional<QString>& suppressionButtonTitle)
{
    std::vector<ZTAlertButton> list;
    if (buttons)
        for (const QString& title : *buttons)
            list.push_back({title, std::nullopt, 0});
    // No list and an empty list end alike: the alert gets a single button with the localised OK
    // title.
    if (list.empty())
        list.push_back({ZTCustomAlertWindowLocalizable::okButtonTitle(), std::nullopt, 0});

    ZTCustomAlertWindowImpl& w = *m_customAlertWindow;
    // The configuration is set before the icon and its constraints are refreshed from it; without
    // one, the window's current icon setup stays untouched.
    if (iconConfig) {
        w.setIconLayoutConfig(*iconConfig);
        w.applyIcon();
        w.updateIconConstraints();
    }
    w.setCustomEscButtonActionBlock(m_customEscButtonActionBlock);
    // A raw value that matches no layout type is skipped, which leaves the layout as it was.
    if (auto type = layoutTypeFromRawValue(layout))
        w.applyLayout(*type);
    w.setSuppressionButtonTitle(suppressionButtonTitle);
    const QString message = messageText.value_or(QString());
    // Attributed text wins when both forms are given; if neither is, the informative text is
    // empty.
    if (informativeTextWithAttr)
        w.applyContent(message, *informativeTextWithAttr, list, ZTAlertButtonType::Response::first);
    else
        w.applyContent(message, informativeText.value_or(QString()), list, ZTAlertButtonType::Response::first);
}

} // namespace alerts
