/*
 * Tests how the section's heights, row visibility and stored expanded flag change when it is
 * collapsed, expanded or a row is opened. Heights move on a driven clock, so a test can stop
 * halfway through an animation or run it to its end with settle(). The expected numbers hang
 * together: the section is 57 plus its expandable part, and that part is 7 plus the category area.
 */
#include "tests/diskusage/SectionFixture.h"

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

class SectionExpansionTest : public SectionFixture {
protected:
    // Brings the section to its normal state with results and no animation running. The heights
    // 190, 133 and 126 used below hold only from here on.
    void scanned()
    {
        section->startScanOpenApp();
        deliverAll();
        settle();
    }
    // From the outside in: whole section, expandable part, category area. An open row has to add
    // the same amount to all three.
    std::array<double, 3> heights() const
    {
        return {section->sectionHeightConstraint()->constant(), section->expandablePartHeightConstraint()->constant(),
            section->categorySectionHeightConstraint()->constant()};
    }
    double rowHeight(Type t) const { return section->rowHeightConstraint(t)->constant(); }
};

TEST_F(SectionExpansionTest, CollapseAndExpandMoveTheHeightsOnTheDrivenClock)
{
    scanned();
    ASSERT_TRUE(section->isSectionExpanded());
    // Counted as a difference, because what came before may already have written the flag.
    const int writesBefore = state.writes;

    section->disclosureDiskUsageSectionBtnPressed();
    // Rows hide at once; the heights only start to move.
    for (Type t : DiskUsageCategory::allCases)
        EXPECT_TRUE(section->rowContainer(t)->isHidden());
    // 0.05 seconds is well short of the 0.18 the animation takes, so the height lies strictly
    // between its two ends and the flag has not been stored yet.
    clock.advance(0.05);
    EXPECT_GT(section->sectionHeightConstraint()->constant(), 57);
    EXPECT_LT(section->sectionHeightConstraint()->constant(), 190);
    EXPECT_EQ(state.writes, writesBefore);
    settle();
    // Collapsed, 57 remains for the part that always shows; the two inner heights go to 0.
    EXPECT_EQ(heights(), (std::array<double, 3>{57, 0, 0}));
    EXPECT_DOUBLE_EQ(section->paddingBottomConstraint()->constant(), 0);
    EXPECT_FALSE(state.expanded);
    EXPECT_EQ(state.writes, writesBefore + 1);
    EXPECT_FALSE(section->disclosureButton()->isExpanded());

    section->disclosureDiskUsageSectionBtnPressed();
    clock.advance(0.1);
    // Visible only once the part has opened.
    EXPECT_TRUE(section->rowContainer(Type::junkFiles)->isHidden());
    settle();
    // 57 + 133 = 190 and 7 + 126 = 133, the same values as before the collapse.
    EXPECT_EQ(heights(), (std::array<double, 3>{190, 133, 126}));
    for (Type t : DiskUsageCategory::allCases) {
        EXPECT_FALSE(section->rowContainer(t)->isHidden());
        EXPECT_DOUBLE_EQ(rowHeight(t), 29);
        EXPECT_FALSE(section->row(t)->isOpenSectionCategory());
    }
    EXPECT_TRUE(state.expanded);
    EXPECT_TRUE(section->disclosureButton()->isExpanded());
    // The section's frame follows its height.
    EXPECT_DOUBLE_EQ(section->view()->frame().size.height, 190);
}

TEST_F(SectionExpansionTest, OpeningARowGrowsTheSectionAndClosesTheOthers)
{
    scanned();
    section->row(Type::duplicateFiles)->diskUsageCategorySectionWasClicked();
    settle();
    section->row(Type::junkFiles)->diskUsageCategorySectionWasClicked();
    settle();
    // Opening junk adds 139 at each level: 190 + 139 = 329, 133 + 139 = 272 and 126 + 139 = 265.
    // If the duplicates row had stayed open, its extra height would be in these sums too.
    EXPECT_EQ(heights(), (std::array<double, 3>{329, 272, 265}));
    EXPECT_DOUBLE_EQ(rowHeight(Type::junkFiles), 29 + 139);
    EXPECT_DOUBLE_EQ(rowHeight(Type::duplicateFiles), 29);
    EXPECT_FALSE(section->row(Type::duplicateFiles)->isOpenSectionCategory());
    EXPECT_TRUE(section->row(Type::junkFiles)->isOpenSectionCategory());
    EXPECT_FALSE(section->row(Type::junkFiles)->launchButton()->isHidden());
    EXPECT_FALSE(section->row(Type::junkFiles)->separator()->isHidden());

    // A click on the row that is already open closes it, and the section returns to its plain
    // heights.
    section->row(Type::junkFiles)->diskUsageCategorySectionWasClicked();
    settle();
    EXPECT_EQ(heights(), (std::array<double, 3>{190, 133, 126}));
    EXPECT_DOUBLE_EQ(rowHeight(Type::junkFiles), 29);
    EXPECT_TRUE(section->row(Type::junkFiles)->launchButton()->isHidden());
    EXPECT_TRUE(section->row(Type::junkFiles)->separator()->isHidden());
}

TEST_F(SectionExpansionTest, ASegmentClickOnACollapsedSectionExpandsItThenOpensTheRow)
{
    scanned();
    section->collapseSection();
    settle();
    // The category arrives as its raw number. The section has to expand first, as its rows are
    // hidden while it is collapsed.
    section->diskUsageCategoryCertainCategoryShowed(DiskUsageCategory::rawValue(Type::applications));
    settle();
    EXPECT_TRUE(section->isSectionExpanded());
    EXPECT_TRUE(section->row(Type::applications)->isOpenSectionCategory());
    EXPECT_DOUBLE_EQ(rowHeight(Type::applications), 29 + 112);
    EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), 190 + 112);

    // Out of range changes nothing.
    section->diskUsageCategoryCertainCategoryShowed(9);
    // 9 lies above the valid range and -1 below it. Both must be ignored, leaving the applications
    // row open with its extra 112.
    section->diskUsageCategoryDetailedDataShowed(-1, 50);
    settle();
    EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), 190 + 112);
}

TEST_F(SectionExpansionTest, TwoQuickTogglesStoreTheFlagOfTheSecond)
{
    scanned();
    section->disclosureDiskUsageSectionBtnPressed();
    // The second press comes while the collapse is still moving, so the animation has to turn
    // round from an intermediate height.
    clock.advance(0.05);
    section->disclosureDiskUsageSectionBtnPressed();
    settle();
    EXPECT_TRUE(section->isSectionExpanded());
    // The end of the interrupted collapse must not store its false over the true of the second
    // press.
    EXPECT_TRUE(state.expanded);
    EXPECT_EQ(heights(), (std::array<double, 3>{190, 133, 126}));
}

TEST(SectionRestoreTest, WithoutAHandlerTheSectionOpensExpandedAndAStoredFlagIsFollowed)
{
    DrivenClock clock;
    auto plain = DiskUsageSectionFactory::generateDiskUsageSection(nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(plain->isSectionExpanded());
    // No scan has run for this section, and its open part is 158, not the 133 that the scanned one
    // above reaches.
    EXPECT_DOUBLE_EQ(plain->expandablePartHeightConstraint()->constant(), 158);

    MemoryStateHandler closed;
    closed.expanded = false;
    // The handler is passed as a plain pointer and is declared first, so it outlives the section
    // that uses it.
    auto restored = DiskUsageSectionFactory::generateDiskUsageSection(&closed, nullptr, nullptr, true);
    EXPECT_FALSE(restored->isSectionExpanded());
    EXPECT_DOUBLE_EQ(restored->expandablePartHeightConstraint()->constant(), 0);
    EXPECT_FALSE(restored->disclosureButton()->isExpanded());

    // No manager: a scan still shows measuring, and nothing ever arrives.
    restored->startScanOpenApp();
    clock.advance(1);
    EXPECT_EQ(restored->viewState(), DiskUsageSectionVC::ViewState::scanning);
    // Starting a scan opens the section even though the stored flag had it closed.
    EXPECT_TRUE(restored->isSectionExpanded());
    EXPECT_FALSE(restored->ifAppExists(DiskUsageCategoryType::junkFiles));
    // There is nothing to launch with, so all that is tested is that the call returns without
    // crashing.
    restored->launchApp(DiskUsageCategoryType::junkFiles);
}

} // namespace
