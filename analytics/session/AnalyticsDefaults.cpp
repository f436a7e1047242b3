/*
 * Keeps the module's consent, launch count, launch times and client identifier in a borrowed
 * key-value store, caching nothing, so copies of the object share one state. Missing values are
 * treated differently: consent reads as true, the current and previous launch times read as none,
 * and the identifier and first launch time are created and stored by the read itself. The
 * migration has to run before an AnalyticsSessionsManager is built, because that constructor takes
 * a missing launch count for a first run.
 */
#include "analytics/session/AnalyticsDefaults.h"

#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"

#include <QUuid>

namespace analytics {

AnalyticsDefaults::AnalyticsDefaults()
    : AnalyticsDefaults(platform::UserDefaults::standard(), platform::Clock::system())
{
}

AnalyticsDefaults::AnalyticsDefaults(platform::UserDefaults& store, const platform::Clock& clock)
    : m_store(&store), m_clock(&clock)
{
}

bool AnalyticsDefaults::sendAnonymousData() const
{
    // The raw object is looked up first to tell a missing choice from a stored false, which must
    // stay a refusal.
    const QVariant stored = m_store->object(QString::fromLatin1(kSendAnonymousData));
    if (!stored.isValid())
        return true;
    return m_store->boolForKey(QString::fromLatin1(kSendAnonymousData));
}

void AnalyticsDefaults::setSendAnonymousData(bool send)
{
    m_store->setBool(send, QString::fromLatin1(kSendAnonymousData));
}

qint64 AnalyticsDefaults::numberOfLaunches() const
{
    return m_store->integerForKey(QString::fromLatin1(kNumberOfLaunches));
}

void AnalyticsDefaults::setNumberOfLaunches(qint64 count)
{
    m_store->setInteger(count, QString::fromLatin1(kNumberOfLaunches));
}

QString AnalyticsDefaults::analyticsClientID()
{
    // An empty stored text counts as missing and is replaced, so callers do not get an empty
    // identifier.
    if (auto stored = m_store->stringValue(QString::fromLatin1(kUserId)); stored && !stored->isEmpty())
        return *stored;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_store->setString(id, QString::fromLatin1(kUserId));
    return id;
}

double AnalyticsDefaults::firstLaunchTimestamp()
{
    if (m_store->object(QString::fromLatin1(kFirstLaunch)).isValid())
        return m_store->doubleForKey(QString::fromLatin1(kFirstLaunch));
    const double now = m_clock->now();
    m_store->setDouble(now, QString::fromLatin1(kFirstLaunch));
    return now;
}

std::optional<double> AnalyticsDefaults::currentLaunchTimestamp() const
{
    // Presence is tested apart from the number, so a stored 0 remains a time and only a missing
    // entry becomes none.
    if (!m_store->object(QString::fromLatin1(kCurrentLaunch)).isValid())
        return std::nullopt;
    return m_store->doubleForKey(QString::fromLatin1(kCurrentLaunch));
}

void AnalyticsDefaults::setCurrentLaunchTimestamp(double seconds)
{
    m_store->setDouble(seconds, QString::fromLatin1(kCurrentLaunch));
}

std::optional<double> AnalyticsDefaults::previousLaunchTimestamp() const
{
    if (!m_store->object(QString::fromLatin1(kPreviousLaunch)).isValid())
        return std::nullopt;
    return m_store->doubleForKey(QString::fromLatin1(kPreviousLaunch));
}

void AnalyticsDefaults::setPreviousLaunchTimestamp(double seconds)
{
    m_store->setDouble(seconds, QString::fromLatin1(kPreviousLaunch));
}

void AnalyticsDefaults::migrateToNewAnalyticsUD()
{
    // Applies the old value before removing its key and does nothing when the key is absent, so a
    // repeated migration leaves the newer values alone. While an old key exists, its value
    // overwrites the new one.
    auto moved = [this](const char* oldKey, auto apply) {
        const QString key = QString::fromLatin1(oldKey);
        if (!m_store->object(key).isValid())
            return;
        apply(key);
        m_store->removeObject(key);
    };
    // The old identifier is dropped rather than carried over; analyticsClientID works from its own
    // key.
    m_store->removeObject(QStringLiteral("ga:user_id"));
    moved("ga_numberOfLaunches", [this](const QString& key) { setNumberOfLaunches(m_store->integerForKey(key)); });
    moved("ga_firstLaunchTimeStamp", [this](const QString& key) {
        m_store->setDouble(m_store->doubleForKey(key), QString::fromLatin1(kFirstLaunch));
    });
    moved("ga_currentLaunchTimeStampKey",
        [this](const QString& key) { setCurrentLaunchTimestamp(m_store->doubleForKey(key)); });
    moved("ga_previousLaunchTimeStampKey",
        [this](const QString& key) { setPreviousLaunchTimestamp(m_store->doubleForKey(key)); });
    moved("ga_sendAnonymousData", [this](const QString& key) { setSendAnonymousData(m_store->boolForKey(key)); });
    m_store->synchronize();
}

} // namespace analytics
