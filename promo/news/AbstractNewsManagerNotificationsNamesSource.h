/*
 * Lets a news manager and its configurator take their three notification names from one object, so
 * both sides use matching strings.
 */
#pragma once

#include <QString>

namespace promo {

class AbstractNewsManagerNotificationsNamesSource {
public:
    virtual ~AbstractNewsManagerNotificationsNamesSource() = default;
    virtual QString newsManagerNewsHtmlChangedNotificationName() const = 0;
    virtual QString newsManagerNewsMajorVersionUpdatedNotificationName() const = 0;
    virtual QString newsManagerNewsWasReadedNotificationName() const = 0;
};

} // namespace promo
