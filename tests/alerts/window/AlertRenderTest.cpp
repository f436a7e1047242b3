/*
 * Renders alert windows off their content view and saves one picture per variant, so that a person
 * can judge the look while the assertions catch gross breakage. Two parameterised suites share the
 * scheme: a plain struct describes the variant, the test builds a styled window from it, renders
 * the content view and saves it under the variant's name. The custom window is filled step by step
 * through its own setters, while the older one takes its configuration whole from the factory and
 * gets its check box and link actions afterwards. Both take their styles from
 * AlertsStylesApplyer::makeConfiguration().
 */
#include <gtest/gtest.h>

#include <QImage>

#include "alerts/alert/ZTAlertsManager.h"
#include "alerts/styles/AlertsStylesApplyer.h"
#include "alerts/window/AlertWindowFactory.h"
#include "alerts/window/ZTAlertWindowImpl.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "platform/ui/app/Window.h"
#include "tests/alerts/AlertTestSupport.h"

using namespace alerts;

namespace {

// Inputs for one picture. The name ends up both in the picture's file name and, with its dashes
// replaced, in the test's name, so it has to be unique within the suite.
struct Variant {
    const char* name;
    int buttons;
    bool checkbox;
    bool link;
    ZTCustomAlertWindowLayoutType layout;
    bool longTexts;
};

// One picture per layout variant of the custom alert window, for a person to look at.
class AlertRender : public ::testing::TestWithParam<Variant> {};

// Configuration and layout go in first and applyContent last, so that the content is laid out once
// with the link and check box already known.
TEST_P(AlertRender, WritesTheVariantsPicture)
{
    const Variant v = GetParam();
    ZTCustomAlertWindowImpl window;
    // Without a configuration the window has no text styles and shows blank texts, which would
    // make the picture useless.
    window.apply(AlertsStylesApplyer::makeConfiguration());
    // The layout has to be chosen before applyContent, because the first layout a window takes is
    // kept and content alone would settle on the grouped one.
    window.applyLayout(v.layout);
    std::vector<ZTAlertButton> buttons;
    const char* titles[] = {"Quit", "Cancel", "Keep running"};
    // There are three titles, so a variant may ask for at most three buttons; a larger count would
    // read past the array.
    for (int i = 0; i < v.buttons; ++i)
        buttons.push_back({QString::fromLatin1(titles[i]), std::nullopt, 0});
    if (v.link)
        window.setLinkButtonTitle(QStringLiteral("Learn more"));
    window.setShowsSuppressionButton(v.checkbox);
    const QString message = v.longTexts ? QStringLiteral("A very long message that cannot fit on one line of the alert "
                                                         "window however wide the font is, so it must be cut short")
                                        : QStringLiteral("Quit Virelle?");
    QString informative = QStringLiteral("Memory will no longer be freed automatically while the application is "
                                         "not running.");
    // Six copies make the informative text outgrow the fixed height, so "long-texts" shows the
    // window grown as well as the message cut short.
    if (v.longTexts)
        informative = informative.repeated(6);
    window.applyContent(message, informative, buttons, ZTAlertButtonType::Response::first);

    ASSERT_NE(window.window(), nullptr);
    // The fixed size, taller where the informative text needs more lines than it leaves.
    EXPECT_EQ(window.window()->frame().size.width, 591);
    // Only a lower bound holds for every variant: short texts give exactly 182, long ones more,
    // while the width stays at 591.
    EXPECT_GE(window.window()->frame().size.height, 182);
    EXPECT_EQ(window.informativeTextLabel()->stringValue(), informative);
    const QImage image = window.window()->contentView()->renderToImage(2.0);
    // A null image ends the test here, since saving it could only add a second, less telling
    // failure.
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(alerts_test::outputImagePath(QStringLiteral("alert-%1").arg(QString::fromLatin1(v.name)))));
}

INSTANTIATE_TEST_SUITE_P(Variants, AlertRender,
    ::testing::Values(Variant{"one-button", 1, false, false, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"two-buttons", 2, false, false, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"three-buttons", 3, false, false, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"three-buttons-at-left", 3, false, false, ZTCustomAlertWindowLayoutType::thirdButtonAtLeft, false},
        Variant{"checkbox", 2, true, false, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"link", 2, false, true, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"checkbox-link", 2, true, true, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"three-buttons-link", 3, false, true, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"three-buttons-checkbox-link", 3, true, true, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, false},
        Variant{"long-texts", 2, true, false, ZTCustomAlertWindowLayoutType::thirdButtonGrouped, true}),
    [](const ::testing::TestParamInfo<Variant>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so
        // "three-buttons-at-left" becomes "three_buttons_at_left". The picture's file name keeps
        // the dashes.
        QString n = QString::fromLatin1(info.param.name);
        return n.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

} // namespace

namespace {

// Switches for one picture of the older window. An OK button is always present; the flags add to
// it.
struct OlderVariant {
    const char* name;
    bool cancel;
    bool checkbox;
    bool readMore;
};

class OlderAlertRender : public ::testing::TestWithParam<OlderVariant> {};

// One picture per size of the older alert window.
TEST_P(OlderAlertRender, WritesTheSizesPicture)
{
    const OlderVariant v = GetParam();
    const ZTCustomAlertWindowConfig look = AlertsStylesApplyer::makeConfiguration();
    AlertWindowConfig config;
    config.title = look.messageTextStyle->convertString(QStringLiteral("Free up memory now?"));
    config.text = look.informativeTextStyle->convertString(
        QStringLiteral("Applications that are not in use give their memory back."));
    auto* background = look.backgroundViewCreater();
    config.styleConfig.backgroundView = background;
    config.styleConfig.buttonsConfig[AlertWindowButtonType::m_okButton]
        = {QStringLiteral("Free up"), look.mainButtonStyle.style, look.mainButtonStyle.imagesSet};
    // Leaving the cancel entry out of the map is what yields the one-button window; there is no
    // separate switch for it.
    if (v.cancel)
        config.styleConfig.buttonsConfig[AlertWindowButtonType::m_cancelButton]
            = {QStringLiteral("Later"), look.standartButtonStyle.style, look.standartButtonStyle.imagesSet};
    // The link's style is set for every variant but without a title. It takes effect once
    // setReadMoreButton supplies the text.
    config.styleConfig.buttonsConfig[AlertWindowButtonType::readMoreButton]
        = {std::nullopt, look.linkButtonConfig->style, std::nullopt};
    // The check box is configured in every variant too; whether the window makes room for it
    // depends on the action set further down.
    config.styleConfig.checkboxConfig = AlertWindowCheckboxConfig{look.suppressionButtonConfig->titleWithAttr,
        look.suppressionButtonConfig->image, look.suppressionButtonConfig->alternateImage};
    auto window = AlertWindowFactory::create(config, {});
    // An empty action is enough here, because having one is what selects the size with the check
    // box. Nothing is pressed in this test.
    if (v.checkbox)
        window->setCheckboxActionWithUserDesision([](bool) {});
    if (v.readMore)
        window->setReadMoreButton(QStringLiteral("Read more"), [] {});
    const QImage image = window->window()->contentView()->renderToImage(2.0);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(
        image.save(alerts_test::outputImagePath(QStringLiteral("older-alert-%1").arg(QString::fromLatin1(v.name)))));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OlderAlertRender,
    ::testing::Values(OlderVariant{"standard", true, false, false}, OlderVariant{"one-button", false, false, false},
        OlderVariant{"checkbox", true, true, false}, OlderVariant{"read-more", true, false, true}),
    [](const ::testing::TestParamInfo<OlderVariant>& info) {
        // Same replacement as for the custom window's variants: "read-more" is listed as
        // "read_more".
        QString n = QString::fromLatin1(info.param.name);
        return n.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

} // namespace
