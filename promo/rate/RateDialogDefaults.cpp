/*
 * Decides whether the rate dialog may come up by itself and keeps what it needs for that in the
 * user defaults store. The app-start call starts the state over when the short version changed,
 * the automatic check then reads it, and the notify calls write back what happened. Nothing is
 * cached in the object, so each question reads the store again and writers need only agree on the
 * keys.
 */
#include "promo/rate/RateDialogDefaults.h"

#include "platform/core/Clock.h"
#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "promo/ShellState.h"
#include "promo/identity/AppIdentity.h"

#include <QDateTime>

#include <algorithm>

namespace promo {

namespace {

QDateTime dateAt(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0), Qt::UTC);
}

} // namespace

// Keeps references, so a store, clock or shell passed in must outlive this object.
RateDialogDefaults::RateDialogDefaults(
    platform::UserDefaults* store, const platform::Clock* clock, ShellState* shell, VersionSource version)
    : m_store(store ? *store : platform::UserDefaults::standard()),
      m_clock(clock ? *clock : platform::Clock::system()),
      m_shell(shell ? *shell : ShellState::shared()),
      m_version(version ? std::move(version) : VersionSource(&AppIdentity::getAppVersion))
{
}

bool RateDialogDefaults::isUserSelectStar() const
{
    return m_store.boolValue(QString::fromLatin1(kStarKey)).value_or(false);
}

qint64 RateDialogDefaults::getCountOfRateDialogAutoShowed() const
{
    return m_store.integerValue(QString::fromLatin1(kCountKey)).value_or(0);
}

bool RateDialogDefaults::isTimeToShowRateDialogIsNow() const
{
    // No stored date counts as due at once.
    const auto next = m_store.dateForKey(QString::fromLatin1(kNextShowDateKey));
    // Set at most the longer delay ahead: farther ahead means the clock went back since.
    const QDateTime now = dateAt(m_clock.now());
    return !next || *next <= now
        || platform::StoredTime::isBeyondItsDelay(*next, now, std::max<double>(kFirstShowDelay, kShowInterval));
}

bool RateDialogDefaults::isNeedShowRateDialogAutomatically() const
{
    if (isUserSelectStar())
        return false;
    // A total equal to the minimum passes.
    if (m_shell.cleanedSize() < kMinimumCleanedSize)
        return false;
    // Counts 0, 1 and 2 pass; the third show stores 3, which blocks a fourth.
    if (getCountOfRateDialogAutoShowed() > kMaxAutoShowCount)
        return false;
    return isTimeToShowRateDialogIsNow();
}

void RateDialogDefaults::notifyRateDialogDataThatRateDialogShowedAutomatically(bool automatically)
{
    if (automatically)
        m_store.setInteger(getCountOfRateDialogAutoShowed() + 1, QString::fromLatin1(kCountKey));
    // The date moves on for a show by the user too, though only automatic shows add to the count.
    m_store.setObject(dateAt(m_clock.now() + kShowInterval), QString::fromLatin1(kNextShowDateKey));
    m_store.synchronize();
}

void RateDialogDefaults::notifyRateDialogDataThatUserClickOnStar()
{
    m_store.setBool(true, QString::fromLatin1(kStarKey));
    m_store.synchronize();
}

QString RateDialogDefaults::buildAppVersionWith2Numbers() const
{
    const auto version = m_version();
    if (!version || version->isEmpty())
        return QString();
    // "5.12.3" gives "5.12", so a change of the third number alone resets nothing; "7" stays "7".
    return version->split(QLatin1Char('.')).mid(0, 2).join(QLatin1Char('.'));
}

void RateDialogDefaults::notifyRateDialogDataThatAppStarted()
{
    const auto stored = m_store.stringValue(QString::fromLatin1(kVersionKey));
    const QString current = buildAppVersionWith2Numbers();
    // An unknown current version never replaces a stored one; it resets the state only when none
    // is stored.
    if (!stored || (!current.isEmpty() && current != *stored))
        onFirstStartOrVersionChangedTo(current);
}

void RateDialogDefaults::onFirstStartOrVersionChangedTo(const QString& version)
{
    m_store.setObject(dateAt(m_clock.now() + kFirstShowDelay), QString::fromLatin1(kNextShowDateKey));
    m_store.setBool(false, QString::fromLatin1(kStarKey));
    m_store.setString(version, QString::fromLatin1(kVersionKey));
    m_store.setInteger(0, QString::fromLatin1(kCountKey));
    m_store.synchronize();
}

} // namespace promo
