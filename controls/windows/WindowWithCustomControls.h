#pragma once

#include <QPointer>

#include <map>
#include <memory>

#include "controls/windows/CustomControlButton.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/StackView.h"

namespace controls {

// The window buttons of a title bar.
enum class WindowButton { Close = 0, Miniaturize = 1, Zoom = 2, Toolbar = 3, DocumentIcon = 4 };

// A window that shows its own close, minimise and zoom buttons in a row near the top-left
// corner of its content view instead of the desktop's title bar (which it leaves out). The
// buttons follow the style mask, the key state, full screen and the Option key.
class WindowWithCustomControls : public ui::Window {
    Q_OBJECT
public:
    enum class ControlsType { Legacy = 0, Modern = 1 };

    explicit WindowWithCustomControls(const ui::Rect& contentRect = ui::Rect(0, 0, 480, 360),
        unsigned styleMask = ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable | ui::WindowStyleMaskMiniaturizable
            | ui::WindowStyleMaskResizable);
    ~WindowWithCustomControls() override;

    ControlsType controlsType() const { return m_controlsType; }
    void setControlsType(ControlsType type);

    // Target and action of one custom button; a type without a button changes nothing.
    virtual void setTarget(WindowButton type, QObject* target, ui::Action action);
    virtual CustomControlButton* customButton(WindowButton type) const;
    virtual void setKeyEquivalent(WindowButton type, const QString& key);

    double controlsLeading() const { return m_controlsLeading; }
    void setControlsLeading(double value);
    double controlsTop() const { return m_controlsTop; }
    void setControlsTop(double value);
    const std::shared_ptr<ui::Constraint>& controlsLeadingConstraint() const { return m_controlsLeadingConstraint; }
    const std::shared_ptr<ui::Constraint>& controlsTopConstraint() const { return m_controlsTopConstraint; }
    ui::StackView* stackView() const { return m_stackView.data(); }

    virtual void updateButtons();
    // Minimise and zoom only for a window that is neither a sheet nor a child window.
    virtual bool isButtonAvailable(WindowButton type) const;
    const std::map<WindowButton, QPointer<CustomControlButton>>& buttons() const { return m_buttons; }

    // Names of the images each button shows now (for the images themselves see the bundle).
    struct ImageNames {
        QString main;
        QString hovered;
    };
    std::optional<ImageNames> imageNames(WindowButton type) const;

    void setContentView(ui::View* view);
    void setStyleMask(unsigned mask);
    // Option held: zoom instead of full screen.
    void toggleFullScreen();
    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return false; }

    // The modifier keys the buttons look at (test seam: the keys held now by default).
    static void setModifierFlagsProviderForTesting(std::function<unsigned()> provider);
    static unsigned currentModifierFlags();

protected:
    virtual CustomControlButton* makeButton(WindowButton type);
    void updateImages(WindowButton type);
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void flagsChanged();

private:
    void installControls();
    void onWindowKeyStateChanged(bool becameKey);

    ControlsType m_controlsType = ControlsType::Legacy;
    QPointer<ui::StackView> m_stackView;
    std::shared_ptr<ui::Constraint> m_controlsLeadingConstraint;
    double m_controlsLeading = 24;
    std::shared_ptr<ui::Constraint> m_controlsTopConstraint;
    double m_controlsTop = 24;
    std::map<WindowButton, QPointer<CustomControlButton>> m_buttons;
    platform::ObserverToken m_becomeKeyToken;
    platform::ObserverToken m_resignKeyToken;
};

} // namespace controls
