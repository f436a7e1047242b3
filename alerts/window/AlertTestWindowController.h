/*
 * Declares the preview's controller, which keeps two kinds of state: weak pointers to controls
 * that live in its window, and sole ownership of the alert core shown last. Construction loads the
 * window through the nib registry, and this calls build to fill the pointers. After that showAlert
 * can be called repeatedly, each call replacing the core.
 */
#pragma once

#include <QPointer>

#include <memory>

#include "alerts/window/AlertWindowCore.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"

namespace alerts {

// A developer preview: check boxes and fields for the parts of an alert, and showAlert, which
// shows the alert they describe as a sheet over the preview.
class AlertTestWindowController : public ui::WindowController {
    Q_OBJECT
public:
    // Serves as the key for both registering and loading, so the two cannot drift apart.
    static QString nibName() { return QStringLiteral("AlertTestWindowController"); }
    // Can be called before any controller exists; a second call finds the name taken and does
    // nothing.
    static void registerNib();

    explicit AlertTestWindowController(QObject* parent = nullptr);
    ~AlertTestWindowController() override;

    // The sender is ignored, so code can call this directly as well as through the button.
    void showAlert(QObject* sender = nullptr);

    // This and the other control accessors return null once the control has been deleted.
    ui::Button* showFirstBtnCheckbox() const { return m_showFirstBtnCheckbox; }
    ui::Button* showSecondBtnCheckbox() const { return m_showSecondBtnCheckbox; }
    ui::Button* showThirdBtnCheckbox() const { return m_showThirdBtnCheckbox; }
    ui::Button* shouldUseAdditionalSpaceCheckbox() const { return m_shouldUseAdditionalSpaceCheckbox; }
    ui::Button* showLinkBtnCheckbox() const { return m_showLinkBtnCheckbox; }
    ui::TextField* linkTitleTextField() const { return m_linkTitleTextField; }
    ui::TextField* titleTextField() const { return m_titleTextField; }
    ui::TextField* messageTextField() const { return m_messageTextField; }
    ui::TextField* firstButtonTitleTextField() const { return m_firstButtonTitleTextField; }
    ui::TextField* secondButtonTitleTextField() const { return m_secondButtonTitleTextField; }
    ui::TextField* thirdButtonTitleTextField() const { return m_thirdButtonTitleTextField; }
    ui::Button* showCheckboxBtnCheckbox() const { return m_showCheckboxBtnCheckbox; }
    ui::TextField* checkboxTitleTextField() const { return m_checkboxTitleTextField; }
    // Null until the first showAlert. The controller keeps ownership, and the pointer dangles
    // after the next showAlert, so fetch it anew each time.
    AlertWindowCore* alerWindowCore() const { return m_alerWindowCore.get(); }

private:
    // Reached through the registered builder during construction. It adds the window to the list
    // and also sets it as the controller's own.
    void build(std::vector<QObject*>& topLevelObjects);

    // The view tree holds the controls; QPointer only observes them and becomes null when they are
    // deleted.
    QPointer<ui::Button> m_showFirstBtnCheckbox;
    QPointer<ui::Button> m_showSecondBtnCheckbox;
    QPointer<ui::Button> m_showThirdBtnCheckbox;
    QPointer<ui::Button> m_shouldUseAdditionalSpaceCheckbox;
    QPointer<ui::Button> m_showLinkBtnCheckbox;
    QPointer<ui::TextField> m_linkTitleTextField;
    QPointer<ui::TextField> m_titleTextField;
    QPointer<ui::TextField> m_messageTextField;
    QPointer<ui::TextField> m_firstButtonTitleTextField;
    QPointer<ui::TextField> m_secondButtonTitleTextField;
    QPointer<ui::TextField> m_thirdButtonTitleTextField;
    QPointer<ui::Button> m_showCheckboxBtnCheckbox;
    QPointer<ui::TextField> m_checkboxTitleTextField;
    // Has to stay alive while the sheet is up, because it owns the alert's window object and the
    // completion handler reaches the window through it.
    std::unique_ptr<AlertWindowCore> m_alerWindowCore;
};

} // namespace alerts
