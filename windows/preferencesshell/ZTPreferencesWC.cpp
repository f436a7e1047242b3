/*
 * Builds a preferences window in code and links its toolbar, tabs and keyboard shortcuts. The
 * constructor stacks a background container and the main view inside a content view whose layout
 * pass calls back into layoutContent(). A tab chosen by selectTab() or by Command and a digit goes
 * to the toolbar, which reports it to the main view. The key monitor exists just while the window
 * is key: it is added in windowDidBecomeKey() and taken away on resign, close or destruction. Set
 * the toolbar before the configurator, because its item look is handed over when the configurator
 * is applied.
 */
#include "windows/preferencesshell/ZTPreferencesWC.h"

#include "platform/ui/layout/Constraint.h"
#include "windows/preferencesshell/PreferencesViewProtocol.h"

#include <QTextStream>

namespace windows {

namespace {

// Runs the callback before its own layout, so the children have their new frames by then.
class ContentView : public ui::View {
public:
    ContentView(const ui::Rect& frame, std::function<void()> onLayout) : View(frame), m_onLayout(std::move(onLayout)) {}
    void layout() override
    {
        m_onLayout();
        View::layout();
    }

private:
    std::function<void()> m_onLayout;
};

void warn(const QString& text)
{
    // Qt::endl also flushes, so the warning appears at once.
    QTextStream(stdout) << text << Qt::endl;
}

} // namespace

ZTPreferencesWC::ZTPreferencesWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    auto* window = new ZTPreferencesWindow(ui::Rect(0, 0, 640, 480));
    auto* content = new ContentView(ui::Rect(0, 0, 640, 480), [this] { layoutContent(); });
    // Added before the main view, so the background lies beneath it.
    m_backgroundContainer = new ui::View;
    content->addSubview(m_backgroundContainer);
    m_mainView = new ZTPreferencesMainView;
    content->addSubview(m_mainView);
    window->setContentView(content);
    // The window is made in code and not loaded from a nib, so this call is made by hand.
    window->awakeFromNib();
    setWindow(window);
    // Passing this as the context drops the connection when the controller is destroyed.
    connect(window, &ui::Window::didBecomeKey, this, [this] { windowDidBecomeKey(); });
    connect(window, &ui::Window::didResignKey, this, [this] { windowDidResignKey(); });
    connect(window, &ui::Window::willClose, this, [this] { windowWillClose(); });
    // No configurator is set yet, so this changes nothing here. During construction virtual calls
    // stay in this class, so a subclass's applyConfigurator() is not reached.
    windowDidLoad();
}

ZTPreferencesWC::~ZTPreferencesWC()
{
    *m_alive = false;
    // The monitor's handler captures this, so it has to go before the members do.
    removeKeyDownMonitor();
}

void ZTPreferencesWC::windowDidLoad()
{
    applyConfigurator();
}

void ZTPreferencesWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void ZTPreferencesWC::applyConfigurator()
{
    if (!m_configurator || !isWindowLoaded() || !m_mainView)
        return;
    ui::View* background = m_configurator->backgroundView;
    // Applying a configurator with the same background again leaves the view where it is and adds
    // no second set of constraints. A null background removes the old one.
    if (background != m_backgroundView) {
        if (m_backgroundView)
            m_backgroundView->removeFromSuperview();
        m_backgroundView = background;
        if (background && m_backgroundContainer) {
            background->setTranslatesAutoresizingMaskIntoConstraints(false);
            m_backgroundContainer->addSubview(background, ui::View::Ordering::Below, nullptr);
            ui::Constraint::activate(
                {background->widthAnchor().constraintEqualToAnchor(m_backgroundContainer->widthAnchor()),
                    background->heightAnchor().constraintEqualToAnchor(m_backgroundContainer->heightAnchor()),
                    background->leadingAnchor().constraintEqualToAnchor(m_backgroundContainer->leadingAnchor()),
                    background->topAnchor().constraintEqualToAnchor(m_backgroundContainer->topAnchor())});
        }
    }
    m_mainView->setConfigurator(m_configurator->preferencesMainViewUIConfigurator);
    // Only a toolbar that is already set receives the look; setToolBarController() does not apply
    // it afterwards.
    if (m_toolBar && m_configurator->toolbarItemStateConfigurator)
        m_toolBar->setItemConfigurator(*m_configurator->toolbarItemStateConfigurator);
    // Without a value the padding from an earlier configurator stays.
    if (m_configurator->toolbarHorizontalPadding) {
        m_toolbarHorizontalPadding = *m_configurator->toolbarHorizontalPadding;
        m_mainView->setToolbarHorizontalPadding(m_toolbarHorizontalPadding);
    }
    window()->contentView()->setNeedsLayout(true);
}

std::function<void(int)> ZTPreferencesWC::onTabSelectionChanged() const
{
    // Hands out a copy of the handler, or an empty function that the caller must test before
    // calling.
    return m_mainView ? m_mainView->onTabSelectionChanged : std::function<void(int)>();
}

void ZTPreferencesWC::setOnTabSelectionChanged(std::function<void(int)> handler)
{
    if (m_mainView)
        m_mainView->onTabSelectionChanged = std::move(handler);
}

void ZTPreferencesWC::setToolBarController(PreferencesShellToolBar* toolBar)
{
    // The first toolbar stays; a later call prints a warning and changes nothing.
    if (m_toolBar) {
        warn(QStringLiteral("Warning: Toolbar controller is being set multiple times to ZTPreferencesWC."));
        return;
    }
    m_toolBar = toolBar;
    m_mainView->setToolBar(toolBar);
}

// Checks the index and passes it to the toolbar. The content changes by way of the toolbar's
// delegate call, not here.
void ZTPreferencesWC::selectTab(int index)
{
    if (!m_toolBar) {
        warn(QStringLiteral("Warning: Attempting to select tab before toolbar is set."));
        return;
    }
    const int count = m_toolBar->itemCount();
    if (index < 0 || index >= count) {
        warn(QStringLiteral("Warning: Attempting to select tab at invalid index %1 for %2 items.")
                 .arg(index)
                 .arg(count));
        return;
    }
    m_toolBar->setSelectedIndex(index);
}

PreferencesTabViewController* ZTPreferencesWC::selectedTabViewController() const
{
    if (!m_toolBar)
        return nullptr;
    // The selection is checked against the present item count. A tab given as a plain view has no
    // controller, so the result is null for it too.
    const auto selected = m_toolBar->selectedIndex();
    if (!selected || *selected < 0 || *selected >= m_toolBar->itemCount())
        return nullptr;
    return m_toolBar->tab(*selected).tabVC;
}

// A table is needed because the codes do not follow the digits: 23 is 5 but 22 is 6, and 25 is 9
// but 26 is 7.
std::optional<int> ZTPreferencesWC::tabNumberForKeyCode(int keyCode)
{
    switch (keyCode) {
    case 18:
        return 1;
    case 19:
        return 2;
    case 20:
        return 3;
    case 21:
        return 4;
    case 23:
        return 5;
    case 22:
        return 6;
    case 26:
        return 7;
    case 28:
        return 8;
    case 25:
        return 9;
    case 29:
        return 10;
    default:
        return std::nullopt;
    }
}

// Command-3 has code 20, which gives number 3 and index 2. Command-0 gives index 9, so with 4 tabs
// it is passed on unhandled. Other modifiers held along with Command make no difference.
const ui::Event* ZTPreferencesWC::handleKeyDown(const ui::Event& event)
{
    if (!isWindowLoaded() || !window()->isKeyWindow() || !(event.modifierFlags() & ui::ModifierCommand))
        return &event;
    const auto number = tabNumberForKeyCode(event.keyCode());
    if (!number || !m_toolBar || *number - 1 >= m_toolBar->itemCount())
        return &event;
    selectTab(*number - 1);
    return nullptr;
}

void ZTPreferencesWC::installKeyDownMonitor()
{
    // The window can become key again while a monitor is in place; a second one would handle each
    // key twice.
    if (m_keyDownMonitor)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_keyDownMonitor = ui::EventMonitor::addLocalMonitor(
        ui::eventMaskFor(ui::EventType::KeyDown), [this, alive](const ui::Event& event) -> const ui::Event* {
            // Returning the event lets it travel on as if there were no monitor.
            if (alive.expired())
                return &event;
            return handleKeyDown(event);
        });
}

void ZTPreferencesWC::removeKeyDownMonitor()
{
    if (m_keyDownMonitor)
        ui::EventMonitor::removeMonitor(m_keyDownMonitor);
    // The cleared token lets a later install add a new monitor and makes a repeated removal, such
    // as resign followed by close, do nothing.
    m_keyDownMonitor.reset();
}

void ZTPreferencesWC::windowDidBecomeKey()
{
    installKeyDownMonitor();
    // Refreshes what may have changed while another window was in front. Tabs without a controller
    // are passed over.
    if (PreferencesTabViewController* tab = selectedTabViewController())
        tab->updateData();
}

void ZTPreferencesWC::windowDidResignKey()
{
    removeKeyDownMonitor();
}

void ZTPreferencesWC::windowWillClose()
{
    // The key monitor goes first, so no shortcut can reach this controller once the owner's
    // closing action runs.
    removeKeyDownMonitor();
    if (onWillCloseAction)
        onWillCloseAction();
}

void ZTPreferencesWC::layoutContent()
{
    // A layout pass can arrive before the main view exists or after it is gone.
    if (!m_mainView)
        return;
    const ui::Rect b = window()->contentView()->bounds();
    m_backgroundContainer->setFrame(b);
    m_mainView->setFrame(b);
}

} // namespace windows
