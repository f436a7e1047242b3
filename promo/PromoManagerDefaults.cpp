/*
 * Keeps promotion's small persistent state in a key-value store and answers from it whether
 * something is due: a load of notifications, a notification not shown yet, unread news. The
 * question methods only read, while the notify and set methods record that the event took place,
 * so a caller asks first and records afterwards. The ad count and the disk message number work
 * differently: asking for them also advances them. Nothing is cached here, so each answer reflects
 * the store at that moment.
 */
#include "promo/PromoManagerDefaults.h"

#include "platform/core/Clock.h"
#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "promo/PromoSettings.h"
#include "promo/feeds/HTMLDownloaderInitData.h"

#include <QVariantMap>

namespace promo {

namespace {

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

} // namespace

PromoManagerDefaults::PromoManagerDefaults(platform::UserDefaults* store, const platform::Clock* clock)
    : m_store(store ? *store : platform::UserDefaults::standard()), m_clock(clock ? *clock : platform::Clock::system())
{
}

QDateTime PromoManagerDefaults::now() const
{
    // The clock gives seconds with a fraction; the cast drops what is left below a millisecond, so
    // 12.3456 becomes 12345 ms.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_clock.now() * 1000.0), Qt::UTC);
}

QDateTime PromoManagerDefaults::getNotificationsNextUpdateDate() const
{
    // With no date stored the epoch stands in, which lies before any present-day clock reading, so
    // the first load is due at once.
    return m_store.dateForKey(key(kNotificationsNextUpdateDateKey))
        .value_or(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
}

bool PromoManagerDefaults::isNeedLoadFromServerDataAboutNotifications() const
{
    // Set one interval ahead: farther ahead means the clock went back since.
    const QDateTime next = getNotificationsNextUpdateDate();
    return next <= now()
        || platform::StoredTime::isBeyondItsDelay(
            next, now(), PromoSettings::TIME_BETWEEN_UPDATE_NOTIFICATIONS_AND_VENDRILL());
}

void PromoManagerDefaults::notifyPromoManagerDataThatNotificationsWasUpdated()
{
    m_store.setObject(now().addSecs(PromoSettings::TIME_BETWEEN_UPDATE_NOTIFICATIONS_AND_VENDRILL()),
        key(kNotificationsNextUpdateDateKey));
    m_store.synchronize();
}

qint64 PromoManagerDefaults::getShowedNotificationID() const
{
    return m_store.integerValue(key(kShowedNotificationIdKey)).value_or(0);
}

bool PromoManagerDefaults::isNeedShowNotificationWithID(qint64 identifier) const
{
    // Identifiers have to grow: once 7 is recorded, 7 and 5 are refused and 8 is accepted. With
    // nothing stored the mark is 0, so an identifier of 0 or less is not shown.
    return getShowedNotificationID() < identifier;
}

void PromoManagerDefaults::notifyPromoManagerDataThatShowedNotificationWithID(qint64 identifier)
{
    m_store.setInteger(identifier, key(kShowedNotificationIdKey));
    m_store.synchronize();
}

bool PromoManagerDefaults::isHasFreshNewsBaseOnCurrenVersion(qint64 version) const
{
    const auto read = m_store.integerValue(key(kNewsReadVersionKey));
    // No stored version counts as fresh. With 5 stored, version 5 is read and version 6 is fresh.
    return !(read && *read >= version);
}

void PromoManagerDefaults::setReadedNewsVersion(qint64 version)
{
    m_store.setInteger(version, key(kNewsReadVersionKey));
    m_store.synchronize();
}

std::optional<QDateTime> PromoManagerDefaults::getLastLackOfSpaceWarningDate() const
{
    return m_store.dateForKey(key(kLackOfSpaceWarningDateKey));
}

void PromoManagerDefaults::setNowAsLastLackOfSpaceWarningDate()
{
    m_store.setObject(now(), key(kLackOfSpaceWarningDateKey));
    m_store.synchronize();
}

quint64 PromoManagerDefaults::getShowNumberOfAdForProduct(const QString& productIdentifier)
{
    if (productIdentifier.isEmpty())
        return 0;
    QVariantMap counts = m_store.dictionaryForKey(key(kShowNumberDictionaryKey));
    const QVariant stored = counts.value(productIdentifier);
    // A missing or unconvertible entry counts as 0, so the first call for a product returns 1.
    const quint64 count = (stored.canConvert<qulonglong>() && stored.isValid() ? stored.toULongLong() : 0) + 1;
    counts.insert(productIdentifier, QVariant::fromValue<qulonglong>(count));
    // The whole dictionary is written back, which keeps the counts of the other products.
    m_store.setObject(counts, key(kShowNumberDictionaryKey));
    m_store.synchronize();
    return count;
}

qint64 PromoManagerDefaults::getLackOfDiskMemoryMessageIDwithTotalCount(qint64 total)
{
    const auto stored = m_store.integerValue(key(kLackOfDiskMemoryMessageIdKey));
    qint64 next = stored ? *stored + 1 : 0;
    // With a total of 3 the calls give 0, 1, 2, 0. The test also restarts the cycle when the total
    // has shrunk below the stored number, and a total of 0 gives 0.
    if (next >= total || next < 0)
        next = 0;
    m_store.setInteger(next, key(kLackOfDiskMemoryMessageIdKey));
    m_store.synchronize();
    return next;
}

void PromoManagerDefaults::initVendrillDownloaderData(HTMLDownloaderInitData& data)
{
    // The three downloaders get different prefixes so that their keys stay apart within one store.
    data.configureKeysWithPrefix(QStringLiteral("PROMO_MANAGER:vendrill:"));
}

void PromoManagerDefaults::initNewsDownloaderData(HTMLDownloaderInitData& data)
{
    data.configureKeysWithPrefix(QStringLiteral("PROMO_MANAGER:news:"));
}

void PromoManagerDefaults::initAdsDownloaderData(HTMLDownloaderInitData& data)
{
    data.configureKeysWithPrefix(QStringLiteral("PROMO_MANAGER:ads:"));
}

} // namespace promo
