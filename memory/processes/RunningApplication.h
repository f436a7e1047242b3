#pragma once

#include "memory/processes/ActivationPolicy.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <sys/types.h>

// A running application: the main process of a desktop application's process group. It keeps
// answering whether its process has ended after the pid is gone or reused, because it is named
// by (pid, start time). Thread-safe.
class RunningApplication {
public:
    RunningApplication(pid_t pid, uint64_t startTime, QString desktopId, QString localizedName, QString bundleURL,
        ActivationPolicy policy, std::filesystem::path procRoot = "/");

    pid_t processIdentifier() const { return m_pid; }
    uint64_t startTime() const { return m_startTime; }
    const QString& bundleIdentifier() const { return m_desktopId; }
    const QString& localizedName() const { return m_localizedName; }
    // The desktop entry's file; empty when there is none.
    const QString& bundleURL() const { return m_bundleURL; }
    ActivationPolicy activationPolicy() const { return m_policy; }
    bool isCurrent() const;
    // Looks at /proc once more unless the end was already seen; once true, stays true.
    bool isTerminated() const;

private:
    pid_t m_pid;
    uint64_t m_startTime;
    QString m_desktopId;
    QString m_localizedName;
    QString m_bundleURL;
    ActivationPolicy m_policy;
    std::filesystem::path m_root;
    mutable std::atomic<bool> m_terminated{false};
};
