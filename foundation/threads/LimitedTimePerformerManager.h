#pragma once

#include "foundation/listeners/WeakDelegates.h"
#include "foundation/threads/Atomic.h"
#include "foundation/threads/LimitedTimePerformer.h"
#include "foundation/threads/LimitedTimePerformerManagerListener.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace platform::dispatch {
class Queue;
class SerialQueue;
} // namespace platform::dispatch

namespace foundation {

// Guards long scans against steps that hang. In a normal scan each step runs directly and a
// checker tells the listeners every 5 s which steps overran. In a safe scan each step runs
// through the time-limited performer; a late step is recorded as failed (in
// "SkippedIdentifiers.plist") and skipped by every later step with that identifier, in this and
// later runs. Steps under the Downloads, Documents or Desktop folders and photo libraries are
// never recorded. Create with create(); shared() is the application's one manager.
class LimitedTimePerformerManager : public std::enable_shared_from_this<LimitedTimePerformerManager> {
public:
    static constexpr const char* kIsSafeKey = "LimitedTimePerformerManagerIsSafeKey";
    static constexpr const char* kSafeOnceKey = "LimitedTimePerformerManagerSafeOnceKey";
    static constexpr double kCheckInterval = 5.0;

    struct Setup {
        platform::UserDefaults* defaults = nullptr; // null = the standard store
        QString failedIdentifiersPath; // empty = <Application Support>/SkippedIdentifiers.plist
        platform::dispatch::Queue* checkerQueue = nullptr; // null = a serial queue of its own
        QString logFolder; // the performer's; empty = the logs folder
    };

    static LimitedTimePerformerManager& shared();
    // Loads the failed identifiers, runs the first check at once, then every 5 s.
    static std::shared_ptr<LimitedTimePerformerManager> create(const Setup& setup);

    bool isSafe() const;
    void setIsSafe(bool on);
    void makeOnlyNextScanSafe();
    void disableMakeOnlyNextScanSafe();
    void onScanStarted();
    bool isCurrentlyScanSafe() const { return m_privateIsSafe.load(); }
    std::optional<QString> safeStateDescription() const;

    // True when the block ran to its end; none when skipped or late.
    template <typename F>
    std::optional<bool> perform(double maxTime, const QString& identifier, F block)
    {
        return calculate(maxTime, identifier, [block = std::move(block)]() mutable {
            block();
            return true;
        });
    }
    template <typename F>
    qint64 calculateInt(double maxTime, qint64 defaultValue, const QString& identifier, F block)
    {
        return calculate(maxTime, identifier, [block = std::move(block)]() mutable -> qint64 {
            return block();
        }).value_or(defaultValue);
    }
    template <typename F, typename T = std::invoke_result_t<F>>
    std::optional<T> calculate(double maxTime, const QString& identifier, F block)
    {
        if (isFailedIdentifier(identifier))
            return std::nullopt;
        stepStarted(identifier, maxTime);
        std::optional<T> result;
        if (m_privateIsSafe.load()) {
            // The performer may outlive this call with the block: hand it a copy.
            result = m_performer.perform(identifier, maxTime, block);
            if (!result)
                addFailedIdentifier(identifier);
        } else {
            result = block();
        }
        stepEnded(identifier);
        return result;
    }

    void addFailedIdentifier(const QString& identifier);
    void removeFailedIdentifier(const QString& identifier);
    bool isFailedIdentifier(const QString& identifier) const;
    bool isProtectedIdentifier(const QString& identifier) const;
    QString failedIdentifiersPath() const { return m_failedIdentifiersURL; }

    WeakDelegates<LimitedTimePerformerManagerListener>& listeners() { return m_listeners; }

private:
    explicit LimitedTimePerformerManager(const Setup& setup);
    void stepStarted(const QString& identifier, double maxTime);
    void stepEnded(const QString& identifier);
    void startChecker();
    void checkLocked();
    void saveFailedIdentifiers();
    void loadFailedIdentifiers();
    bool flag(const char* key) const;
    void setFlag(const char* key, bool on);

    WeakDelegates<LimitedTimePerformerManagerListener> m_listeners;
    LimitedTimePerformer m_performer;
    bool m_lastScanStarterWithSafeOnce = false;
    Atomic<bool> m_privateIsSafe{false};
    std::unique_ptr<platform::dispatch::SerialQueue> m_ownQueue;
    platform::dispatch::Queue* m_queue;
    platform::UserDefaults* m_defaults;

    std::mutex m_lock;
    QMap<QString, double> m_startDates;
    QSet<QString> m_identifiers;
    QSet<QString> m_cachedIdentifiers;
    QMap<QString, double> m_maxTimeDict;

    mutable std::mutex m_failedIdentifiersLock;
    QSet<QString> m_failedIdentifiers;
    QString m_failedIdentifiersURL;
};

} // namespace foundation
