#pragma once

#include "platform/desktop/ActivationPolicy.h"

#include <QMetaType>
#include <QString>

#include <atomic>
#include <filesystem>

namespace platform {

// A running application: a process and the desktop application it belongs to. A value: it does
// not follow the process, but it is named by (pid, start time), so it keeps answering whether
// that process has ended after the pid is gone or reused, and terminate() and forceTerminate()
// reach only the process that was seen. Thread-safe.
struct RunningApplication {
    qint64 pid = 0;
    quint64 startTime = 0; // clock ticks after boot, guards against pid reuse
    QString bundleIdentifier; // desktop-file id without ".desktop"; empty when unmatched
    QString localizedName;
    QString iconName;
    QString bundlePath; // the desktop entry file
    QString executablePath;
    ActivationPolicy activationPolicy = ActivationPolicy::Prohibited;
    std::filesystem::path root = "/"; // where /proc is looked up

    RunningApplication() = default;
    RunningApplication(const RunningApplication& other);
    RunningApplication& operator=(const RunningApplication& other);

    // The desktop entry file (the bundle path).
    const QString& bundleURL() const { return bundlePath; }
    bool isCurrentApplication() const;
    // True when the seen process is gone (or its pid now belongs to another process); once
    // true, stays true.
    bool isTerminated() const;
    bool terminate() const; // SIGTERM
    bool forceTerminate() const; // SIGKILL

    bool operator==(const RunningApplication& o) const { return pid == o.pid && startTime == o.startTime; }

private:
    mutable std::atomic<bool> m_terminated{false};
};

} // namespace platform

Q_DECLARE_METATYPE(platform::RunningApplication)
