#pragma once

#include "analytics/events/ZTAnalyticsEventData.h"

#include <QMap>
#include <QString>

namespace analytics {

// An event on its way to the sender.
struct ZTAnalyticsEvent {
    explicit ZTAnalyticsEvent(ZTAnalyticsEventData eventData)
        : data(std::move(eventData)), customParams(data.customParams())
    {
    }

    ZTAnalyticsEventData data;
    // Sends even when the stored consent says no.
    bool forceSend = false;
    QMap<QString, QString> customParams;
};

} // namespace analytics
