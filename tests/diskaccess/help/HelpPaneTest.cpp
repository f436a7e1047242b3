/*
 * Checks the help pane for disk access from its geometry up to its drawn pixels: callout shadows,
 * round callouts, the places list, and the pane a facade builds from a config. Sizes and places
 * are compared with fixed numbers, colours by rendering views into images and reading single
 * pixels. No test shows a window; the views are laid out, clicked and drawn directly.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "diskaccess/help/GAHelpLayoutViewController.h"
#include "diskaccess/help/GAMagnifiedContainer.h"
#include "diskaccess/help/GASecondStep.h"
#include "diskaccess/help/GASectionCellView.h"
#include "diskaccess/help/GASectionRowView.h"
#include "diskaccess/help/GASectionsTable.h"
#include "diskaccess/help/GASelectedTabView.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/help/GrantFDAccessViewFacade.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QTest>
#include <QWheelEvent>

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/AttributedString.h"

using namespace diskaccess;

using diskaccess_test::writeTestOutput;
using Type = GrantAccessHelpViewType;

TEST(HelpPane, CalloutShadowsFollowTheirStyleAndShrinkWhenGranted)
{
    const ui::Size c(200, 112);
    struct Case {
        int style;
        Type type;
        double w, h, radius, dx, dy;
    };
    // For a callout of 200 x 112, style 0 halves both sides and takes a twelfth of its height as
    // radius. Style 1 takes five eighths, 125 x 70, and style 2 the full size, both with half
    // their height as radius. When access is granted, style 2 is divided by 1.15 and its radius
    // shrinks along, while its offset stays.
    const std::vector<Case> cases{
        {0, Type::displaySteps, 100, 56, 56 / 12.0, 10, 10},
        {1, Type::displaySteps, 125, 70, 35, 50, -50},
        {2, Type::displaySteps, 200, 112, 56, 0, 5},
        {2, Type::granted, 200 / 1.15, 112 / 1.15, 112 / 1.15 / 2, 0, 5},
    };
    for (const Case& k : cases) {
        const auto shape = GAHelpLayoutViewController::shadowShape(c, k.style, k.type);
        EXPECT_DOUBLE_EQ(shape.rect.size.width, k.w) << k.style;
        EXPECT_DOUBLE_EQ(shape.rect.size.height, k.h) << k.style;
        EXPECT_DOUBLE_EQ(shape.cornerRadius, k.radius) << k.style;
        EXPECT_DOUBLE_EQ(shape.offset.x, k.dx) << k.style;
        EXPECT_DOUBLE_EQ(shape.offset.y, k.dy) << k.style;
        // The reduced shape stands at the bottom-left corner, under the callout's round area.
        EXPECT_DOUBLE_EQ(shape.rect.origin.x, 0) << k.style;
        // y grows downwards here, so a shape 56 high in the callout of 112 has to start at y = 56.
        EXPECT_DOUBLE_EQ(shape.rect.maxY(), c.height) << k.style;
    }
}

TEST(HelpPane, MagnifiedCalloutPlacesItsRoundAreaAndTopContent)
{
    GAMagnifiedContainer callout;
    callout.view()->setFrame(ui::Rect(0, 0, 104, 56));
    using Top = GAMagnifiedContainerTopContentType;
    struct Case {
        const char* name;
        Top top;
        double size;
        bool badge, check;
    };
    for (const Case& c :
        {Case{"badge 1", Top::label(1), 35, true, false}, Case{"no badge 0", Top::label(0), 35, false, false},
            Case{"no badge 4", Top::label(4), 35, false, false}, Case{"check", Top::image(), 80, false, true}}) {
        // One callout serves all the cases, so each apply() also has to undo what the one before
        // it showed. Labels 0 and 4 hide the badge, yet the top content keeps its 35 points.
        callout.apply({nullptr, c.top, 74, 0, 0, 2, 14});
        EXPECT_EQ(callout.topContentSize(), c.size) << c.name;
        EXPECT_EQ(!callout.topLabelImageView()->isHidden(), c.badge) << c.name;
        EXPECT_EQ(!callout.topImageView()->isHidden(), c.check) << c.name;
        EXPECT_EQ(callout.topContentView()->frame().size.width, c.size) << c.name;
    }
    // The loop ends on the check picture, so the badge is applied again before the frames are
    // measured.
    callout.apply({nullptr, Top::label(1), 74, 0, 0, 2, 14});
    // Content 74 wide, 14 from the right, 2 from the top; the badge on the top-right corner.
    EXPECT_EQ(callout.roundedBgView()->frame(), ui::Rect(16, 2, 74, 54));
    // The badge touches the right edge: 104 - 35 = 69.
    EXPECT_EQ(callout.topContentView()->frame(), ui::Rect(69, 0, 35, 35));
    EXPECT_TRUE(Top::label(2) == Top::label(2));
    EXPECT_FALSE(Top::label(2) == Top::label(3));
    EXPECT_TRUE(Top::image() == Top::image());
}

TEST(HelpPane, LayoutIgnoresEverythingWithoutAllThreeContainers)
{
    GAHelpLayoutViewController layout;
    ui::View a, b;
    layout.setup(&a, &b, nullptr, Type::displaySteps);
    // The missing third view gets no shadow; the other two are placed as usual.
    EXPECT_EQ(layout.shadowCount(), 2);
    EXPECT_EQ(a.superview(), layout.firstContainerView());
    // The view is resized to its container: it had no size of its own.
    EXPECT_EQ(a.frame().size.width, GAHelpLayoutViewController::kFirstContainer.size.width);
    // Both views live on the stack, so they are taken out of the containers before either side is
    // destroyed.
    a.removeFromSuperview();
    b.removeFromSuperview();

    GAHelpLayoutViewController broken;
    broken.removeContainerForTesting(2);
    ui::View c;
    // The second container still exists, but with any container missing setup() places nothing,
    // adds no shadow and leaves the type as it was.
    broken.setup(nullptr, &c, nullptr, Type::granted);
    EXPECT_EQ(c.superview(), nullptr);
    EXPECT_EQ(broken.shadowCount(), 0);
    EXPECT_EQ(broken.viewType(), Type::empty);
}

TEST(HelpPane, PlacesListKeepsItsOneSelectableRow)
{
    GASectionsTable table;
    EXPECT_EQ(table.numberOfRows(), 9);
    // Row 4 is selected from the start, without a click.
    EXPECT_EQ(table.selectedRow(), 4);
    table.clickRow(0);
    table.clickRow(8);
    EXPECT_EQ(table.selectedRow(), 4);
    EXPECT_EQ(table.view()->frame().size.height, 9 * GASectionsTable::kRowHeight);
}

// The list is a table of cells and rows of its own: the selected row's name is drawn in the
// selected colour over the selected-row fill, the others in the plain text colour; clicks on other
// rows and the wheel change nothing.
TEST(HelpPane, PlacesListIsATableOfItsOwnCellsAndRows)
{
    GASectionsTable table;
    ui::TableView* tableView = table.tableView();
    ASSERT_TRUE(tableView);
    ui::ScrollView* scroll = table.scrollView();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->documentView(), tableView);
    ASSERT_EQ(tableView->numberOfRows(), 9);
    const auto cases = GASectionsTableTypes::allCases();
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(tableView->rectOfRow(row).size.height, 21) << row;
        // qobject_cast gives null for another class, so this also proves that the table uses its
        // own row views.
        EXPECT_TRUE(qobject_cast<GASectionRowView*>(tableView->rowViewAtRow(row))) << row;
        auto* cell = qobject_cast<GASectionCellView*>(tableView->viewAtColumn(0, row));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->type(), cases[size_t(row)]);
        EXPECT_EQ(cell->isSelected(), row == 4) << row;
        const ui::AttributedString name = cell->nameLabel()->attributedStringValue();
        EXPECT_EQ(name.string(), GASectionsTableTypes::localizedName(cases[size_t(row)]));
        const ui::TextAttributes a = name.attributesAt(0);
        ASSERT_TRUE(a.foregroundColor.has_value());
        EXPECT_EQ(a.foregroundColor->toQColor(),
            (row == 4 ? GAStyles::selectedTextColor() : GAStyles::textColor()).toQColor())
            << row;
        ASSERT_TRUE(a.font.has_value());
        EXPECT_EQ(a.font->pointSize(), 6);
    }

    // The selected row is filled with the selected-row colour, and the name sits on it.
    const QImage image = table.view()->renderToImage(1.0);
    // At scale 1.0 a pixel is a point. The sample lies 3 pixels from the right edge, at y = 4 * 21
    // + 10 = 94, in the middle of row 4, which spans 84 to 105.
    EXPECT_EQ(image.pixelColor(int(GASectionsTable::kWidth) - 3, 4 * 21 + 10).rgb(),
        GAStyles::selectedRowColor().toQColor().rgb());
    EXPECT_EQ(image.pixelColor(int(GASectionsTable::kWidth) - 3, 0 * 21 + 10).rgb(),
        GAStyles::sectionsBackgroundColor().toQColor().rgb());

    // In the pane, whose left column is taller than the rows, the list hangs from the column's
    // top: the folder row is filled at its place, the column below the rows keeps the list's colour.
    auto pane = GrantFDAccessViewFacade::makeHelpViewController(GrantAccessHelpViewConfig::make(
        Type::displaySteps, QStringLiteral("Virelle"), std::nullopt, false, 1.0));
    const QImage drawn = pane->paneView()->renderToImage(1.0);
    // The list's bounds are converted to the pane's coordinates, because the image is drawn from
    // the pane and not from the list.
    const ui::Rect list = pane->paneView()->convertRectFromView(
        pane->sectionsTable().view()->bounds(), pane->sectionsTable().view());
    const int x = int(list.maxX()) - 3;
    // Image rows count from the top. In a pane that is not flipped y grows upwards, so the list's
    // top edge is its maxY measured from the image's bottom: with maxY 300 in an image 320 high,
    // it is row 20.
    const int top = int(pane->paneView()->isFlipped() ? list.minY() : drawn.height() - list.maxY());
    EXPECT_EQ(drawn.pixelColor(x, top + 4 * 21 + 10).rgb(), GAStyles::selectedRowColor().toQColor().rgb());
    EXPECT_EQ(drawn.pixelColor(x, top + 3 * 21 + 10).rgb(), GAStyles::sectionsBackgroundColor().toQColor().rgb());

    // A click on "Microphone" leaves "Full Disk Access" selected.
    QTest::mouseClick(tableView, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(tableView->selectedRow(), 4);

    // A shorter list could scroll, but the wheel moves nothing.
    scroll->setFrameSize(ui::Size(GASectionsTable::kWidth, 60));
    const ui::Point before = scroll->documentVisibleRect().origin;
    QWheelEvent wheel(QPointF(40, 30), QPointF(40, 30), QPoint(0, -120), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so the origin can be compared at once.
    QApplication::sendEvent(tableView, &wheel);
    EXPECT_EQ(scroll->documentVisibleRect().origin, before);

    // A cell outside any row keeps its selection flag when its background changes.
    GASectionCellView loose;
    loose.setBackgroundStyle(ui::BackgroundStyle::Emphasized);
    EXPECT_FALSE(loose.isSelected());
    // Without a type there is no name or icon to show, so both views are hidden rather than left
    // blank.
    loose.updateContent();
    EXPECT_TRUE(loose.nameLabel()->isHidden());
    EXPECT_TRUE(loose.iconImageView()->isHidden());
}

TEST(HelpPane, TypesFillTheirContainersAndScaleThroughASnapshot)
{
    {
        auto empty = GrantFDAccessViewFacade::makeHelpViewController(
            GrantAccessHelpViewConfig::make(Type::empty, QStringLiteral("Virelle"), std::nullopt, false, 0.63));
        EXPECT_FALSE(empty->isLayoutAdded());
        // An empty pane is handed out as it is: no layout is added, and the scale of 0.63 brings
        // no scaled view around it.
        EXPECT_EQ(empty->view(), empty->paneView());
    }
    auto granted = GrantFDAccessViewFacade::makeHelpViewController(
        GrantAccessHelpViewConfig::make(Type::granted, QStringLiteral("Virelle"), std::nullopt, true, 0.7));
    // The granted pane fills only the middle slot, index 1, so a single shadow is drawn.
    EXPECT_EQ(granted->helpLayout().shadowCount(), 1);
    EXPECT_NE(granted->helpLayout().placedView(1), nullptr);
    EXPECT_EQ(granted->helpLayout().placedView(0), nullptr);
    ASSERT_NE(granted->scaledView(), nullptr);
    // The outer view takes the scaled size, 0.7 of the design width; the small tolerance covers
    // rounding.
    EXPECT_NEAR(granted->view()->frame().size.width, GAHelpLayoutViewController::kDesignSize.width * 0.7, 0.01);

    auto steps = GrantFDAccessViewFacade::makeHelpViewController(GrantAccessHelpViewConfig::make(Type::displaySteps,
        QStringLiteral("Virelle"), GAStyles::image(QStringLiteral("pref_ga_lock_icon")), false, 0.63));
    EXPECT_EQ(steps->helpLayout().shadowCount(), 3);
    EXPECT_EQ(steps->tabs().size(), 4);
    // The four tabs have indices 0 to 3; one past the end gives an empty title.
    EXPECT_EQ(GrantAccessHelpViewController::tabTitle(4), QString());
    EXPECT_EQ(steps->tabsBGView()->lastTab(), steps->tabs().last().data());
    // The order of the arguments matters: the outer view comes first and the one looked for inside
    // it second. Swapped, the answer is false.
    EXPECT_TRUE(GrantAccessHelpViewController::view(steps->paneView(), steps->firstHelp().topContentView()));
    EXPECT_FALSE(GrantAccessHelpViewController::view(steps->firstHelp().topContentView(), steps->paneView()));

    const QImage picture = steps->paneView()->renderToImage(2.0);
    writeTestOutput(picture, QStringLiteral("diskaccess-help-pane-steps.png"));
    writeTestOutput(granted->view()->renderToImage(2.0), QStringLiteral("diskaccess-help-pane-granted-scaled.png"));
    EXPECT_FALSE(picture.isNull());
}

TEST(HelpPane, ImageLookupNeverComesBackEmpty)
{
    EXPECT_TRUE(GAStyles::image(QStringLiteral("pref_ga_help1")).isValid());
    // An unknown name still gives a usable image, so callers need no check of their own.
    EXPECT_TRUE(GAStyles::image(QStringLiteral("no-such-picture")).isValid());
    // QColor keeps 16 bits per channel, so rounding stays far below the tolerance of 0.0001. That
    // is still tight enough to tell 101/256 (0.3945) from 101/255 (0.3961).
    EXPECT_NEAR(GAStyles::textColor().toQColor().redF(), 101 / 256.0, 1e-4);
}

namespace {

// The second step's callout: its text stays whole between the lock circle and the step badge and
// inside the callout's rounded ends (it had run out of the callout and under the badge).
TEST(HelpPane, SecondStepTextFitsBetweenTheLockAndTheBadge)
{
    GASecondStep step;
    const ui::TextField* label = step.titleLabel();
    ASSERT_TRUE(label);
    const ui::Rect frame = label->frame();
    const ui::Size callout = step.view()->bounds().size;
    // The badge ends 3 points before the callout's right edge, so its left edge is that margin and
    // its own width further in.
    const double badgeLeft = callout.width - 3 - GAMagnifiedContainer::kBadgeSize;
    EXPECT_LE(frame.maxX(), badgeLeft + 2) << "under the badge";
    EXPECT_GE(frame.x(), 20) << "over the lock circle";
    // The text is wrapped at the label's width with 1000 points of room below, so the result is
    // the height it needs and not the height it was given.
    const ui::Rect needed = label->attributedStringValue().boundingRect(ui::Size(frame.width(), 1000));
    EXPECT_LE(needed.height(), frame.height()) << "the text runs out of its label";
    // Each line's ends stay inside the capsule: at the lowest line the left end is rounded.
    const double radius = callout.height / 2;
    const double bottom = frame.y() + needed.height();
    // How far the text reaches below the capsule's centre line; 0 if it ends above it, where this
    // check sets no tighter limit than x = 0.
    const double dy = std::max(0.0, bottom - radius);
    // At a depth dy below the centre, the round end begins at radius - sqrt(radius² - dy²). With
    // radius 28 and dy 14 that is 28 - 24.25 = 3.75, so the text must not start left of 3.75. The
    // inner max keeps the root defined when dy exceeds the radius.
    EXPECT_GE(frame.x(), radius - std::sqrt(std::max(0.0, radius * radius - dy * dy)));
    EXPECT_LE(bottom, callout.height);
}

} // namespace
