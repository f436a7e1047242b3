/*
 * Exercises a dialog that asks whether to continue or skip a removal and can show progress while
 * the work runs. Button presses travel to a listener as a pair of flags, and the dialog stays open
 * afterwards. Progress updates go the other way, from the caller into the status label, the
 * buttons and a spinner view supplied through the configurator. The configurator can be applied
 * repeatedly, and the tests check what is replaced and what is kept.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "platform/core/Bundle.h"
#include "windows/dialogs/ZTMediaResourcesRemoveDialogWC.h"

namespace {

// Each entry pairs the continue flag with the state of the check box at the moment of the press,
// so {true, false} means continue and ask again next time.
class Recorder : public ZTMediaResourcesRemoveDialogWCListener {
public:
    void mediaResourcesRemoveDialog(ZTMediaResourcesRemoveDialogWC&, bool cont, bool dontShow) override
    {
        choices.push_back({cont, dontShow});
    }
    std::vector<std::pair<bool, bool>> choices;
};

// A view and a spinner in one object. The configurator takes it as a plain view, so running
// changes only if the dialog also reaches it through the ZTCustomSpinner interface.
class CountingSpinner : public ui::View, public ZTCustomSpinner {
public:
    void startAnimation() override
    {
        ++starts;
        running = true;
    }
    void stopAnimation() override
    {
        ++stops;
        running = false;
    }
    int starts = 0, stops = 0;
    bool running = false;
};

// Gives the whole text one set of attributes and does not read tags. Text is centred unless told
// otherwise, so the check box and the status label ask for left alignment.
class Style : public AttributedStringGenerator {
public:
    Style(double size, ui::Color color, bool bold = false, ui::TextAlignment alignment = ui::TextAlignment::Center)
        : m_size(size), m_color(color), m_bold(bold), m_alignment(alignment)
    {
    }
    ui::AttributedString convertString(const QString& text) const override
    {
        ui::TextAttributes a;
        a.font = ui::Font::systemFont(m_size, m_bold ? ui::FontWeight::Bold : ui::FontWeight::Regular);
        a.foregroundColor = m_color;
        auto p = std::make_shared<ui::ParagraphStyle>();
        p->alignment = m_alignment;
        a.paragraphStyle = p;
        return ui::AttributedString(text, a);
    }
    QString prepareString(const QString& t) const override { return t; }

private:
    double m_size;
    ui::Color m_color;
    bool m_bold;
    ui::TextAlignment m_alignment;
};

// Fills in a full look but leaves subTitle unset, which the subtitle test relies on. The spinner
// may be null for a dialog without one.
ZTMediaResourcesRemoveDialogWC::Configurator configurator(ui::View* spinner)
{
    using Mod = CustomButtonStyleDefaultModifier;
    const ui::Color ink = ui::Color::fromRGBA(0.1, 0.1, 0.22, 1);
    ZTMediaResourcesRemoveDialogWC::Configurator c;
    c.continueBtnTitle = QStringLiteral("Continue");
    c.skipBtnTitle = QStringLiteral("Skip");
    c.checkBoxTitle = QStringLiteral("Don't show again");
    c.generalTitle = QStringLiteral("Remove media caches");
    c.message = QStringLiteral("Cached previews and downloaded media take 2.4 GB. They are made again when needed.");
    c.checkBoxTextStyle = std::make_shared<Style>(13, ink, false, ui::TextAlignment::Left);
    c.controlsTop = 14;
    c.controlsLeading = 14;
    c.windowCornerRadius = 12;
    c.windowTitleStyle = std::make_shared<Style>(12, ui::Color::fromRGBA(0.4, 0.4, 0.5, 1));
    c.titleStyle = std::make_shared<Style>(19, ink, true);
    c.subTitleStyle = std::make_shared<Style>(13, ui::Color::fromRGBA(0.35, 0.35, 0.5, 1));
    c.bodyMessageLabelStyle = std::make_shared<Style>(13, ink);
    c.statusLabelStyle
        = std::make_shared<Style>(12, ui::Color::fromRGBA(0.35, 0.35, 0.5, 1), false, ui::TextAlignment::Left);
    c.applicationIcon = ui::Image::named(QStringLiteral("AppIcon"), platform::Bundle::main().resourcePath());
    // Each call makes a new background view, so applying a second configurator swaps the
    // background even when the spinner is the same.
    auto* background = new ColoredView;
    background->setBackgroundColor(ui::Color::white());
    background->setCornerRadius(12);
    c.backgroundView = background;
    c.footerViewColor = ui::Color::fromRGBA(0.95, 0.95, 0.99, 1);
    c.footerSeparatorColor = ui::Color::fromRGBA(0.85, 0.86, 0.93, 1);
    c.continueButtonStyle
        = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr>{
            Mod::bgFill(ButtonPaintStyle::color(ui::Color::fromRGBA(0.33, 0.4, 0.96, 1))).shared(),
            Mod::textColor(ui::Color::white()).shared(), Mod::bgCornerRadius(8).shared(),
            Mod::textMargin(5, 5).shared()});
    c.skipButtonStyle = std::make_shared<CompoundCustomButtonStyleModifier>(
        std::vector<CustomButtonStyleModifierPtr>{Mod::bgFill(ButtonPaintStyle::color(ui::Color::white())).shared(),
            Mod::border(ButtonPaintStyle::color(ui::Color::fromRGBA(0.8, 0.8, 0.88, 1))).shared(),
            Mod::borderWidth(1).shared(), Mod::textColor(ink).shared(), Mod::bgCornerRadius(8).shared(),
            Mod::textMargin(5, 5).shared()});
    c.spinnerView = spinner;
    return c;
}

} // namespace

// Uses the dialog without any configurator, which shows that choices do not depend on the look
// being set.
TEST(RemovalDialog, ChoicesCarryTheCheckBoxAndNeverCloseTheDialog)
{
    ZTMediaResourcesRemoveDialogWC dialog;
    Recorder recorder;
    dialog.setListener(&recorder);
    dialog.showWindow();
    dialog.dontShowAgainBtn()->setState(ui::ControlStateValue::On);
    dialog.onConttinueButtonPressed();
    dialog.dontShowAgainBtn()->setState(ui::ControlStateValue::Off);
    dialog.onSkipButtonPressed();
    dialog.performClose();
    // The first two entries come from Continue with the box on and Skip with it off. The third
    // comes from performClose, which reports the same pair as Skip.
    EXPECT_EQ(recorder.choices, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {false, false}}));
    dialog.setListener(nullptr);
    dialog.onConttinueButtonPressed();
    EXPECT_EQ(recorder.choices.size(), 3u);
    // The dialog is still visible even after performClose: a close request is only reported, and
    // closing is left to the owner.
    EXPECT_TRUE(dialog.window()->isVisible());
}

TEST(RemovalDialog, ProgressDisablesButtonsAndDrivesTheSpinner)
{
    ZTMediaResourcesRemoveDialogWC dialog;
    EXPECT_TRUE(dialog.statusLabel()->isHidden());
    // Without a look the status is plain text.
    dialog.updateProgress(QStringLiteral("Working"), true);
    EXPECT_EQ(dialog.statusLabel()->stringValue(), QStringLiteral("Working"));
    auto* spinner = new CountingSpinner;
    // The look arrives while progress is already showing, so the dialog must cope with a spinner
    // that joins late.
    dialog.setConfigurator(configurator(spinner));
    dialog.updateProgress(QStringLiteral("Removing…"), true);
    // Repeating an update with the same values has to be harmless, as a caller may report the same
    // step more than once.
    dialog.updateProgress(QStringLiteral("Removing…"), true);
    EXPECT_FALSE(dialog.continueBtn()->isEnabled());
    EXPECT_FALSE(dialog.statusLabel()->isHidden());
    EXPECT_TRUE(spinner->running);
    // A null text together with false ends the progress: both buttons work again, the spinner's
    // container is hidden and the animation has stopped.
    dialog.updateProgress(QString(), false);
    EXPECT_TRUE(dialog.continueBtn()->isEnabled());
    EXPECT_TRUE(dialog.skipBtn()->isEnabled());
    EXPECT_TRUE(dialog.spinnerView()->isHidden());
    EXPECT_FALSE(spinner->running);
    // The same spinner again stays where it is.
    dialog.setConfigurator(configurator(spinner));
    // Checks both the remembered pointer and the actual superview, since either could be lost
    // while the rest of the look is applied again.
    EXPECT_EQ(dialog.spinner(), spinner);
    EXPECT_EQ(spinner->superview(), dialog.spinnerView());
}

TEST(RemovalDialog, AbsentSubtitleIsEmptyAndTitlesApply)
{
    ZTMediaResourcesRemoveDialogWC dialog;
    // A null spinner must be accepted, and the remaining titles still have to be applied.
    auto c = configurator(nullptr);
    dialog.setConfigurator(c);
    EXPECT_TRUE(dialog.subTitleLabel()->stringValue().isEmpty());
    // generalTitle also reaches the label in the window's title area; the configurator has no
    // separate text for it here.
    EXPECT_EQ(dialog.windowTitle()->stringValue(), QStringLiteral("Remove media caches"));
    EXPECT_EQ(dialog.continueBtn()->title(), QStringLiteral("Continue"));
    EXPECT_EQ(dialog.footerContentTopSpace(), 0);
    c.subTitle = QStringLiteral("Step 2 of 3");
    // Applies the same value with one field added, so the background view in it is handed over
    // twice while the subtitle goes from empty to text.
    dialog.setConfigurator(c);
    EXPECT_EQ(dialog.subTitleLabel()->stringValue(), QStringLiteral("Step 2 of 3"));
}

TEST(RemovalDialog, Rendered)
{
    ZTMediaResourcesRemoveDialogWC dialog;
    auto c = configurator(new CountingSpinner);
    c.subTitle = QStringLiteral("Step 2 of 3");
    dialog.setConfigurator(c);
    ui::View* content = dialog.window()->contentView();
    // Without this pass the frames compared below would not yet reflect the texts and distances of
    // the configurator.
    content->layoutSubtreeIfNeeded();
    windows_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("windows-removal-dialog.png"));
    // The sample message is long enough to wrap in a narrow label, so this guards against body
    // text running into the footer.
    EXPECT_LE(dialog.bodyMessageLabel()->frame().maxY(), dialog.footerView()->frame().minY());
}
