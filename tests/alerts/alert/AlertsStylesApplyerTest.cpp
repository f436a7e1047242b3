/*
 * Checks the configuration that the applier builds, from its handover to the shared registry down
 * to the look of single buttons. One test reads it back through the registry and runs its view
 * creator and window block, since those show nothing until called. The parameterised test takes
 * the configuration straight from makeConfiguration and applies one modifier to a fresh style. The
 * last test shows that the factory's choice of alert class depends on the registry holding styles.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/alerts/AlertTestSupport.h"
#include "alerts/alert/ZTAlert.h"
#include "alerts/alert/ZTAlertDefault.h"
#include "alerts/alert/ZTAlertFactory.h"
#include "alerts/background/PopupWindowMainView.h"
#include "alerts/styles/AlertsStylesApplyer.h"
#include "controls/buttons/CustomButtonStyle.h"
#include "platform/ui/app/Window.h"
#include "styles/FigmaColor.h"

using alerts_test::AlertTest;

namespace {

// A modifier writes into an existing style, so each call starts from a default one and no values
// carry over from an earlier kind.
std::unique_ptr<CustomButtonStyle> styled(const CustomButtonStyleModifierPtr& modifier)
{
    auto style = std::make_unique<CustomButtonStyle>();
    modifier->apply(*style);
    return style;
}

} // namespace

TEST_F(AlertTest, ApplierHandsOneConfigurationToTheRegistry)
{
    // Holds because the fixture clears the styles in SetUp; it proves that the value read below
    // comes from the applier.
    EXPECT_FALSE(ZTAlertsManager::shared().styles());
    AlertsStylesApplyer().applyStylesToAlers();
    const auto& styles = ZTAlertsManager::shared().styles();
    ASSERT_TRUE(styles);
    EXPECT_EQ(styles->minBtnWidth, 105);
    ASSERT_TRUE(styles->suppressionButtonConfig);
    EXPECT_EQ(styles->suppressionButtonConfig->titleWithAttr.string(), " Do not show this message again");
    EXPECT_TRUE(styles->suppressionButtonConfig->image && styles->suppressionButtonConfig->image->isValid());
    EXPECT_TRUE(styles->mainButtonStyle.imagesSet.hoverImage);
    EXPECT_EQ(styles->messageTextStyle->convertString("Hi").string(), "Hi");

    // The creator returns a raw pointer that the caller owns.
    std::unique_ptr<ui::View> background(styles->backgroundViewCreater());
    auto* popup = dynamic_cast<PopupWindowMainView*>(background.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->drawHeader());
    EXPECT_EQ(popup->cornerRadius(), 11);

    ui::Window window;
    styles->backgroundConfigBlock(window);
    EXPECT_FALSE(window.isOpaque());
    EXPECT_TRUE(window.hasShadow());
    EXPECT_TRUE(window.titlebarAppearsTransparent());
    EXPECT_EQ(window.backgroundColor().alphaComponent(), 0);
}

struct ButtonLook {
    const char* kind;
    FigmaColor color;
    double margin;
    float baseline;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the kind instead of the
// struct's raw bytes.
[[maybe_unused]] void PrintTo(const ButtonLook& k, std::ostream* os)
{
    *os << k.kind;
}

class ApplierButtons : public AlertTest, public ::testing::WithParamInterface<ButtonLook> {};

TEST_P(ApplierButtons, ButtonKindsGetTheirColoursMarginsAndBaseline)
{
    const ButtonLook k = GetParam();
    const ZTCustomAlertWindowConfig config = AlertsStylesApplyer::makeConfiguration();
    const QString kind = QString::fromLatin1(k.kind);
    // A kind other than "main" or "standard" falls through to the link button's style.
    const CustomButtonStyleModifierPtr modifier = kind == "main" ? config.mainButtonStyle.style
        : kind == "standard"                                     ? config.standartButtonStyle.style
                                                                 : config.linkButtonConfig->style;
    const auto style = styled(modifier);
    EXPECT_EQ(style->textColor(), k.color.color()) << k.kind;
    EXPECT_EQ(style->headIndent(), k.margin);
    EXPECT_EQ(style->tailIndent(), k.margin);
    EXPECT_EQ(style->fontBaselineOffset(), k.baseline);
    EXPECT_TRUE(style->font());
}

// The link differs in its margin, 5 against 25, and has no baseline shift.
INSTANTIATE_TEST_SUITE_P(Kinds, ApplierButtons,
    ::testing::Values(ButtonLook{"main", FigmaColor::text_2, 25, 0.5f},
        ButtonLook{"standard", FigmaColor::text_1, 25, 0.5f}, ButtonLook{"link", FigmaColor::switcher_bg1, 5, 0.0f}));

TEST_F(AlertTest, FactoryPicksTheSystemStyleAlertUntilStylesAreSet)
{
    auto before = ZTAlertFactory::create();
    EXPECT_NE(dynamic_cast<ZTAlertDefault*>(before.get()), nullptr);
    AlertsStylesApplyer().applyStylesToAlers();
    auto after = ZTAlertFactory::create();
    EXPECT_NE(dynamic_cast<ZTAlert*>(after.get()), nullptr);
}
