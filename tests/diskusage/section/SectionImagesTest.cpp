/*
 * Draws the disk usage section in a series of states, in the light and then the dark appearance,
 * and writes each as a PNG. A test sets the appearance override, drives the fixture's section with
 * fake results and clicks, lets it settle and calls save(), which paints the rendered section over
 * the window background. The steps build on each other: a picture starts from the state the step
 * before left, so whatever the next picture must not show has to be undone first. No picture is
 * compared with a stored one.
 */
#include <QImage>
#include <QPainter>

#include "tests/diskusage/SectionFixture.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/drawing/Color.h"

using namespace sectiontest;

namespace {

// Pictures of the section for a person to look at, light and dark.
class SectionImagesTest : public SectionFixture {
protected:
    bool loadFromStart() const override { return m_loadFromStart; }
    bool m_loadFromStart = true;

    // A failed ASSERT here returns from save() alone, so the calling test goes on to its next
    // picture. The file is named after the state and the appearance, as in measuring-dark.png.
    void save(const QString& name)
    {
        const QImage section = render();
        ASSERT_FALSE(section.isNull());
        // On the panel's own background of the appearance, as a user sees it.
        QImage picture(section.size(), QImage::Format_ARGB32_Premultiplied);
        // Set before painting, so that one pixel of the section lands on one pixel of the picture.
        // Without it a section rendered at ratio 2 would be drawn at half its width and height, in
        // the corner.
        picture.setDevicePixelRatio(section.devicePixelRatio());
        picture.fill(ui::Color::windowBackgroundColor().toQColor());
        QPainter painter(&picture);
        painter.drawImage(QPointF(0, 0), section);
        painter.end();
        ASSERT_TRUE(picture.save(outputDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

TEST_F(SectionImagesTest, ClosedOpenAndMeasuringInBothAppearances)
{
    for (const bool dark : {false, true}) {
        ui::Appearance::setOverrideForTesting(dark ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        section->rescan();
        // One category of four has reported, so the picture shows a known size beside rows that
        // still wait.
        manager->deliver(result(DiskUsageCategoryType::junkFiles, 3'400'000'000));
        settle();
        save(QStringLiteral("measuring") + suffix);
        deliverAll();
        settle();
        save(QStringLiteral("open") + suffix);
        section->row(DiskUsageCategoryType::applications)->view()->setHovered(true);
        settle();
        save(QStringLiteral("hovered-row") + suffix);
        // The hover is taken off again, or it would show in the picture of the open row.
        section->row(DiskUsageCategoryType::applications)->view()->setHovered(false);
        section->row(DiskUsageCategoryType::junkFiles)->diskUsageCategorySectionWasClicked();
        settle();
        save(QStringLiteral("open-row") + suffix);
        section->disclosureDiskUsageSectionBtnPressed();
        settle();
        save(QStringLiteral("closed") + suffix);
        // Opened again, so that the dark pass starts from an open section.
        section->disclosureDiskUsageSectionBtnPressed();
        settle();
    }
}

TEST_F(SectionImagesTest, EachRowOpenWithWhatItOpensAndAPartialTotal)
{
    launcher->offers[DiskUsageCategoryType::junkFiles] = DiskUsageLaunchOffer::open(QStringLiteral("Files"));
    launcher->offers[DiskUsageCategoryType::applications] = DiskUsageLaunchOffer::open(QStringLiteral("Software"));
    launcher->offers[DiskUsageCategoryType::largeAndOldFiles]
        = DiskUsageLaunchOffer::open(QStringLiteral("Disk Usage Analyzer"));
    launcher->offers[DiskUsageCategoryType::duplicateFiles] = DiskUsageLaunchOffer();
    host->setFrameSize(ui::Size(320, 480));
    for (const bool dark : {false, true}) {
        ui::Appearance::setOverrideForTesting(dark ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        section->rescan();
        deliverAll();
        // Sent after the result deliverAll() gave for the same category, whose place it takes.
        auto partial = result(DiskUsageCategoryType::largeAndOldFiles, 1'234'000'000, 6);
        partial->setComplete(false);
        partial->setUnreadableFolders({QStringLiteral("/home/user/Private")});
        manager->deliver(partial);
        settle();
        save(QStringLiteral("partial-total") + suffix);
        for (DiskUsageCategoryType type : DiskUsageCategory::allCases) {
            DiskUsageCategoryVC* row = section->row(type);
            row->diskUsageCategorySectionWasClicked();
            settle();
            save(QStringLiteral("row-open-%1").arg(DiskUsageCategory::rawValue(type)) + suffix);
            // The second click closes the row, so that the next picture does not show two open
            // rows.
            row->diskUsageCategorySectionWasClicked();
            settle();
        }
        // A launch that opened nothing, told within the row.
        DiskUsageCategoryVC* row = section->row(DiskUsageCategoryType::largeAndOldFiles);
        row->diskUsageCategorySectionWasClicked();
        settle();
        launcher->launchSucceeds = false;
        row->launchCategoryButtonWasClicked();
        // Put back at once, so that the failure stays with this one press and the dark pass starts
        // with a working launcher.
        launcher->launchSucceeds = true;
        settle();
        save(QStringLiteral("row-launch-failed") + suffix);
        row->diskUsageCategorySectionWasClicked();
        settle();
    }
}

// Before the first scan: the bar's placeholder and the rescan control.
class NotScannedImagesTest : public SectionImagesTest {
protected:
    void SetUp() override
    {
        // The flag has to change before the base SetUp() runs: the section is built there, and
        // loadFromStart() returns the flag.
        m_loadFromStart = false;
        SectionImagesTest::SetUp();
    }
};

TEST_F(NotScannedImagesTest, NotScannedInBothAppearances)
{
    for (const bool dark : {false, true}) {
        ui::Appearance::setOverrideForTesting(dark ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
        section->viewDidAppear();
        settle();
        save(dark ? QStringLiteral("not-scanned-dark") : QStringLiteral("not-scanned-light"));
    }
}

} // namespace
