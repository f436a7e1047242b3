#pragma once

#include "analytics/send/AnalyticsTransport.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace analytics {

class AnalyticsSessionsManager;
class ZTAnalyticsDataSource;
struct ZTAnalyticsEvent;

// One event as one Measurement Protocol request.
class ZTGooglePayload {
public:
    ZTGooglePayload(
        const ZTAnalyticsEvent& event, const ZTAnalyticsDataSource& dataSource, AnalyticsSessionsManager& sessions);

    const QString& measurementId() const { return m_measurementId; }
    const QString& apiSecret() const { return m_apiSecret; }
    const QJsonObject& json() const { return m_json; }
    // The request address; none when the endpoint or the identifiers do not make a valid URL.
    std::optional<QUrl> requestUrl(const QUrl& endpoint) const;
    // Hands the request to the transport; the answer is not read. Returns whether it was sent.
    bool send(const AnalyticsTransport& transport) const;

private:
    QString m_measurementId;
    QString m_apiSecret;
    QJsonObject m_json;
};

} // namespace analytics
