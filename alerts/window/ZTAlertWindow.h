/*
 * Interface through which a caller reaches an older alert window and hangs its callbacks on it.
 * The getters return references, so a caller that wants to keep a callback past the next set has
 * to copy it.
 */
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ui {
class Window;
}

namespace alerts {

// How the older alert window is driven.
class ZTAlertWindow {
public:
    using Action = std::function<void()>;

    virtual ~ZTAlertWindow() = default;
    virtual ui::Window* window() = 0;
    virtual const Action& firstButtonAction() const = 0;
    virtual void setFirstButtonAction(Action action) = 0;
    virtual const Action& secondButtonAction() const = 0;
    virtual void setSecondButtonAction(Action action) = 0;
    virtual const Action& escAction() const = 0;
    virtual void setEscAction(Action action) = 0;
    virtual const std::function<void(bool)>& checkboxActionWithUserDesision() const = 0;
    // Updates the check box and the layout.
    virtual void setCheckboxActionWithUserDesision(std::function<void(bool)> action) = 0;
    // Title and action come together; no title takes the link away.
    virtual void setReadMoreButton(std::optional<QString> title, Action action) = 0;
};

} // namespace alerts
