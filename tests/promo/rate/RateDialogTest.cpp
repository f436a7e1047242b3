/*
 * Checks the rules that decide when the rating dialog comes up by itself, and the dialog that
 * applies them. One fixture joins a temporary store, a manual clock and a settable freed total to
 * the rules, and the rules to a controller, so a test moves time and bytes by hand and reads the
 * outcome from the rules, the two rating counters or the window. The table test writes the stored
 * keys directly, while the lifecycle tests reach their state through the notify calls. The
 * remaining tests drive the dialog: star clicks, hover, the line with the total and a rendered
 * image.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "promo/ShellState.h"
#include "promo/PromoManager.h"
#include "promo/rate/RateDialgoWC.h"
#include "promo/rate/RateDialogDefaults.h"
#include "tests/promo/PromoRenderSupport.h"

using namespace promo;

namespace {

// Holds the freed total as a plain field, so a test can cross the rules' minimum without
// rebuilding anything.
class FixedShell final : public ShellState {
public:
    quint64 cleaned = 0;
    quint64 cleanedSize() const override { return cleaned; }
    bool isNeedShowNewsAutomatically() const override { return true; }
    void showMainWindowAndMakeActive() override {}
};

// A controller over its own store and clock, recording which way each rating went.
struct RateFixture {
    QTemporaryDir dir;
    // Members are built in this order: the store needs the directory's path, and the rules take
    // the addresses of store, clock and shell, so those must stay above them. Destruction runs in
    // reverse, so the controller goes while the rules it points to still live.
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    platform::ManualClock clock;
    FixedShell shell;
    QString version = QStringLiteral("3.4.1");
    // The version comes through a callback, so assigning to the field acts as an app update at the
    // next start notification.
    RateDialogDefaults rules{&store, &clock, &shell, [this] { return std::optional<QString>(version); }};
    int good = 0;
    int bad = 0;
    std::unique_ptr<RateDialgoWC> controller;

    RateFixture()
    {
        RateDialgoWC::Services s;
        s.rules = &rules;
        s.ratedGood = [this] { ++good; };
        s.ratedBad = [this] { ++bad; };
        // Reads the same field that the shell gives the rules, so the total shown and the total
        // judged cannot differ.
        s.cleanedSize = [this] { return shell.cleaned; };
        controller = std::make_unique<RateDialgoWC>(s);
    }
};

} // namespace

// Each row: the stored state, the total freed, whether an automatic show is due.
struct RateRuleCase {
    const char* name;
    bool starClicked;
    quint64 cleaned;
    int count;
    double nextShowOffset; // seconds from now; NAN = none stored
    bool expected;
};

class RateRules : public ::testing::TestWithParam<RateRuleCase> {};

TEST_P(RateRules, DecidesTheAutomaticShow)
{
    const RateRuleCase& c = GetParam();
    RateFixture f;
    f.shell.cleaned = c.cleaned;
    // The key is left out rather than stored as false, so the other rows also cover a store that
    // never saw a star.
    if (c.starClicked)
        f.store.setBool(true, QString::fromLatin1(RateDialogDefaults::kStarKey));
    f.store.setInteger(c.count, QString::fromLatin1(RateDialogDefaults::kCountKey));
    // NAN never equals itself, hence isnan, and it must not reach the cast to an integer. The
    // clock counts seconds and the date milliseconds: an offset of 60 becomes a date 60000 ms
    // ahead.
    if (!std::isnan(c.nextShowOffset))
        f.store.setObject(QDateTime::fromMSecsSinceEpoch(qint64((f.clock.now() + c.nextShowOffset) * 1000), Qt::UTC),
            QString::fromLatin1(RateDialogDefaults::kNextShowDateKey));
    EXPECT_EQ(f.rules.isNeedShowRateDialogAutomatically(), c.expected) << c.name;
}

// The rows sit on both sides of each limit. The minimum is 500 * 1024 * 1024 = 524288000 bytes,
// and one byte less fails. A count of 2 passes and 3 fails. An offset of 0 passes, so a date
// reached at this very instant is due.
INSTANTIATE_TEST_SUITE_P(Table, RateRules,
    ::testing::Values(RateRuleCase{"one byte short", false, 524287999, 0, NAN, false},
        RateRuleCase{"exactly the minimum", false, 524288000, 0, NAN, true},
        RateRuleCase{"star clicked", true, 1'000'000'000, 0, NAN, false},
        RateRuleCase{"count two still shows", false, 1'000'000'000, 2, NAN, true},
        RateRuleCase{"count three never", false, 1'000'000'000, 3, NAN, false},
        RateRuleCase{"date in the future", false, 1'000'000'000, 0, 60, false},
        RateRuleCase{"date now", false, 1'000'000'000, 0, 0, true},
        RateRuleCase{"date passed", false, 1'000'000'000, 1, -60, true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "one byte short" becomes
        // one_byte_short. A new row needs a name that is unique and has no other punctuation.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(RateRulesLifecycle, ShowsPostponeAndCountAndVersionsReset)
{
    RateFixture f;
    f.shell.cleaned = 600'000'000;
    f.rules.notifyRateDialogDataThatAppStarted();
    // A first start waits 14 days.
    EXPECT_FALSE(f.rules.isNeedShowRateDialogAutomatically());
    // Lands exactly on the stored date, which already counts as due.
    f.clock.advance(RateDialogDefaults::kFirstShowDelay);
    EXPECT_TRUE(f.rules.isNeedShowRateDialogAutomatically());

    // A show by the user postpones by 30 days without counting.
    f.rules.notifyRateDialogDataThatRateDialogShowedAutomatically(false);
    EXPECT_EQ(f.rules.getCountOfRateDialogAutoShowed(), 0);
    // Stops one second short of the date, so the next step of 1 shows the exact moment of the
    // change.
    f.clock.advance(RateDialogDefaults::kShowInterval - 1);
    EXPECT_FALSE(f.rules.isNeedShowRateDialogAutomatically());
    f.clock.advance(1);
    EXPECT_TRUE(f.rules.isNeedShowRateDialogAutomatically());

    // After shows 1 and 2 the elapsed interval makes another one due. The third brings the count
    // to 3, and from then on waiting no longer helps.
    for (int shown = 1; shown <= 3; ++shown) {
        f.rules.notifyRateDialogDataThatRateDialogShowedAutomatically(true);
        f.clock.advance(RateDialogDefaults::kShowInterval);
        EXPECT_EQ(f.rules.isNeedShowRateDialogAutomatically(), shown < 3) << shown;
    }

    // A patch release keeps the rules; a new minor version starts them over.
    f.version = QStringLiteral("3.4.2");
    f.rules.notifyRateDialogDataThatAppStarted();
    EXPECT_EQ(f.rules.getCountOfRateDialogAutoShowed(), 3);
    f.version = QStringLiteral("3.5");
    f.rules.notifyRateDialogDataThatAppStarted();
    EXPECT_EQ(f.rules.getCountOfRateDialogAutoShowed(), 0);
    EXPECT_EQ(f.store.stringValue(QString::fromLatin1(RateDialogDefaults::kVersionKey)), QStringLiteral("3.5"));
    // The clock already stood past the old date, so this wait can only come from a new first delay
    // set by the version change.
    EXPECT_FALSE(f.rules.isNeedShowRateDialogAutomatically());
    f.clock.advance(RateDialogDefaults::kFirstShowDelay);
    EXPECT_TRUE(f.rules.isNeedShowRateDialogAutomatically());
}

TEST(RateRulesLifecycle, AClockSetBackNeverPutsTheShowFartherOff)
{
    RateFixture f;
    f.shell.cleaned = 600'000'000;
    f.rules.notifyRateDialogDataThatAppStarted();
    // Set back 20 days just after the first start: the next show lies 34 days ahead, which
    // no rule ever sets.
    f.clock.setNow(f.clock.now() - 20 * 86400.0);
    EXPECT_TRUE(f.rules.isNeedShowRateDialogAutomatically());
    // Within the delays a rule sets, the show waits.
    f.rules.notifyRateDialogDataThatRateDialogShowedAutomatically(true);
    // An hour later 30 days less one hour remain. That is a distance the rules can set themselves,
    // so the date is believed and the show is held back.
    f.clock.advance(3600);
    EXPECT_FALSE(f.rules.isNeedShowRateDialogAutomatically());
}

TEST(RateDialog, StarsChooseTheRoadAndStopAutomaticShows)
{
    RateFixture f;
    f.shell.cleaned = 600'000'000;
    // No start was notified, so no date is stored and the first delay does not apply; the total
    // alone makes the show due.
    ASSERT_TRUE(f.controller->showAutomaticallyIfNeeded());
    EXPECT_EQ(f.rules.getCountOfRateDialogAutoShowed(), 1);
    RateDialogView* view = f.controller->content();
    ASSERT_NE(view, nullptr);
    // The roads part between 3 and 4 stars: 3 counts as bad, 4 as good.
    view->starButton(3)->performClick();
    EXPECT_EQ(f.bad, 1);
    EXPECT_EQ(f.good, 0);
    EXPECT_TRUE(f.rules.isUserSelectStar());
    EXPECT_FALSE(f.controller->window()->isVisible());

    // A stored star stops only the automatic shows. The view taken earlier is clicked again here,
    // so it must survive the closing of the window.
    f.controller->showByUser();
    view->starButton(4)->performClick();
    EXPECT_EQ(f.good, 1);
    // A year outlasts the 30-day delay and the count is still below 3, so only the stored star can
    // hold this show back.
    f.clock.advance(365 * 86400.0);
    EXPECT_FALSE(f.controller->showAutomaticallyIfNeeded());
}

TEST(RateDialog, WithoutARatingPageTheDialogComesUpAndAHighRatingIsStoredAndCloses)
{
    RateFixture f;
    // The expectations below describe a build without a rating page, so the test stops here in one
    // that has it.
    ASSERT_FALSE(PromoManager::canRateInStore()) << "this build has no rating page";
    f.shell.cleaned = 600'000'000;
    ASSERT_TRUE(f.controller->showAutomaticallyIfNeeded());
    EXPECT_EQ(f.rules.getCountOfRateDialogAutoShowed(), 1);
    EXPECT_TRUE(f.controller->window()->isVisible());
    f.controller->content()->starButton(5)->performClick();
    EXPECT_EQ(f.good, 1);
    EXPECT_TRUE(f.rules.isUserSelectStar());
    EXPECT_FALSE(f.controller->window()->isVisible());

    EXPECT_TRUE(f.controller->showByUser());
    EXPECT_TRUE(f.controller->window()->isVisible());
    f.controller->closeButtonPressed();
}

TEST(RateDialog, HoverLightsStarsAndLeavingDarkensThemLater)
{
    RateFixture f;
    f.controller->window();
    RateDialogView* view = f.controller->content();
    platform::dispatch::ManualExecutor queue;
    // Delayed work now runs only when the test advances this queue, so no real time passes.
    view->setQueue(&queue);
    view->onMouseEnteredButton(view->starButton(2));
    EXPECT_EQ(view->litStars(), 2);
    // Moving on to star 3 quickly keeps three lit.
    view->onMouseExitButton(view->starButton(2));
    // Leaving star 2 has scheduled a darkening. Entering star 3 must make it void, or the 0.2
    // seconds that follow would leave no star lit.
    queue.advance(0.01);
    view->onMouseEnteredButton(view->starButton(3));
    queue.advance(0.2);
    EXPECT_EQ(view->litStars(), 3);
    view->onMouseExitButton(view->starButton(3));
    // Brackets the delay: still lit 0.05 seconds after leaving, dark at 0.05 + 0.06 = 0.11.
    queue.advance(0.05);
    EXPECT_EQ(view->litStars(), 3);
    queue.advance(0.06);
    EXPECT_EQ(view->litStars(), 0);
}

TEST(RateDialog, HidesTheTotalLineWhenNothingWasFreed)
{
    RateFixture f;
    f.controller->window();
    EXPECT_TRUE(f.controller->content()->cleanInformationLabel()->isHidden());
}

TEST(RateDialogRender, WritesTheDialog)
{
    RateFixture f;
    // About 3.46 decimal or 3.22 binary gigabytes, so the label shows GB under either way of
    // counting.
    f.shell.cleaned = 3'456'789'012;
    ui::View* content = f.controller->window()->contentView();
    // The window's content view is the dialog's view itself. The cast is unchecked, so it holds
    // only as long as that stays true.
    static_cast<RateDialogView*>(content)->onMouseEnteredButton(static_cast<RateDialogView*>(content)->starButton(4));
    content->layoutSubtreeIfNeeded();
    EXPECT_FALSE(f.controller->content()->cleanInformationLabel()->isHidden());
    EXPECT_TRUE(f.controller->content()->cleanInformationLabel()->stringValue().contains(QStringLiteral("GB")));
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-rate-dialog.png"));
}
