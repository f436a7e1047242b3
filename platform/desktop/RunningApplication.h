#pragma once

#include <QMetaType>
#include <QString>

namespace platform {

enum class ApplicationActivationPolicy { Regular, Accessory, Prohibited };

// A running application as the workspace saw it. A value: it does not follow the process, but
// terminate() and forceTerminate() reach only the process that was seen (pid and start time).
struct RunningApplication {
    qint64 pid = 0;
    quint64 startTime = 0; // /proc/<pid>/stat field 22, guards against pid reuse
    QString bundleIdentifier; // desktop-file id; empty when unmatched
    QString localizedName;
    QString iconName;
    QString bundlePath; // the desktop entry file
    QString executablePath;
    ApplicationActivationPolicy activationPolicy = ApplicationActivationPolicy::Prohibited;

    bool isCurrentApplication() const;
    // True when the seen process is gone (or its pid now belongs to another process).
    bool isTerminated() const;
    bool terminate() const; // SIGTERM
    bool forceTerminate() const; // SIGKILL

    bool operator==(const RunningApplication& o) const { return pid == o.pid && startTime == o.startTime; }
};

} // namespace platform

Q_DECLARE_METATYPE(platform::RunningApplication)
