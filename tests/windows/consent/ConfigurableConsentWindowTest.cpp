/*
 * Exercises a consent window that takes its look from a configurator value and reports button
 * presses to a delegate as true or false. The tests call the button actions directly, then read
 * the answers from a recording delegate or the new state from the window's own views. A
 * configurator given before loading has to wait until loadWindowNow builds the views, while one
 * given later changes the loaded window in place. The last test lays the window out, writes a
 * picture of it and compares two frames.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "styles/sharedstyles/TagweaveBridge.h"
#include "windows/consent/ZTPrivacyPolicyWindowController.h"

namespace {

// Keeps the answers in order of arrival. The list is not cleared, so its size after a later action
// also shows whether the delegate was called again.
class Recorder : public PrivacyPolicyWindowControllerDelegate {
public:
    void privacyPolicyWindowUserDidDecisionTo(bool d, ZTPrivacyPolicyWindowController&) override
    {
        decisions.push_back(d);
    }
    std::vector<bool> decisions;
};

class PlainStyle : public AttributedStringGenerator {
public:
    PlainStyle(double size, ui::Color color) : m_size(size), m_color(color) {}
    ui::AttributedString convertString(const QString& text) const override
    {
        // Tags become links, as the host's tag styler makes them.
        ZTFigmaStyles::TagweaveBridge bridge;
        // Sizes above 16 turn bold: the title style at 22 is bold, the text above the buttons at
        // 14 stays regular.
        bridge.setFont(ui::Font::systemFont(m_size, m_size > 16 ? ui::FontWeight::Bold : ui::FontWeight::Regular),
            ZTFigmaStyles::TagweaveBridge::DefaultTag());
        bridge.setForegroundColor(m_color, ZTFigmaStyles::TagweaveBridge::DefaultTag());
        auto wrap = std::make_shared<ui::ParagraphStyle>();
        wrap->lineBreakMode = ui::LineBreakMode::ByWordWrapping;
        bridge.setParagraphStyle(wrap, ZTFigmaStyles::TagweaveBridge::DefaultTag());
        // The link is bound to its own tag, unlike the font, colour and paragraph style, which go
        // to the default tag.
        bridge.setLink(QUrl(QStringLiteral("https://example.invalid/privacy")), QStringLiteral("privacyPolicyLinkTag"));
        return bridge.convertString(text);
    }
    QString prepareString(const QString& text) const override { return text; }

private:
    double m_size;
    ui::Color m_color;
};

// Makes new style objects on each call but stores the background pointer as given. Two calls with
// one view therefore differ in their styles and still name the same background.
ZTPrivacyPolicyWindowController::Configurator configurator(ui::View* background)
{
    ZTPrivacyPolicyWindowController::Configurator c;
    c.defaultAppName = QStringLiteral("Welcome to Virelle");
    using Mod = CustomButtonStyleDefaultModifier;
    c.acceptButtonStyle = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr>{
        Mod::bgFill(ButtonPaintStyle::color(ui::Color::fromRGBA(0.33, 0.4, 0.96, 1))).shared(),
        Mod::textColor(ui::Color::white()).shared(), Mod::bgCornerRadius(8).shared(),
        Mod::font(ui::Font::systemFont(14, ui::FontWeight::Semibold)).shared(), Mod::textMargin(5, 5).shared()});
    c.quitButtonStyle = std::make_shared<CompoundCustomButtonStyleModifier>(
        std::vector<CustomButtonStyleModifierPtr>{Mod::bgFill(ButtonPaintStyle::color(ui::Color::white())).shared(),
            Mod::border(ButtonPaintStyle::color(ui::Color::fromRGBA(0.8, 0.8, 0.88, 1))).shared(),
            Mod::borderWidth(1).shared(), Mod::textColor(ui::Color::fromRGBA(0.2, 0.22, 0.35, 1)).shared(),
            Mod::bgCornerRadius(8).shared(), Mod::font(ui::Font::systemFont(14, ui::FontWeight::Semibold)).shared(),
            Mod::textMargin(5, 5).shared()});
    c.centralBakgroundViewColor = ui::Color::fromRGBA(0.97, 0.97, 1, 1);
    c.bottomBakgroundViewColor = ui::Color::fromRGBA(0.92, 0.93, 0.98, 1);
    c.separatorColor = ui::Color::fromRGBA(0.8, 0.82, 0.9, 1);
    c.titleLabelStyle = std::make_shared<PlainStyle>(22, ui::Color::fromRGBA(0.08, 0.08, 0.2, 1));
    c.buttonsTitleTextViewContainerTextStyle
        = std::make_shared<PlainStyle>(14, ui::Color::fromRGBA(0.25, 0.25, 0.42, 1));
    ui::TextAttributes link;
    link.foregroundColor = ui::Color::fromRGBA(0.33, 0.4, 0.96, 1);
    c.linkTextAttributes = link;
    c.windowCornerRadius = 14;
    c.backgroundView = background;
    c.mainBorderColor = ui::Color::fromRGBA(0.75, 0.77, 0.88, 1);
    c.mainBorderWidth = 1;
    c.descriptionTopDistance = 14;
    return c;
}

} // namespace

// Runs without a configurator, so the default title and the enabled Accept button come from the
// window itself.
TEST(ConfigurableConsentWindow, AcceptSaysYesAtOnceAndQuitSaysNo)
{
    ZTPrivacyPolicyWindowController wc;
    Recorder recorder;
    wc.setDelegate(&recorder);
    wc.loadWindowNow();
    EXPECT_TRUE(wc.acceptButton()->isEnabled());
    wc.acceptButtonAction();
    wc.quitButtonAction();
    EXPECT_EQ(recorder.decisions, (std::vector<bool>{true, false}));
    EXPECT_EQ(wc.acceptButton()->title(), QStringLiteral("Accept"));
    EXPECT_EQ(wc.quitButton()->accessibilityIdentifier(), QStringLiteral("LegalWindow.QuitButton"));
    // With no delegate set, the action must do nothing visible: the recorder still holds its two
    // answers.
    wc.setDelegate(nullptr);
    wc.acceptButtonAction();
    EXPECT_EQ(recorder.decisions.size(), 2u);
}

TEST(ConfigurableConsentWindow, AConfiguratorGivenBeforeLoadingIsAppliedAtWake)
{
    ZTPrivacyPolicyWindowController wc;
    auto* background = new ui::View;
    wc.setConfigurator(configurator(background));
    // Shows that setConfigurator alone does not load the window, so the values read below were
    // applied during loading.
    EXPECT_FALSE(wc.isWindowLoaded());
    wc.loadWindowNow();
    EXPECT_EQ(wc.titleLabel()->stringValue(), QStringLiteral("Welcome to Virelle"));
    EXPECT_EQ(wc.backgroundView(), background);
    EXPECT_EQ(background->superview(), wc.backgroundContainerView());
    EXPECT_EQ(wc.descriptionTopConstraint(), 14);
    EXPECT_FALSE(wc.buttonsTitleTextViewContainer()->isTextSelectionEnabled());
    EXPECT_TRUE(wc.buttonsTitleTextViewContainer()->text().string().startsWith(QStringLiteral("Before we start")));

    // The same background again is not installed again.
    const auto constraints = wc.backgroundContainerView()->constraints().size();
    // An install adds constraints to the container, so an equal count before and after shows that
    // the background was recognised by its pointer, although the styles are new objects.
    wc.setConfigurator(configurator(background));
    EXPECT_EQ(wc.backgroundContainerView()->constraints().size(), constraints);
    auto* other = new ui::View;
    wc.setConfigurator(configurator(other));
    EXPECT_EQ(background->superview(), nullptr);
    EXPECT_EQ(other->superview(), wc.backgroundContainerView());
    // The replaced view has no superview any more, so the test deletes it here. The view in other
    // is still installed and is left to the window.
    delete background;
}

TEST(ConfigurableConsentWindow, Rendered)
{
    ZTPrivacyPolicyWindowController wc;
    wc.setConfigurator(configurator(new ui::View));
    wc.loadWindowNow();
    ui::View* content = wc.window()->contentView();
    // Frames are read and drawn below, so layout has to run first.
    content->layoutSubtreeIfNeeded();
    windows_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("windows-configurable-consent.png"));
    // The bar's superview is measured, because the bar's own frame is relative to that superview.
    // Touching edges pass, overlap does not.
    EXPECT_LE(
        wc.buttonsTitleTextViewContainer()->frame().maxY(), wc.bottomBarColoredView()->superview()->frame().minY());
}
