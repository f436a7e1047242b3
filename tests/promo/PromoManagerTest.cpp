/*
 * Runs the promo manager, its two defaults classes and PromoSettings against stores in temporary
 * folders, a clock moved by hand and doubles that record what was opened, launched or mailed.
 * Tests that depend on Info.plist values create FixtureBundle before ManagerFixture, so the bundle
 * is in place while the manager is built and is still there when it is destroyed. PromoSettings
 * and PromoLinkSettings keep their values in statics shared by the whole run, so a test that fills
 * them empties them again as its last step.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "promo/PromoManager.h"
#include "promo/PromoManagerDefaults.h"
#include "promo/PromoNotifications.h"
#include "promo/PromoSettings.h"
#include "promo/ShellState.h"
#include "promo/VendrillDefaults.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/mail/MailComposer.h"
#include "promo/mail/MailProblemReporter.h"
#include "promo/news/ZTNewsManager.h"
#include "tests/promo/PromoFixtureBundle.h"

using namespace promo;

using promo_test::FixtureBundle;

namespace {

// The showNews field is the setting the manager gets to see, and a test may flip it between calls.
// The panel is only counted, so a test can tell a second opening from the first.
class RecordingShell final : public ShellState {
public:
    bool showNews = true;
    int panelOpened = 0;
    quint64 cleanedSize() const override { return 0; }
    bool isNeedShowNewsAutomatically() const override { return showNews; }
    void showMainWindowAndMakeActive() override { ++panelOpened; }
};

// Answers at once with success, so a mail is in the list by the time the manager's entry point
// returns and no event loop is needed. The attachment list is dropped.
class RecordingComposer final : public MailComposer {
public:
    struct Mail {
        std::optional<QString> recipient;
        QString subject;
        QString body;
    };
    std::vector<Mail> mails;
    void compose(const std::optional<QString>& recipient, const QString& subject, const QString& body,
        const QStringList&, std::function<void(bool)> completion) override
    {
        // Stored before the completion runs, so code reached from the completion already finds the
        // mail in the list.
        mails.push_back({recipient, subject, body});
        completion(true);
    }
};

class SilentReporter final : public MailProblemReporter {
public:
    void reportMailNotOpened(const std::optional<QString>&) override {}
    void reportAttachmentMissing(const QString&) override {}
};

// A manager over stores and windows of its own: nothing shared is touched, nothing is fetched.
struct ManagerFixture {
    // Declared first because the stores below build their paths from it; members are destroyed in
    // reverse order, so the folder is removed last.
    QTemporaryDir dir;
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    platform::ManualClock clock;
    RecordingShell shell;
    std::shared_ptr<RecordingComposer> composer = std::make_shared<RecordingComposer>();
    std::vector<QUrl> opened;
    QStringList launched;
    // Declared last and so destroyed first: the manager is given bare addresses of the store,
    // clock and shell, which must outlive it.
    std::unique_ptr<PromoManager> manager;

    ManagerFixture()
    {
        PromoManager::Services s;
        s.defaults = &store;
        s.clock = &clock;
        s.shell = &shell;
        // Both callbacks capture this, so the fixture has to stay where it was constructed.
        // Returning true tells the manager that the address or application was opened.
        s.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        s.openApplication = [this](const QString& id) {
            launched << id;
            return true;
        };
        s.mail.composer = composer;
        s.mail.reporter = std::make_shared<SilentReporter>();
        s.attachSharedServices = false;
        // Starts from the standard environment and then redirects both stores and both folders
        // into the temporary folder; fields not assigned here keep their standard values.
        ZTNewsConfigurator::Environment env = ZTNewsConfigurator::Environment::standard();
        env.localStore = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("news.plist")));
        env.groupStore = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("group.plist")));
        env.normalCacheFolder = dir.filePath(QStringLiteral("cache"));
        env.groupContainer = dir.filePath(QStringLiteral("group"));
        s.newsEnvironment = env;
        s.downloaderStore = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("tools.plist")));
        manager = std::make_unique<PromoManager>(s);
    }
};

// Sets the activation type and the user info alone; with no info given, the notification names
// neither a link nor an application.
platform::UserNotification activated(platform::UserNotificationActivationType type, QVariantMap info = {})
{
    platform::UserNotification n;
    n.activationType = type;
    n.userInfo = std::move(info);
    return n;
}

} // namespace

TEST(PromoManager, WithoutAFeedHostThereIsNoToolsDownloaderAndTheRateRulesStart)
{
    FixtureBundle bundle(
        {{QStringLiteral("CFBundleShortVersionString"), FixtureBundle::string(QStringLiteral("2.3.4"))}});
    PromoSettings::LoadVirelleData();
    ManagerFixture f;
    EXPECT_EQ(f.manager->getVendrillDownloader(), nullptr);
    EXPECT_FALSE(f.manager->canShowTools());
    EXPECT_EQ(f.manager->getAdsDownloader(), nullptr);
    // The version is kept with its first two parts only: 2.3.4 in the bundle becomes 2.3 in the
    // store.
    EXPECT_EQ(f.store.stringValue(QStringLiteral("RATE_DIALOG_DATA:current_app_version")), QStringLiteral("2.3"));
    // The loaded settings are static and would otherwise reach the next test.
    PromoSettings::resetForTesting();
}

TEST(PromoManager, TheToolsDownloaderTakesItsConfigurationFromTheFeedAddress)
{
    FixtureBundle bundle(
        {{QStringLiteral("CFBundleIdentifier"), FixtureBundle::string(QStringLiteral("org.example.v"))},
            {QStringLiteral("ZTPromoDownloadHost"), FixtureBundle::string(QStringLiteral("dl.maker.example"))},
            {QStringLiteral("ZTPromoSupportFolder"), FixtureBundle::string(QStringLiteral("support"))}});
    PromoSettings::LoadVirelleData();
    const auto data = PromoManager::vendrillDownloaderData();
    // An assertion that stops the test, since every line below dereferences the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->xml_url, QUrl(QStringLiteral("https://dl.maker.example/support/v3/virelle-x-site/tools.xml")));
    EXPECT_EQ(data->xml_root_tag, QStringLiteral("vendrill"));
    EXPECT_EQ(data->xml_content_url_tag, QStringLiteral("url"));
    EXPECT_EQ(data->embedded_file_name, QStringLiteral("vendrill.html"));
    EXPECT_EQ(data->file_name_to_load, QStringLiteral("vendrill.html"));
    EXPECT_EQ(data->html_folder_prefix, QStringLiteral("Vendrill_v"));
    EXPECT_EQ(data->htmlChangedNotificationName, QStringLiteral("vendrill-html-changed-notification"));
    EXPECT_EQ(data->width.embeddedIntValue(), 444);
    EXPECT_EQ(data->height.embeddedIntValue(), 604);
    // One week in seconds: 7 × 86400 = 604800.
    EXPECT_EQ(data->seconds_between_update.load(), 604800);
    EXPECT_TRUE(data->prefs_last_update_date_key->startsWith(QStringLiteral("PROMO_MANAGER:vendrill:")));
    EXPECT_TRUE(data->cache_folder_path->endsWith(QStringLiteral("/org.example.v")));
    // An empty optional means the data passed; otherwise the reason is printed with the failure.
    EXPECT_FALSE(data->validationFailure().has_value()) << data->validationFailure().value_or(QString()).toStdString();
    PromoSettings::resetForTesting();
}

TEST(PromoManager, ActivatedNotificationsOpenThePanelALinkOrAnApplication)
{
    FixtureBundle bundle({});
    ManagerFixture f;
    using T = platform::UserNotificationActivationType;
    const QString link = QString::fromLatin1(PromoNotifications::KEY_NEED_OPEN_LINK);
    const QString app = QString::fromLatin1(PromoNotifications::KEY_NEED_OPEN_BUNDLE);

    // With no link or application in the user info, a click on the contents falls back to opening
    // the panel.
    f.manager->processNotification(activated(T::ContentsClicked));
    EXPECT_EQ(f.shell.panelOpened, 1);
    // This activation type opens nothing, so the count stays at the 1 left by the click before.
    f.manager->processNotification(activated(static_cast<T>(3)));
    EXPECT_EQ(f.shell.panelOpened, 1);
    // With both keys present the link wins: one address is opened and the application is not
    // launched.
    f.manager->processNotification(activated(T::ActionButtonClicked,
        {{link, QStringLiteral("https://maker.example/offer")}, {app, QStringLiteral("org.example.other")}}));
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_TRUE(f.launched.isEmpty());
    // Only web links and identifiers: a file link or a path is not followed.
    f.manager->processNotification(activated(T::ContentsClicked, {{link, QStringLiteral("file:///etc/passwd")}}));
    f.manager->processNotification(activated(T::ContentsClicked, {{app, QStringLiteral("/usr/bin/xterm")}}));
    // Still the single web link from above; neither refused value added an entry.
    EXPECT_EQ(f.opened.size(), 1u);
    EXPECT_TRUE(f.launched.isEmpty());
    f.manager->processNotification(activated(T::ContentsClicked, {{app, QStringLiteral("org.example.other")}}));
    EXPECT_EQ(f.launched, QStringList{QStringLiteral("org.example.other")});
    EXPECT_FALSE(f.manager->shouldPresentNotification(platform::UserNotificationCenter::defaultCenter(), {}));
}

TEST(PromoManager, NewsShowThemselvesOnlyWithTheSettingAndAnAutoShowFeed)
{
    FixtureBundle bundle({});
    ManagerFixture f;
    // No feed: no auto-show type, whatever the setting.
    EXPECT_FALSE(f.manager->canNewsBeAutoShown(f.manager->newsManager()));
    // The first check ran with the setting on, so the missing feed alone gave false; turning the
    // setting off as well must not change the answer.
    f.shell.showNews = false;
    EXPECT_FALSE(f.manager->canNewsBeAutoShown(f.manager->newsManager()));
}

TEST(PromoManager, MailEntryPointsNameTheApplicationAndEndWithTheFooter)
{
    FixtureBundle bundle({{QStringLiteral("CFBundleName"), FixtureBundle::string(QStringLiteral("Virelle"))},
        {QStringLiteral("CFBundleShortVersionString"), FixtureBundle::string(QStringLiteral("1.2"))}});
    PromoLinkSettings s;
    s.supportEmail = QStringLiteral("help@maker.example");
    // Set before the manager is built, and replaced by empty settings at the end because the
    // current settings are shared.
    PromoLinkSettings::setCurrent(s);
    ManagerFixture f;
    f.manager->createWithSubject(QStringLiteral("Support"), QStringLiteral("It hangs"));
    f.manager->createConcernEmail();
    ASSERT_EQ(f.composer->mails.size(), 2u);
    EXPECT_EQ(f.composer->mails[0].subject, QStringLiteral("Virelle - Support"));
    EXPECT_EQ(f.composer->mails[0].recipient, QStringLiteral("help@maker.example"));
    // Only the beginning is compared: the text, a blank line, then the name and version. What
    // follows the version line is left open.
    EXPECT_TRUE(f.composer->mails[0].body.startsWith(QStringLiteral("It hangs\n\nSent from:\nVirelle v1.2\n")));
    EXPECT_EQ(f.composer->mails[1].subject, QStringLiteral("Virelle Concern Report"));
    // The concern mail has no text of its own, so its body starts directly with the blank line
    // before the footer.
    EXPECT_TRUE(f.composer->mails[1].body.startsWith(QStringLiteral("\n\nSent from:\nVirelle v1.2\n")));
    PromoLinkSettings::setCurrent({});
}

TEST(PromoManagerDefaults, CountersCycleAndCountPerProduct)
{
    QTemporaryDir dir;
    platform::UserDefaults store(dir.filePath(QStringLiteral("d.plist")));
    platform::ManualClock clock;
    PromoManagerDefaults d(&store, &clock);
    std::vector<qint64> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(d.getLackOfDiskMemoryMessageIDwithTotalCount(3));
    // The identifier wraps at the total: with 3, five calls give 0, 1, 2, 0, 1.
    EXPECT_EQ(ids, (std::vector<qint64>{0, 1, 2, 0, 1}));
    // A total of zero must give 0; a plain remainder by zero would be undefined.
    EXPECT_EQ(d.getLackOfDiskMemoryMessageIDwithTotalCount(0), 0);
    // Each call counts itself and returns the new number, separately for each product; an empty
    // product name gives 0.
    EXPECT_EQ(d.getShowNumberOfAdForProduct(QStringLiteral("a")), 1u);
    EXPECT_EQ(d.getShowNumberOfAdForProduct(QStringLiteral("a")), 2u);
    EXPECT_EQ(d.getShowNumberOfAdForProduct(QStringLiteral("a")), 3u);
    EXPECT_EQ(d.getShowNumberOfAdForProduct(QStringLiteral("b")), 1u);
    EXPECT_EQ(d.getShowNumberOfAdForProduct(QString()), 0u);
    EXPECT_TRUE(d.isNeedLoadFromServerDataAboutNotifications());
    d.notifyPromoManagerDataThatNotificationsWasUpdated();
    EXPECT_FALSE(d.isNeedLoadFromServerDataAboutNotifications());
    // Exactly one interval later the data is due again, so the limit itself counts as elapsed.
    clock.advance(604800);
    EXPECT_TRUE(d.isNeedLoadFromServerDataAboutNotifications());
    EXPECT_TRUE(d.isHasFreshNewsBaseOnCurrenVersion(3));
    d.setReadedNewsVersion(3);
    // A version already read is no longer fresh, while the next higher one is.
    EXPECT_FALSE(d.isHasFreshNewsBaseOnCurrenVersion(3));
    EXPECT_TRUE(d.isHasFreshNewsBaseOnCurrenVersion(4));
    // Runs before VendrillDefaults writes to the same store, so the prefix is checked for the keys
    // of d alone.
    for (const QString& key : store.storedKeys())
        EXPECT_TRUE(key.startsWith(QStringLiteral("PROMO_MANAGER"))) << key.toStdString();

    VendrillDefaults v(&store, &clock);
    EXPECT_TRUE(v.isNeedShowVendrillDialogAutomaticallyWithVersion(1));
    v.notifyVendrillDialogDataThatShowedAutomaticallyVersion(1);
    EXPECT_TRUE(v.isVendrillShowedBefore());
    // Version 2 is new, but no time has passed since version 1 was shown, so it has to wait.
    EXPECT_FALSE(v.isNeedShowVendrillDialogAutomaticallyWithVersion(2));
    clock.advance(604800);
    // The week is over, yet version 1 has been shown and is not due again; only version 2 is.
    EXPECT_FALSE(v.isNeedShowVendrillWithVersion(1));
    EXPECT_TRUE(v.isNeedShowVendrillDialogAutomaticallyWithVersion(2));

    // The clock set back 20 days after each was set: neither waits longer than its one interval.
    d.notifyPromoManagerDataThatNotificationsWasUpdated();
    v.notifyVendrillDialogDataThatShowedAutomaticallyVersion(2);
    EXPECT_FALSE(d.isNeedLoadFromServerDataAboutNotifications());
    EXPECT_FALSE(v.isNeedShowVendrillDialogAutomaticallyWithVersion(3));
    // Elapsed time is now minus 20 days. A plain comparison with the 7-day interval would stay
    // false for 27 days, so a stored date in the future has to count as due.
    clock.setNow(clock.now() - 20 * 86400.0);
    EXPECT_TRUE(d.isNeedLoadFromServerDataAboutNotifications());
    EXPECT_TRUE(v.isNeedShowVendrillDialogAutomaticallyWithVersion(3));
}

TEST(PromoSettings, TestSwitchesReadNumbersOnlyAndOncePerRun)
{
    QTemporaryDir dir;
    platform::UserDefaults store(dir.filePath(QStringLiteral("d.plist")));
    // The switch store is held statically while this one is a local, so it is detached below
    // before the test returns.
    PromoSettings::setTestSwitchStore(&store);
    PromoSettings::resetForTesting();
    store.setString(QStringLiteral("60"), QStringLiteral("ATEST:TIME_BETWEEN_REAL_DISK_CHECKS"));
    // The switch holds the text "60", not a number, so it is ignored and the built-in 432000 (5 ×
    // 86400) stands.
    EXPECT_EQ(PromoSettings::TIME_BETWEEN_REAL_DISK_CHECKS(), 432000);
    // Needed because the value was fixed by the read above; without it the number stored next
    // would not be seen.
    PromoSettings::resetForTesting();
    store.setInteger(60, QStringLiteral("ATEST:TIME_BETWEEN_REAL_DISK_CHECKS"));
    store.setBool(true, QStringLiteral("ATEST:IS_NEED_SHOW_CALCULATION_LOG"));
    EXPECT_EQ(PromoSettings::TIME_BETWEEN_REAL_DISK_CHECKS(), 60);
    EXPECT_TRUE(PromoSettings::IS_NEED_SHOW_CALCULATION_LOG());
    store.setInteger(5, QStringLiteral("ATEST:TIME_BETWEEN_REAL_DISK_CHECKS"));
    // The store now says 5, but the first read of this run gave 60 and that is kept until the next
    // reset.
    EXPECT_EQ(PromoSettings::TIME_BETWEEN_REAL_DISK_CHECKS(), 60);
    PromoSettings::setTestSwitchStore(nullptr);
    PromoSettings::resetForTesting();
}
