/*
 * Runs the update check from feed to alert with the real updater, delegate and presenter, faking
 * only the network, the launch steps and the alert window. The feed body in the client passes
 * through the updater to the presenter, whose callback records the request and answers with a
 * button code. That answer comes back as an opened page or a stored reminder date. The delegate
 * and the updater share one preferences store, which is how a reminder from one check affects the
 * next. Each test sets the feed body before it starts a check.
 */
#include <gtest/gtest.h>

#include "app/delegate/ZTAppDelegate.h"
#include "app/update/ZTUpdateAlertPresenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/net/HttpClient.h"
#include "platform/core/update/Updater.h"

#include <QTemporaryDir>

namespace {

// Answers every request at once with the body it holds.
class CannedClient : public platform::net::HttpClient {
public:
    // Must be set before a check starts, since it is copied into the response when the request is
    // sent.
    QByteArray body;
    int requests = 0;
    void send(const platform::net::HttpRequest&, Completion completion) override
    {
        ++requests;
        platform::net::HttpResponse r;
        r.status = 200;
        r.body = body;
        // The completion runs before send returns, so the tests can assert right after starting a
        // check, with no event loop.
        completion(r);
    }
};

// Lets a delegate be built without touching the system: each step is empty or returns a fixed
// value.
class NoSteps : public LaunchSteps {
public:
    void localizeMainMenu() override {}
    void addPromoModeShortcuts() override {}
    void becomeAccessory() override {}
    void fixTextStyleKerning() override {}
    void setUpAnalyticsConsent() override {}
    void applyAlertStyles() override {}
    void checkAutolaunchedAndQuitLauncher() override {}
    InstanceClaim claimSingleInstance() override { return InstanceClaim::Running; }
    bool isSuiteMember() override { return false; }
    std::optional<QString> offerMoveToApplications() override { return std::nullopt; }
    bool relaunchFrom(const QString&) override { return false; }
    void setHelpDeskTitles() override {}
    void copyApplications() override {}
    void createUpdater() override {}
    void processLaunchNotification() override {}
    void startBundleWatcher() override {}
    void postShowWindowAfterStart() override {}
    void removeMistakenFolders() override {}
    QStringList arguments() override { return {}; }
    bool wasAutolaunched() override { return false; }
    void showMainWindowAndMakeActive() override {}
    void terminate() override {}
    void endAfterRelaunch() override {}
};

// Builds a feed with one item. The argument is the version compared with the installed one, while
// the short version stays 9.0 and is the text looked for in the alert.
QByteArray feedWith(const QByteArray& version)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
           "<item><title>Virelle</title><link>https://virelle.example.org/download</link><sparkle:version>"
        + version
        + "</sparkle:version><sparkle:shortVersionString>9.0</sparkle:shortVersionString></item>"
          "</channel></rss>";
}

struct UpdateFlow : ::testing::Test {
    QTemporaryDir dir;
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    CannedClient client;
    QList<QUrl> opened;
    QList<ZTUpdateAlertPresenter::Request> shown;
    // Code handed back for an alert with buttons: 1000 is the first button and 1001 the second.
    int answer = 1001;
    NoSteps steps;
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The updater is given raw pointers to the presenter, delegate, client and store. Members are
    // destroyed in reverse order, so declaring it last makes it go first, while those objects
    // still exist.
    std::unique_ptr<ZTAppDelegate> delegate;
    std::unique_ptr<ZTUpdateAlertPresenter> presenter;
    std::unique_ptr<platform::update::Updater> updater;

    void SetUp() override
    {
        ZTAppDelegate::UpdateServices u;
        // The client ignores the request it gets, so this address is never contacted.
        u.feedURL = [] { return std::optional<QString>(QStringLiteral("https://virelle.example.org/appcast.xml")); };
        u.store = &store;
        u.now = [this] { return now; };
        delegate = std::make_unique<ZTAppDelegate>(steps, u);
        presenter = std::make_unique<ZTUpdateAlertPresenter>(
            QStringLiteral("Virelle"), [this](const ZTUpdateAlertPresenter::Request& r, std::function<void(int)> done) {
                // Recording comes before answering, because done may start further work at once.
                // An alert without buttons offers no choice and gets 0.
                shown << r;
                done(r.buttons.isEmpty() ? 0 : answer);
            });
        platform::update::Updater::Services s;
        s.client = &client;
        s.store = &store;
        // A feed with 200 is therefore newer and raises an alert, while one with 100 is equal and
        // does not.
        s.currentVersion = QStringLiteral("100");
        s.openPage = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        updater = std::make_unique<platform::update::Updater>(s);
        updater->setDelegate(delegate.get());
        updater->setAlertPresenter(presenter.get());
        // The lambda reads the presenter member when the signal fires, so it also works after a
        // test has put another presenter there.
        QObject::connect(updater.get(), &platform::update::Updater::userCheckFoundNothing, updater.get(),
            [this](const QString& current) { presenter->presentUpToDate(current); });
    }
};

TEST_F(UpdateFlow, RemindLaterHoldsScheduledChecksAndTheDownloadPageOpensOnlyItsLink)
{
    client.body = feedWith("200");
    answer = 1001; // "Remind later"
    updater->checkForUpdatesInBackground();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].buttons, (QStringList{QStringLiteral("Download page"), QStringLiteral("Remind later")}));
    EXPECT_TRUE(shown[0].informative.contains(QStringLiteral("9.0")));
    EXPECT_TRUE(opened.isEmpty());
    const QString key = QString::fromLatin1(ZTAppDelegate::kRemindLaterKey);
    // Answering 1001 stored the reminder date that the next background check has to respect.
    EXPECT_TRUE(store.dateForKey(key));

    // Scheduled checks stay quiet until the reminder's time; one the user asks for does not.
    updater->checkForUpdatesInBackground();
    // Still the one alert from the first check, although the feed again offers 200.
    EXPECT_EQ(shown.size(), 1);
    answer = 1000; // "Download page"
    updater->checkForUpdates();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://virelle.example.org/download"))});
    // Choosing the download page also drops the reminder, so it can't hold back later scheduled
    // checks.
    EXPECT_FALSE(store.dateForKey(key));
}

TEST_F(UpdateFlow, NothingNewTellsOnlyTheUserWhoAsked)
{
    client.body = feedWith("100");
    updater->checkForUpdatesInBackground();
    EXPECT_TRUE(shown.isEmpty());
    updater->checkForUpdates();
    ASSERT_EQ(shown.size(), 1);
    // No buttons marks this as a plain notice, which the callback answers with 0.
    EXPECT_TRUE(shown[0].buttons.isEmpty());
    EXPECT_EQ(shown[0].message, QString::fromUtf8("You\u2019re up to date"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateFlow, AReplacedAlertAnswersNothing)
{
    client.body = feedWith("200");
    std::function<void(int)> pending;
    // This presenter keeps the answer callback instead of calling it, so the alert stays open. The
    // updater still has the address of the previous presenter, so the new one must be set before
    // the next check.
    presenter = std::make_unique<ZTUpdateAlertPresenter>(QStringLiteral("Virelle"),
        [&](const ZTUpdateAlertPresenter::Request&, std::function<void(int)> done) { pending = done; });
    updater->setAlertPresenter(presenter.get());
    updater->checkForUpdates();
    ASSERT_TRUE(pending);
    presenter->closeExistingUpdateWindows();
    // 1000 would open the download page on a live alert; after the close it must have no effect.
    pending(1000);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
