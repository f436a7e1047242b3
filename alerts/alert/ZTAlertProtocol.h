/*
 * Lets callers fill in an alert, show it as a sheet and receive its answer without knowing which
 * kind they hold.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class Button;
class Window;
} // namespace ui

namespace alerts {

// What the application's alert and the system-style alert both answer.
class ZTAlertProtocol {
public:
    using Handler = std::function<void(int response)>;

    virtual ~ZTAlertProtocol() = default;

    virtual void addButtonWithTitle(const QString& title) = 0;
    virtual void addButtons(const QStringList& titles) = 0;
    virtual QString messageText() const = 0;
    virtual void setMessageText(const QString& text) = 0;
    virtual QString informativeText() const = 0;
    virtual void setInformativeText(const QString& text) = 0;
    virtual bool showsSuppressionButton() const = 0;
    virtual void setShowsSuppressionButton(bool on) = 0;
    // Typed as the base ui::Button, which lets ZTAlert narrow the return type to its own check box
    // class.
    virtual ui::Button* suppressionButton() const = 0;
    // A null window is allowed but differs by alert: ZTAlert answers 0 at once, ZTAlertDefault
    // runs modally and answers with the result.
    virtual void beginSheetModalForWindow(ui::Window* window, Handler handler) = 0;
    virtual void beginSheetModalForWindow(ui::Window* window, Handler handler, Handler alternateHandler) = 0;
    virtual void endSheetModal() = 0;
    virtual bool isResponseAlternated(int response) const = 0;
};

} // namespace alerts
