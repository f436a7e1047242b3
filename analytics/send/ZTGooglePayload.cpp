/*
 * Builds the JSON body and the URL for one event and posts them. The constructor reads the event,
 * the data source and the sessions object into a finished body and two identifiers, and send()
 * works from those. send() checks the transport, makes the URL and hands the request to the
 * client, ignoring the answer.
 */
#include "analytics/send/ZTGooglePayload.h"

#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/events/ZTAnalyticsEvent.h"
#include "analytics/session/AnalyticsSessionsManager.h"
#include "platform/core/net/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSysInfo>

namespace analytics {

namespace {

QString languageCode()
{
    // Takes the system's first preferred language; an empty list falls back to the default
    // locale's name, such as "en_US".
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale().name() : languages.first();
}

// Major, minor and patch of the running system, as the release file gives them.
QString systemVersion()
{
    QStringList parts = QSysInfo::productVersion().split(QLatin1Char('.'));
    QStringList numbers;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // A missing or non-numeric part counts as 0 and leading zeros are lost: "22.04" becomes
        // "22.4.0".
        const int n = i < parts.size() ? parts.at(i).toInt(&ok) : 0;
        numbers << QString::number(ok ? n : 0);
    }
    return numbers.join(QLatin1Char('.'));
}

} // namespace

ZTGooglePayload::ZTGooglePayload(
    const ZTAnalyticsEvent& event, const ZTAnalyticsDataSource& dataSource, AnalyticsSessionsManager& sessions)
    : m_measurementId(dataSource.googleTrackingID().value_or(QString())),
      m_apiSecret(dataSource.googleAPIKey().value_or(QString()))
{
    const ZTAnalyticsEventData& data = event.data;
    const QString clientId = sessions.defaults().analyticsClientID();
    // The first-launch event reports 1 whatever the counter holds at that moment.
    const QString launches = data.category() == QLatin1String("1stLaunch")
        ? QStringLiteral("1")
        : QString::number(sessions.numberOfLaunches());
    QJsonObject params;
    // A missing action or label is sent as "-". A launch event without a label shows "NA" instead,
    // because sendLaunchEvent fills it in beforehand.
    params.insert(QStringLiteral("event_action"), data.action().value_or(QStringLiteral("-")));
    params.insert(QStringLiteral("ds"), QStringLiteral("app"));
    params.insert(QStringLiteral("an"), ZTAnalyticsDataSource::bundleAppName());
    params.insert(QStringLiteral("av"), ZTAnalyticsDataSource::bundleAppVersion());
    params.insert(QStringLiteral("ul"), languageCode());
    params.insert(QStringLiteral("cd1"), launches);
    params.insert(QStringLiteral("cd2"), QString::number(sessions.daysSinceFirstLaunch()));
    params.insert(QStringLiteral("cd3"), QString::number(sessions.daysSincePreviousLaunch()));
    params.insert(QStringLiteral("cd4"), dataSource.appModeIdentifier());
    params.insert(QStringLiteral("cd5"), systemVersion());
    params.insert(QStringLiteral("cd6"), dataSource.isGorvath() ? QStringLiteral("Suite") : QStringLiteral("Single"));
    params.insert(QStringLiteral("cd7"), ZTAnalyticsDataSource::appVersionWithBuild());
    // The same value as client_id below, read once so that the two agree.
    params.insert(QStringLiteral("cd9"), clientId);
    params.insert(QStringLiteral("cd10"), dataSource.disguisedHUUID().value_or(QStringLiteral("NA")));
    params.insert(QStringLiteral("cd12"), sessions.firstLaunchDateText());
    params.insert(QStringLiteral("cd13"), sessions.currentLaunchDateText());
    params.insert(QStringLiteral("el"), data.label().value_or(QStringLiteral("-")));

    QJsonObject eventObject;
    eventObject.insert(QStringLiteral("name"), data.category());
    eventObject.insert(QStringLiteral("params"), params);
    m_json.insert(QStringLiteral("client_id"), clientId);
    // The list holds a single event, so each event makes its own request.
    m_json.insert(QStringLiteral("events"), QJsonArray{eventObject});
}

std::optional<QUrl> ZTGooglePayload::requestUrl(const QUrl& endpoint) const
{
    if (!endpoint.isValid() || endpoint.host().isEmpty())
        return std::nullopt;
    // Query and fragment are dropped because text appended after them would not become part of the
    // path. An endpoint path of "/a/" ends as "/a/mp/collect".
    QString base = endpoint.toString(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The identifiers are percent-encoded, so a value can never add a query item of its own.
    const QString text = base + QStringLiteral("/mp/collect?measurement_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(m_measurementId)) + QStringLiteral("&api_secret=")
        + QString::fromLatin1(QUrl::toPercentEncoding(m_apiSecret));
    // Strict parsing turns down a malformed text instead of repairing it, and send() then returns
    // false.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool ZTGooglePayload::send(const AnalyticsTransport& transport) const
{
    if (!transport.isConfigured())
        return false;
    const auto url = requestUrl(transport.endpoint);
    if (!url)
        return false;
    platform::net::HttpRequest request;
    request.url = *url;
    request.method = platform::net::HttpRequest::Method::Post;
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    request.body = QJsonDocument(m_json).toJson(QJsonDocument::Compact);
    request.timeoutMs = 60000;
    request.maxBodyBytes = 64 * 1024;
    // The answer is ignored, so true means that the request was handed to the client, not that it
    // was accepted.
    transport.client->send(request, [](const platform::net::HttpResponse&) {});
    return true;
}

} // namespace analytics
