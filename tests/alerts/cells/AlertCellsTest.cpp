/*
 * Checks the parts of the suppression check box: a cell that shifts its title, a width worked out
 * from images, title and padding, and a button that passes its titles to a styling block. The
 * helpers make images and titles of known width, so the numbers in the width table can be added up
 * by hand.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>

#include "alerts/cells/ZTCustomAlertSuppressionButton.h"
#include "alerts/cells/ZTCustomAlertZTSelectedListSelectAllButtonCell.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace {

ui::Image imageOfWidth(int w)
{
    QImage img(w, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return ui::Image::fromQImage(img);
}

ui::AttributedString titleOfWidth(double width)
{
    // A title whose measured width is known: an attachment-free run scaled by kern.
    ui::AttributedString probe(QStringLiteral("x"));
    const double one = probe.size().width;
    ui::TextAttributes a;
    // If the letter is 7 wide and 100 is asked for, kern becomes 93 and the run measures 7 + 93 =
    // 100.
    a.kern = float(width - one);
    return ui::AttributedString(QStringLiteral("x"), a);
}

} // namespace

TEST(AlertCells, FixedPaddingCellMovesOnlyItsTitle)
{
    ZTCustomAlertZTSelectedListSelectAllButtonCell cell;
    EXPECT_EQ(cell.textPaddingLeft(), 0);
    // The title's paddings are set by this hook, which the test calls itself because no nib is
    // loaded.
    cell.awakeFromNib();
    EXPECT_EQ(cell.textPaddingLeft(), 10);
    EXPECT_EQ(cell.textPaddingTop(), -1);
    EXPECT_EQ(cell.imagePaddingLeft(), 0);
    EXPECT_EQ(cell.imagePaddingTop(), 0);

    // Without a drawing under way nothing is drawn, and the moved frame still comes back.
    QImage img(50, 50, QImage::Format_ARGB32_Premultiplied);
    auto context = ui::GraphicsContext::forImage(img, false);
    ui::Button button;
    const ui::Rect moved = cell.drawTitle(*context, ui::AttributedString("t"), ui::Rect(5, 5, 30, 20), button);
    // The paddings move the origin only: x is 5 + 10 = 15, y is 5 - 1 = 4, and the size stays 30
    // by 20.
    EXPECT_EQ(moved, ui::Rect(15, 4, 30, 20));
}

// One row: two image widths, where 0 means no image, the title's width, the choice of cell, and
// the two expected distances.
struct WidthCase {
    int image;
    int alternate;
    double title;
    bool paddedCell;
    double atLeast;
    double labelLeading;
};

[[maybe_unused]] void PrintTo(const WidthCase& k, std::ostream* os)
{
    *os << k.image << "/" << k.alternate << "/" << k.title << (k.paddedCell ? "/padded" : "/plain");
}

class CalculatedWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CalculatedWidth, CoversTitleWiderImageAndPadding)
{
    const WidthCase k = GetParam();
    ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth box;
    if (k.paddedCell) {
        auto cell = std::make_unique<ZTCustomAlertZTSelectedListSelectAllButtonCell>();
        cell->awakeFromNib();
        box.setCell(std::move(cell));
    }
    if (k.image)
        box.setImage(imageOfWidth(k.image));
    if (k.alternate)
        box.setAlternateImage(imageOfWidth(k.alternate));
    box.setAttributedTitle(k.title > 0 ? titleOfWidth(k.title) : ui::AttributedString());
    // A lower bound with half a point of slack for text measuring; a wider box passes too.
    EXPECT_GE(box.intrinsicContentSize().width, k.atLeast - 0.5);
    EXPECT_NEAR(box.titleLabelLeadingDistance(), k.labelLeading, 0.01);
}

// The bare box needs 5 in width and 4 before the label. In the second row the wider image, 18, the
// title, 100, and the cell's padding, 10, add up with the 5 to 133, and the label starts at 18 +
// 10 + 4 = 32. The third row has the images swapped and no padding: 123 and 22.
INSTANTIATE_TEST_SUITE_P(Table, CalculatedWidth,
    ::testing::Values(WidthCase{0, 0, 0, false, 5, 4}, WidthCase{16, 18, 100, true, 133, 32},
        WidthCase{18, 16, 100, false, 123, 22}));

TEST(AlertCells, SuppressionButtonHandsOnlyNonEmptyTitlesToItsBlock)
{
    ZTCustomAlertSuppressionButton box;
    std::vector<QString> seen;
    box.setTitle(QStringLiteral("plain")); // no block: only the title changes
    EXPECT_EQ(box.title(), "plain");
    box.setApplyStylesOnTitleBlock([&](const QString& t) { seen.push_back(t); });
    // An empty title does not reach the block, so the block needs no case for it.
    box.setTitle(QString());
    EXPECT_TRUE(seen.empty());
    box.setTitle(QStringLiteral("Never again"));
    EXPECT_EQ(seen, std::vector<QString>{"Never again"});
}
