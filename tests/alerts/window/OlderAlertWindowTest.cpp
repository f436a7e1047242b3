/*
 * Tests the older alert window made by AlertWindowFactory: which of its four sizes it takes and
 * what it reports when a button is pressed. Configurations come from configWith, and the check box
 * and link actions are set on the finished window, which resizes itself in response. The size
 * tests compare the resolved size, the frame and a button width for each case. The press test
 * collects the calls to the delegate and to the actions in one shared list, so that their order
 * can be checked as well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/alerts/AlertTestSupport.h"
#include "alerts/window/AlertWindowFactory.h"
#include "alerts/window/ZTAlertWindowImpl.h"
#include "platform/ui/app/Window.h"

using Buttons = std::map<AlertWindowButtonType, AlertWindowButtonConfig>;

namespace {

// A QImage made from a size alone has undefined pixels, so it is filled to give a definite
// picture.
ui::Image box()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::gray);
    return ui::Image::fromQImage(img);
}

// Both check box states use the same image, so tests have to read the state from the button and
// not from its picture. Without the flag the configuration has no check box at all.
AlertWindowConfig configWith(Buttons buttons, bool checkbox)
{
    AlertWindowConfig config;
    config.title = ui::AttributedString("Title");
    config.text = ui::AttributedString("Text");
    config.styleConfig.buttonsConfig = std::move(buttons);
    if (checkbox)
        config.styleConfig.checkboxConfig = AlertWindowCheckboxConfig{ui::AttributedString("Remember"), box(), box()};
    return config;
}

// Stands in for the alerts controller. The tests' own actions append to the same list, which makes
// the order between controller and actions visible.
class Recorder : public ZTAlertsControllerDelegate {
public:
    void alertWindowDidFinish(ZTAlertWindow&) override { events.push_back("controller"); }
    std::vector<QString> events;
};

// What is set on the window and the size it must lead to, both as the enum value and in units.
struct SizeCase {
    Buttons buttons;
    bool checkboxAction;
    bool readMore;
    ZTAlertWindowImpl::AlertWindowLayoutSize expected;
    ui::Size size;
};

[[maybe_unused]] void PrintTo(const SizeCase& k, std::ostream* os)
{
    *os << int(k.expected);
}

} // namespace

class OlderAlertSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(OlderAlertSizes, ContentPicksOneOfFourSizes)
{
    const SizeCase k = GetParam();
    // The check box is configured in every case, so differences in size come from the actions and
    // the button count alone.
    auto window = AlertWindowFactory::create(configWith(k.buttons, true), {});
    if (k.checkboxAction)
        window->setCheckboxActionWithUserDesision([](bool) {});
    if (k.readMore)
        window->setReadMoreButton(QStringLiteral("Read more"), [] {});
    EXPECT_EQ(window->resolveLayoutSize(), k.expected);
    EXPECT_EQ(window->window()->frame().size, k.size);
    // The maximum follows the chosen size, so it has to be updated whenever an action changes the
    // size.
    EXPECT_EQ(window->window()->maxSize(), k.size);
    // A configured box without an action stays disabled, and so it does whenever another size is
    // chosen.
    EXPECT_EQ(
        window->checkboxButton()->isEnabled(), k.expected == ZTAlertWindowImpl::AlertWindowLayoutSize::withCheckbox);
    // The layout with the link has a wider rightmost button, 210 instead of 112.
    EXPECT_EQ(window->constraint("mostRightButtonWidthConstraint")->constant,
        k.expected == ZTAlertWindowImpl::AlertWindowLayoutSize::withReadMoreLink ? 210 : 112);
}

// The rows also show which rule wins. The third has a single button, a check box action and a
// link, and the check box decides: 468 by 186. In the fourth the link takes precedence over the
// two-button size.
INSTANTIATE_TEST_SUITE_P(Table, OlderAlertSizes,
    ::testing::Values(SizeCase{{{AlertWindowButtonType::m_okButton, {}}}, false, false,
                          ZTAlertWindowImpl::AlertWindowLayoutSize::withOneActionButton, ui::Size(622, 172)},
        SizeCase{{{AlertWindowButtonType::m_okButton, {}}, {AlertWindowButtonType::m_cancelButton, {}}}, false, false,
            ZTAlertWindowImpl::AlertWindowLayoutSize::standard, ui::Size(552, 172)},
        SizeCase{{{AlertWindowButtonType::m_okButton, {}}}, true, true,
            ZTAlertWindowImpl::AlertWindowLayoutSize::withCheckbox, ui::Size(468, 186)},
        SizeCase{{{AlertWindowButtonType::m_okButton, {}}, {AlertWindowButtonType::m_cancelButton, {}}}, false, true,
            ZTAlertWindowImpl::AlertWindowLayoutSize::withReadMoreLink, ui::Size(753, 170)}));

// Showing the link depends on its title, while the size depends on its action, so a title with a
// null action leaves the two-button size in place.
TEST(OlderAlertWindow, AReadMoreTitleWithoutActionShowsButDoesNotChangeTheSize)
{
    auto window = AlertWindowFactory::create(
        configWith({{AlertWindowButtonType::m_okButton, {}}, {AlertWindowButtonType::m_cancelButton, {}}}, false), {});
    window->setReadMoreButton(QStringLiteral("Details"), nullptr);
    EXPECT_FALSE(window->readMoreButton()->isHidden());
    EXPECT_EQ(window->readMoreButton()->title(), "Details");
    EXPECT_EQ(window->resolveLayoutSize(), ZTAlertWindowImpl::AlertWindowLayoutSize::standard);
    EXPECT_TRUE(window->alertIcon()->image().isValid()); // no icon: the application's
}

TEST(OlderAlertWindow, PressesReportTheCheckBoxControllerAndAction)
{
    // The test keeps its own pointer for its whole length, because the events reference below and
    // the actions capturing it refer into the recorder.
    auto recorder = std::make_shared<Recorder>();
    auto window = AlertWindowFactory::create(
        configWith({{AlertWindowButtonType::m_okButton, {QStringLiteral("OK"), nullptr, std::nullopt}},
                       {AlertWindowButtonType::m_cancelButton, {}}, {AlertWindowButtonType::thirdButton, {}}},
            true),
        recorder);
    auto& events = recorder->events;
    window->setCheckboxActionWithUserDesision([&](bool d) { events.push_back(d ? "box:yes" : "box:no"); });
    window->setFirstButtonAction([&] { events.push_back("first"); });
    window->setSecondButtonAction([&] { events.push_back("second"); });
    window->setThirdButtonAction([&] { events.push_back("third"); });
    window->setEscAction([&] { events.push_back("esc"); });
    EXPECT_EQ(window->firstButton()->title(), "OK");
    // A button configured without a title is still created and has an empty one.
    EXPECT_EQ(window->secondButton()->title(), QString());

    // The check box reports first, then the controller, then the button's action. With the box off
    // the first step is dropped, leaving two entries.
    window->firstButton()->performClick(); // box off: no decision
    EXPECT_EQ(events, (std::vector<QString>{"controller", "first"}));
    events.clear();
    window->checkboxButton()->setState(ui::ControlStateValue::On);
    window->firstButton()->performClick();
    // Escape reports "no" although the box is still on, so a dismissed alert does not count as a
    // decision to remember.
    window->escButton()->performClick();
    // The third button says nothing about the box and only adds "controller" and "third".
    window->thirdButton()->performClick();
    EXPECT_EQ(events,
        (std::vector<QString>{"box:yes", "controller", "first", "box:no", "controller", "esc", "controller", "third"}));
    EXPECT_TRUE(window->window()->isVisible() || !window->window()->isClosing());
}
