#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "memory/figures/MemoryReading.h"
#include "platform/core/dispatch/WorkItem.h"

namespace platform {
class Clock;
}

namespace platform::dispatch {
class Queue;
}

namespace memory {
class MemoryStatisticsSource;
}

namespace preferences {
class PreferencesModel;
class ShellDefaults;
} // namespace preferences

namespace app {

class CpuSampler;
class FreeUpNotifier;
class PurgeControllerListener;
class PurgeEngine;

// Measures memory once a second, hands the figures to the status item and the panel, starts
// automatic free-ups by the settings' rule and handles the result of every free-up. Main thread.
class PurgeController {
public:
    static constexpr qint64 kNotificationThreshold = 500000000;
    static constexpr qint64 kRateDialogThreshold = 524288000;
    static constexpr qint64 kAutostartPromptThreshold = 104857600;

    struct Dependencies {
        platform::dispatch::Queue* mainQueue = nullptr; // default: the main queue
        const platform::Clock* clock = nullptr; // default: the system clock
        std::shared_ptr<memory::MemoryStatisticsSource> statistics; // default: the kernel
        std::shared_ptr<CpuSampler> cpu; // default: the shared sampler
        std::shared_ptr<PurgeEngine> engine; // default: the shared purge manager
        std::shared_ptr<FreeUpNotifier> notifier; // none: no notices
        preferences::PreferencesModel* preferences = nullptr; // default: the shared model
        preferences::ShellDefaults* shellDefaults = nullptr; // default: the standard store
        std::function<QString()> appDisplayName;
        // After a large free-up by hand; the dialog decides itself whether to show.
        std::function<void()> showRateDialog;
        // The autostart prompt: whether it may show (launch at login is off), and showing it.
        std::function<bool()> autostartPromptShouldBeShown;
        std::function<void(qint64 freedBytes)> showAutostartPrompt;
    };

    explicit PurgeController(Dependencies dependencies);
    ~PurgeController();
    PurgeController(const PurgeController&) = delete;
    PurgeController& operator=(const PurgeController&) = delete;

    // Starts the one-second loop; a second call adds no second chain.
    void start();
    bool isStarted() const { return m_started; }

    // Not owned; removed before they go.
    void addListener(PurgeControllerListener* listener);
    void removeListener(PurgeControllerListener* listener);
    // What a listener added late has missed: the last figures, the last free-up and a free-up
    // that is running now.
    void sendStateTo(PurgeControllerListener& listener) const;

    // One free-up; dropped while one runs. `byHand` when the user pressed a button.
    void freeUp(bool byHand);
    bool isPurging() const { return m_purging; }

    // One measuring tick; `rearm` continues the loop (only the loop's own chain passes true).
    void tick(bool rearm);

    const memory::MemoryReading& reading() const { return m_reading; }
    bool hasReading() const { return m_hasReading; }
    bool isStale() const { return m_stale; }
    long long ticksSinceLastAttempt() const { return m_ticksSinceLastAttempt; }
    qint64 lastPurgedSize() const { return m_lastPurgedSize; }
    // Wall time of the last free-up whose result was shown (one that freed memory, or one by hand
    // that freed nothing); none before the first.
    std::optional<double> lastFreeTime() const { return m_lastFreeTime; }
    int pendingTickChains() const { return m_pendingTick && !m_pendingTick->isCancelled() ? 1 : 0; }

    // Size -1 before the first result shown; the time text is empty on another day.
    void updateLastFreeLabel();
    std::pair<qint64, QString> lastFreeLabel() const;

private:
    bool measure();
    void notifyFigures();
    void checkAutoPurge();
    void onPurged();
    void scheduleTick(double seconds);
    double now() const;

    Dependencies m_deps;
    std::vector<PurgeControllerListener*> m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    platform::dispatch::WorkItemPtr m_pendingTick;
    bool m_started = false;
    bool m_purging = false;
    bool m_requestByHand = false;
    bool m_hasReading = false;
    bool m_stale = false;
    bool m_failureLogged = false;
    memory::MemoryReading m_reading;
    std::optional<double> m_lastCpu;
    qint64 m_freeBeforePurge = 0;
    long long m_ticksSinceLastAttempt = 0;
    double m_lastAttemptTime = 0;
    std::optional<double> m_lastFreeTime;
    qint64 m_lastPurgedSize = 0;
};

} // namespace app
