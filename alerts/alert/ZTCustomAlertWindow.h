/*
 * Separates an alert's logic from the window that draws it. ZTAlert owns one such window, applies
 * the styles when the alert is made, passes the content in at each presentation and then sets a
 * completion. The window reports the chosen button through that completion; ending the modal run
 * or sheet is left to the alert.
 */
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "alerts/alert/ZTAlertButton.h"
#include "alerts/alert/ZTAlertButtonType.h"
#include "platform/ui/text/AttributedString.h"

namespace ui {
class Window;
}

namespace alerts {

struct ZTCustomAlertWindowConfig;
class ZTCustomAlertSuppressionButton;

// What an alert needs of its window: styles once, content at each presentation, and the
// completion that reports the chosen response and whether its alternate title showed.
class ZTCustomAlertWindow {
public:
    using Response = ZTAlertButtonType::Response;
    using Completion = std::function<void(Response response, bool alternated)>;

    virtual ~ZTCustomAlertWindow() = default;

    // May be null; ZTAlert checks it before presenting and answers 0 without a window.
    virtual ui::Window* window() = 0;
    virtual ZTCustomAlertSuppressionButton* suppressionButton() const = 0;
    virtual bool showsSuppressionButton() const = 0;
    virtual void setShowsSuppressionButton(bool on) = 0;
    virtual std::optional<QString> linkButtonTitle() const = 0;
    virtual void setLinkButtonTitle(std::optional<QString> title) = 0;
    virtual std::function<void()> linkButtonAction() const = 0;
    virtual void setLinkButtonAction(std::function<void()> action) = 0;
    virtual void apply(const ZTCustomAlertWindowConfig& config) = 0;
    // The two overloads differ only in the informative text, plain or attributed; the message is
    // plain in both.
    virtual void applyContent(const QString& messageText, const QString& informativeText,
        const std::vector<ZTAlertButton>& buttons, Response mainButton)
        = 0;
    virtual void applyContent(const QString& messageText, const ui::AttributedString& attributedInformativeText,
        const std::vector<ZTAlertButton>& buttons, Response mainButton)
        = 0;
    virtual Completion completion() const = 0;
    // Replaces the earlier completion. ZTAlert passes nullptr after an answer to drop the handlers
    // captured in it.
    virtual void setCompletion(Completion completion) = 0;
    virtual void setWidth(double width) = 0;
    // In a modal run this must follow stopModalWithCode(), or the session would end without the
    // button's code.
    virtual void close() = 0;
    virtual bool isResponseAlternated(int response) const = 0;
};

} // namespace alerts
