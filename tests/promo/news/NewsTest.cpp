/*
 * Checks how the news manager chooses between the normal feed and the super news, and when it
 * opens their window. The normal feed keeps its state in the local store and the super news in the
 * group store, so tests fill either one with a recorded package in place of a real download. The
 * manager then picks a feed, compares its major version with the last one read and shows it
 * through a fake window, which reports back so that the version is marked as read. Store setters
 * take the value first and the key second.
 */
#include <gtest/gtest.h>

#include "tests/promo/PromoTestSupport.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/news/AbstractNewsManagerDelegate.h"
#include "promo/news/DefaultAbstractNewsManagerNotificationsNamesSource.h"
#include "promo/news/ZTNewsManager.h"
#include "promo/web/NewsDialogPresenter.h"

#include <QDir>
#include <QFile>

namespace {

// A window that only counts. Each way of showing it ends in showWithPositionAccordingToSavedState,
// which raises the count and tells the delegate, so one number covers them all.
class RecordingNewsWindow : public NewsDialogPresenter {
public:
    void setBehaviorType(int type) override { behavior = type; }
    void setDelegate(NewsDialogWCDelegate* d) override { delegate = d; }
    void setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler>) override {}
    void setBaseWindowLevel(int) override {}
    void notifyThatNowCanShowAutomatically() override { showAutomatically(); }
    // This is the route that asks the delegate for permission first; showWindowAutomatically and
    // showAtPosition go ahead without asking. With no delegate set, nothing is shown.
    void showAutomatically() override
    {
        if (delegate && delegate->newsDialogWCCanShowAutomatically(*this))
            showWindowAutomatically();
    }
    void showWindowAutomatically() override { showWithPositionAccordingToSavedState(); }
    void showAtPosition(QPointF, QPointF) override { showWithPositionAccordingToSavedState(); }
    void showWithPositionAccordingToSavedState() override
    {
        ++shows;
        if (delegate)
            delegate->newsDialogWCWasPresented(*this);
    }
    void hideItself() override {}
    // hideItself does nothing, so the window counts as visible from its first showing on.
    bool visible() const override { return shows > 0; }
    int behavior = -1;
    int shows = 0;
    NewsDialogWCDelegate* delegate = nullptr;
};

// Allows automatic showing until a test sets allow to false, and counts the reports that news were
// shown.
class AllowingDelegate : public AbstractNewsManagerDelegate {
public:
    bool canNewsBeAutoShown(AbstractNewsManager&) override { return allow; }
    void newsWereShown(AbstractNewsManager&) override { ++shown; }
    bool allow = true;
    int shown = 0;
};

class NewsTest : public ::testing::Test {
protected:
    // Two separate stores, so a test can tell which of them a key was written to or cleared from.
    TemporaryStore local;
    TemporaryStore group;
    QTemporaryDir folders;
    DefaultAbstractNewsManagerNotificationsNamesSource names;

    ZTNewsConfigurator::Environment environment(bool withServer = false)
    {
        ZTNewsConfigurator::Environment env;
        // With a host the feed addresses can be built, but nothing is expected to answer there.
        // Without one the configuration has no server, which is a case of its own.
        if (withServer)
            env.server.downloadHost = QStringLiteral("127.0.0.1:9");
        env.localStore = local.store;
        env.groupStore = group.store;
        env.normalCacheFolder = folders.filePath(QStringLiteral("support"));
        env.groupContainer = folders.filePath(QStringLiteral("group"));
        env.bundleIdentifier = QStringLiteral("app.test");
        env.resourcesBundle = folders.filePath(QStringLiteral("resources"));
        return env;
    }
    // A recorded package for a feed, as a finished download leaves it.
    void recordPackage(platform::UserDefaults& store, const QString& prefix, const QString& folder, int major,
        const QString& customData = {})
    {
        // The page is created empty, since these tests need its path and not its contents.
        QDir().mkpath(folder);
        QFile page(folder + QStringLiteral("/news.html"));
        page.open(QIODevice::WriteOnly);
        store.setString(folder, prefix + QStringLiteral("folder_path"));
        store.setString(folder + QStringLiteral("/news.html"), prefix + QStringLiteral("file_path"));
        // The package version stays at 1 throughout. Freshness is judged by the major version, so
        // that is the one callers choose.
        store.setInteger(1, prefix + QStringLiteral("version"));
        store.setInteger(major, prefix + QStringLiteral("major_version"));
        if (!customData.isEmpty())
            store.setString(customData, prefix + QStringLiteral("custom_data"));
    }
};

TEST_F(NewsTest, KeysAndAddressesPerTypeAndSubIdentifier)
{
    ZTNewsConfigurator suite(&names, QStringLiteral("group"), std::nullopt, false, ZTNewsType::newsSuiteVLPro,
        QStringLiteral("b1"), std::nullopt, false, environment(true));
    // The sub-identifier goes to the end of the normal read key but directly after the type in the
    // download keys: "b1" gives last_readed_versionb1 and news_suite_vl_prob1:folder_path. The
    // super news key leaves it out, so different sub-identifiers share one read state.
    EXPECT_EQ(suite.normalReadStateKey(), QStringLiteral("PROMO_MANAGER:news_suite_vl_pro:last_readed_versionb1"));
    EXPECT_EQ(suite.superReadStateKey(), QStringLiteral("PROMO_MANAGER:super_news_suite_pro:last_readed_version"));
    EXPECT_EQ(suite.normalNewsInitData()->prefs_html_folder_path_key,
        QStringLiteral("PROMO_MANAGER:news_suite_vl_prob1:folder_path"));
    EXPECT_EQ(suite.superNewsInitData()->html_folder_prefix, QStringLiteral("News3Common_suite_pro_v"));

    // The true in fourth place is what puts "beta" into the address and test-promo at the end of
    // the cache folder, keeping those downloads apart from the usual ones.
    ZTNewsConfigurator plain(&names, QStringLiteral("group"), std::nullopt, true, ZTNewsType::news, std::nullopt,
        std::nullopt, false, environment(true));
    EXPECT_EQ(plain.superNewsUrl()->toString(), QStringLiteral("https://127.0.0.1:9/beta/v3/common/superNews3.xml"));
    EXPECT_TRUE(plain.normalCacheFolder().endsWith(QStringLiteral("support/test-promo")));
    EXPECT_EQ(plain.normalNewsInitData()->width.embeddedValue, 380);
}

TEST_F(NewsTest, WithoutAServerNothingIsReadAndNewsNeverShow)
{
    ZTNewsManager manager(&names, 0, QStringLiteral("group"), std::nullopt, false, ZTNewsType::news, std::nullopt,
        std::nullopt, false, environment(false));
    RecordingNewsWindow window;
    // The factory hands out the test's own local object, so the window still belongs to the test.
    manager.setWindowFactory([&] { return &window; });
    AllowingDelegate delegate;
    manager.setDelegate(&delegate);
    // Without a server there is no downloader, hence no content and nothing fresh. The delegate
    // allows showing, so the count of zero comes from the missing news alone.
    EXPECT_FALSE(manager.downloader());
    EXPECT_FALSE(manager.downloaderContentData().has_value());
    EXPECT_FALSE(manager.hasFreshNews());
    manager.showAutomatically();
    EXPECT_EQ(window.shows, 0);
}

TEST_F(NewsTest, TestModeSwitchClearsTheGroupsPromotionState)
{
    // The group store says test mode is on, while the configurator below is built with false. That
    // mismatch is what sets off the clearing.
    group.store->setBool(true, QStringLiteral("testMode"));
    group.store->setInteger(7, QStringLiteral("PROMO_MANAGER:super_news_not_suite:last_readed_version"));
    group.store->setString(QStringLiteral("keep"), QStringLiteral("other"));
    local.store->setInteger(3, QStringLiteral("PROMO_MANAGER:news:last_readed_version"));
    const QString oldCache = folders.filePath(QStringLiteral("group/test-promo/CommonNews"));
    QDir().mkpath(oldCache);
    // The constructor does all the work here; the object is not used afterwards.
    ZTNewsConfigurator configurator(&names, QStringLiteral("group"), std::nullopt, false, ZTNewsType::news,
        std::nullopt, std::nullopt, false, environment());
    EXPECT_FALSE(group.store->boolForKey(QStringLiteral("testMode")));
    EXPECT_FALSE(
        group.store->object(QStringLiteral("PROMO_MANAGER:super_news_not_suite:last_readed_version")).isValid());
    // Entries without the promo prefix survive, and so does the local store, even for a promo key.
    // Only the group's promo state and its test cache folder go.
    EXPECT_EQ(group.store->stringForKey(QStringLiteral("other")), QStringLiteral("keep"));
    EXPECT_EQ(local.store->integerForKey(QStringLiteral("PROMO_MANAGER:news:last_readed_version")), 3);
    EXPECT_FALSE(QFileInfo::exists(oldCache));
}

TEST_F(NewsTest, SuperNewsWinInsideTheirWindowAndFreshnessFollowsTheChosenFeed)
{
    // Stores hold recorded packages; the feeds' own checks fail on the closed port.
    const QString superFolder = folders.filePath(QStringLiteral("group/CommonNews/News3Common_not_suite_v1_default"));
    // The super news get major version 7 and the normal news 2, so the version alone tells which
    // feed was chosen. Only the normal package carries an auto-show entry.
    recordPackage(*group.store, QStringLiteral("PROMO_MANAGER:super_news_not_suite:"), superFolder, 7);
    const QString normalFolder = folders.filePath(QStringLiteral("support/News3_free_v1_default"));
    recordPackage(
        *local.store, QStringLiteral("PROMO_MANAGER:news:"), normalFolder, 2, QStringLiteral("auto-show:free"));

    ZTNewsManager manager(&names, 0, QStringLiteral("group"), std::nullopt, false, ZTNewsType::news, std::nullopt,
        std::nullopt, false, environment(true));
    RecordingNewsWindow window;
    manager.setWindowFactory([&] { return &window; });
    AllowingDelegate delegate;
    manager.setDelegate(&delegate);
    ASSERT_TRUE(manager.downloaderContentData());
    EXPECT_EQ(manager.downloaderContentData()->majorVersion, 7);
    EXPECT_TRUE(manager.newsConfigurator().areSuperNewsValid());
    EXPECT_TRUE(manager.hasFreshNews());
    // The type comes from the chosen feed. The super news have no custom data, so it is none even
    // though the normal package says free.
    EXPECT_EQ(manager.autoshowType(), AbstractNewsManagerAutoshowType::none);

    // The window asks, opens and reports back, after which 7 is stored as read in the group store.
    // The news are then no longer fresh, so a second call leaves the count at 1.
    manager.showAutomatically();
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(delegate.shown, 1);
    EXPECT_EQ(group.store->integerForKey(QStringLiteral("PROMO_MANAGER:super_news_not_suite:last_readed_version")), 7);
    EXPECT_FALSE(manager.hasFreshNews());
    manager.showAutomatically();
    EXPECT_EQ(window.shows, 1);

    // Super news past their window give way to the normal feed and its read state.
    group.store->setString(
        QStringLiteral("expire-date:1000"), QStringLiteral("PROMO_MANAGER:super_news_not_suite:custom_data"));
    // The store was changed directly, so the manager has to be told before it chooses again.
    manager.onNewsHTMLUpdated();
    EXPECT_EQ(manager.downloaderContentData()->majorVersion, 2);
    EXPECT_FALSE(manager.newsConfigurator().areSuperNewsValid());
    // Version 7 was read, but that is recorded for the super news only. The normal feed has no
    // read version of its own yet, so its 2 is fresh.
    EXPECT_TRUE(manager.hasFreshNews());
    EXPECT_EQ(manager.autoshowType(), AbstractNewsManagerAutoshowType::free);
    // The news are fresh and may show themselves, so the delegate's refusal is the one thing that
    // keeps the count at 1.
    delegate.allow = false;
    manager.showAutomatically();
    EXPECT_EQ(window.shows, 1);
}

} // namespace
