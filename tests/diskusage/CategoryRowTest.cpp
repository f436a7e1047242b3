/*
 * Drives the rows of a disk usage section through clicks, hovers, results and launches, and reads
 * back their labels, heights and states. The fixture rebuilds the base section so that presence
 * questions pass through a cache with its own manual clock, then fills the rows with one set of
 * results. Two clocks run apart: settle moves animations, while steady ages the cached answers.
 * Tests therefore settle after a click before they read a height, and advance or invalidate the
 * cache before they expect a new question. The last two tests build a view or a row alone, without
 * a section.
 */
#include "SectionFixture.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "diskusage/rows/SiblingPresenceCache.h"
#include "platform/core/Clock.h"

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

// An absent size and a zero size read differently: dots for no value yet, a dash for zero or less.
// Units are decimal, so 1'500'000 bytes give 1.50 MB. On a failure the message prints -1 for the
// absent case.
TEST(CategoryRowSizeText, AbsentZeroAndFormatted)
{
    const std::pair<std::optional<std::int64_t>, QString> cases[] = {
        {std::nullopt, QStringLiteral("...")},
        {0, QStringLiteral("-")},
        {-5, QStringLiteral("-")},
        {1, QStringLiteral("1 B")},
        {1'500'000, QStringLiteral("1.50 MB")},
        {3'000'000'000, QStringLiteral("3.00 GB")},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(DiskUsageCategoryVC::sizeText(size), text) << (size ? *size : -1);
}

// Rows of a section whose launcher answers from the presence cache over a counting fake.
class CategoryRowTest : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        // Both pointers share one launcher, so changing counting->present changes what the cache
        // gets when it next asks.
        counting = launcher;
        cache = std::make_shared<SiblingPresenceCache>(counting, &steady);
        // The base SetUp has already built a section over the bare launcher. Assigning here
        // destroys that one while its host still exists, the same order that TearDown keeps.
        section = DiskUsageSectionFactory::generateDiskUsageSection(&state, manager, cache, true);
        host = std::make_unique<ui::View>(ui::Rect(0, 0, 320, 600));
        ui::View* v = section->view();
        host->addSubview(v);
        ui::Constraint::activate({v->topAnchor().constraintEqualToAnchor(host->topAnchor()),
            v->leadingAnchor().constraintEqualToAnchor(host->leadingAnchor()),
            v->trailingAnchor().constraintEqualToAnchor(host->trailingAnchor())});
        // The scan has to start first: the manager holds no finder until a search is requested,
        // and deliver drops results without one.
        section->startScanOpenApp();
        deliverAll();
        settle();
    }
    DiskUsageCategoryVC* row(Type t) const { return section->row(t); }

    // Time for the age of cached answers. It stands still while settle runs, and it is declared
    // before the cache that holds its address, so it is destroyed after it.
    platform::ManualClock steady;
    std::shared_ptr<CountingLauncher> counting;
    std::shared_ptr<SiblingPresenceCache> cache;
};

TEST_F(CategoryRowTest, DetailLinesAndOpenHeightsPerCategory)
{
    struct Case {
        Type type;
        size_t lines;
        double height;
    };
    // Junk files have three lines and the others two; the extra line accounts for the 27 points
    // between 112 and 139.
    const Case cases[] = {{Type::junkFiles, 3, 139}, {Type::duplicateFiles, 2, 112}, {Type::applications, 2, 112},
        {Type::largeAndOldFiles, 2, 112}};
    for (const Case& c : cases) {
        DiskUsageCategoryVC* r = row(c.type);
        ASSERT_EQ(r->detailedLines().size(), c.lines) << int(c.type);
        r->diskUsageCategorySectionWasClicked();
        // Without this wait the closing click would arrive during the opening animation and be
        // ignored.
        settle();
        EXPECT_DOUBLE_EQ(r->fillingContentHeightConstraint()->constant(), c.height);
        EXPECT_DOUBLE_EQ(r->launchButtonHeightConstraint()->constant(), 32);
        r->diskUsageCategorySectionWasClicked();
        settle();
        EXPECT_DOUBLE_EQ(r->fillingContentHeightConstraint()->constant(), 0);
    }
    // The 41 is the count deliverAll gives to applications. The junk value below is the caches
    // part, half of the 3'000'000'000 bytes delivered.
    EXPECT_EQ(row(Type::applications)->detailedLines()[0]->rightLabel()->stringValue(),
        DiskUsageLocalizable::applicationsCountWithCount(41));
    EXPECT_EQ(row(Type::junkFiles)->detailedLines()[0]->rightLabel()->stringValue(), QStringLiteral("1.50 GB"));
}

TEST_F(CategoryRowTest, AClickWhileOpeningIsIgnoredAndTheDelegateHearsNothingOfIt)
{
    DiskUsageCategoryVC* r = row(Type::duplicateFiles);
    r->diskUsageCategorySectionWasClicked();
    // One tick of 0.05 seconds falls inside the 0.18 second animation, so the row is caught
    // halfway with its toggle disabled.
    clock.advance(0.05);
    EXPECT_FALSE(r->toggleIsEnable());
    // 112 is the open height of a duplicates row, and 190 is the rest of the section. Had the
    // second click been taken, the row would close and the sum would not hold.
    const double sectionHeight = 190 + 112;
    r->diskUsageCategorySectionWasClicked();
    settle();
    EXPECT_TRUE(r->isOpenSectionCategory());
    EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), sectionHeight);
}

TEST_F(CategoryRowTest, NewResultsRewriteValuesInPlaceAndAResetShowsDotsButKeepsCaptions)
{
    DiskUsageCategoryVC* r = row(Type::largeAndOldFiles);
    ASSERT_EQ(r->detailedLines().size(), 2u);
    // Keeping the pointer shows whether the row reuses its line views: after new results the same
    // object must hold the new text.
    auto* first = r->detailedLines()[0];
    manager->deliver(result(Type::largeAndOldFiles, 9'000'000'000, 12));
    ASSERT_EQ(r->detailedLines().size(), 2u);
    EXPECT_EQ(r->detailedLines()[0], first);
    EXPECT_EQ(first->rightLabel()->stringValue(), DiskUsageLocalizable::biggestFilesCountWithCount(12));
    EXPECT_EQ(r->detailedLines()[1]->rightLabel()->stringValue(), QStringLiteral("9.00 GB"));

    section->rescan();
    EXPECT_EQ(r->sizeLabel()->stringValue(), QStringLiteral("..."));
    for (auto* line : r->detailedLines()) {
        EXPECT_EQ(line->rightLabel()->stringValue(), QStringLiteral("..."));
        EXPECT_FALSE(line->leftLabel()->stringValue().isEmpty());
    }
}

TEST_F(CategoryRowTest, HoverAndPressAskTheDesktopNothingWithinFiveSeconds)
{
    DiskUsageCategoryVC* r = row(Type::largeAndOldFiles);
    r->diskUsageCategorySectionWasClicked();
    settle();
    // Setting up and opening the row may already have asked, so the test compares against this
    // count instead of zero.
    const int before = counting->presenceQuestions;
    for (int i = 0; i < 20; ++i) {
        r->view()->setHovered(true);
        r->view()->setHovered(false);
        row(Type::junkFiles)->view()->setHovered(true);
        row(Type::junkFiles)->view()->setHovered(false);
        // Twenty passes of 0.1 seconds make 2 seconds in all, so the answers are still fresh when
        // the loop ends.
        steady.advance(0.1);
    }
    EXPECT_EQ(counting->presenceQuestions, before);
    EXPECT_EQ(row(Type::junkFiles)->view()->state(), DiskUsageCategoryView::ViewState::normal);
    EXPECT_EQ(r->view()->state(), DiskUsageCategoryView::ViewState::opened);

    // Once an answer is old, the next hover asks once per category, not once per hover.
    steady.advance(5);
    // Hover is on for i = 0, 2 and 4. The first asks again, the other two use that new answer, and
    // the loop ends with the row still hovered.
    for (int i = 0; i < 5; ++i)
        r->view()->setHovered(i % 2 == 0);
    EXPECT_EQ(counting->presenceQuestions, before + 1);

    // The application's state changed: the next question is asked again.
    cache->invalidate();
    // The row is hovered already, so this also shows that repeating the same hover state refreshes
    // the offer.
    r->view()->setHovered(true);
    EXPECT_EQ(counting->presenceQuestions, before + 2);
}

TEST_F(CategoryRowTest, LaunchTitlesOfferOrLaunchAndAFailedLaunchIsTold)
{
    DiskUsageCategoryVC* r = row(Type::applications);
    auto title = [&] { return r->launchButton()->textField()->stringValue(); };
    EXPECT_EQ(title(), DiskUsageLocalizable::launchTarnwickButton());

    counting->present = false;
    // The steady clock has not moved, so the earlier answer would still count as fresh and hide
    // the change to present. The hover that follows makes the row ask.
    cache->invalidate();
    r->view()->setHovered(true);
    EXPECT_EQ(title(), DiskUsageLocalizable::getAppLabelWithAppName(QStringLiteral("Tarnwick")));

    // The handler's desktop entry vanished: nothing opens, and the button says so.
    counting->launchSucceeds = false;
    r->launchCategoryButtonWasClicked();
    // The fake records a launch before it reports the outcome, so a failed attempt is counted too.
    ASSERT_EQ(counting->launches.size(), 1u);
    EXPECT_EQ(counting->launches[0], Type::applications);
    EXPECT_TRUE(r->lastLaunchFailed());
    EXPECT_EQ(title(), DiskUsageLocalizable::launchFailedLabelWithAppName(QStringLiteral("Tarnwick")));
    // The failure title must outlast the end of the hover.
    r->view()->setHovered(false);
    EXPECT_EQ(title(), DiskUsageLocalizable::launchFailedLabelWithAppName(QStringLiteral("Tarnwick")));

    counting->launchSucceeds = true;
    counting->present = true;
    // The test does not invalidate the cache this time: the successful launch itself has to clear
    // the failure and bring back the launch title.
    r->launchCategoryButtonWasClicked();
    EXPECT_FALSE(r->lastLaunchFailed());
    EXPECT_EQ(title(), DiskUsageLocalizable::launchTarnwickButton());
}

TEST(CategoryRowViewState, OpenBeatsPressedBeatsHovered)
{
    DiskUsageCategoryView view;
    DiskUsageCategoryView::UIConfigurator hover;
    hover.backgroundColor = ui::Color::red();
    view.setHoverStateConfigurator(hover);
    view.awakeFromNib();
    view.setHovered(true);
    EXPECT_EQ(view.state(), DiskUsageCategoryView::ViewState::hovered);
    EXPECT_EQ(view.backgroundColor()->toQColor(), QColor(Qt::red));
    // No pressed looks: the fill stays, the state still changes.
    view.mouseDown(ui::Event());
    EXPECT_EQ(view.state(), DiskUsageCategoryView::ViewState::clicked);
    EXPECT_EQ(view.backgroundColor()->toQColor(), QColor(Qt::red));
    // The view is still hovered and pressed here, so the open state has to win over both.
    view.setIsOpenSectionCategory(true);
    view.updateState();
    EXPECT_EQ(view.state(), DiskUsageCategoryView::ViewState::opened);
}

// The row has a category but no results and no launcher. The clock is declared first so that it
// outlives the row, and a full second passes so that a started animation would have ended before
// the checks. The final launch call passes if it simply returns.
TEST(CategoryRowWithoutResults, IgnoresTogglesAndLeavesTheLaunchButtonAlone)
{
    DrivenClock clock;
    DiskUsageCategoryVC row;
    row.setItem(DiskUsageCategoryInfo(Type::junkFiles));
    row.diskUsageCategorySectionWasClicked();
    clock.advance(1);
    EXPECT_FALSE(row.isOpenSectionCategory());
    EXPECT_TRUE(row.detailedLines().empty());
    EXPECT_TRUE(row.launchButton()->textField()->stringValue().isEmpty());
    row.launchCategoryApp();
}

} // namespace
