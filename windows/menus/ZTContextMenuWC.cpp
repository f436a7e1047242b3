/*
 * Builds the menu's window and views, sizes and places them, feeds the table and runs the chosen
 * row's action. present() is the way in: it applies the public style fields, loads the rows, fixes
 * the window's size and position, and adds the shadow window. Changes to insets and border width
 * go through a queued layout pass that ends in applyLayout(). Row numbers index
 * model.visibleItems(), not model.items. A selection change, or the parent window losing key
 * status, leads to closeMenu(), and the window's close signal then reaches the delegate.
 */
#include "windows/menus/ZTContextMenuWC.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/controls/TableRowView.h"
#include "platform/ui/layers/Layer.h"
#include "windows/menus/ZTConfigurableTableCell.h"

#include <algorithm>
#include <limits>

using namespace controls;

namespace windows {

namespace {

// The content holds the background and, inside it, the rows; its layout pass applies the insets.
class MenuContentView : public ui::View {
public:
    MenuContentView(const ui::Rect& frame, std::function<void()> onLayout)
        : View(frame), m_onLayout(std::move(onLayout))
    {
    }
    void layout() override
    {
        // Runs before the base layout, so the subviews already have their new frames when it
        // continues.
        m_onLayout();
        View::layout();
    }

private:
    std::function<void()> m_onLayout;
};

} // namespace

// The base class starts without a window; the view tree is built first and handed over with
// setWindow(). The views are kept in QPointers, which turn null if the window destroys them.
ZTContextMenuWC::ZTContextMenuWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    auto* window = new ZTContextMenuWindow;
    auto* content = new MenuContentView(ui::Rect(0, 0, kDefaultMinWidth, 40), [this] { applyLayout(); });
    m_backgroundView = new ColoredView(content->bounds());
    content->addSubview(m_backgroundView);
    m_scrollView = new ZTMenuScrollView;
    m_backgroundView->addSubview(m_scrollView);
    m_tableView = new ZTContextMenuTableView(ui::Rect(0, 0, kDefaultMinWidth, 0));
    m_tableView->setAutoresizingMask(ui::View::WidthSizable);
    m_tableView->setBackgroundColor(ui::Color::clear());
    m_scrollView->setDocumentView(m_tableView);
    window->setContentView(content);
    setWindow(window);
    // Set-up of the loaded window.
    window->setMovableByWindowBackground(false);
    window->setBackgroundColor(ui::Color::clear());
    window->setOpaque(false);
    window->setTitlebarAppearsTransparent(true);
    content->setWantsLayer(true);
    window->setHasShadow(false);
    // The delegate is looked up when the signal fires, so it can be set or replaced after
    // construction. With this as the context object, Qt drops the connection when the controller
    // goes.
    connect(window, &ui::Window::willClose, this, [this] {
        if (m_delegate)
            m_delegate->contextMenuWillClose();
    });
    // Called by hand because the window is made in code. Inside a constructor the call resolves to
    // this class's version, not to an override in a subclass.
    windowDidLoad();
}

ZTContextMenuWC::~ZTContextMenuWC()
{
    *m_alive = false;
    // The QPointer is null if the shadow window has already been destroyed elsewhere, which
    // prevents a second delete.
    if (m_childWindow)
        delete m_childWindow.data();
}

void ZTContextMenuWC::windowDidLoad()
{
    updateLayout();
}

void ZTContextMenuWC::setMenuTopInset(double inset)
{
    m_menuTopInset = inset;
    updateLayout();
}

void ZTContextMenuWC::setMenuBottomInset(double inset)
{
    m_menuBottomInset = inset;
    updateLayout();
}

void ZTContextMenuWC::setBorderWidth(double width)
{
    m_borderWidth = width;
    updateLayout();
}

// Merges changes: several setters called in one turn of the main queue cause a single layout
// request. The new values reach the views only in the layout pass, not when the setter returns.
void ZTContextMenuWC::updateLayout()
{
    if (m_layoutQueued)
        return;
    m_layoutQueued = true;
    // The member is the only strong reference, so the weak one expires with the controller. The
    // queued task must test it before it touches any member.
    std::weak_ptr<bool> alive = m_alive;
    platform::dispatch::main().async([this, alive] {
        if (alive.expired())
            return;
        // Reset before the request, so that a later change can queue a new pass.
        m_layoutQueued = false;
        if (isWindowLoaded())
            window()->contentView()->setNeedsLayout(true);
    });
}

void ZTContextMenuWC::applyLayout()
{
    // The content view exists before the background view is assigned, so a layout pass can find it
    // null.
    if (!m_backgroundView)
        return;
    const ui::Rect b = window()->contentView()->bounds();
    // With a border of 1, a top and bottom inset of 4 and a content height of 82, the rows' area
    // starts at y = 5 and is 82 - 2 - 8 = 72 high. The clamps keep sizes from going negative in a
    // very small window.
    m_backgroundView->setFrame(b);
    // y up: the bottom inset lifts the rows' bottom edge.
    m_scrollView->setFrame(
        ui::Rect(m_borderWidth, m_borderWidth + m_menuBottomInset, std::max(0.0, b.width() - 2 * m_borderWidth),
            std::max(0.0, b.height() - 2 * m_borderWidth - m_menuTopInset - m_menuBottomInset)));
    // Takes the full height of all rows from contentSize(), not from the window, so the table can
    // be taller than the scroll view around it.
    m_tableView->setFrame(ui::Rect(0, 0, m_scrollView->frame().width(),
        contentSize().height - 2 * m_borderWidth - m_menuTopInset - m_menuBottomInset));
}

ZTContextMenuDisplayItemPtr ZTContextMenuWC::visibleItem(int row) const
{
    // The visible list is asked for again on each call, so a row number holds only while the model
    // and its visible items stay the same.
    const auto visible = model.visibleItems();
    if (row < 0 || row >= int(visible.size()))
        return nullptr;
    return visible[std::size_t(row)];
}

void ZTContextMenuWC::registerNibs(const std::vector<ZTContextMenuDisplayItemPtr>& items)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        auto factory = item->cellFactory();
        if (!factory)
            continue;
        const QString name = item->cellNibName();
        // A nib name is registered once, by the first item that has both the name and a factory.
        // Items without a factory are not recorded, so a later one with the same name can still
        // register.
        if (std::find(m_registeredNibs.begin(), m_registeredNibs.end(), name) != m_registeredNibs.end())
            continue;
        m_tableView->registerViewFactory(item->cellIdentifier(), factory);
        m_registeredNibs.push_back(name);
    }
}

void ZTContextMenuWC::setupAppearance()
{
    if (ui::Layer* layer = window()->contentView()->layer())
        layer->setCornerRadius(cornerRadius);
    m_tableView->setWantsLayer(true);
    if (ui::Layer* layer = m_tableView->layer()) {
        layer->setMasksToBounds(true);
        // One point less than the outer radius, and not below zero: 8 gives 7, 0 stays 0.
        layer->setCornerRadius(std::max(0.0, cornerRadius - 1));
    }
    m_tableView->setIntercellSpacing(ui::Size(0, 0));
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
    registerNibs(model.visibleItems());
    m_backgroundView->setBackgroundColor(backgroundColor);
    m_backgroundView->setBorderWidth(m_borderWidth);
    m_backgroundView->setCornerRadius(cornerRadius);
    m_backgroundView->setBorderColor(borderColor);
    if (m_parentWindow) {
        // present() can run more than once, so the old observer goes first; otherwise one loss of
        // key status would call closeMenu() several times. The menu's own window can't become key,
        // which is why the parent's state is watched.
        platform::NotificationCenter::defaultCenter().removeObserver(m_resignKeyToken);
        m_resignKeyToken
            = platform::NotificationCenter::defaultCenter().addObserver(this, ui::WindowDidResignKeyNotification,
                m_parentWindow.data(), [this](const platform::Notification&) { closeMenu(); });
    }
    // Comes last, since the reload needs the data source, the delegate and the registered cell
    // factories.
    m_tableView->reloadData();
}

ui::Size ZTContextMenuWC::contentSize() const
{
    double widest = 0, total = 0;
    for (const auto& item : model.visibleItems()) {
        widest = std::max(widest, item->cellConfiguration().preferredWidth);
        total += item->rowHeight();
    }
    // The maximum is applied last and wins over the minimum: a widest row of 210 with limits 169
    // and 200 gives 200. Without a maximum the widest row decides.
    const double width
        = std::min(maxWindowWidth.value_or(std::numeric_limits<double>::max()), std::max(minWindowSize, widest));
    // Three rows of 24 with a border of 1 and two insets of 4 give 2 + 8 + 72 = 82.
    const double height = 2 * m_borderWidth + m_menuTopInset + m_menuBottomInset + total;
    return ui::Size(width, height);
}

ui::Rect ZTContextMenuWC::placement(ui::Point p, ui::Size size, bool pinRightSide, bool centered, bool pinBottom,
    std::optional<ui::Rect> mainScreenFrame)
{
    double xOffset = pinRightSide ? size.width : 0;
    // Centring overrides pinRightSide.
    if (centered)
        xOffset = size.width / 2;
    // y grows upwards and the origin is the bottom left corner, so a menu that hangs below its
    // point starts a full height lower: y 500 and height 200 give 300.
    const double yOffset = pinBottom ? 0 : size.height;
    double x = p.x - xOffset;
    if (mainScreenFrame) {
        const double rightEdge = mainScreenFrame->width() + mainScreenFrame->minX();
        // Shifts the menu left to leave 10 points free: on a screen from 0 to 1920, a menu 169
        // wide at x = 1800 would end at 1969, so it moves to 1741. The lower bound of 10 is
        // applied after this.
        if (x + size.width >= rightEdge)
            x = rightEdge - size.width - 10;
    }
    return ui::Rect(std::max(10.0, x), p.y - yOffset, size.width, size.height);
}

void ZTContextMenuWC::present(ui::Point point, bool pinRightSide, bool centered, bool pinBottom)
{
    setupAppearance();
    const ui::Size size = contentSize();
    ui::Window* w = window();
    // Equal minimum and maximum sizes keep the window at exactly the measured size.
    w->setMinSize(size);
    w->setMaxSize(size);
    w->setContentSize(size);
    std::optional<ui::Rect> screen;
    if (auto main = ui::Screen::mainScreen())
        screen = main->frame();
    const ui::Rect frame = placement(point, size, pinRightSide, centered, pinBottom, screen);
    w->setFrameOrigin(frame.origin);
    // Lays out before the window is shown, so it doesn't appear with old frames. The shadow window
    // then reads the final frame.
    w->contentView()->layoutSubtreeIfNeeded();
    setupShadowWindow();
    w->orderFront();
}

void ZTContextMenuWC::setupShadowWindow()
{
    ui::Window* w = window();
    // Created once and kept for later calls, which only refresh its look. Its frame is 2 points
    // inside the menu's on each side: 169 by 82 gives 165 by 78.
    if (!m_childWindow) {
        const ui::Rect inner = w->frame().insetBy(2, 2);
        m_childWindow = new ui::Window(inner, ui::WindowStyleMaskBorderless | ui::WindowStyleMaskFullSizeContentView);
        m_childWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_childWindow->setExtraWindowFlags(Qt::WindowDoesNotAcceptFocus);
        w->addChildWindow(m_childWindow, ui::WindowOrderingMode::Below);
    }
    m_childWindow->setMovableByWindowBackground(false);
    m_childWindow->setHasShadow(true);
    m_childWindow->setTitlebarAppearsTransparent(true);
    m_childWindow->setBackgroundColor(ui::Color::clear());
    m_childWindow->setOpaque(false);
    ui::View* content = m_childWindow->contentView();
    content->setWantsLayer(true);
    if (ui::Layer* layer = content->layer()) {
        layer->setCornerRadius(cornerRadius);
        layer->setBackgroundColor(backgroundColor.resolved());
    }
    m_childWindow->orderFront();
}

void ZTContextMenuWC::closeMenu()
{
    // Stops watching the parent first, so that a change of key status during the close can't call
    // this method again.
    platform::NotificationCenter::defaultCenter().removeObserver(m_resignKeyToken);
    m_resignKeyToken = {};
    if (isWindowLoaded())
        window()->close();
    if (m_childWindow)
        m_childWindow->orderOut();
}

int ZTContextMenuWC::numberOfRowsInTableView(ui::TableView&)
{
    return int(model.visibleItems().size());
}

ui::View* ZTContextMenuWC::viewForTableColumn(ui::TableView& table, const ui::TableColumn*, int row)
{
    const auto item = visibleItem(row);
    if (!item)
        return nullptr;
    ui::View* view = table.makeViewWithIdentifier(item->cellIdentifier(), &table);
    // A cell must implement ZTConfigurableTableCell to be filled. Anything else is deleted and
    // replaced by an empty view, and deleting null is harmless when no view was made.
    if (auto* cell = dynamic_cast<ZTConfigurableTableCell*>(view)) {
        cell->configure(*item, isInAlternativeState);
        return view;
    }
    delete view;
    return new ui::View;
}

ui::TableRowView* ZTContextMenuWC::rowViewForRow(ui::TableView&, int row)
{
    const auto item = visibleItem(row);
    if (!item)
        return nullptr;
    // An item may return no row view; null is then passed on to the table.
    ui::TableRowView* rowView = item->makeRowView();
    if (rowView)
        rowView->setIdentifier(item->rowViewIdentifier());
    return rowView;
}

double ZTContextMenuWC::heightOfRow(ui::TableView&, int row)
{
    const auto item = visibleItem(row);
    return item ? item->rowHeight() : 0;
}

bool ZTContextMenuWC::shouldSelectRow(ui::TableView&, int row)
{
    const auto item = visibleItem(row);
    return item && item->isSelectable();
}

void ZTContextMenuWC::selectionDidChange(ui::TableView& table)
{
    const int row = table.selectedRow();
    if (row >= 0) {
        // Clears the mark on hidden items too, so that only the chosen one carries it.
        for (const auto& item : model.items) {
            auto c = item->cellConfiguration();
            c.isSelected = false;
            item->setCellConfiguration(c);
        }
        registerNibs(model.visibleItems());
        if (const auto item = visibleItem(row)) {
            auto c = item->cellConfiguration();
            c.isSelected = true;
            item->setCellConfiguration(c);
            // Held in a local before the reload. In the alternative state an item without an
            // alternative action falls back to its normal one.
            std::function<void()> run
                = isInAlternativeState && item->alternativeAction() ? item->alternativeAction() : item->action();
            table.reloadData();
            if (run)
                run();
        }
    }
    // Also reached when the selection becomes empty (row -1), which closes the menu without
    // running anything. Otherwise the action has finished before the menu closes.
    closeMenu();
}

} // namespace windows
