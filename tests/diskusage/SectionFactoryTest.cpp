/*
 * Checks the looks the factory gives a section and what happens when they are replaced on a living
 * one. The first test compares colours, spinner size and durations with fixed values; the second
 * applies a style configurator twice, first unchanged and then altered, and follows the spinner,
 * the rows and the percentage label.
 */
#include "SectionFixture.h"
#include "diskusage/progress/VirelleProgressIndicator.h"
#include "styles/FigmaColor.h"

using namespace sectiontest;

namespace {

using Type = DiskUsageCategoryType;

class SectionFactoryTest : public SectionFixture {};

TEST_F(SectionFactoryTest, CategoryColoursSpinnerAndDurations)
{
    const std::pair<Type, FigmaColor> colours[]
        = {{Type::junkFiles, FigmaColor::bar_purple}, {Type::duplicateFiles, FigmaColor::bar_orange},
            {Type::applications, FigmaColor::bar_green}, {Type::largeAndOldFiles, FigmaColor::bar_blue}};
    for (auto [type, colour] : colours) {
        EXPECT_EQ(DiskUsageCategory::categoryColor(type), colour.color().toQColor());
        EXPECT_EQ(section->row(type)->coloredMarker()->backgroundColor()->toQColor(), colour.color().toQColor());
        EXPECT_DOUBLE_EQ(section->row(type)->expandAndCollapseAnimationDuration(), 0.18);
    }
    // The accessor returns a general view, so the cast proves the concrete type. The assertion
    // stops the test before a null pointer is used.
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
    // This is a copy, so edits to it reach the section only through setStyleConfigurator.
    auto look = *section->styleConfigurator();
    ui::View* first = section->progressIndicator();
    section->setStyleConfigurator(look);
    EXPECT_EQ(section->progressIndicator(), first);
    EXPECT_EQ(first->superview(), section->scanningSizeProgressIndicatorContainer());

    look.spinner = new VirelleProgressIndicator();
    look.hddTooHighUsedLabelStyle = nullptr;
    // A value other than the factory's 0.18 shows that the change reaches rows that exist already.
    look.expandAndCollapseAnimationDuration = 0.4;
    section->setStyleConfigurator(look);
    EXPECT_EQ(section->progressIndicator(), look.spinner.data());
    EXPECT_EQ(first->superview(), nullptr);
    // Replacing the spinner detaches the old one without destroying it, and with no parent left
    // the test has to delete it.
    delete first;
    EXPECT_DOUBLE_EQ(section->row(Type::junkFiles)->expandAndCollapseAnimationDuration(), 0.4);

    // Without a style of its own the high share keeps the plain one.
    section->startScanOpenApp();
    // The usage provider reads this member whenever it is called, so the new value needs no
    // further call to the section.
    usedPercent = 95;
    deliverAll();
    const auto colour = section->hddUsagePercentageLabel()->attributedStringValue().attributesAt(0).foregroundColor;
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->toQColor(), FigmaColor(FigmaColor::text_1).color().toQColor());
}

} // namespace
