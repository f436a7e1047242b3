/*
 * Checks the states of the disk usage section: not scanned, scanning and scanned. Most tests start
 * a scan, hand results to the section one at a time through the fixture's manager, and then read
 * the view state, the row labels, the spinner and the bar, while the manager's counters tell how
 * many searches were asked for. A scan ends when all four categories have reported, so a test that
 * holds one back keeps the section measuring. settle() comes before checks on what animates or is
 * laid out; the state, the row sizes and the search counts are also checked straight after the
 * call that changes them.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "tests/diskusage/SectionFixture.h"
#include "diskusage/model/DiskUsedShare.h"
#include "diskusage/progress/VirelleProgressIndicator.h"
#include "platform/core/UserDefaults.h"
#include "styles/FigmaColor.h"

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

// Gives null when the indicator is of another type, so the first test asserts on it before looking
// inside.
VirelleProgressIndicator* spinnerOf(const DiskUsageSectionVC& s)
{
    return dynamic_cast<VirelleProgressIndicator*>(s.progressIndicator());
}

// The text tells the cases apart: "..." while a category is awaited, "-" for a measured size of 0,
// and otherwise a size such as "3.00 GB" for 3'000'000'000 bytes.
QString sizeOf(const DiskUsageSectionVC& s, Type t)
{
    return s.row(t)->sizeLabel()->stringValue();
}

// The colour of the used share's first character.
QColor percentColor(const DiskUsageSectionVC& s)
{
    const ui::AttributedString text = s.hddUsagePercentageLabel()->attributedStringValue();
    const auto colour = text.attributesAt(0).foregroundColor;
    // Text without a colour of its own gives an invalid QColor, which equals neither expected
    // colour, so the comparison fails instead of reading an empty optional.
    return colour ? colour->toQColor() : QColor();
}

class SectionStateTest : public SectionFixture {};

TEST_F(SectionStateTest, ScanGoesFromMeasuringThroughPartlyMeasuredToDone)
{
    section->startScanOpenApp();
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanning);
    EXPECT_EQ(manager->fullSearches, 1);
    EXPECT_TRUE(manager->lastForced);
    EXPECT_TRUE(section->reloadBtn()->isHidden());
    ASSERT_NE(spinnerOf(*section), nullptr);
    EXPECT_TRUE(spinnerOf(*section)->animate());
    EXPECT_FALSE(spinnerOf(*section)->isHidden());
    EXPECT_TRUE(section->diagramVC()->isDummy());
    for (Type t : DiskUsageCategory::allCases)
        EXPECT_EQ(sizeOf(*section, t), QStringLiteral("..."));

    // A second start from the panel while measuring asks nothing more.
    section->startScanOpenApp();
    EXPECT_EQ(manager->fullSearches, 1);

    manager->deliver(result(Type::junkFiles, 3'000'000'000));
    manager->deliver(result(Type::duplicateFiles, 1'000'000'000));
    manager->deliver(result(Type::applications, 5'000'000'000));
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanning);
    EXPECT_EQ(sizeOf(*section, Type::junkFiles), QStringLiteral("3.00 GB"));
    EXPECT_EQ(sizeOf(*section, Type::largeAndOldFiles), QStringLiteral("..."));
    EXPECT_TRUE(spinnerOf(*section)->animate());
    // The first size to arrive is enough to replace the placeholder bar, though the scan still
    // runs.
    EXPECT_FALSE(section->diagramVC()->isDummy());
    // The used share stays blank until the last category is in.
    EXPECT_TRUE(section->hddUsagePercentageLabel()->stringValue().isEmpty());

    manager->deliver(result(Type::largeAndOldFiles, 2'000'000'000));
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanned);
    EXPECT_FALSE(spinnerOf(*section)->animate());
    EXPECT_TRUE(spinnerOf(*section)->isHidden());
    EXPECT_TRUE(section->reloadBtn()->isHidden());
    // The share is that of the volume, which the fixture supplies; it is not worked out from the 3
    // + 1 + 5 + 2 = 11 GB delivered.
    EXPECT_EQ(section->hddUsagePercentageLabel()->stringValue(), QStringLiteral("42%"));
    EXPECT_EQ(section->diagramVC()->segment(Type::applications)->size(), 5'000'000'000);
}

// Five results arrive for three categories. Counting deliveries would end the scan at the fourth,
// and adding them up would give 1 + 2 + 4 = 7 GB; the section has to count distinct categories and
// keep the last size, 4 GB.
TEST_F(SectionStateTest, RepeatedResultReplacesTheEarlierOneWithoutCountingTwice)
{
    section->startScanOpenApp();
    manager->deliver(result(Type::junkFiles, 1'000'000'000));
    manager->deliver(result(Type::junkFiles, 2'000'000'000));
    manager->deliver(result(Type::junkFiles, 4'000'000'000));
    manager->deliver(result(Type::applications, 1'000'000'000));
    manager->deliver(result(Type::duplicateFiles, 1'000'000'000));
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanning);
    EXPECT_EQ(sizeOf(*section, Type::junkFiles), QStringLiteral("4.00 GB"));
    EXPECT_EQ(section->diagramVC()->segment(Type::junkFiles)->size(), 4'000'000'000);
    EXPECT_EQ(section->getInfoForCategory(Type::junkFiles)->getTotalSize(), 4'000'000'000u);
}

TEST_F(SectionStateTest, CategoryThatNeverReportsKeepsMeasuringUntilARescanRecovers)
{
    section->startScanOpenApp();
    manager->deliver(result(Type::junkFiles, 1'000'000'000));
    manager->deliver(result(Type::duplicateFiles, 1'000'000'000));
    manager->deliver(result(Type::applications, 1'000'000'000));
    // A longer wait with one category missing: no timeout may end the scan in this time or put a
    // made-up size in the waiting row.
    settle(30);
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanning);
    EXPECT_EQ(sizeOf(*section, Type::largeAndOldFiles), QStringLiteral("..."));
    EXPECT_TRUE(spinnerOf(*section)->animate());

    // The rescan control is hidden while measuring; the panel's rescan asks again.
    section->rescan();
    // All four rows go back to "...", including the three that had a size, so old and new results
    // are not mixed.
    EXPECT_EQ(manager->fullSearches, 2);
    for (Type t : DiskUsageCategory::allCases)
        EXPECT_EQ(sizeOf(*section, t), QStringLiteral("...")) << int(t);
    deliverAll();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanned);
}

TEST_F(SectionStateTest, SizesOfZeroEverywhereShowDashesAndAnEmptyBarWithoutFault)
{
    // A size of 0 is a result like any other: it ends the wait for its category and shows "-", not
    // the "..." of a missing one.
    section->startScanOpenApp();
    for (Type t : DiskUsageCategory::allCases)
        manager->deliver(result(t, 0, 0));
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanned);
    for (Type t : DiskUsageCategory::allCases)
        EXPECT_EQ(sizeOf(*section, t), QStringLiteral("-"));
    // Drawing makes the bar lay out its segments with a total of 0, and a picture must still come
    // out.
    const QImage picture = render();
    EXPECT_FALSE(picture.isNull());
}

TEST_F(SectionStateTest, UsedShareStyleChangesAtSixtyOneAndUnknownShowsADash)
{
    const QColor normal = FigmaColor(FigmaColor::text_1).color().toQColor();
    const QColor high = FigmaColor(FigmaColor::other_status_number_orange).color().toQColor();
    // The cases stand on both sides of the limit, 60 and 61. A share of 0 is a known value and
    // shows "0%", while no value shows the dash. The last case goes through DiskUsedShare::percent
    // itself, so it also checks that a volume of size 0 gives no value and not 0%.
    struct Case {
        std::optional<int> percent;
        QString text;
        QColor colour;
    };
    // None stands for a file system that cannot be read or reports a size of 0.
    const Case cases[]
        = {{60, QStringLiteral("60%"), normal}, {61, QStringLiteral("61%"), high}, {100, QStringLiteral("100%"), high},
            {0, QStringLiteral("0%"), normal}, {std::nullopt, QStringLiteral("\u2014"), normal},
            {DiskUsedShare::percent(0, 0, 0), QStringLiteral("\u2014"), normal}};
    for (const Case& c : cases) {
        // Set before the call, as updateVolumeUsage() is what brings the new share into the label.
        usedPercent = c.percent;
        section->updateVolumeUsage();
        EXPECT_EQ(section->hddUsagePercentageLabel()->stringValue(), c.text);
        EXPECT_EQ(percentColor(*section), c.colour) << qPrintable(c.text);
    }
}

TEST_F(SectionStateTest, RescanWhileMeasuringClearsSizesAndAsksAgainWithoutRedrawingTheState)
{
    section->startScanOpenApp();
    manager->deliver(result(Type::junkFiles, 1'000'000'000));
    // Unlike startScanOpenApp(), which does nothing during a scan, startScan() asks a second time
    // and drops the results so far, so the stored info is null again and not just hidden behind
    // the dots.
    section->startScan();
    EXPECT_EQ(manager->fullSearches, 2);
    EXPECT_EQ(sizeOf(*section, Type::junkFiles), QStringLiteral("..."));
    EXPECT_EQ(section->getInfoForCategory(Type::junkFiles), nullptr);
}

TEST_F(SectionStateTest, SingleCategoryRescanAsksOnlyForThatCategory)
{
    section->rescanCategory(DiskUsageCategory::rawValue(Type::applications));
    // No category has the number 7, so this call must be ignored; the one search recorded belongs
    // to applications.
    section->rescanCategory(7);
    ASSERT_EQ(manager->singleSearches.size(), 1u);
    EXPECT_EQ(manager->singleSearches[0], Type::applications);
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::notScanned);
}

TEST_F(SectionStateTest, LastViewedCategoryCodes)
{
    QTemporaryDir dir;
    platform::UserDefaults defaults(dir.filePath(QStringLiteral("defaults.plist")));
    section->setUserDefaults(&defaults);
    // These stored codes are a numbering of their own: applications is saved as 4 here, while the
    // bar reports it to its delegate as 2. Saved values stay readable only as long as the codes do
    // not change.
    const std::pair<Type, qint64> codes[]
        = {{Type::junkFiles, 1}, {Type::duplicateFiles, 2}, {Type::applications, 4}, {Type::largeAndOldFiles, 3}};
    for (auto [type, code] : codes) {
        section->saveLastState(type);
        EXPECT_EQ(defaults.integerForKey(QStringLiteral("LastViewedSearchResults")), code);
    }
}

TEST_F(SectionStateTest, ResultsAfterTheSectionIsGoneReachNobody)
{
    section->startScanOpenApp();
    section.reset();
    // deliver() returns false when nobody takes the result, so the section must have ended its
    // subscription when it was destroyed in mid-scan.
    EXPECT_FALSE(manager->deliver(result(Type::junkFiles, 1)));
}

TEST_F(SectionStateTest, DiagramPressesOpenACategoryOrStartAScan)
{
    // Notes what the bar reports. It is both a QObject and a delegate because setDelegate() takes
    // the receiver in both roles.
    struct Recorder final : public QObject, public DiskUsageCategoryDelegate {
        void rescanCategory(std::int64_t) override {}
        void diskUsageCategoryDetailedDataShowed(std::int64_t, double) override {}
        void diskUsageCategoryDetailedDataHided(std::int64_t) override {}
        void diskUsageCategoryCertainCategoryShowed(std::int64_t c) override { shown.push_back(c); }
        void diskUsageCategoryScanStarted() override { ++scans; }
        std::vector<std::int64_t> shown;
        int scans = 0;
    } recorder;
    DiskUsageDiagramViewController diagram;
    diagram.setDelegate(&recorder, &recorder);
    // The timestamp is what identifies a press. Two events with the same stamp are one press seen
    // by a segment and then by the bar, and must be acted on once; a new stamp is a new press.
    auto press = [](QObject* target, quint64 stamp) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        e.setTimestamp(stamp);
        QCoreApplication::sendEvent(target, &e);
    };
    diagram.setIsDummy(true);
    press(diagram.dummySegment(), 1);
    press(diagram.view(), 1); // the same press passed on to the bar
    EXPECT_EQ(recorder.scans, 1);
    EXPECT_TRUE(recorder.shown.empty());

    // With sizes in place a press on a segment opens its category, and presses no longer start a
    // scan.
    diagram.updateCategorySize(Type::duplicateFiles, 10);
    diagram.updateCategorySize(Type::applications, 10);
    press(diagram.segment(Type::applications), 2);
    press(diagram.view(), 2);
    press(diagram.view(), 3); // the gap between segments
    EXPECT_EQ(recorder.scans, 1);
    EXPECT_EQ(recorder.shown, std::vector<std::int64_t>{2});

    // Without a delegate a press goes nowhere: the list keeps its single entry.
    diagram.setDelegate(nullptr, nullptr);
    press(diagram.segment(Type::applications), 4);
    EXPECT_EQ(recorder.shown.size(), 1u);
}

class NotScannedSectionTest : public SectionFixture {
protected:
    bool loadFromStart() const override { return false; }
};

TEST_F(NotScannedSectionTest, StaysCollapsedAndEveryToggleStartsAScanInstead)
{
    section->startScanOpenApp();
    section->viewDidAppear();
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::notScanned);
    // Neither the panel's start nor the section's appearance may begin a scan when loading from
    // the start is off; that is left to the user.
    EXPECT_EQ(manager->fullSearches, 0);
    EXPECT_FALSE(section->isSectionExpanded());
    EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), 57);
    EXPECT_FALSE(section->reloadBtn()->isHidden());
    EXPECT_TRUE(section->diagramVC()->isDummy());

    const std::function<void()> toggles[] = {
        [&] { section->volumeLabel()->mouseDown(ui::Event()); },
        [&] { section->clickableView()->mouseDown(ui::Event()); },
        [&] { section->disclosureButton()->onBtnPressed(); },
    };
    for (const auto& toggle : toggles) {
        // Each toggle gets a new section and new counters, so one search is expected every time
        // and not 1, 2, 3. The lambdas read the section member when called, so they reach the new
        // one.
        section.reset();
        SetUp();
        section->viewDidAppear();
        toggle();
        EXPECT_EQ(manager->fullSearches, 1);
        EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanning);
        settle();
        EXPECT_TRUE(section->isSectionExpanded());
        EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), 190);
    }
}

TEST_F(NotScannedSectionTest, NewLooksTurnAMeasuredSectionBackToNotScanned)
{
    section->startScan();
    deliverAll();
    ASSERT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::scanned);
    // New looks discard the finished scan: the section collapses to its height of 57 and offers
    // the rescan control again.
    section->setStyleConfigurator(DiskUsageSectionFactory::makeUIConfigurator());
    settle();
    EXPECT_EQ(section->viewState(), DiskUsageSectionVC::ViewState::notScanned);
    EXPECT_FALSE(section->reloadBtn()->isHidden());
    EXPECT_DOUBLE_EQ(section->sectionHeightConstraint()->constant(), 57);
}

} // namespace
