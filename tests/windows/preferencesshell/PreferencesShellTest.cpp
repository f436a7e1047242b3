/*
 * Checks the preferences window's shell, which switches tabs through a toolbar supplied from
 * outside, and the manager that stores a tab's height. A fake toolbar holds the selection and
 * reports changes to its delegate, and fake tabs count how often they are loaded or updated.
 * Selecting goes from the window or a key event to the toolbar and back through the delegate, and
 * the window then puts the tab's view into its container. The height tests use a defaults file in
 * a temporary folder and a manual queue, so they touch no real settings and wait for nothing.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "controls/views/ColoredView.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/layout/Constraint.h"
#include "windows/preferencesshell/CommonPreferencesLocalizable.h"
#include "windows/preferencesshell/HeightRestoreManager.h"
#include "windows/preferencesshell/PreferencesViewProtocol.h"
#include "windows/preferencesshell/ZTPreferencesWC.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Counts the calls that the window makes to a tab. The first selection should raise loads, and
// later ones updates.
class RecordingTab : public PreferencesTabViewController {
public:
    explicit RecordingTab(QString title) : m_title(std::move(title)) {}
    ~RecordingTab() override
    {
        // The view is deleted here only while it has no parent; inside a view tree its parent
        // deletes it. The QPointer covers the third case, where the tree has gone first and taken
        // the view along.
        if (m_view && !m_view->superview())
            delete m_view.data();
    }
    ui::View* view() override
    {
        // The view is built on first use, and later calls return the same one. If it has been
        // deleted in the meantime, the pointer is null and a new view is built.
        if (!m_view) {
            auto* v = new ColoredView(ui::Rect(0, 0, 300, 200));
            v->setBackgroundColor(ui::Color::fromRGBA(0.96, 0.97, 1, 1));
            auto* label = ui::TextField::labelWithString(m_title);
            label->setFrame(ui::Rect(24, 150, 300, 24));
            v->addSubview(label);
            m_view = v;
        }
        return m_view;
    }
    void loadDefaultInformation() override { ++loads; }
    void updateData() override { ++updates; }
    bool isHeightResizable() const override { return false; }
    int loads = 0, updates = 0;

private:
    QString m_title;
    QPointer<ui::View> m_view;
};

// Stands in for the preferences module's toolbar.
class FakeToolBar : public PreferencesShellToolBar {
public:
    explicit FakeToolBar(std::vector<Tab> tabs) : m_tabs(std::move(tabs))
    {
        m_view = new ColoredView(ui::Rect(0, 0, 400, 60));
        m_view->setBackgroundColor(ui::Color::fromRGBA(0.9, 0.91, 0.98, 1));
        m_view->setCornerRadius(10);
    }
    ~FakeToolBar() override
    {
        // The same rule as for the tab's view: delete it only if it still exists and no parent
        // owns it.
        if (m_view && !m_view->superview())
            delete m_view.data();
    }
    ui::View* view() override { return m_view; }
    void setDelegate(PreferencesShellToolBarDelegate* d) override { m_delegate = d; }
    int itemCount() const override { return int(m_tabs.size()); }
    // There is no range check, so callers must stay between 0 and itemCount() - 1.
    Tab tab(int i) const override { return m_tabs[std::size_t(i)]; }
    std::optional<int> selectedIndex() const override { return m_selected; }
    void setSelectedIndex(std::optional<int> index) override
    {
        // Selecting the current index again does nothing, so the delegate hears of real changes
        // only.
        if (index == m_selected)
            return;
        // The index is stored before the delegate is called, so a delegate that asks for
        // selectedIndex() already gets the new one. An empty index is reported like a number.
        m_selected = index;
        if (m_delegate)
            m_delegate->toolBarDidSelectItemAt(*this, index);
    }
    void setItemConfigurator(const std::any& c) override { configurator = c; }
    std::any configurator;

private:
    std::vector<Tab> m_tabs;
    QPointer<ColoredView> m_view;
    PreferencesShellToolBarDelegate* m_delegate = nullptr;
    std::optional<int> m_selected;
};

// The characters are left empty, so a tab can be found by the key code alone.
ui::Event digit(int keyCode, unsigned modifiers)
{
    return ui::Event::key(ui::EventType::KeyDown, keyCode, QString(), modifiers);
}

} // namespace

TEST(PreferencesShell, DigitKeyCodesMapToTabNumbers)
{
    // The codes do not rise with the numbers: 23 is tab 5 and 22 is tab 6, 25 is tab 9 and 29 is
    // tab 10. A lookup is needed, as simple arithmetic on the code would mix up tabs.
    const std::vector<std::pair<int, int>> table{
        {18, 1}, {19, 2}, {20, 3}, {21, 4}, {23, 5}, {22, 6}, {26, 7}, {28, 8}, {25, 9}, {29, 10}};
    for (const auto& [code, number] : table)
        EXPECT_EQ(ZTPreferencesWC::tabNumberForKeyCode(code), number) << code;
    // Code 24 lies between mapped codes but has no tab, so a plain range check would be wrong too.
    EXPECT_FALSE(ZTPreferencesWC::tabNumberForKeyCode(24).has_value());
}

TEST(PreferencesShell, CommandDigitsSwitchTabsWithinTheItemCount)
{
    std::vector<std::unique_ptr<RecordingTab>> tabs;
    std::vector<PreferencesShellToolBar::Tab> items;
    for (int i = 0; i < 10; ++i) {
        tabs.push_back(std::make_unique<RecordingTab>(QStringLiteral("Tab %1").arg(i + 1)));
        // The toolbar gets plain pointers. The vector of tabs owns the controllers and is declared
        // first, so it outlives the toolbar.
        items.push_back({tabs.back().get(), nullptr});
    }
    FakeToolBar bar(items);
    ZTPreferencesWC wc;
    wc.setToolBarController(&bar);
    wc.window()->makeKeyAndOrderFront();
    QApplication::setActiveWindow(wc.window());
    ASSERT_TRUE(wc.window()->isKeyWindow());

    // Tab numbers start at 1 and toolbar indexes at 0: code 18 is tab 1 and so index 0, and code
    // 29 is tab 10 and so index 9.
    EXPECT_EQ(wc.handleKeyDown(digit(18, ui::ModifierCommand)), nullptr);
    EXPECT_EQ(bar.selectedIndex(), 0);
    EXPECT_EQ(wc.handleKeyDown(digit(29, ui::ModifierCommand)), nullptr);
    EXPECT_EQ(bar.selectedIndex(), 9);
    // An extra Option key does not stop the switch; Command is what counts. Without any modifier
    // the event passes on, as the next check shows.
    EXPECT_EQ(wc.handleKeyDown(digit(19, ui::ModifierCommand | ui::ModifierOption)), nullptr);
    EXPECT_EQ(bar.selectedIndex(), 1);
    const ui::Event plain = digit(20, 0);
    EXPECT_EQ(wc.handleKeyDown(plain), &plain);

    FakeToolBar small({{tabs[0].get(), nullptr}, {tabs[1].get(), nullptr}});
    ZTPreferencesWC other;
    other.setToolBarController(&small);
    other.window()->makeKeyAndOrderFront();
    QApplication::setActiveWindow(other.window());
    const ui::Event third = digit(20, ui::ModifierCommand);
    // Code 20 means tab 3, index 2, but this toolbar has two items. The event is not swallowed,
    // and the selection stays empty.
    EXPECT_EQ(other.handleKeyDown(third), &third);
    EXPECT_FALSE(small.selectedIndex().has_value());
}

TEST(PreferencesShell, FirstSelectionLoadsLaterOnesUpdate)
{
    RecordingTab general(QStringLiteral("General"));
    auto* plainView = new ui::View;
    // The three items cover the three kinds: one with a controller, one with neither controller
    // nor view, and one with just a view.
    FakeToolBar bar({{&general, nullptr}, {nullptr, nullptr}, {nullptr, plainView}});
    ZTPreferencesWC wc;
    std::vector<int> changes;
    wc.setOnTabSelectionChanged([&](int i) { changes.push_back(i); });
    wc.setToolBarController(&bar);
    wc.selectTab(0);
    EXPECT_EQ(general.loads, 1);
    wc.selectTab(1);
    // An item without content still leaves one subview in the container, so the view of the tab
    // before it does not stay visible.
    EXPECT_EQ(wc.mainView()->tabContainerView()->subviews().size(), 1u);
    EXPECT_EQ(wc.selectedTabViewController(), nullptr);
    wc.selectTab(0);
    // Coming back to a loaded tab refreshes it and does not load it again.
    EXPECT_EQ(general.loads, 1);
    EXPECT_EQ(general.updates, 1);
    wc.windowDidBecomeKey();
    // Becoming the key window refreshes the selected tab as well, without a new selection.
    EXPECT_EQ(general.updates, 2);
    // The key monitor exists only while the window is key, so the digit shortcuts do not act on
    // behalf of a window in the background.
    EXPECT_TRUE(wc.hasKeyDownMonitor());
    wc.windowDidResignKey();
    EXPECT_FALSE(wc.hasKeyDownMonitor());
    wc.selectTab(2);
    EXPECT_EQ(wc.mainView()->tabContainerView()->subviews().front(), plainView);
    // The callback reports repeated visits too, so 0 appears twice here, while the set of opened
    // tabs below holds it once.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(wc.mainView()->openedTabs(), (std::set<int>{0, 1, 2}));
}

TEST(PreferencesShell, MisuseIsReportedAndIgnored)
{
    ZTPreferencesWC wc;
    // The warnings go to standard output. The capture must start before the first wrong call and
    // is ended by GetCapturedStdout().
    testing::internal::CaptureStdout();
    wc.selectTab(0);
    RecordingTab tab(QStringLiteral("A"));
    FakeToolBar first({{&tab, nullptr}});
    FakeToolBar second({});
    wc.setToolBarController(&first);
    wc.setToolBarController(&second);
    wc.selectTab(3);
    wc.selectTab(-1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning: Attempting to select tab before toolbar is set."), std::string::npos);
    EXPECT_NE(
        out.find("Warning: Toolbar controller is being set multiple times to ZTPreferencesWC."), std::string::npos);
    EXPECT_NE(out.find("Warning: Attempting to select tab at invalid index 3 for 1 items."), std::string::npos);
    // The first toolbar stays in place and the second is ignored. Index 3 is then measured against
    // the first one's single item, as the warning says.
    EXPECT_EQ(wc.appProvidedToolBarController(), &first);
    EXPECT_FALSE(first.selectedIndex().has_value());
}

TEST(PreferencesShell, ConfiguratorStylesTheToolbarAndInstallsTheBackgroundOnce)
{
    RecordingTab tab(QStringLiteral("A"));
    FakeToolBar bar({{&tab, nullptr}});
    ZTPreferencesWC wc;
    wc.setToolBarController(&bar);
    auto* background = new ColoredView;
    ZTPreferencesWC::Configurator c;
    c.backgroundView = background;
    // The value is passed through as std::any without being looked into, so a plain number is
    // enough to see it arrive.
    c.toolbarItemStateConfigurator = std::any(42);
    c.toolbarHorizontalPadding = 24;
    c.preferencesMainViewUIConfigurator.expectedWidth = 560;
    wc.setConfigurator(c);
    EXPECT_EQ(std::any_cast<int>(bar.configurator), 42);
    EXPECT_EQ(background->superview(), wc.backgroundViewContainer());
    EXPECT_EQ(wc.mainView()->widthConstraintOptional()->constant(), 560);
    // The count is taken after the first call. Applying the same configurator again must not add a
    // second set of constraints for the background.
    const auto constraints = wc.backgroundViewContainer()->constraints().size();
    wc.setConfigurator(c);
    EXPECT_EQ(wc.backgroundViewContainer()->constraints().size(), constraints);
    EXPECT_EQ(wc.mainView()->windowTitle()->stringValue(), CommonPreferencesLocalizable::windowTitleNew());
    const auto children = wc.mainView()->accessibilityChildren();
    // The list is optional, so it has to be present before the loop reads it. The hidden close
    // button must not be offered to assistive tools.
    ASSERT_TRUE(children);
    for (auto* child : *children)
        EXPECT_NE(child, wc.mainView()->hiddenCloseButton());
}

class HeightStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<platform::UserDefaults>(dir.filePath(QStringLiteral("defaults.plist")));
        // The value comes first and the key second. The four entries are two heights under the
        // prefix "tabs-", one key that merely begins with "tabs", and one that has nothing to do
        // with it.
        store->setString(QStringLiteral("keep"), QStringLiteral("tabsOther"));
        store->setString(QStringLiteral("keep"), QStringLiteral("unrelated"));
        store->setDouble(120, QStringLiteral("tabs-General"));
        store->setDouble(90, QStringLiteral("tabs-Automation"));
    }
    // The folder is declared before the store, so it is removed only after the store is gone.
    QTemporaryDir dir;
    std::unique_ptr<platform::UserDefaults> store;
    platform::dispatch::ManualExecutor queue;
};

struct Identified : HeightRestoreIdentifiable {
    QString HeightRestoreIdentifier() const override { return QStringLiteral("General"); }
};

TEST_F(HeightStore, StoresUnderPrefixAndIdentifierAndResetsOnlyThatPrefix)
{
    ui::View parent(ui::Rect(0, 0, 400, 400));
    auto* resizable = new HeightRestoreView(ui::Rect(0, 0, 400, 233));
    parent.addSubview(resizable);
    // The constraint is created but not activated, so its state after the reset comes from the
    // manager.
    auto bottom = resizable->bottomAnchor().constraintEqualToAnchor(parent.bottomAnchor());
    HeightRestoreManager manager(&parent, resizable, nullptr, QStringLiteral("tabs"), bottom, store.get(), &queue);
    Identified content;
    resizable->viewDidEndLiveResize();
    // Until a subview with an identifier is set there is no key to store under, so the old value
    // of 120 stays.
    EXPECT_EQ(store->doubleForKey(QStringLiteral("tabs-General")), 120);
    manager.setSubview(&content);
    resizable->viewDidEndLiveResize();
    // The height comes from the view's own frame, 233, and is stored under the prefix, a hyphen
    // and the identifier.
    EXPECT_EQ(store->doubleForKey(QStringLiteral("tabs-General")), 233);
    EXPECT_EQ(manager.storedHeight(), 233);

    manager.reset();
    const QVariantMap left = store->dictionaryRepresentation();
    EXPECT_FALSE(left.contains(QStringLiteral("tabs-General")));
    // The reset clears the heights of other tabs with the same prefix as well, not just the
    // current one. The hyphen belongs to the match, which is why "tabsOther" survives.
    EXPECT_FALSE(left.contains(QStringLiteral("tabs-Automation")));
    EXPECT_TRUE(left.contains(QStringLiteral("tabsOther")));
    EXPECT_TRUE(left.contains(QStringLiteral("unrelated")));
    // The bottom constraint is switched on at once, so the view takes its full height again. It is
    // let go later through the queue, which leaves the height free to be changed.
    EXPECT_TRUE(bottom->isActive());
    queue.advance(0.2);
    EXPECT_FALSE(bottom->isActive());
}

TEST_F(HeightStore, AnEmptyPrefixNeitherStoresNorRemoves)
{
    auto* resizable = new HeightRestoreView(ui::Rect(0, 0, 400, 200));
    ui::View parent(ui::Rect(0, 0, 400, 400));
    parent.addSubview(resizable);
    // The manager is also given no bottom constraint, so the reset must cope with null here.
    HeightRestoreManager manager(&parent, resizable, nullptr, QString(), nullptr, store.get(), &queue);
    Identified content;
    manager.setSubview(&content);
    resizable->viewDidEndLiveResize();
    manager.reset();
    const QVariantMap left = store->dictionaryRepresentation();
    // The four entries from SetUp() are all still there. Joining an empty prefix with the
    // identifier would have made the key "-General", and clearing by an empty prefix could match
    // far too much.
    EXPECT_EQ(left.size(), 4);
    EXPECT_FALSE(left.contains(QStringLiteral("-General")));
}

TEST(PreferencesShell, Rendered)
{
    RecordingTab general(QStringLiteral("General settings go here"));
    FakeToolBar bar({{&general, nullptr}});
    ZTPreferencesWC wc;
    wc.setToolBarController(&bar);
    auto* background = new ColoredView;
    background->setBackgroundColor(ui::Color::white());
    background->setCornerRadius(12);
    background->setBorderColor(ui::Color::fromRGBA(0.8, 0.82, 0.9, 1));
    background->setBorderWidth(1);
    ZTPreferencesWC::Configurator c;
    c.backgroundView = background;
    c.toolbarHorizontalPadding = 24;
    wc.setConfigurator(c);
    wc.selectTab(0);
    ui::View* content = wc.window()->contentView();
    // The layout has to run before the image is drawn and the frame is read; the padding of 24
    // shows up in the container's position only after that.
    content->layoutSubtreeIfNeeded();
    windows_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("windows-preferences-shell.png"));
    // The toolbar's view now sits in the window's container, so its parent deletes it and not the
    // fake toolbar.
    EXPECT_EQ(bar.view()->superview(), wc.mainView()->toolBarContainerView());
    EXPECT_EQ(wc.mainView()->toolBarContainerView()->frame().minX(), 24);
}
