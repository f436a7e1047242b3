/*
 * Covers appcast parsing, version order and the updater's decisions without network traffic or
 * windows. A fixture connects the updater to a canned HTTP client, a temporary store, a presenter
 * with a preset answer and a delegate that logs events as strings. A check runs from request to
 * dismissal before the call returns, so tests read the results straight away.
 */
#include <gtest/gtest.h>

#include "platform/core/UserDefaults.h"
#include "platform/core/net/HttpClient.h"
#include "platform/core/update/Appcast.h"
#include "platform/core/update/Updater.h"

#include <QTemporaryDir>

#include <optional>

using platform::update::Appcast;
using platform::update::AppcastItem;
using platform::update::Updater;

namespace {

QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Virelle</title>"
        + items + "</channel></rss>";
}

TEST(Appcast, ReadsItemsAndPicksTheNewest)
{
    // Five items go in and two come out: the one without a link and those with javascript: and
    // file: links are dropped, although their versions are the highest. The first item gives its
    // version in child elements and the second in enclosure attributes, so both forms must be
    // read.
    const auto appcast = Appcast::parse(feed(
        "<item><title>1.2</title><link>https://example.org/1.2</link><sparkle:version>120</sparkle:version>"
        "<sparkle:shortVersionString>1.2</sparkle:shortVersionString></item>"
        "<item><title>1.10</title><link>https://example.org/1.10</link>"
        "<enclosure url=\"https://example.org/x.zip\" sparkle:version=\"1100\" sparkle:shortVersionString=\"1.10\"/></item>"
        "<item><title>no link</title><sparkle:version>9999</sparkle:version></item>"
        "<item><title>script link</title><link>javascript:alert(1)</link><sparkle:version>9998</sparkle:version></item>"
        "<item><title>file link</title><link>file:///etc/passwd</link><sparkle:version>9997</sparkle:version></item>"));
    ASSERT_TRUE(appcast);
    ASSERT_EQ(appcast->items().size(), 2u);
    // As numbers 1100 beats 120; compared as text, 120 would win at the second character.
    const auto best = appcast->bestItemNewerThan(QStringLiteral("120"));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->shortVersion, QStringLiteral("1.10"));
    EXPECT_EQ(best->downloadPage, QUrl(QStringLiteral("https://example.org/1.10")));
    EXPECT_FALSE(appcast->bestItemNewerThan(QStringLiteral("1100")).has_value());
    EXPECT_FALSE(appcast->bestItemNewerThan(QStringLiteral("2000")).has_value());
}

TEST(Appcast, EmptyMalformedAndHostileFeeds)
{
    // A feed without items is valid and gives an empty list, which is different from the parse
    // failures below.
    EXPECT_TRUE(Appcast::parse(feed("")));
    EXPECT_TRUE(Appcast::parse(feed(""))->items().empty());
    EXPECT_FALSE(Appcast::parse("<rss><channel><item>"));
    EXPECT_FALSE(Appcast::parse("not xml at all"));
    // Entity expansion is not followed into a billion laughs.
    const QByteArray laughs
        = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
          "<rss><channel><item><title>&d;&d;&d;&d;&d;&d;&d;&d;</title></item></channel></rss>";
    // Each entity is ten times the one before: 10, 100, 1,000, then 10,000 characters, so the
    // eight references in the title would make 80,000. Refusing the document and returning no
    // items both pass.
    const auto parsed = Appcast::parse(laughs);
    EXPECT_TRUE(!parsed || parsed->items().empty());
}

TEST(Appcast, VersionOrder)
{
    // The order is 1 when a is newer, -1 when b is and 0 when they are equal. Missing components
    // count as zero, so 2 equals 2.0, and trailing letters are ignored, so 1.2b equals 1.2.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {{"1.10", "1.9", 1}, {"2", "2.0", 0}, {"1.0.1", "1.0", 1}, {"120", "1100", -1}, {"", "0", 0},
        // Components of any length compare as numbers, never saturated or wrapped.
        {"12345678901234567890123", "1000000000000", 1}, {"1.99999999999999999999", "1.99999999999999999998", 1},
        {"0001.2", "1.2", 0}, {"1.2b", "1.2", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Appcast::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order)
            << c.a << " " << c.b;
}

// Records each URL and completes with the preset response before send() returns, so the response
// must be set before a check starts.
class CannedClient : public platform::net::HttpClient {
public:
    void send(const platform::net::HttpRequest& request, Completion completion) override
    {
        urls << request.url;
        completion(response);
    }
    platform::net::HttpResponse response;
    QList<QUrl> urls;
};

// Keeps the item it was asked to show and replies at once. With no answer set, done is not called
// and the alert stays undecided.
class RecordingPresenter : public platform::update::UpdateAlertPresenter {
public:
    void presentUpdate(const AppcastItem& item, const QString&, std::function<void(bool)> done) override
    {
        shown = item;
        if (answer)
            done(*answer);
    }
    std::optional<AppcastItem> shown;
    // True leads to the item's page being opened; false puts the update off.
    std::optional<bool> answer;
};

class Recorder : public platform::update::UpdaterDelegate {
public:
    std::optional<QString> feedURLStringForUpdater(Updater&) override { return feed; }
    void updaterDidNotFindUpdate(Updater&) override { events << QStringLiteral("none"); }
    void updaterDidFindValidUpdate(Updater&, const AppcastItem&) override { events << QStringLiteral("found"); }
    void updaterDidDismissUpdateAlert(Updater&, bool permanently) override
    {
        events << (permanently ? QStringLiteral("dismissed-page") : QStringLiteral("dismissed-later"));
    }
    void updaterDidAbortWithError(Updater&, const QString&) override { events << QStringLiteral("error"); }
    // While this is unset the delegate offers no feed and the default from the services applies.
    std::optional<QString> feed;
    QStringList events;
};

struct UpdaterFixture : ::testing::Test {
    QTemporaryDir dir;
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    CannedClient client;
    QList<QUrl> opened;
    RecordingPresenter presenter;
    Recorder recorder;
    // Declared last so that it is destroyed first, while the client, store, presenter and recorder
    // it was given pointers to still exist.
    std::unique_ptr<Updater> updater;

    // Called by each test instead of SetUp(), because the default feed differs. Feed items are
    // compared with version 120.
    void make(const QString& defaultFeed)
    {
        Updater::Services services;
        services.client = &client;
        services.store = &store;
        services.currentVersion = QStringLiteral("120");
        services.defaultFeedURL = defaultFeed;
        services.openPage = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        updater = std::make_unique<Updater>(services);
        updater->setDelegate(&recorder);
        updater->setAlertPresenter(&presenter);
    }
};

TEST_F(UpdaterFixture, NoFeedMeansNoCheck)
{
    make(QString());
    EXPECT_FALSE(updater->hasFeed());
    updater->checkForUpdates();
    EXPECT_TRUE(client.urls.isEmpty());
    // The test mode's feed (through the delegate) is the only other source.
    recorder.feed = QStringLiteral("https://beta.example.org/appcast.xml");
    EXPECT_EQ(updater->feedURL(), QUrl(QStringLiteral("https://beta.example.org/appcast.xml")));
}

TEST_F(UpdaterFixture, NewerReleaseOpensOnlyItsPage)
{
    make(QStringLiteral("https://example.org/appcast.xml"));
    client.response.status = 200;
    client.response.body
        = feed("<item><link>https://example.org/v2</link><sparkle:version>200</sparkle:version></item>");
    presenter.answer = true;
    updater->checkForUpdatesInBackground();
    // A single request shows that only the feed was fetched and no download followed through the
    // client.
    ASSERT_EQ(client.urls.size(), 1);
    ASSERT_TRUE(presenter.shown);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/v2"))});
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("found"), QStringLiteral("dismissed-page")}));
    EXPECT_TRUE(updater->lastUpdateCheckDate().has_value());

    // The same release is offered again; this time no page opens and the dismissal arrives with
    // permanently false.
    presenter.answer = false;
    opened.clear();
    recorder.events.clear();
    updater->checkForUpdatesInBackground();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(recorder.events.last(), QStringLiteral("dismissed-later"));

    client.response.body
        = feed("<item><link>https://example.org/v1</link><sparkle:version>110</sparkle:version></item>");
    recorder.events.clear();
    updater->checkForUpdates();
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("none")});

    // A fresh response clears the status and body of the earlier steps, leaving only the timeout.
    client.response = platform::net::HttpResponse{};
    client.response.error = platform::net::HttpResponse::Error::TimedOut;
    recorder.events.clear();
    updater->checkForUpdates();
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("error")});
}

TEST_F(UpdaterFixture, NextCheckComesWithinOneIntervalWhateverTheStoredTime)
{
    make(QStringLiteral("https://example.org/appcast.xml"));
    updater->setUpdateCheckInterval(86400);
    updater->setAutomaticallyChecksForUpdates(true);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // An hour after a check, 86,400 - 3,600 = 82,800 seconds remain. The upper bound adds one
    // second for rounding and the lower one leaves 100 seconds for a slow run. The other cases are
    // due at once, so they allow at most 1,000 ms.
    const struct {
        const char* what;
        qint64 lastOffset; // seconds from now
        int atMostMs;
        int atLeastMs;
    } cases[] = {
        {"checked an hour ago", -3600, 82801 * 1000, 82700 * 1000}, // the store keeps whole seconds
        {"checked long ago", -40 * 86400, 1000, 0},
        // The clock was set back 10 days after a check: due now, not in 11 days.
        {"checked 10 days ahead of the clock", 10 * 86400, 1000, 0},
        {"checked a minute ahead of the clock", 60, 1000, 0},
    };
    for (const auto& c : cases) {
        // The time is written straight to the store, and resetUpdateCycle() then has the updater
        // work out its wait from it.
        store.setObject(now.addSecs(c.lastOffset), QString::fromLatin1(Updater::kLastCheckKey));
        updater->resetUpdateCycle();
        const auto wait = updater->msecsToNextCheck();
        ASSERT_TRUE(wait) << c.what;
        EXPECT_LE(*wait, c.atMostMs) << c.what;
        EXPECT_GE(*wait, c.atLeastMs) << c.what;
    }
}

} // namespace
