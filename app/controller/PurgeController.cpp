/*
 * Measures memory once a second, reports the figures to listeners and runs free-ups, by hand or
 * when AutoFreeRule allows one. start begins a chain of ticks on the main queue, each of which
 * arms the next. freeUp hands the work to the engine, whose completion leads to onPurged, where
 * the gain is computed, announced and the interval restarted. m_purging ties these paths together:
 * while it is set, ticks do not measure and further requests are dropped.
 */
#include "app/controller/PurgeController.h"

#include <QDateTime>
#include <QtDebug>

#include <algorithm>

#include "app/controller/AutoFreeRule.h"
#include "app/controller/CpuSampler.h"
#include "app/controller/FreeUpNotifier.h"
#include "app/controller/PurgeControllerListener.h"
#include "app/controller/PurgeEngine.h"
#include "foundation/settings/PreferenceItem.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "preferences/extensions/DateExtensions.h"
#include "preferences/extensions/SizeText.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/ShellDefaults.h"
#include "preferences/strings/ShellTextsLocalizable.h"

using namespace memory;
using namespace preferences;

namespace app {

// Missing services get shared defaults, but the notifier, the dialogs and the display name may
// stay empty and are tested where they are used. The clock has to be in place before now() is
// called at the end.
PurgeController::PurgeController(Dependencies dependencies) : m_deps(std::move(dependencies))
{
    if (!m_deps.mainQueue)
        m_deps.mainQueue = &platform::dispatch::main();
    if (!m_deps.clock)
        m_deps.clock = &platform::Clock::system();
    if (!m_deps.statistics)
        m_deps.statistics = KernelMemoryStatisticsSource::shared();
    if (!m_deps.cpu)
        m_deps.cpu = CpuSampler::system();
    if (!m_deps.engine)
        m_deps.engine = PurgeEngine::system();
    if (!m_deps.preferences)
        m_deps.preferences = &PreferencesModel::shared();
    if (!m_deps.shellDefaults) {
        static ShellDefaults standard;
        m_deps.shellDefaults = &standard;
    }
    // An automatic free-up never comes sooner than one interval after launch.
    m_lastAttemptTime = now();
}

PurgeController::~PurgeController()
{
    *m_alive = false;
    // Queued closures test whether m_alive still exists, not its value, so they fall silent once
    // the controller is gone; the cancel merely drops the waiting tick early.
    if (m_pendingTick)
        m_pendingTick->cancel();
}

double PurgeController::now() const
{
    return m_deps.clock->now();
}

void PurgeController::start()
{
    // A second chain of ticks would raise the tick count twice a second and defeat the rule's
    // interval.
    if (m_started)
        return;
    m_started = true;
    scheduleTick(0);
}

void PurgeController::addListener(PurgeControllerListener* listener)
{
    // Null and duplicates are ignored. The pointers are not owned, so a listener has to be removed
    // before it is destroyed.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void PurgeController::removeListener(PurgeControllerListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void PurgeController::scheduleTick(double seconds)
{
    std::weak_ptr<bool> alive = m_alive;
    m_pendingTick = m_deps.mainQueue->after(seconds, [this, alive] {
        if (alive.lock())
            tick(true);
    });
}

bool PurgeController::measure()
{
    const auto statistics = m_deps.statistics->vmStatistics();
    // A total of zero is treated as a failed read, since no free share can be computed from it.
    if (!statistics || statistics->total_count == 0) {
        // Keep showing the last figures, marked stale, and try again next second.
        if (!m_failureLogged)
            qWarning("PurgeController: memory statistics could not be read; retrying every second");
        m_failureLogged = true;
        m_stale = true;
        return false;
    }
    if (m_failureLogged)
        qInfo("PurgeController: memory statistics readable again");
    m_failureLogged = false;
    m_stale = false;
    m_reading = MemoryReading::fromStatistics(*statistics);
    m_hasReading = true;
    return true;
}

void PurgeController::notifyFigures()
{
    // Iterating over a copy lets a listener add or remove listeners from within its callback; one
    // removed during the round may still be called in it.
    const auto listeners = m_listeners;
    for (PurgeControllerListener* listener : listeners)
        listener->memoryFiguresChanged(m_reading, m_stale);
}

void PurgeController::tick(bool rearm)
{
    // During a purge the figures stand still, yet the chain goes on below and the ticks keep
    // counting.
    if (!m_purging) {
        const bool ok = measure();
        // The CPU share is sampled every tick, so the rule tests the last second, not the
        // average since the rule last got that far.
        m_lastCpu = m_deps.cpu->sample();
        if (m_hasReading)
            notifyFigures();
        updateLastFreeLabel();
        // The rule runs only on a fresh reading, so stale figures cannot start a purge.
        if (ok)
            checkAutoPurge();
    }
    if (rearm) {
        ++m_ticksSinceLastAttempt;
        scheduleTick(1.0);
    }
}

// Fills the rule from preferences and the latest samples. With a frequency of 300, a memory limit
// of 0.8 and a CPU limit of 0.2, it starts after 300 ticks and more than 300 seconds if 15% is
// free and the CPU is at 0.1. Needing both counts means a clock that jumps forward cannot start a
// purge by itself.
void PurgeController::checkAutoPurge()
{
    PreferencesModel& model = *m_deps.preferences;
    AutoFreeRule rule;
    rule.enabled = model.autoFreeUpMemory()->value();
    rule.frequency = model.frequencyForToAutofree()->value();
    rule.ticksSinceLastAttempt = m_ticksSinceLastAttempt;
    rule.secondsSinceLastAttempt = now() - m_lastAttemptTime;
    rule.freeShare = m_reading.freeFraction();
    rule.memoryUsageLimit = model.memoryUsageLimitToAutofree()->value();
    rule.cpuUsage = m_lastCpu;
    rule.cpuUsageLimit = model.cpuUsageLimitToAutofree()->value();
    rule.purging = m_purging;
    if (!rule.shouldStart())
        return;
    std::weak_ptr<bool> alive = m_alive;
    // Queued so that the current tick finishes and rearms first; freeUp tests m_purging again in
    // case a request by hand got in before it.
    m_deps.mainQueue->async([this, alive] {
        if (alive.lock())
            freeUp(false);
    });
}

void PurgeController::freeUp(bool byHand)
{
    if (m_purging)
        return;
    // Set before listeners are told, so a freeUp call made from purgeStarted is dropped.
    m_purging = true;
    m_requestByHand = byHand;
    {
        const auto listeners = m_listeners;
        for (PurgeControllerListener* listener : listeners)
            listener->purgeStarted();
    }
    measure();
    m_freeBeforePurge = m_hasReading ? m_reading.freeBytes() : 0;
    // After a failed measure the old figures remain, so this records whether the starting amount
    // is real; if not, the completion replaces it with -1.
    const bool beforeKnown = !m_stale && m_hasReading;
    std::weak_ptr<bool> alive = m_alive;
    const bool started = m_deps.engine->purge(
        [this, alive](float progress) {
            if (!alive.lock())
                return;
            const auto listeners = m_listeners;
            for (PurgeControllerListener* listener : listeners)
                listener->purgeProgress(progress);
        },
        [this, alive, beforeKnown] {
            if (!alive.lock())
                return;
            if (!beforeKnown)
                m_freeBeforePurge = -1;
            onPurged();
        });
    // The interval is not restarted on this path, so an automatic request may be repeated at the
    // next tick.
    if (!started) {
        // Someone else's purge is running; this request is dropped as a second one would be.
        m_purging = false;
        m_requestByHand = false;
        const auto listeners = m_listeners;
        for (PurgeControllerListener* listener : listeners)
            listener->purgeEnded();
    }
}

// Settles a finished purge. The gain is the growth in free bytes, capped by what the engine says
// it released: 2000 MB free before, 2500 MB after and 300 MB released counts as 300 MB.
void PurgeController::onPurged()
{
    // Has to be cleared before the closing tick(false), which would otherwise skip its
    // measurement.
    m_purging = false;
    const bool byHand = m_requestByHand;
    m_requestByHand = false;
    {
        const auto listeners = m_listeners;
        for (PurgeControllerListener* listener : listeners)
            listener->purgeEnded();
    }
    const qint64 before = m_freeBeforePurge;
    qint64 freed = 0;
    // A reading that failed before or after tells nothing about what was freed.
    if (before >= 0 && measure())
        freed = std::max<qint64>(0, m_reading.freeBytes() - before);
    // Memory handed back by a program that ended meanwhile was not freed by this free-up.
    if (const auto released = m_deps.engine->lastReleasedBytes())
        freed = std::clamp<qint64>(freed, 0, std::max<qint64>(0, *released));

    if (freed > 0) {
        m_lastPurgedSize = freed;
        m_lastFreeTime = now();
        updateLastFreeLabel();
        ShellDefaults& shell = *m_deps.shellDefaults;
        shell.setCleanedSize(shell.cleanedSize() + quint64(freed));
        // The comparison is strict, so a gain equal to the threshold shows no notice; the user's
        // preference must also allow it.
        if (freed > kNotificationThreshold && m_deps.notifier
            && m_deps.preferences->showNotificationAfreFreeUp()->value()) {
            const QString title = m_deps.appDisplayName ? m_deps.appDisplayName() : QStringLiteral("Virelle");
            m_deps.notifier->notify(
                title, ShellTextsLocalizable::memoryCleanedNotificationText(SizeText::stringFromSize(freed)));
        }
        if (byHand && freed > kRateDialogThreshold && m_deps.showRateDialog) {
            std::weak_ptr<bool> alive = m_alive;
            m_deps.mainQueue->after(1.0, [this, alive] {
                if (alive.lock() && m_deps.showRateDialog)
                    m_deps.showRateDialog();
            });
        }
        const auto listeners = m_listeners;
        for (PurgeControllerListener* listener : listeners)
            listener->purgedMemory(freed);
        // Without a predicate the prompt is allowed. The predicate comes last, so it is asked only
        // when every other condition already holds.
        if (byHand && freed > kAutostartPromptThreshold && shell.showAutostartPopupAfterPurge()
            && m_deps.showAutostartPrompt
            && (!m_deps.autostartPromptShouldBeShown || m_deps.autostartPromptShouldBeShown()))
            m_deps.showAutostartPrompt(freed);
    } else if (byHand) {
        // A press always ends with a result the user can see, also 0 (cache that was dropped was
        // already available). No total, notice or prompt changes.
        m_lastPurgedSize = 0;
        m_lastFreeTime = now();
        updateLastFreeLabel();
        const auto listeners = m_listeners;
        for (PurgeControllerListener* listener : listeners)
            listener->purgedMemory(0);
    }
    // Every free-up restarts the interval, also one that freed nothing; otherwise the rule
    // would start the next full purge at once while memory stays above the limit.
    m_ticksSinceLastAttempt = 0;
    m_lastAttemptTime = now();
    // Refreshes the figures at once without arming a second chain. It cannot start another purge,
    // because zero ticks fall short of any frequency above zero.
    tick(false);
}

// A size of -1 means no free-up has been recorded in this run, while 0 is one by hand that freed
// nothing. The text is empty when no same-day description is available.
std::pair<qint64, QString> PurgeController::lastFreeLabel() const
{
    qint64 size = -1;
    QString text;
    if (m_lastFreeTime) {
        size = m_lastPurgedSize;
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(*m_lastFreeTime * 1000.0));
        const QDateTime current = QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000.0));
        text = DateExtensions::timeDescriptionIfSameDay(when, current).value_or(QString());
    }
    return {size, text};
}

// Also called on each measuring tick, because the text depends on the current time and can change
// without a new free-up.
void PurgeController::updateLastFreeLabel()
{
    const auto [size, text] = lastFreeLabel();
    const auto listeners = m_listeners;
    for (PurgeControllerListener* listener : listeners)
        listener->lastFreeChanged(size, text);
}

// Brings one listener up to date without waiting for a tick: figures only if some were ever read,
// and purgeStarted only while a purge is running, so that a later purgeEnded has its counterpart.
void PurgeController::sendStateTo(PurgeControllerListener& listener) const
{
    if (m_hasReading)
        listener.memoryFiguresChanged(m_reading, m_stale);
    const auto [size, text] = lastFreeLabel();
    listener.lastFreeChanged(size, text);
    if (m_purging)
        listener.purgeStarted();
}

} // namespace app
