/*
 * Declares the view that joins a toolbar to the content of its tabs. It acts as the toolbar's
 * delegate, so selections flow from the toolbar into this view and on to onTabSelectionChanged.
 * Its parts are open to the owner through getters.
 */
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "controls/views/NSViewWindowDraggable.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"
#include "windows/preferencesshell/PreferencesShellToolBar.h"

namespace ui {
class Constraint;
}

namespace windows {

// The shell's main view: the title, the toolbar's container and the selected tab's content.
// Dragging its background moves the window.
class ZTPreferencesMainView : public controls::NSViewWindowDraggable, public PreferencesShellToolBarDelegate {
    Q_OBJECT
public:
    // Both members are optional: a null style keeps the title's current look, and a missing width
    // leaves the constraints as they are.
    struct Configurator {
        std::shared_ptr<const foundation::AttributedStringGenerator> windowTitleStyle;
        std::optional<double> expectedWidth;
    };

    explicit ZTPreferencesMainView(const ui::Rect& frame = ui::Rect(0, 0, 640, 480));

    // Called for a valid index after its content is shown, also when the toolbar reports the same
    // index again. It may be empty.
    std::function<void(int index)> onTabSelectionChanged;

    ui::View* toolBarContainerView() const { return m_toolBarContainer; }
    ui::View* tabContainerView() const { return m_tabContainer; }
    ui::TextField* windowTitle() const { return m_windowTitle; }
    ui::Button* hiddenCloseButton() const { return m_hiddenCloseButton; }
    ui::Button* hiddenTabSwitchButton() const { return m_hiddenTabSwitchButton; }
    const std::shared_ptr<ui::Constraint>& widthConstraintOptional() const { return m_widthOptional; }
    const std::shared_ptr<ui::Constraint>& widthConstraintGreaterThan() const { return m_widthGreaterThan; }

    // Null until setToolBar() is called.
    PreferencesShellToolBar* toolBar() const { return m_toolBar; }
    // The view becomes the toolbar's delegate; the toolbar's view goes into its container.
    void setToolBar(PreferencesShellToolBar* toolBar);
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    // The indexes selected so far, which decide between a first load and an update. They are
    // positions, not tab objects.
    const std::set<int>& openedTabs() const { return m_openedTabs; }

    // Replaces what the tab area holds. A subclass that overrides it takes over placing the
    // content, as the selection handler calls nothing else for that.
    virtual void showTabContent(ui::View* content);
    void toolBarDidSelectItemAt(PreferencesShellToolBar& toolBar, std::optional<int> index) override;

    void onPressCloseButton();
    void onCmdWKeyPressed();

    // The standard children less the two hidden buttons.
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

    // Space left and right of the toolbar.
    void setToolbarHorizontalPadding(double padding)
    {
        m_toolbarPadding = padding;
        // The padding takes effect in layout(), so a new pass has to be requested.
        setNeedsLayout(true);
    }
    double toolbarHorizontalPadding() const { return m_toolbarPadding; }

    void layout() override;

private:
    void applyConfigurator();

    // The QPointers turn null if a subview is deleted elsewhere.
    QPointer<ui::View> m_toolBarContainer;
    QPointer<ui::View> m_tabContainer;
    QPointer<ui::TextField> m_windowTitle;
    QPointer<ui::Button> m_hiddenCloseButton;
    QPointer<ui::Button> m_hiddenTabSwitchButton;
    std::shared_ptr<ui::Constraint> m_widthOptional;
    std::shared_ptr<ui::Constraint> m_widthGreaterThan;
    // Not owned and not cleared automatically, so the toolbar must outlive its use here.
    PreferencesShellToolBar* m_toolBar = nullptr;
    std::optional<Configurator> m_configurator;
    std::set<int> m_openedTabs;
    double m_width = 640;
    // Taken off on both sides: 20 in a 640 wide view leaves the toolbar 600.
    double m_toolbarPadding = 0;
};

} // namespace windows
