/*
 * Exercises a consent window whose Accept button depends on a check box, and the presenter that
 * shows the window and hands on the answer. The maker host used in the default links is a
 * process-wide setting, so tests that rely on it install a guard object before they create the
 * window. Texts are checked together with the links inside them. The presenter test follows one
 * answer from the button to the completion, the close notice and the hidden window.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "controls/services/LinkAttribution.h"
#include "controls/windows/CustomPresentableWindowSheet.h"
#include "platform/core/NotificationCenter.h"
#include "windows/consent/PrivacyPolicyLocalizable.h"
#include "windows/consent/ZTPrivacyPolicyPresenterImpl.h"
#include "windows/consent/ZTPrivacyPolicyWC.h"

#include <QUrlQuery>

namespace {

class RecordingDelegate : public ZTPrivacyPolicyWCDelegate {
public:
    void privacyPolicyWindowUserDidDecisionTo(bool decision, ZTPrivacyPolicyWC&) override
    {
        decisions.push_back(decision);
    }
    std::vector<bool> decisions;
};

// Walks the attribute runs from the start and stops at the first one with a link, so later links
// are ignored. Text without a link gives an empty optional.
std::optional<QUrl> linkIn(const ui::AttributedString& text)
{
    std::optional<QUrl> found;
    text.enumerateAttributes({0, text.length()}, [&](const ui::TextAttributes& a, ui::TextRange, bool& stop) {
        if (a.link) {
            found = a.link;
            stop = true;
        }
    });
    return found;
}

// Changes the maker host for one scope. The whole configuration is copied before the change and
// put back by the destructor, so later tests see the old settings. Declare it before the window,
// whose default links are built from the host.
class MakerHost {
public:
    explicit MakerHost(const QString& host)
    {
        auto c = LinkAttribution::configuration();
        m_saved = c;
        c.makerWebHost = host;
        LinkAttribution::setConfiguration(c);
    }
    ~MakerHost() { LinkAttribution::setConfiguration(m_saved); }

private:
    LinkAttributionConfiguration m_saved;
};

} // namespace

TEST(ConsentWindow, AcceptFollowsTheCheckBoxAndCloseAndQuitSayNo)
{
    ZTPrivacyPolicyWC wc;
    RecordingDelegate delegate;
    wc.setDelegate(&delegate);
    EXPECT_FALSE(wc.acceptButton()->isEnabled());
    // The action is called directly, past the disabled button, so the handler itself has to refuse
    // while the box is off.
    wc.acceptButtonAction();
    EXPECT_TRUE(delegate.decisions.empty());

    wc.agreementCheckbox()->setState(ui::ControlStateValue::On);
    // The handler is called by hand after each state change, and the button is read only after
    // that.
    wc.agreementCheckboxToggled();
    EXPECT_TRUE(wc.acceptButton()->isEnabled());
    wc.agreementCheckbox()->setState(ui::ControlStateValue::Off);
    wc.agreementCheckboxToggled();
    EXPECT_FALSE(wc.acceptButton()->isEnabled());

    wc.agreementCheckbox()->setState(ui::ControlStateValue::On);
    wc.agreementCheckboxToggled();
    wc.acceptButtonAction();
    wc.quitButtonAction();
    wc.onCloseBtnPressed();
    // Quit and close both count as false, and each press is reported: an earlier answer does not
    // silence later ones.
    EXPECT_EQ(delegate.decisions, (std::vector<bool>{true, false, false}));
    ASSERT_NE(wc.closeBtn(), nullptr);

    // Applying the look again disables Accept, whatever the box says.
    wc.setConfigurator(ZTPrivacyPolicyWC::Configurator{});
    // The box was last set to On and has not been touched since, so box and button disagree after
    // this call.
    EXPECT_FALSE(wc.acceptButton()->isEnabled());
}

TEST(ConsentWindow, TextsAndIdentifiers)
{
    ZTPrivacyPolicyWC wc;
    EXPECT_EQ(wc.acceptButton()->title(), QStringLiteral("Accept"));
    EXPECT_EQ(wc.quitButton()->title(), QStringLiteral("Quit App"));
    EXPECT_EQ(wc.acceptButton()->accessibilityIdentifier(), QStringLiteral("LegalWindow.AcceptButton"));
    EXPECT_EQ(wc.window()->objectName(), QStringLiteral("LegalWindow"));
    EXPECT_TRUE(wc.titleLabel()->stringValue().startsWith(QStringLiteral("Welcome to ")));
    // The title starts with a no-break space (U+00A0), which a comparison with an ordinary space
    // would miss.
    EXPECT_EQ(PrivacyPolicyLocalizable::checkboxTitle().at(0), QChar(0x00A0));
    EXPECT_TRUE(PrivacyPolicyLocalizable::descriptionText().contains(QStringLiteral("policies. \nOur")));
    EXPECT_EQ(wc.privacyPolicyTitleTextViewContainer()->lineSpacing(), std::optional<double>(3.0));
    EXPECT_FALSE(wc.termsTextViewContainer()->isTextSelectionEnabled());
    EXPECT_EQ(wc.privacyPolicyTitleTextViewContainer()->text().string(),
        QStringLiteral(
            "Before we start, please review our policies. \nOur Privacy Policy explains what data we collect "
            "and how we protect it."));
}

TEST(ConsentWindow, OverridesAreUsedAsGivenAndDefaultsCarryAttribution)
{
    MakerHost host(QStringLiteral("maker.example.invalid"));
    ZTPrivacyPolicyWC wc;
    const auto privacy = linkIn(wc.privacyPolicyTitleTextViewContainer()->text());
    ASSERT_TRUE(privacy);
    EXPECT_EQ(privacy->host(), QStringLiteral("maker.example.invalid"));
    EXPECT_EQ(privacy->path(), QStringLiteral("/privacy-policy"));
    const QUrlQuery query(*privacy);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("utm_medium")), QStringLiteral("from_app"));
    // Just the presence of utm_source is checked, not its value, while utm_medium must match
    // exactly.
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("utm_source")));
    EXPECT_EQ(linkIn(wc.termsTextViewContainer()->text())->path(), QStringLiteral("/terms-conditions"));

    const QUrl own(QStringLiteral("https://maker.example.invalid/own-policy?x=1"));
    wc.setConfigurator(ZTPrivacyPolicyWC::Configurator{ZTCommonCocoaControlsFigmaAppearance::QN, own, std::nullopt});
    // The given address comes back unchanged: it keeps x=1 and gains no utm parameters, unlike the
    // default link above.
    EXPECT_EQ(linkIn(wc.privacyPolicyTitleTextViewContainer()->text()), own);
    EXPECT_EQ(wc.ztAppearance(), ZTCommonCocoaControlsFigmaAppearance::QN);
    EXPECT_EQ(wc.backgroundView()->ztAppearance(), ZTCommonCocoaControlsFigmaAppearance::QN);
}

TEST(ConsentWindow, WithoutAMakerHostTheTagsStayUnlinked)
{
    // The braces matter: with parentheses this line would declare a function taking a function,
    // and no guard object would exist.
    MakerHost host{QString()};
    ZTPrivacyPolicyWC wc;
    EXPECT_FALSE(linkIn(wc.privacyPolicyTitleTextViewContainer()->text()).has_value());
    // The words of the tag remain in the text even though no link is attached to them.
    EXPECT_TRUE(wc.termsTextViewContainer()->text().string().contains(QStringLiteral("Terms & Conditions")));
}

TEST(ConsentWindow, BackgroundPictureNeedsRoomRightOfThePanel)
{
    EXPECT_TRUE(ZTPrivacyPolicyWindowBackgroundView::imageRect(ui::Rect(0, 0, 266, 300)).isEmpty());
    const ui::Rect r = ZTPrivacyPolicyWindowBackgroundView::imageRect(ui::Rect(0, 0, 640, 400));
    // For a width of 640 the picture starts at 266.5 and is 639 - 266 = 373 wide, so it ends at
    // 639.5, half a unit inside the right edge. At a width of 266 nothing is left for it.
    EXPECT_DOUBLE_EQ(r.minX(), 266.5);
    EXPECT_DOUBLE_EQ(r.width(), 639 - 266);
}

TEST(ConsentPresenter, DecisionClosesTheWindowAndCallsTheCompletionOnce)
{
    ZTPrivacyPolicyPresenterImpl presenter(ZTPrivacyPolicyWC::Configurator{});
    std::vector<bool> results;
    presenter.setCompletion([&](bool d) { results.push_back(d); });
    int closeNotices = 0;
    ui::Window* window = presenter.windowController().window();
    // The observer is tied to this window, so close notices posted for other windows are not
    // counted.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        ZTShouldBeClosedNotification, window, [&](const platform::Notification&) { ++closeNotices; });
    // The window is shown first, otherwise the check that it is no longer visible would pass
    // without any closing.
    presenter.show();
    presenter.windowController().quitButtonAction();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(closeNotices, 1);
    EXPECT_FALSE(window->isVisible());
    // The callback holds a reference to the local counter, so it must be removed before the test
    // returns.
    platform::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(ConsentRender, LegalWindow)
{
    MakerHost host(QStringLiteral("maker.example.invalid"));
    ZTPrivacyPolicyWC wc;
    ui::View* content = wc.window()->contentView();
    content->layoutSubtreeIfNeeded();
    windows_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("windows-legal-consent.png"));
    const ui::Rect terms = wc.termsTextViewContainer()->frame();
    const ui::Rect hint = wc.checkboxHintLabel()->frame();
    // The terms text must end before the hint begins, and the check box before the Accept button;
    // touching edges are allowed.
    EXPECT_LE(terms.maxY(), hint.minY());
    EXPECT_LE(wc.agreementCheckbox()->frame().maxY(), wc.acceptButton()->frame().minY());
}
