/*
 * Decides from a stored date and a stored version whether the tools window may open by itself. The
 * automatic check needs the date to have come and the version to be newer than the last one shown.
 * Reporting a showing writes both values, which starts the next wait.
 */
#include "promo/VendrillDefaults.h"

#include "platform/core/Clock.h"
#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"

#include <QDateTime>

namespace promo {

VendrillDefaults::VendrillDefaults(platform::UserDefaults* store, const platform::Clock* clock)
    : m_store(store ? *store : platform::UserDefaults::standard()), m_clock(clock ? *clock : platform::Clock::system())
{
}

bool VendrillDefaults::isTimeToShowVendrillDialogIsNow() const
{
    const auto next = m_store.dateForKey(QString::fromLatin1(kNextShowDateKey));
    // Set a week ahead: farther ahead means the clock went back since.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_clock.now() * 1000.0), Qt::UTC);
    // No stored date means the window has not been reported yet, so it is due.
    return !next || *next <= now || platform::StoredTime::isBeyondItsDelay(*next, now, kShowDelay);
}

bool VendrillDefaults::isNeedShowVendrillWithVersion(qint64 version) const
{
    const auto shown = m_store.integerValue(QString::fromLatin1(kShowedVersionKey));
    // After version 3 was shown, 3 is refused and 4 is accepted; with nothing stored any version
    // passes.
    return !shown || *shown < version;
}

bool VendrillDefaults::isNeedShowVendrillDialogAutomaticallyWithVersion(qint64 version) const
{
    // A new version does not cut the wait short: version 4, arriving two days after 3 was shown,
    // waits for the remaining five.
    return isCanShowVendrillDialogAutomatically() && isTimeToShowVendrillDialogIsNow()
        && isNeedShowVendrillWithVersion(version);
}

void VendrillDefaults::notifyVendrillDialogDataThatShowedAutomaticallyVersion(qint64 version)
{
    m_store.setObject(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((m_clock.now() + kShowDelay) * 1000.0), Qt::UTC),
        QString::fromLatin1(kNextShowDateKey));
    m_store.setInteger(version, QString::fromLatin1(kShowedVersionKey));
    m_store.synchronize();
}

bool VendrillDefaults::isVendrillShowedBefore() const
{
    // Only the existence of the date matters, so one that has passed still counts.
    return m_store.dateForKey(QString::fromLatin1(kNextShowDateKey)).has_value();
}

void VendrillDefaults::notifyAboutVendrillTryToShowAutomatically()
{
    if (isCanShowVendrillDialogAutomatically())
        return;
    m_store.setBool(true, QString::fromLatin1(kCanShowDialogKey));
    m_store.synchronize();
}

} // namespace promo
