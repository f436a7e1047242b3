#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "alerts/window/ZTCustomAlertIconLayoutConfig.h"

namespace ui {
class AttributedString;
class Window;
} // namespace ui

namespace alerts {

class ZTCustomAlertWindowImpl;
class ZTCustomAlertSuppressionButton;

// Drives one custom alert window by itself, without the alert registry: the caller sets the
// width, link, check box, Escape block and completion, puts the content in place with one call,
// and presents window() itself. Main thread only.
class AlertWindowCore {
public:
    AlertWindowCore();
    virtual ~AlertWindowCore();

    ZTCustomAlertWindowImpl& customAlertWindow() const { return *m_customAlertWindow; }

    virtual void setWidth(double width);
    // The handler learns 1000 + the pressed response button's index (0 at once without a
    // window); a later call replaces it. Neither closes the window nor ends a sheet.
    virtual void userDidCompleteActionWithCompletionHandler(std::function<void(long response)> handler);

    const std::optional<QString>& linkButtonTitle() const { return m_linkButtonTitle; }
    virtual void setLinkButtonTitle(std::optional<QString> title);
    const std::function<void()>& linkButtonAction() const { return m_linkButtonAction; }
    // Stored only: the link button changes with its title.
    virtual void setLinkButtonAction(std::function<void()> action);
    bool showsSuppressionButton() const { return m_showsSuppressionButton; }
    virtual void setShowsSuppressionButton(bool on);
    ZTCustomAlertSuppressionButton* m_checkboxButton() const;
    const std::function<void()>& customEscButtonActionBlock() const { return m_customEscButtonActionBlock; }
    // Reaches the window at the next content application.
    virtual void setCustomEscButtonActionBlock(std::function<void()> block)
    {
        m_customEscButtonActionBlock = std::move(block);
    }

    virtual void applyContent(const std::optional<QString>& messageText, const std::optional<QString>& informativeText,
        const std::optional<ui::AttributedString>& informativeTextWithAttr, const std::optional<QStringList>& buttons,
        const std::optional<ZTCustomAlertIconLayoutConfig>& iconConfig, long layout,
        const std::optional<QString>& suppressionButtonTitle);

    ui::Window* window() const;

private:
    std::unique_ptr<ZTCustomAlertWindowImpl> m_customAlertWindow;
    std::optional<QString> m_linkButtonTitle;
    std::function<void()> m_linkButtonAction;
    bool m_showsSuppressionButton = false;
    std::function<void()> m_customEscButtonActionBlock;
};

} // namespace alerts
