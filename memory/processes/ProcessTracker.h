#pragma once

#include "memory/processes/ProcessRow.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class NotificationCenter;
class Timer;
} // namespace platform

namespace platform::dispatch {
class Queue;
}

namespace memory {

// Watches the large running applications and asks for a purge when one quits: at once for one
// of at least 250 MiB, a minute later for one of at least 50 MiB. It only posts
// "HugeProcessTerminated"; the purge controller starts the purge. Lives on the main thread.
class ProcessTracker {
public:
    using ListCompletion = std::function<void(std::vector<ProcessRow>)>;
    struct Configuration {
        // By memory, without this program; default: the shared process list.
        std::function<void(ListCompletion)> list;
        // Default: the shared purge engine.
        std::function<bool()> isPurging;
        platform::NotificationCenter* center = nullptr; // default: the default centre
        platform::dispatch::Queue* mainQueue = nullptr; // default: dispatch::main()
    };

    ProcessTracker();
    explicit ProcessTracker(Configuration configuration);
    ~ProcessTracker();
    static ProcessTracker& sharedManager();

    static QString HugeProcessTerminatedNotificationName() { return QStringLiteral("HugeProcessTerminated"); }
    uint64_t sizeOfAnAppToTerminateImmediatelly() const { return 262144000; }
    uint64_t sizeOfAnAppToTerminateAfterDelay() const { return 52428800; }
    double delayToPurgeAfterQuitingFromSmallApp() const { return 60.0; }

    void startTrackingHugeProcesses();
    void stopTrackingHugeProcesses();
    bool isTracking() const;
    void startPurgeWithDelay();
    void performDelayedPurge();
    void stopDelayedPurge();
    bool hasDelayedPurge() const;
    void startPurgeImmediately();

    // One tick of the 5 s timer.
    void updateInfo();
    void processTerminatedApps();
    const std::optional<std::vector<ProcessRow>>& lastFoundProcesses() const { return m_lastFoundProcesses; }

private:
    platform::dispatch::Queue& mainQueue() const;

    Configuration m_config;
    std::optional<std::vector<ProcessRow>> m_lastFoundProcesses;
    std::unique_ptr<platform::Timer> m_timerUpdateInfo;
    std::unique_ptr<platform::Timer> m_timerPurge;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace memory
