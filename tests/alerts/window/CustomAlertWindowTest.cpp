/*
 * Pins down the geometry and behaviour of ZTCustomAlertWindowImpl by reading its named constraints
 * and the resulting frames. A table covers the combinations of check box, link and button count;
 * single tests cover the layout choice, blank and overlong texts, the icon, key handling, the
 * touch bar and accessibility. The usual path is to apply a configuration, set the link and check
 * box, then call applyContent, which fills the views and lays them out. Where apply is left out,
 * the window runs on its empty configuration. Frames have their origin at the bottom left, so a
 * larger y is higher up.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QAccessible>
#include <QKeyEvent>

#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/styles/AlertsStylesApplyer.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "tests/alerts/AlertTestSupport.h"

using namespace controls;
using namespace alerts;

using alerts_test::AlertTest;
using Response = ZTAlertButtonType::Response;

namespace {

// Titles carry the zero-based position, so buttonsNamed(2) gives "B0" and "B1" and a test can tell
// which button got which entry. Zero gives an empty list.
std::vector<ZTAlertButton> buttonsNamed(int n)
{
    std::vector<ZTAlertButton> out;
    for (int i = 0; i < n; ++i)
        out.push_back({QStringLiteral("B%1").arg(i), std::nullopt, 0});
    return out;
}

// Looks a constraint up by name. A missing one is reported with its name, and the NaN returned
// then compares unequal to any expected number, so the caller's check fails too without a null
// pointer being followed.
double constant(const ZTCustomAlertWindowImpl& w, const char* name)
{
    const auto* c = w.constraint(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c ? c->constant : NAN;
}

// One row of the layout table: the three inputs that select a variant, followed by the constants
// that variant must set.
struct LayoutRow {
    bool checkbox;
    bool link;
    int buttons;
    double fiveTop, checkboxTop, checkboxBottom, fourthLeft, informativeMinHeight;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a row
// reads "box_link_3" and not as a dump of bytes. It is not called directly, hence the attribute.
[[maybe_unused]] void PrintTo(const LayoutRow& k, std::ostream* os)
{
    *os << (k.checkbox ? "box" : "nobox") << "_" << (k.link ? "link" : "nolink") << "_" << k.buttons;
}

} // namespace

// Joins the shared alert fixture with the parameter interface; TestWithParam cannot be used
// because it already derives from ::testing::Test.
class CustomAlertLayout : public AlertTest, public ::testing::WithParamInterface<LayoutRow> {};

// Every row of the layout table, for three buttons and for another count.
TEST_P(CustomAlertLayout, VariantSetsItsNamedConstraints)
{
    const LayoutRow r = GetParam();
    ZTCustomAlertWindowImpl w;
    w.apply(AlertsStylesApplyer::makeConfiguration());
    // The link title and the check box are set before applyContent, so the layout pass it runs
    // already sees the whole variant.
    if (r.link)
        w.setLinkButtonTitle(QStringLiteral("More"));
    w.setShowsSuppressionButton(r.checkbox);
    w.applyContent("Message", "Informative", buttonsNamed(r.buttons), Response::first);

    EXPECT_EQ(constant(w, "fiveBtnTopConstraint"), r.fiveTop);
    EXPECT_EQ(constant(w, "checkboxTopConstraint"), r.checkboxTop);
    EXPECT_EQ(constant(w, "checkboxBottomConstraint"), r.checkboxBottom);
    EXPECT_EQ(constant(w, "fourthBtnLeftConstraint"), r.fourthLeft);
    EXPECT_EQ(constant(w, "informativeTextLabelGreaterOfEqualHeight"), r.informativeMinHeight);
    // The fixed values of every pass.
    EXPECT_EQ(constant(w, "titleTopConstraint"), 23);
    EXPECT_EQ(constant(w, "textTopConstraint"), 5);
    EXPECT_EQ(constant(w, "bottomConstraint"), 20);
    EXPECT_EQ(constant(w, "firstBtnRightConstraint"), 20);
    EXPECT_EQ(constant(w, "secondBtnRightConstraint"), 12);
    EXPECT_EQ(constant(w, "thirdBtnRightConstraint"), 12);
    EXPECT_EQ(constant(w, "iconLeftConstraint"), 14);
    EXPECT_EQ(constant(w, "iconWidthConstraint"), 108);
    EXPECT_EQ(constant(w, "textLeftConstraint"), 8);
    EXPECT_EQ(w.window()->frame().size, ui::Size(591, 182));
    // Minimum and maximum equal the frame size, which keeps the user from resizing the window.
    EXPECT_EQ(w.window()->minSize(), ui::Size(591, 182));
    EXPECT_EQ(w.window()->maxSize(), ui::Size(591, 182));

    // The link shows in the place the button count picks, and nothing overlaps the buttons.
    if (r.link) {
        CustomButton* link = w.linkButton();
        // With three buttons the link moves to the fifth button; with any other count in the
        // table, 2 or 4, it takes the fourth.
        EXPECT_EQ(link, r.buttons == 3 ? w.fivethButton() : w.fourthButton());
        EXPECT_FALSE(link->isHidden());
        // The casts give the list a single element type. Hidden buttons are skipped because their
        // frames cover nothing the user can see.
        for (ui::View* b : {(ui::View*)w.firstButton(), (ui::View*)w.secondButton(), (ui::View*)w.thirdButton()}) {
            if (!b->isHidden()) {
                EXPECT_FALSE(link->frame().intersects(b->frame())) << "link over a button";
            }
        }
    }
    if (r.checkbox) {
        EXPECT_FALSE(w.suppressionButton()->frame().intersects(w.firstButton()->frame()));
    }
    // In a window 182 high, a label reaching above that would be cut off at the top edge.
    EXPECT_LE(w.informativeTextLabel()->frame().maxY(), 182.0);
}

// The button count matters only together with a link: the rows with a box alone agree for 3 and 1
// buttons, and the rows with neither agree for 3 and 2. The left constant is 20 just where the
// link uses the fourth button, and the minimum height of 63 applies where neither the box nor the
// fifth button needs room below the text.
INSTANTIATE_TEST_SUITE_P(Table, CustomAlertLayout,
    ::testing::Values(LayoutRow{true, true, 3, 7, 8, 27, 0, 0}, LayoutRow{true, true, 2, 0, 0, 27, 20, 0},
        LayoutRow{true, false, 3, -4, 0, 22, 0, 0}, LayoutRow{true, false, 1, -4, 0, 22, 0, 0},
        LayoutRow{false, true, 3, 9, 7, 0, 0, 0}, LayoutRow{false, true, 4, -4, -4, 0, 20, 63},
        LayoutRow{false, false, 3, -4, -4, 0, 0, 63}, LayoutRow{false, false, 2, -4, -4, 0, 0, 63}));

// A layout type is fixed by whichever comes first, an explicit applyLayout or the first
// applyContent. Later requests are ignored, so callers have to choose before they set content.
TEST_F(AlertTest, TheFirstLayoutTypeWins)
{
    ZTCustomAlertWindowImpl grouped;
    grouped.applyContent("m", "i", buttonsNamed(3), Response::first); // takes the grouped layout
    grouped.applyLayout(ZTCustomAlertWindowLayoutType::thirdButtonAtLeft);
    EXPECT_EQ(grouped.currentLayout(), ZTCustomAlertWindowLayoutType::thirdButtonGrouped);
    // Just one of the two pinning constraints may be active, since the third button hangs either
    // on the second button or on the left edge. The "greater or equal" constraint keeps at least
    // 20 on its other side.
    EXPECT_FALSE(grouped.constraint("thirdBtnLeftConstraint")->active);
    EXPECT_TRUE(grouped.constraint("thirdBtnRightConstraint")->active);
    EXPECT_EQ(constant(grouped, "thirdBtnLeftGreaterOrEqualConstraint"), 20);
    // Grouped: the third button sits 12 left of the second.
    EXPECT_NEAR(grouped.secondButton()->frame().minX() - grouped.thirdButton()->frame().maxX(), 12, 0.01);

    ZTCustomAlertWindowImpl atLeft;
    // The reverse order: the layout is requested before any content, so this time it holds.
    atLeft.applyLayout(ZTCustomAlertWindowLayoutType::thirdButtonAtLeft);
    atLeft.applyContent("m", "i", buttonsNamed(3), Response::first);
    EXPECT_EQ(atLeft.currentLayout(), ZTCustomAlertWindowLayoutType::thirdButtonAtLeft);
    EXPECT_FALSE(atLeft.constraint("thirdBtnRightConstraint")->active);
    EXPECT_EQ(constant(atLeft, "thirdBtnRightGreaterOrEqualConstraint"), 20);
    EXPECT_EQ(constant(atLeft, "thirdBtnLeftConstraint"), 12);
    EXPECT_NEAR(atLeft.thirdButton()->frame().minX(), 12, 0.01);
    // The second button stays grouped at the right, so the gap is whatever remains, but not less
    // than 20.
    EXPECT_GE(atLeft.secondButton()->frame().minX() - atLeft.thirdButton()->frame().maxX(), 20);
    // A raw value outside the known layouts gives no layout instead of a default one.
    EXPECT_EQ(layoutTypeFromRawValue(3), std::nullopt);
}

// The texts and the check box depend on styles from the configuration, so without one they stay
// blank or hidden even when asked for. Button titles do not depend on it.
TEST_F(AlertTest, TheEmptyConfigurationShowsBlankTextsAndNoCheckBox)
{
    ZTCustomAlertWindowImpl w;
    w.setShowsSuppressionButton(true);
    w.applyContent("Message", "Informative", buttonsNamed(2), Response::first);
    EXPECT_EQ(w.messageTextLabel()->stringValue(), QString());
    EXPECT_EQ(w.informativeTextLabel()->stringValue(), QString());
    EXPECT_TRUE(w.suppressionButton()->isHidden());
    // A shown button is 105 wide here; the unused third one is narrowed to 2 besides being hidden,
    // so it takes up almost no room.
    EXPECT_EQ(constant(w, "firstButtonWidthLayoutConstraint"), 105);
    EXPECT_EQ(constant(w, "secondButtonWidthLayoutConstraint"), 105);
    EXPECT_EQ(constant(w, "thirdButtonWidthLayoutConstraint"), 2); // hidden
    EXPECT_TRUE(w.thirdButton()->isHidden());
    EXPECT_EQ(w.firstButton()->title(), "B0");
}

// A plain string goes through the configured style, while an attributed one passes by it, so its
// own attributes survive.
TEST_F(AlertTest, AnAttributedInformativeTextIsShownUnchanged)
{
    ZTCustomAlertWindowImpl w;
    w.apply(AlertsStylesApplyer::makeConfiguration());
    w.applyContent("m", ui::AttributedString("given as is"), buttonsNamed(1), Response::first);
    EXPECT_EQ(w.informativeTextLabel()->attributedStringValue(), ui::AttributedString("given as is"));
}

// The title keeps to its line; the informative text is shown whole and the window grows to it,
// up to the screen's visible height, past which the text ends in an ellipsis.
TEST_F(AlertTest, LongInformativeTextsGrowTheWindowUpToTheScreen)
{
    ZTCustomAlertWindowImpl w;
    w.apply(AlertsStylesApplyer::makeConfiguration());
    const QString fourLines = QStringLiteral(
        "The app was updated, but its file name is still from the older version. That is why the file manager "
        "and the desktop show the old name. Rename the file to show the name \"Virelle 2\"? The app will be "
        "relaunched, and an administrator password may be required.");
    // The check box takes room below the text, which makes this the tighter case for growing the
    // window.
    w.setShowsSuppressionButton(true);
    w.applyContent(QStringLiteral("App Name Update"), fourLines, buttonsNamed(2), Response::first);
    EXPECT_GT(w.window()->frame().size.height, 182);
    EXPECT_EQ(w.window()->frame().size.width, 591);
    EXPECT_EQ(w.informativeTextLabel()->stringValue(), fourLines) << "shown whole";
    const ui::TextField* info = w.informativeTextLabel();
    // Measures the height the text needs at the label's actual width and compares it with the
    // height the label got. The half unit allows for rounding.
    EXPECT_LE(ZTCustomAlertWindowImpl::wrappedHeight(
                  w.informativeTextLabel(), info->attributedStringValue(), info->frame().size.width),
        info->frame().size.height + 0.5);
    // The text's bottom stays above the check box, and everything stays in the window.
    const ui::View* content = w.window()->contentView();
    // The views may have different parents, so their bounds are converted to the content view's
    // coordinates before they are compared.
    for (const ui::View* v : std::initializer_list<const ui::View*>{info, w.suppressionButton(), w.firstButton()})
        EXPECT_TRUE(content->bounds().containsRect(content->convertRectFromView(v->bounds(), v)));
    // With y growing upwards, the text's minY is its lower edge and the box's maxY its upper edge.
    EXPECT_GE(info->frame().minY(), w.suppressionButton()->frame().maxY());

    // A short text keeps the fixed size.
    w.applyContent(QStringLiteral("m"), QStringLiteral("short"), buttonsNamed(2), Response::first);
    // The growth must not stick: the same window, reused with a short text, returns to its fixed
    // size.
    EXPECT_EQ(w.window()->frame().size, ui::Size(591, 182));

    // A text taller than the screen: the window stops at the screen's height, the text ends in an
    // ellipsis, and the title keeps to its one line.
    const QString longText = QStringLiteral("word ").repeated(6000);
    w.applyContent(longText, longText, buttonsNamed(2), Response::first);
    const double visible = ui::Screen::mainScreen()->visibleFrame().height();
    // The fixed height remains the floor. With 1000 visible the limit is 1000; on a screen with
    // only 150 visible it would still be 182.
    EXPECT_LE(w.window()->frame().size.height, std::max(182.0, visible));
    // U+2026 is the single ellipsis character, so stringValue() returns the text as cut, not as it
    // was passed in.
    EXPECT_TRUE(w.messageTextLabel()->stringValue().endsWith(QChar(0x2026)));
    EXPECT_TRUE(w.informativeTextLabel()->stringValue().endsWith(QChar(0x2026)));

    // Empty texts are fine too.
    w.applyContent(QString(), QString(), {}, Response::first);
    EXPECT_EQ(w.messageTextLabel()->stringValue(), QString());
    // An empty button list leaves the window without buttons; the default OK button is added by
    // AlertWindowCore, not here.
    EXPECT_TRUE(w.firstButton()->isHidden());
    EXPECT_EQ(w.window()->frame().size, ui::Size(591, 182));
}

TEST_F(AlertTest, AMissingIconShowsTheApplicationIcon)
{
    ZTCustomAlertWindowImpl w;
    // After the icon the numbers are its left and top distances, the gap to the text and its size.
    // No icon is given, so the application's own must stand in.
    w.setIconLayoutConfig(ZTCustomAlertIconLayoutConfig::custom(std::nullopt, 10, 12, 6, 64, 64));
    w.applyIcon();
    // The new constants show up in the frame checked below once the layout has been run again.
    w.updateLayout();
    EXPECT_TRUE(w.iconImageView()->image().isValid());
    EXPECT_EQ(constant(w, "iconLeftConstraint"), 10);
    EXPECT_EQ(constant(w, "iconTopConstraint"), 12);
    EXPECT_EQ(constant(w, "iconHeightConstraint"), 64);
    EXPECT_EQ(constant(w, "textLeftConstraint"), 6);
    // The top distance is turned into a y from the bottom: 182 - 12 - 64 = 106.
    EXPECT_EQ(w.iconImageView()->frame(), ui::Rect(10, 182 - 12 - 64, 64, 64));

    // The image's pixels are left unset, since only its size is compared to tell it from the
    // application icon.
    ui::Image own = ui::Image::fromQImage(QImage(8, 8, QImage::Format_ARGB32));
    w.setIconLayoutConfig(ZTCustomAlertIconLayoutConfig::custom(own, 10, 12, 6, 64, 64));
    w.applyIcon();
    EXPECT_EQ(w.iconImageView()->image().size(), ui::Size(8, 8));
}

TEST_F(AlertTest, KeyButtonsAreHiddenFromTheScreenReaderAndStillTakeTheirKeys)
{
    // The override spans just the constructor, so that is the step that sees a screen reader as
    // running. It is cleared at once to keep it from leaking into later tests.
    ui::Accessibility::setScreenReaderRunningOverride(true);
    ZTCustomAlertWindowImpl w;
    ui::Accessibility::setScreenReaderRunningOverride(std::nullopt);
    w.applyContent("m", "i", {{"OK", std::nullopt, 0}, {"Cancel", std::nullopt, 0}}, Response::first);
    // These two buttons exist to catch Escape and Return. They stay unhidden and are only taken
    // out of the accessibility tree, so a screen reader does not announce them beside the real
    // ones.
    for (ui::Button* b : {w.escButton(), w.returnButton()}) {
        EXPECT_FALSE(b->isAccessibilityElement());
        EXPECT_FALSE(b->isHidden());
    }
    std::vector<int> answers;
    w.setCompletion([&](Response r, bool) { answers.push_back(int(r)); });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(w.window()->performKeyEquivalent(&escape));
    EXPECT_TRUE(w.window()->performKeyEquivalent(&enter));
    // Escape answers as the second button, 1, and Return as the first, 0, in the order the keys
    // were sent.
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
}

TEST_F(AlertTest, TouchBarItemsModelTheButtons)
{
    ZTCustomAlertWindowImpl w;
    w.setLinkButtonTitle(QStringLiteral("Info"));
    w.applyContent("m", "i", buttonsNamed(2), Response::first);
    ui::TouchBar* bar = w.touchBar();
    ASSERT_NE(bar, nullptr);
    // The bar has the same nine entries whatever the number of buttons; unused ones are hidden,
    // not left out. The OK item has to come last.
    EXPECT_EQ(bar->defaultItemIdentifiers().size(), 9);
    EXPECT_EQ(bar->defaultItemIdentifiers().last(), "alert_ok");
    auto ok = bar->itemForIdentifier("alert_ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->title, "B0");
    EXPECT_TRUE(w.touchBarButton("alert_ok")->blueBezel);
    ASSERT_TRUE(bar->itemForIdentifier("alert_third"));
    // With two buttons the third item can still be looked up, but its button is hidden.
    EXPECT_TRUE(w.touchBarButton("alert_third")->hidden);
    EXPECT_FALSE(bar->itemForIdentifier("alert_unknown"));
    int answered = -1;
    w.setCompletion([&](Response r, bool) { answered = int(r); });
    // The item's action ends in the same completion as a click on the window's second button,
    // hence the answer 1.
    bar->itemForIdentifier("alert_cancel")->action();
    EXPECT_EQ(answered, 1);
    int links = 0;
    w.setLinkButtonAction([&] { ++links; });
    bar->itemForIdentifier("alert_info")->action();
    EXPECT_EQ(links, 1);
    w.touchBarButtonAction("nothing"); // unknown: nothing happens
}

TEST_F(AlertTest, SettingTheWidthLaysTheWindowOutAgain)
{
    ZTCustomAlertWindowImpl w;
    w.applyContent("m", "i", buttonsNamed(1), Response::first);
    w.setWidth(640);
    EXPECT_EQ(w.window()->frame().size, ui::Size(640, 182));
    // The right margin of 20 is kept at the new width: 640 - 20 = 620.
    EXPECT_NEAR(w.firstButton()->frame().maxX(), 620, 0.01);
}

TEST_F(AlertTest, TheWindowReadsAsAnAlertAndItsBoxWithoutThePaddingSpace)
{
    ZTCustomAlertWindowImpl w;
    w.setShowsSuppressionButton(true);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::AlertMessage);
    // The default title begins with a space that sets it off from the box. It is needed on screen
    // but must not be part of the name a screen reader speaks.
    w.setSuppressionButtonTitle(ZTCustomAlertWindowLocalizable::suppressionButtonTitle());
    w.suppressionButton()->setTitle(ZTCustomAlertWindowLocalizable::suppressionButtonTitle());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.suppressionButton());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Do not show this message again"));
}
