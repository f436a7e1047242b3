/*
 * Runs HTMLDownloader against a local FeedServer with a real HTTP client, a temporary preferences
 * store and a temporary cache folder. A test sets the server's answers, then runCheck creates a
 * downloader, which starts its check by itself, and waits for the end notification. The results
 * are read from the downloader's content data, the store, the cache folder and the list of
 * requests the server received. Downloaders made in one test share the store and the cache, so
 * what an earlier one recorded affects the next.
 */
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include "platform/core/net/NetworkHttpClient.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderServerData.h"
#include "tests/promo/PromoTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace promo;

namespace {

// GoogleTest builds a new fixture for each test, so the store, the cache folder and the server's
// answers start fresh. Within a test they persist between calls of runCheck.
class DownloaderTest : public ::testing::Test {
protected:
    TemporaryStore temp;
    QTemporaryDir cache;
    FeedServer server;
    platform::net::NetworkHttpClient client;

    // Gives a new object on each call, but its store and cache folder are the fixture's. A second
    // downloader made from another config() therefore still sees the last fetch time and package
    // of the first.
    std::shared_ptr<HTMLDownloaderInitData> config(const char* feedPath = "/news.xml")
    {
        auto c = std::make_shared<HTMLDownloaderInitData>();
        // The prefix goes in front of the stored key names, which is why the tests look up
        // T:folder_path.
        c->configureKeysWithPrefix(QStringLiteral("T:"));
        c->userDefaults = temp.store;
        c->seconds_between_update = 86400;
        c->xml_url = QUrl(server.url(feedPath));
        c->xml_root_tag = QStringLiteral("news");
        c->xml_content_url_tag = QStringLiteral("url");
        c->version.xmlTag = QStringLiteral("version");
        c->majorVersion.xmlTag = QStringLiteral("majorVersion");
        c->width.xmlTag = QStringLiteral("width");
        c->height.xmlTag = QStringLiteral("height");
        c->customData.xmlTag = QStringLiteral("data");
        c->file_name_to_load = QStringLiteral("news.html");
        c->cache_folder_path = cache.path();
        // The package folder is this prefix, the version, an underscore and the localization:
        // version 12 without localized addresses gives News3_free_v12_default.
        c->html_folder_prefix = QStringLiteral("News3_free_v");
        c->htmlChangedNotificationName = QStringLiteral("test-html-changed");
        c->majorVersionUpdatedNotificationName = QStringLiteral("test-major-changed");
        c->endOfUpdateNotificationName = QStringLiteral("test-end");
        return c;
    }
    // The default refresh rate of 172800 seconds differs on purpose from the 86400 in config(), so
    // a test can tell whether the value from the feed has replaced the configured one.
    void serveFeed(int version, const QByteArray& packageUrl, const QByteArray& data = "refresh-rate:172800")
    {
        server.set("/news.xml",
            {"200 OK", "Content-Type: text/xml\r\n",
                "<root><news><url>" + packageUrl + "</url><version>" + QByteArray::number(version)
                    + "</version><majorVersion>2</majorVersion><width>500</width><height>400</height><data>" + data
                    + "</data></news></root>"});
    }
    // Takes the version as raw text, unlike serveFeed, so that numbers an int cannot hold can be
    // sent too.
    QByteArray versionedFeed(const QByteArray& version)
    {
        return "<root><news><url>" + server.url("/pkg.zip").toUtf8() + "</url><version>" + version
            + "</version></news></root>";
    }
    // Observes the end notification before creating the downloader, since creation already starts
    // the check. It then runs the event loop for up to ten seconds. The end is posted for refused
    // feeds and for checks that are not due as well, so returning from here says nothing about
    // success.
    std::shared_ptr<HTMLDownloader> runCheck(std::shared_ptr<HTMLDownloaderInitData> c)
    {
        int ends = 0;
        auto token = platform::NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("test-end"), nullptr, [&](const platform::Notification&) { ++ends; });
        HTMLDownloader::Services services;
        services.client = &client;
        auto downloader = HTMLDownloader::create(c, services);
        EXPECT_TRUE(downloader);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 10000));
        // The observer captures the local counter by reference, so it has to go before this
        // function returns.
        platform::NotificationCenter::defaultCenter().removeObserver(token);
        return downloader;
    }
    QStringList packageFolders() const { return QDir(cache.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(DownloaderTest, NewPackageIsUnpackedRecordedAndAnnounced)
{
    serveFeed(12, server.url("/pkg.zip").toUtf8());
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "<p>v12</p>"}, {"img/", {}}, {"img/a.txt", "a"}})});
    QStringList posted;
    // An empty name observes notifications of every name. It is registered before runCheck because
    // the change notifications are posted during the check.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        QString(), nullptr, [&](const platform::Notification& n) { posted << n.name; });
    auto downloader = runCheck(config());
    platform::NotificationCenter::defaultCenter().removeObserver(token);

    const HTMLDownloaderContentData content = downloader->contentData();
    EXPECT_FALSE(content.embeddedContent);
    EXPECT_EQ(content.version, 12);
    EXPECT_EQ(content.majorVersion, 2);
    EXPECT_EQ(content.contentSize.width(), 500);
    ASSERT_TRUE(content.htmlURL);
    // The page lies directly in the package folder, so the parent of its path is that folder.
    EXPECT_EQ(
        QFileInfo(content.htmlURL->toLocalFile()).path(), cache.filePath(QStringLiteral("News3_free_v12_default")));
    EXPECT_TRUE(QFileInfo::exists(cache.filePath(QStringLiteral("News3_free_v12_default/img/a.txt"))));
    // The working folder used while unpacking must be gone once the package is in place.
    EXPECT_FALSE(QFileInfo::exists(cache.filePath(QStringLiteral("News3_free_v12_default/tmp_download_v12default"))));
    EXPECT_TRUE(posted.contains(QStringLiteral("test-html-changed")));
    EXPECT_TRUE(posted.contains(QStringLiteral("test-major-changed")));
    // A package's refresh rate of two days becomes the interval.
    EXPECT_EQ(downloader->initData()->seconds_between_update.load(), 172800);
    // Every read carried a cache-busting item.
    for (const QByteArray& request : server.requests)
        EXPECT_TRUE(request.contains("z=")) << request.constData();

    // The same version again downloads nothing.
    const qsizetype reads = server.requests.size();
    // Passing true reads the feed even though the two-day interval has only just begun.
    downloader->checkUpdate(true);
    // The task count alone could be zero before the request has reached the server, so the request
    // count must have grown as well. The further 100 ms give a mistaken package download time to
    // show up; one extra request means that the descriptor alone was read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return downloader->taskCount() == 0 && server.requests.size() > reads; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), reads + 1);
    EXPECT_EQ(packageFolders(), QStringList{QStringLiteral("News3_free_v12_default")});
}

// Every case serves a well-formed descriptor for version 12 and varies the package address or the
// answer behind it. Refusal means that the built-in page stays, no folder is recorded, the cache
// stays empty and nothing is written beside it.
TEST_F(DownloaderTest, HostilePackagesAndAddressesChangeNothing)
{
    // Where the archive itself is not the point, as with another host, it is a valid one, so the
    // address must be the reason for the refusal. The oversized body is one byte above the limit.
    const struct {
        const char* name;
        QByteArray packageUrl;
        FeedServer::Answer package;
    } cases[] = {
        {"escaping entry", server.url("/pkg.zip").toUtf8(),
            {"200 OK", {}, makeZip({{"news.html", "x"}, {"../evil", "x"}})}},
        {"link out of the folder", server.url("/pkg.zip").toUtf8(),
            {"200 OK", {}, makeZip({{"news.html", "x"}, {"l", "/etc/passwd", true}})}},
        {"not a zip", server.url("/pkg.zip").toUtf8(), {"200 OK", {}, "garbage"}},
        {"another host", server.url("/pkg.zip", "localhost").toUtf8(), {"200 OK", {}, makeZip({{"news.html", "x"}})}},
        {"a local file", "file:///etc/hostname", {}},
        {"redirect to another host", server.url("/moved.zip").toUtf8(), {}},
        {"oversized", server.url("/pkg.zip").toUtf8(),
            {"200 OK", {}, QByteArray(HTMLDownloader::kMaxPackageBytes + 1, 'x')}},
    };
    // The target is the same server under the name localhost, so what differs is the host name and
    // not the machine that answers.
    server.set("/moved.zip", {"302 Found", "Location: " + server.url("/pkg.zip", "localhost").toUtf8() + "\r\n", {}});
    for (const auto& c : cases) {
        // Starting without a record makes the check due, and a folder_path found afterwards can
        // only come from this case.
        temp.store->removeAllObjects();
        serveFeed(12, c.packageUrl);
        server.set("/pkg.zip", c.package);
        auto downloader = runCheck(config());
        EXPECT_TRUE(downloader->contentData().embeddedContent) << c.name;
        EXPECT_FALSE(temp.store->object(QStringLiteral("T:folder_path")).isValid()) << c.name;
        EXPECT_TRUE(packageFolders().isEmpty()) << c.name << packageFolders().join(QLatin1Char(',')).toStdString();
        // An entry named ../evil would land in the parent of the cache folder.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(cache.path()).dir().filePath(QStringLiteral("evil")))) << c.name;
    }
}

TEST_F(DownloaderTest, HostileDescriptorsAreRefused)
{
    const struct {
        const char* name;
        const char* feedPath;
        FeedServer::Answer answer;
    } cases[] = {
        {"malformed", "/news.xml", {"200 OK", {}, "<root><news><url>"}},
        {"redirect elsewhere", "/news.xml", {"302 Found", "Location: http://localhost:1/news.xml\r\n", {}}},
        {"endless", "/news.xml", {"200 OK", {}, QByteArray(HTMLDownloader::kMaxDescriptorBytes + 10, ' ')}},
        {"not found", "/news.xml", {"404 Not Found", {}, {}}},
        // Versions that cannot name and order a content folder: nothing is fetched or unpacked.
        {"negative version", "/news.xml", {"200 OK", {}, versionedFeed("-5")}},
        {"version of 20 digits", "/news.xml", {"200 OK", {}, versionedFeed("99999999999999999999")}},
    };
    // A good package is on offer throughout, so an empty cache shows that the descriptor was
    // refused and not that the download failed.
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "x"}})});
    for (const auto& c : cases) {
        // The loop at the end looks at the requests of this case, so those of the previous one are
        // dropped first.
        server.requests.clear();
        server.set("/news.xml", c.answer);
        auto downloader = runCheck(config(c.feedPath));
        EXPECT_TRUE(downloader->contentData().embeddedContent) << c.name;
        EXPECT_TRUE(packageFolders().isEmpty()) << c.name << packageFolders().join(QLatin1Char(',')).toStdString();
        for (const QByteArray& request : server.requests)
            EXPECT_FALSE(request.contains("/pkg.zip")) << c.name;
    }
    // A huge refresh rate is clamped so the re-check timer cannot overflow.
    serveFeed(3, server.url("/pkg.zip").toUtf8(), "refresh-rate:999999999999");
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "x"}})});
    // With the record cleared the check is due again, and version 3 counts as new.
    temp.store->removeAllObjects();
    auto downloader = runCheck(config());
    EXPECT_EQ(downloader->initData()->seconds_between_update.load(), HTMLDownloader::kMaxRecheckSeconds);
}

TEST_F(DownloaderTest, NoCheckIsDueWithinTheIntervalAndPackageFoldersAreNumbered)
{
    auto c = config();
    HTMLDownloader::Services services;
    services.client = &client;
    serveFeed(5, server.url("/pkg.zip").toUtf8());
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "x"}})});
    // A folder of that name which the store knows nothing about is left alone, and the package
    // goes into the next free name, ending in _1.
    QDir(cache.path()).mkdir(QStringLiteral("News3_free_v5_default"));
    auto first = runCheck(c);
    EXPECT_TRUE(QFileInfo(first->contentData().htmlURL->toLocalFile())
                    .path()
                    .endsWith(QStringLiteral("News3_free_v5_default_1")));
    const qsizetype reads = server.requests.size();
    // Same store, new downloader: the fetch time recorded by the first one is still within the
    // interval, so the request count must not move.
    auto second = runCheck(config());
    EXPECT_EQ(server.requests.size(), reads);
    // The plain name and _1 are both taken by now, so the next free one is _2.
    EXPECT_EQ(second->buildLocalPathForHTMLFolder(5, QStringLiteral("default")),
        cache.filePath(QStringLiteral("News3_free_v5_default_2")));
}

TEST_F(DownloaderTest, PartialDownloadsOfAnEndedProgramAreRemovedAtStart)
{
    // Left by a program killed mid-transfer; the rest of the cache is not ours to clean.
    const QString stale = cache.filePath(QStringLiteral(".download-5b1e1a3c-0000-4000-8000-000000000000.zip"));
    virelle::test::writeFile(stale, QByteArray(64 * 1024, 'z'));
    virelle::test::writeFile(cache.filePath(QStringLiteral("keep.zip")), "k");
    // Same name pattern, but inside a package folder: the cleaning covers the top level of the
    // cache and does not descend.
    virelle::test::writeFile(cache.filePath(QStringLiteral("News3_free_v1_default/.download-inner.zip")), "k");
    serveFeed(1, server.url("/pkg.zip").toUtf8());
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "x"}})});
    auto downloader = runCheck(config());
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(cache.filePath(QStringLiteral("keep.zip"))));
    EXPECT_TRUE(QFileInfo::exists(cache.filePath(QStringLiteral("News3_free_v1_default/.download-inner.zip"))));
    // Names that start with a dot are hidden on Unix, so without QDir::Hidden this list would be
    // empty whatever the folder holds. It also shows that the download of this run left no partial
    // file.
    EXPECT_TRUE(QDir(cache.path()).entryList({QStringLiteral(".download-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(DownloaderTest, ForcedFirstFetchOnlyBeforeAnyFetch)
{
    serveFeed(1, server.url("/pkg.zip").toUtf8());
    server.set("/pkg.zip", {"200 OK", {}, makeZip({{"news.html", "x"}})});
    auto first = runCheck(config());
    // The check at start ran, so a forced first fetch is refused.
    EXPECT_FALSE(first->stateManager().forceDownloadXMLWithCompletion([] {}));
}

} // namespace
