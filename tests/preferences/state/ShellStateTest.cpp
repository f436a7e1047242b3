/*
 * Checks the small state the shell and its panel window keep between runs, and the version
 * comparison. ShellDefaults and PanelWindowDefaults work on one store owned by the fixture; tests
 * write through them and read the file back through a second store, or plant odd values in the
 * store and read them through the accessors. Restoring the window position is a pure calculation
 * on a corner, a size and an optional screen, so it is tested with plain numbers. The version
 * tests need no store.
 */
#include "platform/core/UserDefaults.h"
#include "preferences/state/MacOSVersion.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "preferences/state/ShellDefaults.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class ShellStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_defaults = std::make_unique<platform::UserDefaults>(m_dir.filePath("shell.plist"));
    }
    // A fresh store on the same path shows what has really reached the file.
    QVariant onDisk(const QString& key) { return platform::UserDefaults(m_dir.filePath("shell.plist")).object(key); }

    QTemporaryDir m_dir;
    // Declared after the folder, so the store is destroyed before its folder is removed.
    std::unique_ptr<platform::UserDefaults> m_defaults;
};

TEST_F(ShellStateTest, FreshStoreGivesZeroAndYesEverywhere)
{
    ShellDefaults shell(m_defaults.get());
    PanelWindowDefaults panel(m_defaults.get());
    EXPECT_EQ(shell.cleanedSize(), 0u);
    EXPECT_TRUE(shell.showAutostartPopupAfterPurge());
    EXPECT_TRUE(shell.isMemoryUsageSectionExpanded());
    EXPECT_TRUE(shell.isDiskUsageSectionExpanded());
    EXPECT_TRUE(shell.isNeedShowNewsAutomatically());
    EXPECT_TRUE(panel.isWindowLocked());
    EXPECT_TRUE(panel.isWindowDetailed());
    // A position never saved is reported as absent, not as the corner (0, 0), which would be a
    // valid place.
    EXPECT_FALSE(panel.storedTopLeft());
}

TEST_F(ShellStateTest, WritesReachTheFileAtOnceUnderTheirKeys)
{
    ShellDefaults shell(m_defaults.get());
    PanelWindowDefaults panel(m_defaults.get());
    // Larger than 32 bits can hold (4,294,967,296), so a narrower type anywhere on the way to the
    // file or back would show.
    shell.setCleanedSize(5'000'000'000ull);
    shell.setShowAutostartPopupAfterPurge(false);
    shell.setIsMemoryUsageSectionExpanded(false);
    shell.setIsDiskUsageSectionExpanded(false);
    shell.setIsNeedShowNewsAutomatically(false);
    panel.saveWindowLockedState(false);
    panel.saveWindowDetailedState(false);
    EXPECT_EQ(onDisk("KEY_cleanedSize").toULongLong(), 5'000'000'000ull);
    // The keys are fixed strings that do not always follow the method names: the popup flag is set
    // through a method ending in AfterPurge but stored under a key ending in AfterClean.
    for (const char* key :
        {"KEY_showAutostartPopupAfterClean", "KEY_memoryUsageSectionExpanded", "KEY_diskUsageSectionExpanded",
            "KEY_NeedShowNewsAutomatically", "main_window:state:lock", "main_window:state:detailed"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(onDisk(key).typeId(), QMetaType::Bool);
        EXPECT_FALSE(onDisk(key).toBool());
    }
    EXPECT_EQ(shell.cleanedSize(), 5'000'000'000ull);
}

TEST_F(ShellStateTest, OtherStoredTypesReadThroughTheirNumberConversion)
{
    struct Case {
        QVariant stored;
        quint64 size;
        bool flag;
    };
    // Unlike the preferences model, these accessors convert what they find instead of falling back
    // to the default. Size: text that is no number gives 0, -5 is held at 0, and 2.9 loses its
    // fraction. Flag: any number other than 0 is true, so -5 is true, while "lots" and "NO" are
    // false although the flag's default is true.
    const Case cases[] = {
        {QStringLiteral("1234"), 1234, true},
        {QStringLiteral("lots"), 0, false},
        {QStringLiteral("NO"), 0, false},
        {qint64(-5), 0, true},
        {2.9, 2, true},
        {true, 1, true},
    };
    // One object serves all cases, so it must look into the store on each read rather than keep an
    // earlier answer.
    ShellDefaults shell(m_defaults.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        m_defaults->setObject(c.stored, "KEY_cleanedSize");
        m_defaults->setObject(c.stored, "KEY_memoryUsageSectionExpanded");
        EXPECT_EQ(shell.cleanedSize(), c.size);
        EXPECT_EQ(shell.isMemoryUsageSectionExpanded(), c.flag);
        EXPECT_EQ(m_defaults->object("KEY_cleanedSize"), c.stored); // reading rewrites nothing
    }
}

TEST_F(ShellStateTest, PositionIsStoredAsTopLeftAndRestoredTouchingTheScreen)
{
    PanelWindowDefaults panel(m_defaults.get());
    // With no window there is nothing to save, and the keys must stay absent.
    panel.saveWindowFramePosition(nullptr);
    EXPECT_FALSE(onDisk("main_window:state:x").isValid());

    panel.saveTopLeft({100.3, 700.7});
    ASSERT_TRUE(panel.storedTopLeft());
    // Coordinates are narrowed to float when saved, so 100.3 comes back as about 100.300003. The
    // exact comparison holds only against the same narrowing.
    EXPECT_EQ(panel.storedTopLeft()->x, double(float(100.3)));
    EXPECT_EQ(onDisk("main_window:state:y").toDouble(), double(float(700.7)));

    const ui::Rect screen(0, 0, 1280, 800);
    const ui::Size size(300, 400);
    struct Case {
        ui::Point topLeft;
        ui::Point origin;
    };
    // The y axis points up and the origin is the bottom left corner, so origin y is top minus
    // height: 700 - 400 = 300. Only a window wholly off the screen is moved, and just along the
    // axis where it is off: x 5000 becomes 1280 - 300 = 980, and a top of 5000 gives 800 - 400 =
    // 400. At x 1200 a strip of 80 is still visible, so nothing moves.
    const Case cases[] = {
        {{100, 700}, {100, 300}}, // inside: as saved
        {{5000, 700}, {980, 300}}, // wholly right: flush with the right edge
        {{-900, 700}, {0, 300}}, // wholly left: the left edge
        {{100, 5000}, {100, 400}}, // wholly above: the top edge
        {{100, -500}, {100, 0}}, // wholly below: the bottom edge
        {{1200, 700}, {1200, 300}}, // partly visible: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.topLeft.x) + "," + std::to_string(c.topLeft.y));
        const ui::Point o = PanelWindowDefaults::restoredOrigin(c.topLeft, size, screen);
        EXPECT_DOUBLE_EQ(o.x, c.origin.x);
        EXPECT_DOUBLE_EQ(o.y, c.origin.y);
    }
    // No screen: the stored corner as it is.
    const ui::Point o = PanelWindowDefaults::restoredOrigin({5000, 700}, size, std::nullopt);
    EXPECT_DOUBLE_EQ(o.x, 5000);
    // The height is still subtracted, 700 - 400; only the move onto a screen is left out.
    EXPECT_DOUBLE_EQ(o.y, 300);
}

TEST(MacOSVersion, ComparesNumericallyAndAnswersYesWhenUnknown)
{
    const MacOSVersion v(QStringLiteral("12.6.1"));
    EXPECT_TRUE(v.is_10_9_orHigher());
    EXPECT_TRUE(v.is_10_10_orHigher());
    EXPECT_TRUE(v.is_10_11_orHigher());
    // The second argument lets versions above the running one pass: against 12.6.1, "13" passes
    // and "10.10" does not. With both flags false only the exact version matches, so "12.6" fails.
    // An empty version passes.
    EXPECT_FALSE(v.isMacOSHasVersion("10.10", true, false));
    EXPECT_TRUE(v.isMacOSHasVersion("12.6.1", false, false));
    EXPECT_FALSE(v.isMacOSHasVersion("12.6", false, false));
    EXPECT_TRUE(v.isMacOSHasVersion("13", true, false));
    EXPECT_FALSE(v.isMacOSHasVersion("13", false, true));
    EXPECT_TRUE(v.isMacOSHasVersion("", false, false));
    EXPECT_TRUE(v.isMacOSHasVersion("99", true, true));
    // Parts are compared as numbers; as text, "10.10" would sort before "10.9".
    EXPECT_GT(MacOSVersion::compareVersions("10.10", "10.9"), 0);
    // The first differing part decides, 4 against 5; the extra fourth part does not matter.
    EXPECT_LT(MacOSVersion::compareVersions("10.8.4.9", "10.8.5"), 0);

    // With no known version every question is answered yes, even an exact match with both flags
    // false.
    const MacOSVersion unknown(std::nullopt);
    EXPECT_TRUE(unknown.isMacOSHasVersion("10.10", false, false));
    EXPECT_TRUE(unknown.is_10_11_orHigher());

    const MacOSVersion old(QStringLiteral("10.9.5"));
    EXPECT_TRUE(old.is_10_9_orHigher());
    EXPECT_FALSE(old.is_10_10_orHigher());
}

} // namespace
