/*
 * Tests what the factory builds into a section, how a changed style is applied to it, and how the
 * panel's slot wraps it. Style tests read colours, spinner and durations back from the finished
 * views, then set an altered copy of the style. The slot tests check that height changes are
 * passed outwards and scan commands inwards. The last one asks for access to a home folder that is
 * readable, missing or without read permission.
 */
#include "tests/diskusage/SectionFixture.h"
#include "app/panel/DiskUsagePanelSection.h"
#include "diskusage/access/DiskAccessRestoreManager.h"
#include "diskusage/progress/VirelleProgressIndicator.h"
#include "diskusage/rows/DiskUsageCategoryColors.h"
#include "platform/core/UserDefaults.h"
#include "styles/FigmaColor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

class SectionFactoryTest : public SectionFixture {};

TEST_F(SectionFactoryTest, CategoryColoursSpinnerAndDurations)
{
    const std::pair<Type, FigmaColor> colours[]
        = {{Type::junkFiles, FigmaColor::bar_purple}, {Type::duplicateFiles, FigmaColor::bar_orange},
            {Type::applications, FigmaColor::bar_green}, {Type::largeAndOldFiles, FigmaColor::bar_blue}};
    // Each colour is checked twice: in the category's own mapping and on the marker of its row, so
    // a row built with the wrong type is noticed.
    for (auto [type, colour] : colours) {
        EXPECT_EQ(DiskUsageCategory::categoryColor(type), colour.color().toQColor());
        EXPECT_EQ(section->row(type)->coloredMarker()->backgroundColor()->toQColor(), colour.color().toQColor());
        EXPECT_DOUBLE_EQ(section->row(type)->expandAndCollapseAnimationDuration(), 0.18);
    }
    // The section hands out its spinner as a plain view, so the cast also proves which kind of
    // spinner the factory installed.
    auto* spinner = dynamic_cast<VirelleProgressIndicator*>(section->progressIndicator());
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->superview(), section->scanningSizeProgressIndicatorContainer());
    EXPECT_EQ(spinner->frame().size, ui::Size(24, 24));
    EXPECT_EQ(spinner->frame().size, section->scanningSizeProgressIndicatorContainer()->frame().size);
    EXPECT_DOUBLE_EQ(section->expandAndCollapseAnimationDuration(), 0.18);
    EXPECT_EQ(section->volumeLabel()->stringValue(), QStringLiteral("Disk Usage"));
}

TEST_F(SectionFactoryTest, SameLooksTwiceKeepTheSpinnerAnotherSpinnerReplacesIt)
{
    // A copy of the style, so the edits below do not reach the section until setStyleConfigurator
    // is called. Its spinner is still the installed one, which is why setting it unchanged must
    // keep the same view.
    auto look = *section->styleConfigurator();
    ui::View* first = section->progressIndicator();
    section->setStyleConfigurator(look);
    EXPECT_EQ(section->progressIndicator(), first);
    EXPECT_EQ(first->superview(), section->scanningSizeProgressIndicatorContainer());

    look.spinner = new VirelleProgressIndicator();
    // With no style for a high share, the 95 percent below has to be drawn in the plain text
    // colour.
    look.hddTooHighUsedLabelStyle = nullptr;
    look.expandAndCollapseAnimationDuration = 0.4;
    section->setStyleConfigurator(look);
    EXPECT_EQ(section->progressIndicator(), look.spinner.data());
    EXPECT_EQ(first->superview(), nullptr);
    // The replaced spinner has been taken out of its container and has no superview left to own
    // it, so the test deletes it.
    delete first;
    EXPECT_DOUBLE_EQ(section->row(Type::junkFiles)->expandAndCollapseAnimationDuration(), 0.4);

    // Without a style of its own the high share keeps the plain one.
    section->startScanOpenApp();
    // Set before the results are delivered, since the label is filled from this figure when they
    // arrive.
    usedPercent = 95;
    deliverAll();
    const auto colour = section->hddUsagePercentageLabel()->attributedStringValue().attributesAt(0).foregroundColor;
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->toQColor(), FigmaColor(FigmaColor::text_1).color().toQColor());
}

} // namespace

namespace {

TEST(DiskUsagePanelSectionTest, TheSlotFollowsTheSectionsHeightAndPassesCommandsOn)
{
    DrivenClock clock;
    MemoryStateHandler state;
    auto manager = std::make_shared<ScriptedManager>();
    DiskUsagePanelSection slot(DiskUsageSectionFactory::generateDiskUsageSection(&state, manager, nullptr, true));
    ui::View panel(ui::Rect(0, 0, 320, 400));
    panel.addSubview(slot.view());
    slot.view()->setFrame(ui::Rect(0, 0, 320, slot.height()));
    std::vector<double> heights;
    // Records each reported height, to tell a slot that follows the animation from one that
    // reports only its final size.
    slot.setHeightChangedHandler([&] { heights.push_back(slot.height()); });

    slot.startScanOpenApp();
    // Both the start-up scan and rescan() must reach the manager as full searches: one after the
    // first command, two after the second.
    EXPECT_EQ(manager->fullSearches, 1);
    slot.rescan();
    EXPECT_EQ(manager->fullSearches, 2);
    slot.section().collapseSection();
    // Ten steps of 0.05 make 0.5 seconds, more than the 0.18 of the animation. Layout is run by
    // hand after each step, so the slot can pick up the heights in between.
    for (int i = 0; i < 10; ++i) {
        clock.advance(0.05);
        panel.layoutSubtreeIfNeeded();
    }
    ASSERT_FALSE(heights.empty());
    EXPECT_GT(heights.size(), 1u); // every step, not only the end
    EXPECT_DOUBLE_EQ(heights.back(), 57);
    EXPECT_DOUBLE_EQ(slot.height(), 57);
}

// The panel's start-up question: the home folder counts as readable without any kept reference,
// and an unreadable one is answered as such (so the log says why its figures are missing).
TEST(DiskUsagePanelSectionTest, StartUpAsksWhetherTheHomeFolderCanBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::UserDefaults store(dir.filePath(QStringLiteral("defaults.plist")));
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    // The store is new and holds no kept access, so the answer can come only from the folder
    // itself.
    EXPECT_TRUE(DiskUsagePanelSection::askStartUpAccess(DiskAccessRestoreManager(&store, home)));
    EXPECT_FALSE(DiskUsagePanelSection::askStartUpAccess(
        DiskAccessRestoreManager(&store, dir.filePath(QStringLiteral("gone")))));
    // Root may read a folder whatever its permission bits say, so this part would fail when the
    // tests run as root.
    if (::geteuid() != 0) {
        QFile::setPermissions(home, QFileDevice::WriteOwner);
        EXPECT_FALSE(DiskUsagePanelSection::askStartUpAccess(DiskAccessRestoreManager(&store, home)));
        // Gives the owner full access again, so the temporary folder can be removed normally at
        // the end.
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

} // namespace
