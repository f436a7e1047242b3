/*
 * Checks when an analytics event becomes an HTTP request and what that request contains. The
 * fixture joins a temporary defaults store, a manual queue with its clock and a recording client;
 * a data source and a sessions manager are built on them and handed to a ZTGoogleAnalyticsSender,
 * whose requests land in the client for inspection. The store links the parts: consent is read
 * from it, and the client id and first launch time are written to it. The identity tests do
 * without the fixture and look at how identifiers are hashed.
 */
#include <gtest/gtest.h>

#include "tests/analytics/AnalyticsTestSupport.h"
#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/ZTAnalyticsManager.h"
#include "analytics/events/ZTAnalyticsEvent.h"
#include "analytics/identity/HardwareUUIDReader.h"
#include "analytics/send/ZTGoogleAnalyticsSender.h"
#include "analytics/send/ZTGooglePayload.h"
#include "analytics/session/AnalyticsSessionsManager.h"
#include "foundation/system/DataDigest.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

class AnalyticsSenderTest : public ::testing::Test {
protected:
    TemporaryStore temp;
    platform::dispatch::ManualExecutor queue;
    RecordingHttpClient client;
    // Keeps the address of client, so client has to be declared above it.
    AnalyticsTransport transport{&client, QUrl(QStringLiteral("https://collect.example.org"))};

    // The argument order differs from the constructor's: what the tests vary comes first, and the
    // fixed values "mode" and "name" are filled in here. "mode" comes back as cd4 in the payload
    // test.
    std::shared_ptr<ZTAnalyticsDataSource> source(bool sendEvents = true,
        std::optional<QString> trackingId = QStringLiteral("G-TEST"),
        std::optional<QString> secret = QStringLiteral("s3"), std::optional<QString> uuid = std::nullopt)
    {
        return std::make_shared<ZTAnalyticsDataSource>(
            false, trackingId, secret, sendEvents, std::nullopt, QStringLiteral("mode"), QStringLiteral("name"), uuid);
    }
    // The weak pointer to the analytics manager is left empty. Managers made by separate calls
    // still share state, because they all work on temp.store and the queue's manual clock.
    std::shared_ptr<AnalyticsSessionsManager> sessions(const std::shared_ptr<ZTAnalyticsDataSource>& s)
    {
        return std::make_shared<AnalyticsSessionsManager>(
            s, std::weak_ptr<ZTAnalyticsManager>(), AnalyticsDefaults(*temp.store, queue.manualClock()), queue);
    }
};

// Forcing an event overrides a stored refusal of consent but not the host switch: the "consent
// off, forced" row is sent, while "host switch off" is forced too and sends nothing.
TEST_F(AnalyticsSenderTest, SendsOnlyWithConsentSwitchEndpointAndTrackingId)
{
    const struct {
        const char* name;
        std::optional<bool> storedConsent;
        bool forceSend;
        bool sendEvents;
        bool trackingId;
        bool endpoint;
        bool sent;
    } cases[] = {
        {"nothing stored counts as consent", std::nullopt, false, true, true, true, true},
        {"consent off", false, false, true, true, true, false},
        {"consent off, forced", false, true, true, true, true, true},
        {"host switch off", true, true, false, true, true, false},
        {"no tracking id", true, false, true, false, true, false},
        {"no endpoint configured", true, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        // Clears the consent of the previous row; without this the row with nothing stored would
        // depend on its place in the table.
        temp.store->removeAllObjects();
        if (c.storedConsent)
            temp.store->setBool(*c.storedConsent, QStringLiteral("a_sendAnonymousData"));
        client.requests.clear();
        auto s = source(c.sendEvents, c.trackingId ? std::optional<QString>(QStringLiteral("G-1")) : std::nullopt);
        // A copy, so blanking the endpoint for one row leaves the fixture's transport intact for
        // the other rows and the checks after the loop.
        AnalyticsTransport t = transport;
        if (!c.endpoint)
            t.endpoint = QUrl();
        ZTAnalyticsEvent event(ZTAnalyticsEventData(QStringLiteral("cat"), std::nullopt, std::nullopt));
        event.forceSend = c.forceSend;
        // The queue is not advanced before counting, so the request has to reach the client within
        // send itself.
        ZTGoogleAnalyticsSender(s, sessions(s), t).send(&event);
        EXPECT_EQ(client.requests.size(), c.sent ? 1u : 0u) << c.name;
    }
    // No event, no data source, no statistics: nothing.
    auto s = source();
    // Each call leaves out one of the three inputs and keeps the other two valid, so a false
    // result can be traced to the one that is null.
    EXPECT_FALSE(ZTGoogleAnalyticsSender(s, sessions(s), transport).send(nullptr));
    ZTAnalyticsEvent event(ZTAnalyticsEventData(QStringLiteral("cat"), std::nullopt, std::nullopt));
    EXPECT_FALSE(ZTGoogleAnalyticsSender(nullptr, sessions(s), transport).send(&event));
    EXPECT_FALSE(ZTGoogleAnalyticsSender(s, nullptr, transport).send(&event));
}

TEST_F(AnalyticsSenderTest, FirstRunPayloadFieldByField)
{
    auto s = source();
    auto stats = sessions(s);
    // The extra "secret" entry is there to be missed: the check on params further down expects it
    // to stay out of the payload.
    ZTAnalyticsEvent event(ZTAnalyticsEventData(
        QStringLiteral("1stLaunch"), std::nullopt, std::nullopt, {{QStringLiteral("secret"), QStringLiteral("x")}}));
    ASSERT_TRUE(ZTGoogleAnalyticsSender(s, stats, transport).send(&event));
    ASSERT_EQ(client.requests.size(), 1u);
    const auto& request = client.requests.front();
    EXPECT_EQ(request.method, platform::net::HttpRequest::Method::Post);
    EXPECT_EQ(request.url.path(), QStringLiteral("/mp/collect"));
    EXPECT_EQ(request.headers.value(0).second, QByteArray("application/json"));

    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString clientId = body.value(QStringLiteral("client_id")).toString();
    // The length of a UUID in text form, 32 hex digits and 4 dashes; the next check wants the
    // letters in upper case.
    EXPECT_EQ(clientId.size(), 36);
    EXPECT_EQ(clientId, clientId.toUpper());
    const QJsonArray events = body.value(QStringLiteral("events")).toArray();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("1stLaunch"));
    const QJsonObject params = events[0].toObject().value(QStringLiteral("params")).toObject();
    // Taken from the manual clock and the same formatter the payload uses, so the test does not
    // depend on the real date.
    const QString today = AnalyticsSessionsManager::dateText(queue.manualClock().now());
    const std::pair<const char*, QString> expected[] = {
        {"event_action", QStringLiteral("-")},
        {"ds", QStringLiteral("app")},
        {"cd1", QStringLiteral("1")},
        {"cd2", QStringLiteral("1")},
        {"cd3", QStringLiteral("0")},
        {"cd4", QStringLiteral("mode")},
        {"cd6", QStringLiteral("Single")},
        {"cd9", clientId},
        {"cd10", QStringLiteral("NA")},
        {"cd12", today},
        {"cd13", today},
        {"el", QStringLiteral("-")},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(params.value(QLatin1String(key)).toString(), value) << key;
    // The table covers twelve parameters and cd5 is checked by shape below; the other four are
    // covered by this count alone. Adding or dropping a parameter therefore means changing this
    // number.
    EXPECT_EQ(params.size(), 17);
    EXPECT_FALSE(params.contains(QStringLiteral("secret")));
    EXPECT_TRUE(params.value(QStringLiteral("cd5")).toString().count(QLatin1Char('.')) == 2);
    // Reading the identifiers stored them.
    EXPECT_EQ(temp.store->stringForKey(QStringLiteral("a:user_id")), clientId);
    EXPECT_TRUE(temp.store->object(QStringLiteral("a_firstLaunchTimeStamp")).isValid());
}

TEST_F(AnalyticsSenderTest, IdentifiersAreEncodedSoTheyCannotChangeTheRequest)
{
    // Unescaped, the & would start another query item and the # would end the query and begin a
    // fragment. The secret is left out on purpose, see the api_secret check.
    auto s = source(true, QStringLiteral("G-1&api_secret=evil#x"), std::nullopt);
    ZTAnalyticsEvent event(ZTAnalyticsEventData(QStringLiteral("cat"), QStringLiteral("a"), QStringLiteral("l")));
    ASSERT_TRUE(ZTGoogleAnalyticsSender(s, sessions(s), transport).send(&event));
    const QUrl url = client.requests.front().url;
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    // Decoding has to give back the exact tracking id, so the special characters are escaped and
    // not stripped.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("measurement_id"), QUrl::FullyDecoded),
        QStringLiteral("G-1&api_secret=evil#x"));
    // The source has no secret, so text found here could only have leaked out of the tracking id.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("api_secret")), QString());
    EXPECT_TRUE(url.fragment().isEmpty());
}

// The dashes go first, then the first and last four characters change places, then the result is
// hashed with MD5: "1234-5678-ABCD" becomes "12345678ABCD", then "ABCD56781234".
TEST(AnalyticsIdentity, DisguisedIdentifiersSwapTheirEndBlocksThenHash)
{
    EXPECT_EQ(ZTAnalyticsDataSource::disguise(QStringLiteral("1234-5678-ABCD")),
        ZTAnalyticsDataSource::disguise(QStringLiteral("12345678ABCD")));
    EXPECT_EQ(ZTAnalyticsDataSource::disguise(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(ZTAnalyticsDataSource::disguise(QStringLiteral("ABCDxxEFGH")),
        DataDigest::md5Hex(QStringLiteral("EFGHxxABCD")));
    // Input shorter than a block is not padded or refused. Both end blocks of "ab" are the whole
    // string, so they are joined to "abab" before hashing.
    EXPECT_EQ(ZTAnalyticsDataSource::disguise(QStringLiteral("ab")), DataDigest::md5Hex(QStringLiteral("abab")));
}

TEST(AnalyticsIdentity, MachineIdIsNeverUsedAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("machine-id"));
    // 32 hex digits and the newline that ends the file; the newline must not make the id invalid.
    const QByteArray id = "0123456789abcdef0123456789abcdef\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(id);
    file.close();
    const auto uuid = HardwareUUIDReader::platformUUID(path);
    ASSERT_TRUE(uuid.has_value());
    EXPECT_EQ(uuid->size(), 36);
    // The dashes are removed before searching, as they would break up a run of raw digits and hide
    // it. Sixteen digits are half of the id, so even a partial copy is found.
    EXPECT_FALSE(
        QString(*uuid).remove(QLatin1Char('-')).contains(QStringLiteral("0123456789ABCDEF"), Qt::CaseInsensitive));
    // The result has to depend on the file alone; a random part would give the machine a new
    // identity at each read.
    EXPECT_EQ(HardwareUUIDReader::platformUUID(path), HardwareUUIDReader::platformUUID(path));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a machine id");
    file.close();
    // Unusable content and a missing file end the same way, with no value instead of an error or a
    // made-up id.
    EXPECT_FALSE(HardwareUUIDReader::platformUUID(path).has_value());
    EXPECT_FALSE(HardwareUUIDReader::platformUUID(dir.filePath(QStringLiteral("missing"))).has_value());
    // Without an identifier the data source has neither form.
    ZTAnalyticsDataSource source(false, std::nullopt, std::nullopt, true, std::nullopt, {}, {}, std::nullopt);
    EXPECT_FALSE(source.disguisedHUUID().has_value());
}

} // namespace
