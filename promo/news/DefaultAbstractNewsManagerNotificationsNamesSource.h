/*
 * Supplies fixed notification names: the overrides hand back what the static functions return, so
 * code that has no instance and code that asks through the interface get equal strings.
 */
#pragma once

#include "promo/news/AbstractNewsManagerNotificationsNamesSource.h"

namespace promo {

class DefaultAbstractNewsManagerNotificationsNamesSource : public AbstractNewsManagerNotificationsNamesSource {
public:
    // The static functions hold the only copy of each string; change a name here and the override
    // follows.
    static QString htmlChanged() { return QStringLiteral("news-html-changed-notification"); }
    static QString majorVersionUpdated() { return QStringLiteral("news-major-version-updated-notification-name"); }
    static QString wasRead() { return QStringLiteral("news-was-readed-notification-name"); }

    QString newsManagerNewsHtmlChangedNotificationName() const override { return htmlChanged(); }
    QString newsManagerNewsMajorVersionUpdatedNotificationName() const override { return majorVersionUpdated(); }
    QString newsManagerNewsWasReadedNotificationName() const override { return wasRead(); }
};

} // namespace promo
