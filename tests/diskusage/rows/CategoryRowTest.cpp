/*
 * Exercises the category rows of the disk usage section: their texts, open heights, launch
 * buttons, hover looks and the way partial results are marked. The fixture builds a real section
 * over a fake launcher wrapped in a presence cache, delivers a first set of results and lets the
 * animations finish. Tests then click or hover rows, deliver new results or change the fake's
 * offers, and read labels and constraints back. Animations and cached answers run on separate
 * clocks, so one can be moved without the other. The last tests use a bare row or view without a
 * section.
 */
#include "diskusage/model/DiskUsageLocalizable.h"
#include "diskusage/rows/SiblingPresenceCache.h"
#include "platform/core/Clock.h"
#include "platform/ui/app/Window.h"
#include "tests/diskusage/SectionFixture.h"

#include <QCursor>
#include <QTest>

using namespace diskusage;

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

TEST(CategoryRowSizeText, AbsentZeroAndFormatted)
{
    // No size yet is shown as dots, while zero and below become a dash. Units are decimal and
    // three digits are kept: 1'500'000 / 1'000'000 gives "1.50 MB".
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
        // The base class comes first because its launcher, state and manager are used just below.
        SectionFixture::SetUp();
        // The same object as launcher, not a copy, so a test can change the fake's offers or read
        // its counters while the cache sits in front of it.
        counting = launcher;
        cache = std::make_shared<SiblingPresenceCache>(counting, &steady);
        section = DiskUsageSectionFactory::generateDiskUsageSection(&state, manager, cache, true);
        host = std::make_unique<ui::View>(ui::Rect(0, 0, 320, 600));
        ui::View* v = section->view();
        host->addSubview(v);
        // Top and sides are pinned but not the bottom, which leaves the section free to set its
        // own height as rows open and close.
        ui::Constraint::activate({v->topAnchor().constraintEqualToAnchor(host->topAnchor()),
            v->leadingAnchor().constraintEqualToAnchor(host->leadingAnchor()),
            v->trailingAnchor().constraintEqualToAnchor(host->trailingAnchor())});
        // Results are delivered once the scan has been started, and settling afterwards means a
        // test begins with rows that accept clicks.
        section->startScanOpenApp();
        deliverAll();
        settle();
    }
    DiskUsageCategoryVC* row(Type t) const { return section->row(t); }

    // Time for the cache only. Advancing the animation clock does not age a cached answer; a test
    // has to move this one to do that.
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
    // A detail line accounts for 27 points: junk files with three lines open to 139, the others
    // with two lines to 112.
    const Case cases[] = {{Type::junkFiles, 3, 139}, {Type::duplicateFiles, 2, 112}, {Type::applications, 2, 112},
        {Type::largeAndOldFiles, 2, 112}};
    for (const Case& c : cases) {
        DiskUsageCategoryVC* r = row(c.type);
        ASSERT_EQ(r->detailedLines().size(), c.lines) << int(c.type);
        r->diskUsageCategorySectionWasClicked();
        // A row ignores clicks while it is moving, so it must settle before the next click can
        // close it.
        settle();
        EXPECT_DOUBLE_EQ(r->fillingContentHeightConstraint()->constant(), c.height);
        EXPECT_DOUBLE_EQ(r->launchButtonHeightConstraint()->constant(), 32);
        r->diskUsageCategorySectionWasClicked();
        settle();
        EXPECT_DOUBLE_EQ(r->fillingContentHeightConstraint()->constant(), 0);
    }
    // The counts and sizes come from the results delivered in SetUp.
    EXPECT_EQ(row(Type::applications)->detailedLines()[0]->rightLabel()->stringValue(),
        DiskUsageLocalizable::applicationsCountWithCount(41));
    EXPECT_EQ(row(Type::junkFiles)->detailedLines()[0]->rightLabel()->stringValue(), QStringLiteral("1.50 GB"));
}

TEST_F(CategoryRowTest, AClickWhileOpeningIsIgnoredAndTheDelegateHearsNothingOfIt)
{
    DiskUsageCategoryVC* r = row(Type::duplicateFiles);
    r->diskUsageCategorySectionWasClicked();
    // A short step, so the row is still opening when the second click arrives.
    clock.advance(0.05);
    EXPECT_FALSE(r->toggleIsEnable());
    // 190 is the section with its rows closed, 112 the one open row. Had the second click been
    // kept for later, the row would end up closed; had the delegate been told of it, the section's
    // height would no longer be this sum.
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
    // Remembered to show that new results change the text of the existing line views instead of
    // replacing them. Code holding a pointer to a line relies on that.
    auto* first = r->detailedLines()[0];
    manager->deliver(result(Type::largeAndOldFiles, 9'000'000'000, 12));
    ASSERT_EQ(r->detailedLines().size(), 2u);
    EXPECT_EQ(r->detailedLines()[0], first);
    EXPECT_EQ(first->rightLabel()->stringValue(), DiskUsageLocalizable::biggestFilesCountWithCount(12));
    EXPECT_EQ(r->detailedLines()[1]->rightLabel()->stringValue(), QStringLiteral("9.00 GB"));

    // A rescan takes the figures back to dots while the captions on the left stay, so the open row
    // keeps its shape during the scan.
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
    // Taken after the row is open, so the questions asked while opening do not count.
    const int before = counting->presenceQuestions;
    for (int i = 0; i < 20; ++i) {
        r->view()->setHovered(true);
        r->view()->setHovered(false);
        row(Type::junkFiles)->view()->setHovered(true);
        row(Type::junkFiles)->view()->setHovered(false);
        // Twenty rounds of 0.1 make 2 seconds, well inside the time an answer is kept.
        steady.advance(0.1);
    }
    EXPECT_EQ(counting->presenceQuestions, before);
    // With the pointer gone, a closed row falls back to normal, but an open one stays opened.
    EXPECT_EQ(row(Type::junkFiles)->view()->state(), DiskUsageCategoryView::ViewState::normal);
    EXPECT_EQ(r->view()->state(), DiskUsageCategoryView::ViewState::opened);

    // Once an answer is old, the next hover asks once per category, not once per hover.
    steady.advance(5);
    // The hovers run true, false, true, false, true with the cache's clock standing still. The
    // first finds an answer at least five seconds old and asks; the other four reuse what it got.
    for (int i = 0; i < 5; ++i)
        r->view()->setHovered(i % 2 == 0);
    EXPECT_EQ(counting->presenceQuestions, before + 1);

    // The application's state changed: the next question is asked again.
    cache->invalidate();
    // No time has passed since the last answer, so it is the invalidation, and not its age, that
    // causes this question.
    r->view()->setHovered(true);
    EXPECT_EQ(counting->presenceQuestions, before + 2);
}

TEST_F(CategoryRowTest, LaunchButtonsNameWhatTheyOpenAndHideWhenNothingCan)
{
    counting->offers[Type::junkFiles] = DiskUsageLaunchOffer::open(QStringLiteral("Files"));
    counting->offers[Type::applications] = DiskUsageLaunchOffer::open(QStringLiteral("Software"));
    counting->offers[Type::largeAndOldFiles] = DiskUsageLaunchOffer::open(QStringLiteral("Disk Usage Analyzer"));
    // A default offer means that nothing can handle the category.
    counting->offers[Type::duplicateFiles] = DiskUsageLaunchOffer();
    // SetUp has already filled the cache and its clock has not moved, so without this the rows
    // could go on showing the earlier offers.
    cache->invalidate();
    struct Case {
        Type type;
        QString title; // empty: no button
        double openHeight;
    };
    const Case cases[] = {
        {Type::junkFiles, QStringLiteral("Open Files"), 139},
        {Type::applications, QStringLiteral("Open Software"), 112},
        {Type::largeAndOldFiles, QStringLiteral("Open Disk Usage Analyzer"), 112},
        {Type::duplicateFiles, QString(), 112 - 32 - 12},
    };
    for (const Case& c : cases) {
        DiskUsageCategoryVC* r = row(c.type);
        r->diskUsageCategorySectionWasClicked();
        settle();
        EXPECT_EQ(r->launchButton()->textField()->stringValue(), c.title) << int(c.type);
        EXPECT_EQ(r->launchButton()->isHidden(), c.title.isEmpty()) << int(c.type);
        EXPECT_DOUBLE_EQ(r->fillingContentHeightConstraint()->constant(), c.openHeight) << int(c.type);
        // Closed again before the next round, so that one row is open at a time.
        r->diskUsageCategorySectionWasClicked();
        settle();
    }
    // A product page configured for a missing handler is offered by the handler's name.
    counting->offers[Type::duplicateFiles] = DiskUsageLaunchOffer::get(QStringLiteral("Finder of Copies"));
    cache->invalidate();
    // Hovering is enough to renew the title; the row does not have to be opened.
    row(Type::duplicateFiles)->view()->setHovered(true);
    EXPECT_EQ(row(Type::duplicateFiles)->launchButton()->textField()->stringValue(),
        DiskUsageLocalizable::getAppLabelWithAppName(QStringLiteral("Finder of Copies")));
}

TEST_F(CategoryRowTest, AFailedLaunchIsToldByTheHandlersNameAndFitsTheRow)
{
    counting->offers[Type::largeAndOldFiles] = DiskUsageLaunchOffer::open(QStringLiteral("Disk Usage Analyzer"));
    cache->invalidate();
    DiskUsageCategoryVC* r = row(Type::largeAndOldFiles);
    // Read anew at each call, because the title changes several times below.
    auto title = [&] { return r->launchButton()->textField()->stringValue(); };
    r->diskUsageCategorySectionWasClicked();
    settle();

    // The handler's desktop entry vanished: nothing opens, and the button says so.
    counting->launchSucceeds = false;
    r->launchCategoryButtonWasClicked();
    ASSERT_EQ(counting->launches.size(), 1u);
    EXPECT_EQ(counting->launches[0], Type::largeAndOldFiles);
    EXPECT_TRUE(r->lastLaunchFailed());
    const QString failed = DiskUsageLocalizable::launchFailedLabelWithAppName(QStringLiteral("Disk Usage Analyzer"));
    EXPECT_EQ(title(), failed);
    // The end of a hover refreshes the row's look. The failure text must survive that and not be
    // replaced by the normal title.
    r->view()->setHovered(false);
    EXPECT_EQ(title(), failed);
    // The host is laid out first, as the button's own layout depends on the width it is given
    // there.
    host->layoutSubtreeIfNeeded();
    r->launchButton()->layoutSubtreeIfNeeded();
    const ui::Rect text = frameInHost(r->launchButton()->textField());
    const ui::Rect rowFrame = frameInHost(r->view());
    EXPECT_GE(text.minX(), rowFrame.minX());
    // The failure text is longer than the usual title, yet it must end at least 12 points before
    // the row's right edge.
    EXPECT_LE(text.maxX(), rowFrame.maxX() - 12);

    // The next launch that works clears the failure and brings the normal title back.
    counting->launchSucceeds = true;
    r->launchCategoryButtonWasClicked();
    EXPECT_FALSE(r->lastLaunchFailed());
    EXPECT_EQ(title(), QStringLiteral("Open Disk Usage Analyzer"));
}

TEST_F(CategoryRowTest, APressOnTheNameOrTheSizeOpensTheRowLikeOneOnItsBackground)
{
    DiskUsageCategoryVC* r = row(Type::applications);
    host->layoutSubtreeIfNeeded();
    // The event goes straight to the label, so the row opens only if the label passes the press on
    // or the row handles it on the label's behalf. A label that swallowed it would leave a dead
    // spot in the head.
    QTest::mousePress(r->categoryNameLabel(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(r->categoryNameLabel(), Qt::LeftButton, {}, QPoint(4, 4));
    settle();
    EXPECT_TRUE(r->isOpenSectionCategory());
    // The same path through the other label, this time closing the row that the name opened.
    QTest::mousePress(r->sizeLabel(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(r->sizeLabel(), Qt::LeftButton, {}, QPoint(4, 4));
    settle();
    EXPECT_FALSE(r->isOpenSectionCategory());
    // A press on the details is no press on the head.
    r->diskUsageCategorySectionWasClicked();
    settle();
    ASSERT_TRUE(r->isOpenSectionCategory());
    // The captions lie inside the row as well, so the row has to tell a press on its head from one
    // on its details; otherwise reading the details could close it.
    auto* caption = r->detailedLines().front()->leftLabel();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    EXPECT_TRUE(r->isOpenSectionCategory());
}

TEST_F(CategoryRowTest, APartialTotalSaysSoAndNamesTheFoldersItCouldNotRead)
{
    auto partial = result(Type::largeAndOldFiles, 1'200'000'000, 4);
    // The total is now a lower bound, so the label says "at least" and the tool tip lists the
    // folders that were left out.
    partial->setComplete(false);
    partial->setUnreadableFolders({QStringLiteral("/home/a/Private"), QStringLiteral("/home/a/nfs")});
    manager->deliver(partial);
    DiskUsageCategoryVC* r = row(Type::largeAndOldFiles);
    EXPECT_EQ(r->sizeLabel()->stringValue(), DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("1.20 GB")));
    EXPECT_EQ(r->sizeLabel()->toolTip(),
        DiskUsageLocalizable::unreadableFoldersToolTipWithFolders(
            {QStringLiteral("/home/a/Private"), QStringLiteral("/home/a/nfs")}));
    // An unreadable home is not "nothing here".
    auto none = result(Type::duplicateFiles, 0, 0);
    none->setComplete(false);
    manager->deliver(none);
    EXPECT_EQ(row(Type::duplicateFiles)->sizeLabel()->stringValue(),
        DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("0 B")));
    // A complete result reads as before.
    manager->deliver(result(Type::largeAndOldFiles, 1'200'000'000, 4));
    EXPECT_EQ(r->sizeLabel()->stringValue(), QStringLiteral("1.20 GB"));
    // The tool tip has to go together with the wording, or the old folder list would stay on a
    // complete figure.
    EXPECT_TRUE(r->sizeLabel()->toolTip().isEmpty());
}

TEST_F(CategoryRowTest, PartialRowsShowNameAndFigureWholeOnOneLineAtThePanelsWidth)
{
    // Narrower than the 320 points of SetUp, so that a name and a long figure compete for the same
    // line.
    host->setFrameSize(ui::Size(280, 600));
    auto duplicates = result(Type::duplicateFiles, 4'000'000'000, 12);
    duplicates->setComplete(false);
    auto largeOld = result(Type::largeAndOldFiles, 53'800'000'000, 4);
    largeOld->setComplete(false);
    manager->deliver(duplicates);
    manager->deliver(largeOld);
    // Run once with the rows closed and once with one open, because opening a row lays the others
    // out again. The argument names the moment in failure messages.
    auto check = [&](const char* when) {
        // The first pass gives the rows their width, which picks the figure's form.
        host->layoutSubtreeIfNeeded();
        settle();
        host->layoutSubtreeIfNeeded();
        // Junk files have a complete result and so a short figure. The distance of its label from
        // its row's background is the measure for the other rows.
        const double baseline = frameInHost(row(Type::junkFiles)->sizeLabel()).minY()
            - frameInHost(row(Type::junkFiles)->backgroundView()).minY();
        for (Type t : {Type::junkFiles, Type::duplicateFiles, Type::applications, Type::largeAndOldFiles}) {
            DiskUsageCategoryVC* r = row(t);
            for (ui::TextField* label : {r->categoryNameLabel(), r->sizeLabel()}) {
                const ui::Size wanted = label->intrinsicContentSize();
                // The label must be given the width its text asks for, or it would be cut off.
                // Half a point allows for rounding.
                EXPECT_GE(label->frame().size.width + 0.5, wanted.width)
                    << when << ": " << label->stringValue().toStdString() << " beside " << r->sizeLabel()->stringValue().toStdString() << " row " << r->view()->bounds().size.width;
                // A label taller than the single-line figure of the junk row must have wrapped.
                EXPECT_LE(label->frame().size.height, row(Type::junkFiles)->sizeLabel()->frame().size.height + 0.5)
                    << when << ": " << label->stringValue().toStdString() << " wraps";
            }
            // A lower bound too long beside the name is marked by its sign and said in the tip.
            const QString shown = r->sizeLabel()->stringValue();
            // These two rows hold the partial results. Each passes in one of two ways: the full
            // words fit in the label, or the label has a shorter form and the tool tip starts with
            // the words.
            if (t == Type::duplicateFiles || t == Type::largeAndOldFiles) {
                const QString words = DiskUsageLocalizable::atLeastSizeWithSize(
                    t == Type::duplicateFiles ? QStringLiteral("4.00 GB") : QStringLiteral("53.8 GB"));
                EXPECT_TRUE(shown == words || r->sizeLabel()->toolTip().startsWith(words)) << when << ": " << shown.toStdString();
            }
            // Rows with a short or a long figure must place it at the same distance, whichever
            // form was chosen.
            EXPECT_DOUBLE_EQ(frameInHost(r->sizeLabel()).minY() - frameInHost(r->backgroundView()).minY(), baseline)
                << when << ": " << r->sizeLabel()->stringValue().toStdString();
        }
    };
    check("closed");
    row(Type::applications)->diskUsageCategorySectionWasClicked();
    settle();
    check("another row open");

    // A long title ends in an ellipsis inside the button.
    counting->offers[Type::applications] = DiskUsageLaunchOffer::open(QStringLiteral("Synaptic Package Manager Deluxe"));
    cache->invalidate();
    DiskUsageCategoryVC* apps = row(Type::applications);
    // Makes the row take up the new offer without a hover, which the invalidation by itself does
    // not do to a button already shown.
    apps->diskUsageCategoryViewKeyWindowChanged();
    host->layoutSubtreeIfNeeded();
    apps->launchButton()->layoutSubtreeIfNeeded();
    const ui::Rect text = frameInHost(apps->launchButton()->textField());
    EXPECT_LE(text.maxX(), frameInHost(apps->view()).maxX() - 12)
        << apps->launchButton()->frame().size.width << " " << apps->launchButton()->textField()->intrinsicContentSize().width;
    // Four points of slack for the button's text; a second line would need more than that.
    EXPECT_LE(apps->launchButton()->textField()->frame().size.height,
        row(Type::junkFiles)->sizeLabel()->frame().size.height + 4);
}

TEST_F(CategoryRowTest, TheSegmentsPopoverSaysAtLeastForAPartialFigure)
{
    auto largeOld = result(Type::largeAndOldFiles, 53'800'000'000, 4);
    largeOld->setComplete(false);
    manager->deliver(largeOld);
    // Fetched once and read again after the second delivery, so the same segment has to update its
    // own text.
    UniversalDiagramSegmentView* segment = section->diagramVC()->segment(Type::largeAndOldFiles);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->popoverText(),
        DiskUsageCategory::categoryName(Type::largeAndOldFiles) + QStringLiteral(": ")
            + DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("53.8 GB")));
    // The same number from a complete result: the category name and the figure stay, and "at
    // least" disappears.
    manager->deliver(result(Type::largeAndOldFiles, 53'800'000'000, 4));
    EXPECT_EQ(segment->popoverText(),
        DiskUsageCategory::categoryName(Type::largeAndOldFiles) + QStringLiteral(": 53.8 GB"));
}

TEST_F(CategoryRowTest, OnlyTheFoldersReadInPartSayAtLeast)
{
    auto junk = result(Type::junkFiles, 0);
    // The three sizes and the three flags below go in the order caches, downloads, trash, and the
    // detail lines are read in that order too.
    junk->setCachesSize(1'500'000'000);
    junk->setDownloadsSize(0);
    junk->setTrashSize(0);
    junk->setComplete(false);
    // The result as a whole is incomplete, but just the first folder was read in part. The two
    // folders read to the end contain nothing and show a dash, not "at least 0 B".
    junk->setFoldersComplete(false, true, true);
    manager->deliver(junk);
    const auto& lines = row(Type::junkFiles)->detailedLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->rightLabel()->stringValue(), DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("1.50 GB")));
    EXPECT_EQ(lines[1]->rightLabel()->stringValue(), QStringLiteral("-"));
    EXPECT_EQ(lines[2]->rightLabel()->stringValue(), QStringLiteral("-"));
}

TEST(CategoryRowToolTip, LongPathsAreElidedAndTheListCapped)
{
    // Over 4200 characters: 600 times 7 plus the two ends, far too long for one line of a tool
    // tip.
    const QString deep = QStringLiteral("/home/a") + QStringLiteral("/deeper").repeated(600) + QStringLiteral("/end");
    QStringList folders{deep};
    for (int i = 0; i < 7; ++i)
        folders << QStringLiteral("/home/a/locked%1").arg(i);
    // The list holds 8 folders while 40 is passed as the real number, so the closing line must
    // count from 40: five are named and "35 more" remain. Counting the list itself would give 3.
    const QString tip = DiskUsageLocalizable::unreadableFoldersToolTipWithFolders(folders, 40);
    const QStringList lines = tip.split(u'\n');
    // One heading, the folders up to the cap, and the closing line.
    ASSERT_EQ(lines.size(), 1 + DiskUsageLocalizable::kToolTipFolders + 1);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), DiskUsageLocalizable::kToolTipPathLength) << line.toStdString();
    // The cut is made in the middle, so both the place where the path starts and the folder it
    // leads to can still be read.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("/home/a/deeper")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/deeper/end")));
    EXPECT_EQ(lines.back(), QStringLiteral("and 35 more"));
}

TEST(CategoryRowViewState, OpenBeatsPressedBeatsHovered)
{
    DiskUsageCategoryView view;
    DiskUsageCategoryView::UIConfigurator hover;
    // Only a hover look is set; the pressed and opened states are left without one on purpose of
    // the checks below.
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
    // The view is still hovered and pressed at this point, so the opened state has to win over
    // both.
    view.setIsOpenSectionCategory(true);
    view.updateState();
    EXPECT_EQ(view.state(), DiskUsageCategoryView::ViewState::opened);
}

// A row that has an item but no size yet must not open, even after a whole second of animation
// time, and builds no detail lines or button title.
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
    // No launcher was given to this row. There is nothing to compare afterwards; the call simply
    // has to return.
    row.launchCategoryApp();
}

} // namespace

namespace {

TEST(CategoryRowHover, TheHoverLookEndsWhenThePointerLeavesAfterTheRowChangedSize)
{
    ui::Window window(ui::Rect(200, 200, 300, 200), ui::WindowStyleMaskBorderless);
    auto* root = new ui::View(ui::Rect(0, 0, 300, 200));
    window.setContentView(root);
    auto* row = new DiskUsageCategoryView(ui::Rect(10, 150, 280, 29));
    DiskUsageCategoryView::UIConfigurator hover;
    hover.borderWidth = 1;
    hover.borderColor = ui::Color::red();
    row->setHoverStateConfigurator(hover);
    // An empty look is set for the normal state, so that leaving the row has something to apply
    // that takes the border back to 0.
    row->setNormalStateConfigurator(DiskUsageCategoryView::UIConfigurator{});
    row->awakeFromNib();
    root->addSubview(row);
    window.orderFront();
    QCoreApplication::processEvents();

    // The pointer rests on the row while the row grows under it (it opens).
    const QPoint over = row->mapToGlobal(QPoint(140, 14));
    // The cursor is really moved and a move event is sent as well, so that code asking for the
    // pointer's position and code waiting for events see the same place.
    QCursor::setPos(over);
    QTest::mouseMove(window.windowHandle(), window.mapFromGlobal(over));
    QCoreApplication::processEvents();
    // The row grows from 29 to 139 points. The edge at 150 + 29 = 40 + 139 = 179 stays where it is
    // and the other moves by 110, with the pointer still over the row.
    row->setFrame(ui::Rect(10, 40, 280, 139));
    QCoreApplication::processEvents();
    ASSERT_EQ(row->state(), DiskUsageCategoryView::ViewState::hovered);

    // Then it leaves the row: the border goes with it.
    const QPoint away = root->mapToGlobal(QPoint(150, 190));
    QCursor::setPos(away);
    QTest::mouseMove(window.windowHandle(), window.mapFromGlobal(away));
    QCoreApplication::processEvents();
    // The row's area changed after the pointer came in, so the exit must be judged by the new
    // size. If the old one were kept, the hover look could stay behind.
    EXPECT_EQ(row->state(), DiskUsageCategoryView::ViewState::normal);
    EXPECT_DOUBLE_EQ(row->borderWidth(), 0);
    window.orderOut();
}

} // namespace
