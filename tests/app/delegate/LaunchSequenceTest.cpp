/*
 * Checks the order of the program's launch by giving ZTAppDelegate a set of steps that write down
 * their names instead of acting. A test sets the answers the steps give, calls the delegate's
 * launch methods and compares the list of names, so both a missing step and a swapped pair show
 * up. The delegate's mail link, its reopen handling and its part in update reminders are checked
 * as well, the last with a clock held in a variable. The closing tests use the real
 * SystemLaunchSteps, which act on the shared application and its menus.
 */
#include <gtest/gtest.h>

#include "app/delegate/ZTAppDelegate.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/update/Updater.h"
#include "platform/ui/app/Application.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

// Records every step; answers as a case sets it up.
class RecordingSteps : public LaunchSteps {
public:
    // Holds actions and questions in one list, in call order. The suite, autolaunch and argument
    // queries leave no entry, so the delegate may ask them at any point without breaking an
    // expected list.
    QStringList calls;
    InstanceClaim claim = InstanceClaim::Running;
    bool suite = false;
    // Where the moved copy lies; empty means that no move took place and the launch goes on here.
    std::optional<QString> movedTo;
    bool relaunchWorks = true;
    bool autolaunched = false;
    QStringList args{QStringLiteral("/b/Virelle.app/Contents/MacOS/Virelle")};

    void localizeMainMenu() override { calls << "localize"; }
    void addPromoModeShortcuts() override { calls << "shortcuts"; }
    void becomeAccessory() override { calls << "accessory"; }
    void fixTextStyleKerning() override { calls << "kern"; }
    void setUpAnalyticsConsent() override { calls << "consent"; }
    void applyAlertStyles() override { calls << "alertStyles"; }
    void checkAutolaunchedAndQuitLauncher() override { calls << "launcher"; }
    InstanceClaim claimSingleInstance() override
    {
        calls << "claim";
        return claim;
    }
    bool isSuiteMember() override { return suite; }
    std::optional<QString> offerMoveToApplications() override
    {
        calls << "moveOffer";
        return movedTo;
    }
    bool relaunchFrom(const QString& path) override
    {
        // The path is part of the entry, so a test also sees that the relaunch goes to the moved
        // copy.
        calls << "relaunch:" + path;
        return relaunchWorks;
    }
    void setHelpDeskTitles() override { calls << "helpTitles"; }
    void copyApplications() override { calls << "copyApps"; }
    void createUpdater() override { calls << "updater"; }
    void processLaunchNotification() override { calls << "launchNotice"; }
    void startBundleWatcher() override { calls << "bundleWatcher"; }
    void postShowWindowAfterStart() override { calls << "showWindowAfterStart"; }
    void removeMistakenFolders() override { calls << "remover"; }
    QStringList arguments() override { return args; }
    bool wasAutolaunched() override { return autolaunched; }
    void showMainWindowAndMakeActive() override { calls << "showPanel"; }
    void terminate() override { calls << "terminate"; }
    void endAfterRelaunch() override { calls << "endAfterRelaunch"; }
};

// The bus name is claimed before the launcher is told to quit: it heeds only the name's owner.
const QStringList kBefore{"kern", "consent", "alertStyles", "claim", "launcher"};
// The optional step that posts the window request belongs between "bundleWatcher" and "remover"
// and is left out here, because it runs just when the arguments ask for it.
const QStringList kAfter{"helpTitles", "copyApps", "updater", "launchNotice", "bundleWatcher", "remover"};

// The list is cleared between the two phases, so each is compared by itself: menus and the
// accessory role come first, and nothing of the second phase may slip forward.
TEST(LaunchSequence, WillFinishThenDidFinishInOrderAndThePanelAtANormalStart)
{
    RecordingSteps steps;
    ZTAppDelegate delegate(steps);
    delegate.willFinishLaunching();
    EXPECT_EQ(steps.calls, (QStringList{"localize", "shortcuts", "accessory"}));
    steps.calls.clear();
    delegate.didFinishLaunching();
    EXPECT_EQ(steps.calls, kBefore + QStringList{"moveOffer"} + kAfter + QStringList{"showPanel"});
    EXPECT_EQ(delegate.launchEnd(), ZTAppDelegate::LaunchEnd::Finished);
    // Later activations show the panel again.
    steps.calls.clear();
    delegate.didBecomeActive();
    EXPECT_EQ(steps.calls, QStringList{"showPanel"});
}

// A stop must cut the list exactly where it happens. When another copy holds the name, "launcher"
// is missing too, since this copy does not own the name and ends at once. After a successful
// relaunch none of the later steps run, so two copies never do that work side by side.
TEST(LaunchSequence, WhereTheSequenceStops)
{
    struct Case {
        const char* name;
        LaunchSteps::InstanceClaim claim;
        bool suite;
        std::optional<QString> moved;
        bool relaunchWorks;
        QStringList expected;
        ZTAppDelegate::LaunchEnd end;
    };
    const QString copy = QStringLiteral("/home/u/Applications/Virelle.app");
    const Case cases[] = {
        {"another copy runs", LaunchSteps::InstanceClaim::AnotherCopyRuns, false, std::nullopt, true,
            QStringList{"kern", "consent", "alertStyles", "claim", "terminate"},
            ZTAppDelegate::LaunchEnd::AnotherCopyRuns},
        {"moved and relaunched", LaunchSteps::InstanceClaim::Running, false, copy, true,
            kBefore + QStringList{"moveOffer", "relaunch:" + copy, "endAfterRelaunch"},
            ZTAppDelegate::LaunchEnd::Relaunched},
        // The copy did not start: this one starts in full rather than half.
        {"relaunch failed", LaunchSteps::InstanceClaim::Running, false, copy, false,
            kBefore + QStringList{"moveOffer", "relaunch:" + copy} + kAfter + QStringList{"showPanel"},
            ZTAppDelegate::LaunchEnd::Finished},
        {"suite member gets no offer", LaunchSteps::InstanceClaim::Running, true, copy, true,
            kBefore + kAfter + QStringList{"showPanel"}, ZTAppDelegate::LaunchEnd::Finished},
    };
    for (const Case& c : cases) {
        RecordingSteps steps;
        steps.claim = c.claim;
        steps.suite = c.suite;
        steps.movedTo = c.moved;
        steps.relaunchWorks = c.relaunchWorks;
        ZTAppDelegate delegate(steps);
        delegate.didFinishLaunching();
        EXPECT_EQ(steps.calls, c.expected) << c.name;
        EXPECT_EQ(delegate.launchEnd(), c.end) << c.name;
        // A copy that is ending never shows its panel.
        if (c.end != ZTAppDelegate::LaunchEnd::Finished) {
            steps.calls.clear();
            // Activation can still arrive between the decision to end and the real end; the
            // delegate has to remember how its launch ended and ignore it.
            delegate.didBecomeActive();
            EXPECT_TRUE(steps.calls.isEmpty()) << c.name;
        }
    }
}

// A start at login stays quiet, but the suppression covers the launch alone: the first activation
// afterwards shows the panel once.
TEST(LaunchSequence, ALoginLaunchShowsNoPanelUntilTheNextActivation)
{
    RecordingSteps steps;
    steps.autolaunched = true;
    ZTAppDelegate delegate(steps);
    delegate.didFinishLaunching();
    EXPECT_FALSE(steps.calls.contains("showPanel"));
    delegate.didBecomeActive();
    EXPECT_EQ(steps.calls.count("showPanel"), 1);
}

// The first argument is the program's path and is skipped, even when it equals the word itself.
// After it the word may stand at any place but must match in full, so a trailing "X" is not
// accepted.
TEST(LaunchSequence, ShowWindowAfterStartIsReadAfterTheProgramPath)
{
    const QString program = QStringLiteral("/b/ShowWindowAfterStart");
    EXPECT_FALSE(ZTAppDelegate::argumentsAskToShowWindow({program}));
    EXPECT_FALSE(ZTAppDelegate::argumentsAskToShowWindow({QStringLiteral("ShowWindowAfterStart")}));
    EXPECT_TRUE(ZTAppDelegate::argumentsAskToShowWindow({program, "-x", "ShowWindowAfterStart"}));
    EXPECT_FALSE(ZTAppDelegate::argumentsAskToShowWindow({program, "ShowWindowAfterStartX"}));

    RecordingSteps steps;
    steps.args << QStringLiteral("ShowWindowAfterStart");
    ZTAppDelegate delegate(steps);
    delegate.didFinishLaunching();
    // Posted after the bundle watcher, before the remover.
    const qsizetype at = steps.calls.indexOf("showWindowAfterStart");
    // Stops here when the step is missing (-1) or comes first (0), as the lookup one place before
    // it would then be out of range.
    ASSERT_GT(at, 0);
    EXPECT_EQ(steps.calls.at(at - 1), QStringLiteral("bundleWatcher"));
    EXPECT_EQ(steps.calls.at(at + 1), QStringLiteral("remover"));
}

// Subject and body are percent-encoded as whole values. The link inside the body holds its own "="
// and "&", which become %3D and %26; left as they are, a mail program would take "b=2" for another
// field and cut the body short.
TEST(LaunchSequence, ShareByEmailLinkKeepsEveryPartWhole)
{
    const QString body
        = ZTAppDelegate::shareByEmailBody(QStringLiteral("Virelle"), QStringLiteral("https://x.example/?a=1&b=2"));
    EXPECT_TRUE(body.contains(QStringLiteral("It's called Virelle")));
    const QUrl link = ZTAppDelegate::mailtoLink(QString(), QStringLiteral("Tips & tricks"), body);
    const QString text = link.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.startsWith(QStringLiteral("mailto:?SUBJECT=Tips%20%26%20tricks&BODY=Hi%2C%0A")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("a%3D1%26b%3D2"))) << qPrintable(text);
    // One bare "&" is left, the one between SUBJECT and BODY.
    EXPECT_EQ(text.count(QLatin1Char('&')), 1) << "only the separator";
}

// No launch method has run here, so showing the panel on reopen does not depend on how the launch
// ended.
TEST(LaunchSequence, ReopenShowsThePanel)
{
    RecordingSteps steps;
    ZTAppDelegate delegate(steps);
    EXPECT_TRUE(delegate.applicationShouldHandleReopen(ui::Application::shared(), false));
    EXPECT_EQ(steps.calls, QStringList{"showPanel"});
}

TEST(LaunchSequence, UpdateFeedAndRemindLater)
{
    QTemporaryDir dir;
    platform::UserDefaults store(dir.filePath(QStringLiteral("d.plist")));
    QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    std::optional<QString> feed;
    RecordingSteps steps;
    ZTAppDelegate::UpdateServices services;
    // Both hooks capture variables by reference: assigning to them later changes the feed and the
    // time the delegate sees, with no need to build it again.
    services.feedURL = [&] { return feed; };
    services.now = [&] { return now; };
    services.store = &store;
    ZTAppDelegate delegate(steps, services);
    platform::update::Updater::Services updaterServices;
    updaterServices.store = &store;
    // A blank default counts as no feed, so an address can come from the delegate alone.
    updaterServices.defaultFeedURL = QStringLiteral(" ");
    platform::update::Updater updater(updaterServices);
    // The updater is declared after the delegate and so is destroyed before it, which keeps this
    // pointer valid for the updater's whole life.
    updater.setDelegate(&delegate);
    EXPECT_FALSE(updater.hasFeed()) << "no feed by default";
    feed = QStringLiteral("https://updates.example.org/appcast.xml");
    EXPECT_EQ(updater.feedURL(), QUrl(*feed));

    const platform::update::AppcastItem item;
    EXPECT_TRUE(delegate.updaterShouldShowUpdateAlertForScheduledUpdate(updater, item));
    // The false stands for an alert closed without going to the download page; it stores a
    // reminder one full check interval ahead of the delegate's clock.
    delegate.updaterDidDismissUpdateAlert(updater, false);
    const QString key = QString::fromLatin1(ZTAppDelegate::kRemindLaterKey);
    ASSERT_TRUE(store.dateForKey(key));
    EXPECT_EQ(*store.dateForKey(key), now.addSecs(qint64(updater.updateCheckInterval())));
    // One hour on, the reminder still lies ahead and the alert is held back. Adding a whole
    // interval to that puts the clock 3600 s past the reminder, so the alert is due again.
    now = now.addSecs(3600);
    EXPECT_FALSE(delegate.updaterShouldShowUpdateAlertForScheduledUpdate(updater, item));
    now = now.addSecs(qint64(updater.updateCheckInterval()));
    EXPECT_TRUE(delegate.updaterShouldShowUpdateAlertForScheduledUpdate(updater, item));
    EXPECT_FALSE(store.dateForKey(key)) << "a passed time is removed";
    // Stores a fresh reminder first; without it the next check would find nothing to clear and
    // pass for no reason.
    delegate.updaterDidDismissUpdateAlert(updater, false);
    delegate.updaterDidDismissUpdateAlert(updater, true);
    EXPECT_FALSE(store.dateForKey(key)) << "the download page clears the reminder";
}

} // namespace

#include "app/delegate/SystemLaunchSteps.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/Window.h"
#include "windows/acknowledgements/ZTAcknowledgementsMenu.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// The copy that started its moved copy ends, even while one of its windows is on screen.
TEST(RelaunchEnd, TheOldCopyEndsWithItsWindowsShown)
{
    ui::Window panel(ui::Rect(0, 0, 300, 200));
    panel.makeKeyAndOrderFront();
    ASSERT_TRUE(panel.isVisible());
    SystemLaunchSteps steps;
    QEventLoop loop;
    // Queued and not called directly, because a request to end has no effect on a loop that is not
    // running yet.
    QTimer::singleShot(0, &loop, [&] { steps.endAfterRelaunch(); });
    // Bounds the test to five seconds. The code 7 tells this way out from a proper end, which
    // gives 0. With the loop as its context, the timer is dropped together with the loop.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0) << "the run loop did not end";
}

// The acknowledgements item is for host programs; this program's start puts none in its menus.
TEST(MainMenuModel, HasNoAcknowledgementsItem)
{
    // Needed for the checks below to mean anything: if no item could be made at all, its absence
    // from the menus would prove nothing.
    ASSERT_TRUE(ZTAcknowledgementsMenu::makeMenuItem()) << "the bundle carries the list";
    SystemLaunchSteps steps;
    steps.buildMainMenu();
    // The menus are read back from the shared application, where building them has installed them.
    // Both pointers are tested before use, since the checks that follow dereference them.
    ui::Menu* main = ui::Application::shared().mainMenu();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(ui::Application::shared().helpMenu(), nullptr);
    EXPECT_FALSE(ZTAcknowledgementsMenu::containsItem(*ui::Application::shared().helpMenu()));
    // Goes through the whole menu bar, so an item placed outside the help menu is found too;
    // entries without a submenu have nothing to search.
    for (ui::MenuItem* item : main->items())
        if (item->submenu())
            EXPECT_FALSE(ZTAcknowledgementsMenu::containsItem(*item->submenu())) << item->title().toStdString();
}

} // namespace
