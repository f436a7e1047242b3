/*
 * Keeps the items, the look and the state of one context menu and ties them to the window
 * controller that shows them. Colours, sizes and insets are plain fields here, so they last while
 * the controller in m_contextMenu comes and goes. Callers set the look and the items, then open
 * the menu at a point. The closing of the window comes back through the privately inherited
 * delegate interface. An open sub-menu is held as another presenter.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "controls/buttons/ZTEventHandler.h"
#include "controls/buttons/ZTEventHandlerListener.h"
#include "platform/ui/views/EventMonitor.h"
#include "windows/menus/ZTContextMenuModel.h"
#include "windows/menus/ZTContextMenuPresenter.h"
#include "windows/menus/ZTContextMenuWC.h"
#include "windows/menus/ZTContextMenuWCDelegate.h"
#include "windows/views/ZTClicksBlockingView.h"

namespace windows {

// Owns a custom context menu's items, opens and closes its window, watches the keyboard (row
// shortcuts, Shift for the alternative rows) and the mouse (sub-menus on hover, clicks outside),
// and blocks clicks in the application's other windows while the menu is open.
// Make it with create(): the event handler holds its listener weakly.
class ZTContextMenuPresenterImpl : public QObject,
                                   public ZTContextMenuPresenter,
                                   public controls::ZTEventHandlerListener,
                                   private ZTContextMenuWCDelegate,
                                   public std::enable_shared_from_this<ZTContextMenuPresenterImpl> {
    Q_OBJECT
public:
    // The modifier bits that count for shortcuts. An AND with this mask drops any other flag an
    // event carries, so Command plus a bit outside the mask compares as plain Command.
    static constexpr std::uint64_t kShortcutModifierMask
        = ui::ModifierCapsLock | ui::ModifierShift | ui::ModifierControl | ui::ModifierOption | ui::ModifierCommand;

    // The constructor is private, so outside code gets an instance here, under a shared_ptr. That
    // ownership is required: shared_from_this() throws std::bad_weak_ptr on an object that no
    // shared_ptr owns.
    static std::shared_ptr<ZTContextMenuPresenterImpl> create(
        std::shared_ptr<controls::ZTEventHandler> eventsHandler = nullptr);
    ~ZTContextMenuPresenterImpl() override;

    ZTContextMenuItemValidation* delegate() const override { return m_delegate; }
    // Stored as a raw pointer without ownership, so the delegate must outlive the presenter or be
    // reset to null first.
    void setDelegate(ZTContextMenuItemValidation* delegate) override { m_delegate = delegate; }
    ui::Color backgroundColor() const override { return m_backgroundColor; }
    // Like the other look setters below, this only stores the value and does not touch a window
    // that is already open.
    void setBackgroundColor(const ui::Color& color) override { m_backgroundColor = color; }
    ui::Color borderColor() const override { return m_borderColor; }
    void setBorderColor(const ui::Color& color) override { m_borderColor = color; }
    double borderWidth() const override { return m_borderWidth; }
    void setBorderWidth(double width) override { m_borderWidth = width; }
    double cornerRadius() const override { return m_cornerRadius; }
    void setCornerRadius(double radius) override { m_cornerRadius = radius; }
    double menuTopInset() const override { return m_menuTopInset; }
    void setMenuTopInset(double inset) override { m_menuTopInset = inset; }
    double menuBottomInset() const override { return m_menuBottomInset; }
    void setMenuBottomInset(double inset) override { m_menuBottomInset = inset; }
    double minWindowSize() const override { return m_minWindowSize; }
    void setMinWindowSize(double width) override { m_minWindowSize = width; }
    std::optional<double> maxWindowWidth() const override { return m_maxWindowWidth; }
    // In ZTContextMenuWC an empty value means no upper limit, and a set one wins over the minimum:
    // a minimum of 169 with a maximum of 150 gives 150.
    void setMaxWindowWidth(std::optional<double> width) override { m_maxWindowWidth = width; }
    ui::Rect ignoreArea() const override { return m_ignoreArea; }
    void setIgnoreArea(const ui::Rect& area) override { m_ignoreArea = area; }

    ui::Window* parentWindow() const override;
    // Becomes null by itself once the view is destroyed, because the field is a QPointer.
    ui::View* ownerView() const override { return m_ownerView; }
    bool isVisible() const override;
    ui::Window* window() const override;

    void configure(const std::vector<ZTContextMenuDisplayItemPtr>& items) override;
    void addItem(const ZTContextMenuDisplayItemPtr& item) override;
    void removeAllItems() override;
    // By the rules of ZTContextMenuWC::placement the point is the menu's top left corner.
    // pinRightSide makes it the right edge and pinBottom the bottom edge, with y growing upwards.
    void showMenu(ui::Point point, ui::View* ownerView, bool pinRightSide, bool pinBottom) override;
    void showMenuWithCenter(ui::Point point, ui::View* ownerView, bool pinBottom) override;
    void close() override;
    bool handleSubmenu(const ui::Event& event) override;
    const ui::Event* handleEvent(const ui::Event& event) override;

    const ZTContextMenuModel& model() const { return m_model; }
    // Null while there is no controller. The presenter keeps ownership, so don't store the pointer
    // beyond the menu's life.
    ZTContextMenuWC* contextMenu() const { return m_contextMenu.get(); }
    bool contextMenuIsActive() const { return m_contextMenuIsActive; }
    // Dereferences without a test, so m_eventsHandler must be set for the presenter's whole life.
    controls::ZTEventHandler& eventsHandler() const { return *m_eventsHandler; }
    bool observesMouseEvents() const { return m_observeMouseEvents; }
    const std::shared_ptr<ZTContextMenuPresenter>& visibleSubMenu() const { return m_visibleSubMenu; }
    // Entries turn null when their view is destroyed, for example together with its window, so
    // test each one before use.
    const std::vector<QPointer<ZTClicksBlockingView>>& clickBlockingViews() const { return m_clickBlockingViews; }

    // Whether the event's modifiers (masked) and key code are the shortcut's.
    static bool matches(const ZTContextMenuShortcutConfig& shortcut, const ui::Event& event);
    // Test seams: the Caps Lock state (the keyboard LEDs by default), the pointer's screen
    // location and the main menu's key equivalents.
    static void setCapsLockProviderForTesting(std::function<bool()> provider);
    // Static, so a replacement applies to all presenters in the process until it is set again.
    static void setMouseLocationProviderForTesting(std::function<ui::Point()> provider);

private:
    explicit ZTContextMenuPresenterImpl(std::shared_ptr<controls::ZTEventHandler> eventsHandler);
    void show(ui::Point point, ui::View* ownerView, bool pinRightSide, bool pinBottom, bool centered);
    void updateEventsHandlerState();
    void setObserveMouseEvents(bool on);
    void updateMouseMovedMonitor();
    void addClickBlockingViews();
    void removeClickBlockingViews();
    // Runs from the window's willClose signal, inside ZTContextMenuWC::closeMenu(), which still
    // reads its own members afterwards. The controller must therefore outlive this call.
    void contextMenuWillClose() override;
    bool mainMenuHandles(const ui::Event& event) const;

    // Declared first among the members and so destroyed last, after the sub-menu and the monitor
    // token below.
    std::unique_ptr<ZTContextMenuWC> m_contextMenu;
    std::shared_ptr<controls::ZTEventHandler> m_eventsHandler;
    ZTContextMenuModel m_model;
    bool m_contextMenuIsActive = false;
    ZTContextMenuItemValidation* m_delegate = nullptr;
    double m_menuTopInset = 0;
    double m_menuBottomInset = 0;
    ui::Color m_backgroundColor = ui::Color::clear();
    ui::Color m_borderColor = ui::Color::clear();
    double m_borderWidth = 0;
    double m_cornerRadius = 0;
    double m_minWindowSize = ZTContextMenuWC::kDefaultMinWidth;
    std::optional<double> m_maxWindowWidth;
    ui::Rect m_ignoreArea;
    QPointer<ui::View> m_ownerView;
    std::shared_ptr<ui::EventMonitor::Token> m_monitor;
    bool m_observeMouseEvents = false;
    std::shared_ptr<ZTContextMenuPresenter> m_visibleSubMenu;
    std::vector<QPointer<ZTClicksBlockingView>> m_clickBlockingViews;
};

} // namespace windows
