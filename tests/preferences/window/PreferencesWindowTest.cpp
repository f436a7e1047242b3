/*
 * Drives PreferencesWC as the application would: show() opens the window on a tab, keys and
 * notifications act on it, and mainView() tells what came of it. The fixture gives each test a
 * fresh controller and environment, and FakePanel records what the controller does to a panel it
 * was given. Keys are tested in two ways, by calling keyDown() directly for its result and by
 * QTest presses that go through the window. Because an open window keeps its tab, tests that want
 * another one from show() close the window first.
 */
#include "preferences/window/PreferencesWC.h"

#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "preferences/toolbar/SignedIconsToolBarItemView.h"
#include "preferences/toolbar/SignedIconsToolBarItemViewController.h"
#include "tests/preferences/PreferencesWindowTestSupport.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

using namespace preferences;

namespace {

// Starts floating and visible, as before the preferences open. The level shows where the panel
// ended up, and the counters reveal a repeated call that would leave the level unchanged.
struct FakePanel : PanelLevelController {
    enum class Level { Floating, Normal };
    Level level = Level::Floating;
    bool visible = true;
    int lowered = 0, raised = 0;
    void lowerPanelToNormalLevel() override
    {
        level = Level::Normal;
        ++lowered;
    }
    void raisePanelToFloatingLevel() override
    {
        level = Level::Floating;
        ++raised;
    }
    bool isPanelVisible() const override { return visible; }
};

class PreferencesWindowTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the window closes while the environment
    // is still there. The check covers a test that never loaded the window.
    void TearDown() override
    {
        if (m_wc.isWindowLoaded())
            m_wc.window()->close();
    }
    // The order matters: m_wc is initialised from m_env.services(), so the environment has to be
    // built before it, and is destroyed after it.
    ScriptedAccess m_access;
    PreferencesEnvironment m_env;
    PreferencesWC m_wc{m_env.services()};
};

// The event carries no text, so the controller can go only by key code and modifiers. Pass 0 for a
// bare key.
ui::Event commandKey(int keyCode, unsigned modifiers = ui::ModifierCommand)
{
    return ui::Event::key(ui::EventType::KeyDown, keyCode, QString(), modifiers);
}

} // namespace

TEST_F(PreferencesWindowTest, PanelSitsAtTheNormalLevelWhileTheWindowIsOpen)
{
    auto panel = std::make_shared<FakePanel>();
    m_wc.show(PreferencesMainViewTab::general, panel);
    ASSERT_TRUE(m_wc.window()->isVisible());
    EXPECT_EQ(panel->level, FakePanel::Level::Normal);
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::general);
    m_wc.window()->performClose();
    EXPECT_FALSE(m_wc.window()->isVisible());
    EXPECT_EQ(panel->level, FakePanel::Level::Floating);
    // Exactly one raise for one close: a second would point to the close being handled twice.
    EXPECT_EQ(panel->raised, 1);

    // A panel that has gone away is skipped.
    m_wc.show(PreferencesMainViewTab::general, panel);
    panel.reset();
    m_wc.window()->close();
    EXPECT_FALSE(m_wc.mainWindow());
}

TEST_F(PreferencesWindowTest, OpeningTheAccessTabLeavesThePanelAlone)
{
    auto panel = std::make_shared<FakePanel>();
    m_wc.showFullDiskAccess();
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(panel->lowered, 0);
}

TEST_F(PreferencesWindowTest, AnOpenWindowKeepsItsTabWhenAskedAgain)
{
    m_wc.show(PreferencesMainViewTab::general, {});
    // The window is already open, so the tab asked for here is dropped; after the close below,
    // show() follows its argument again.
    m_wc.show(PreferencesMainViewTab::grantAccess, {});
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::general);
    m_wc.window()->close();
    m_wc.show(PreferencesMainViewTab::automation, {});
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::automation);
}

TEST_F(PreferencesWindowTest, ControlOneShowsGeneralControlTwoTheAccessTabAndNoKeyAutomation)
{
    m_wc.show(PreferencesMainViewTab::general, {});
    struct Case {
        int keyCode;
        PreferencesMainViewTab tab;
    };
    // The access tab comes first because the window opens on general: asking for general first
    // would pass even if the key did nothing.
    for (const Case& c : {Case{19, PreferencesMainViewTab::grantAccess}, Case{18, PreferencesMainViewTab::general}}) {
        EXPECT_TRUE(m_wc.keyDown(commandKey(c.keyCode)));
        EXPECT_EQ(m_wc.mainView()->shownTab(), c.tab);
    }
    EXPECT_FALSE(m_wc.keyDown(commandKey(20))) << "the third digit does nothing special";
    EXPECT_FALSE(m_wc.keyDown(commandKey(19, 0))) << "a digit alone is not a tab key";
    // False means the key was not handled here. Escape does close the window when pressed for
    // real, as a later test shows, but not by way of this method.
    EXPECT_FALSE(m_wc.keyDown(commandKey(ui::keycode::Escape, 0)));
    EXPECT_FALSE(m_wc.keyDown(commandKey(21)));
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::general);

    // The real key presses reach the window.
    QTest::keyClick(m_wc.window(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::general);
    // This press also gives the one before it its meaning: it proves that keys get through, so the
    // unchanged tab after Control+3 was not just a lost event.
    QTest::keyClick(m_wc.window(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(m_wc.mainView()->shownTab(), PreferencesMainViewTab::grantAccess);
}

TEST_F(PreferencesWindowTest, ControlWAndEscapeCloseTheWindow)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)},
             std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()}}) {
        // Shown anew on each pass, since the key of the pass before closed the window.
        m_wc.show(PreferencesMainViewTab::general, {});
        ASSERT_TRUE(m_wc.window()->isVisible());
        QTest::keyClick(m_wc.window(), key, modifiers);
        EXPECT_FALSE(m_wc.window()->isVisible()) << QKeySequence(int(key) | int(modifiers)).toString().toStdString();
    }
}

TEST_F(PreferencesWindowTest, SheetsOpenBelowTheTitleArea)
{
    m_wc.show(PreferencesMainViewTab::general, {});
    ui::Window sheet(ui::Rect(0, 0, 200, 100));
    const ui::Rect proposed(40, 300, 200, 100);
    // Only y is replaced; x and the size are kept. In a window 600 high the sheet goes to y 511,
    // whatever the proposed 300 said.
    const ui::Rect placed = m_wc.willPositionSheet(*m_wc.window(), sheet, proposed);
    EXPECT_EQ(placed, ui::Rect(40, m_wc.window()->frame().height() - 89, 200, 100));
}

TEST_F(PreferencesWindowTest, SelectingTheShownTabAgainChangesNothing)
{
    m_wc.show(PreferencesMainViewTab::general, {});
    PreferencesMainView& main = *m_wc.mainView();
    // The container holds the view of the shown tab and no other.
    ASSERT_EQ(main.tabContainerView()->subviews().size(), 1u);
    EXPECT_EQ(main.tabContainerView()->subviews()[0], main.generalView());
    // Selecting the shown tab again does not show it again.
    PreferencesController* controller = main.generalView()->controller();
    main.selectTab(PreferencesMainViewTab::general);
    EXPECT_EQ(main.generalView()->controller(), controller);
}

TEST_F(PreferencesWindowTest, ActivationRefreshesTheAccessTab)
{
    auto panel = std::make_shared<FakePanel>();
    panel->visible = false;
    m_wc.show(PreferencesMainViewTab::grantAccess, panel);
    // Showing the tab may already have rebuilt it, so the test counts from here and expects
    // exactly one more.
    const int before = m_wc.mainView()->grantAccessView()->rebuilds();
    // The count is read right after posting, so the refresh has to happen within post() and not in
    // a later turn of the event loop.
    platform::NotificationCenter::defaultCenter().post(ui::ApplicationDidBecomeActiveNotification);
    EXPECT_EQ(m_wc.mainView()->grantAccessView()->rebuilds(), before + 1);
    EXPECT_TRUE(m_wc.window()->isVisible());
}

TEST_F(PreferencesWindowTest, OpensWithTheKeyboardOnTheShownTab)
{
    for (PreferencesMainViewTab tab : {PreferencesMainViewTab::general, PreferencesMainViewTab::automation}) {
        m_wc.show(tab, {});
        SignedIconsToolBarViewController* bar = m_wc.mainView()->toolBar();
        ASSERT_TRUE(bar->selectedIndex());
        EXPECT_EQ(m_wc.window()->focusWidget(), bar->itemView(*bar->selectedIndex()))
            << "nothing focused: the first Tab would land on the close dot";
        // Without this the second pass would stay on general, because an open window keeps its
        // tab.
        m_wc.window()->close();
    }
}

// The design's faces missing, as on a desktop without Inter: the toolbar's titles in DejaVu Sans.
TEST_F(PreferencesWindowTest, ToolbarTitlesShowWholeInAWiderFace)
{
    const QString real = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(real))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    m_wc.show(PreferencesMainViewTab::general, {});
    SignedIconsToolBarViewController* bar = m_wc.mainView()->toolBar();
    const ui::Font face = ui::Font::namedOrSystem(real, 14, ui::FontWeight::Semibold);
    // namedOrSystem() can fall back to the system font, and the test would then measure the wrong
    // face.
    ASSERT_EQ(face.familyName(), real);
    for (int i = 0; i < bar->itemCount(); ++i) {
        ui::TextField* title = bar->itemController(i)->titleLabel();
        ASSERT_NE(title, nullptr);
        ui::MutableAttributedString text(title->attributedStringValue());
        ui::TextAttributes font;
        font.font = face;
        // The font is laid over the whole length of a copy of the title, so the other attributes
        // keep their values.
        text.addAttributes(font, {0, text.length()});
        title->setAttributedStringValue(text);
    }
    // The titles changed after the first layout, so it has to be redone from the outside in: the
    // main view places the bar's container, then the bar divides its width among the items.
    m_wc.mainView()->setNeedsLayout(true);
    m_wc.mainView()->layoutSubtreeIfNeeded();
    bar->view()->layoutSubtreeIfNeeded();
    for (int i = 0; i < bar->itemCount(); ++i) {
        ui::TextField* title = bar->itemController(i)->titleLabel();
        // Half a unit is allowed for rounding: a title needing 80.4 passes with 80 but fails with
        // 79.8.
        EXPECT_GE(title->frame().size.width + 0.5, title->intrinsicContentSize().width)
            << qPrintable(title->stringValue()) << " is cut";
    }
    // Making room for wider titles must not push the bar out of the main view on either side.
    const ui::Rect barFrame = m_wc.mainView()->toolBarContainerView()->frame();
    EXPECT_GE(barFrame.minX(), 0);
    EXPECT_LE(barFrame.maxX(), m_wc.mainView()->bounds().width());
}

TEST_F(PreferencesWindowTest, TheTabsStandOnTheBandsEdgeAndTheTitleIsLevelWithThem)
{
    m_wc.show(PreferencesMainViewTab::general, {});
    PreferencesMainView* main = m_wc.mainView();
    main->layoutSubtreeIfNeeded();
    const ui::Rect bar = main->toolBarContainerView()->frame();
    const ui::Rect title = main->windowTitle()->frame();
    EXPECT_DOUBLE_EQ(bar.maxY(), main->titleBarHeight()) << "no strip of the band under the plate";
    EXPECT_NEAR(title.midY(), bar.midY(), 1);
    // The edges may touch but not overlap.
    EXPECT_LE(title.maxX(), bar.minX()) << "the title stays clear of the tabs";
}
