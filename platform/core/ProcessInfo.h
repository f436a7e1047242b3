#pragma once

#include "platform/core/OperatingSystemVersion.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace platform {

// Facts about this process and machine. The OS version is the platform feature level, a fixed
// version (default 15.0) that version branches compare against; tests may change it and the
// physical memory size. Thread-safe.
class ProcessInfo {
public:
    static ProcessInfo& shared();

    QStringList arguments() const;
    QMap<QString, QString> environment() const;
    qint64 processIdentifier() const;
    QString processName() const;
    QString hostName() const;
    // Physical memory in bytes (sysconf), unless overridden.
    quint64 physicalMemory() const;
    int processorCount() const;
    int activeProcessorCount() const;
    // Seconds since boot.
    double systemUptime() const;
    // Hands back to the system the pages that freed blocks leave in the allocator: a worker
    // thread's heap otherwise stays at its peak for the life of the program.
    static void releaseFreedMemory();

    OperatingSystemVersion operatingSystemVersion() const;
    QString operatingSystemVersionString() const;
    bool isOperatingSystemAtLeastVersion(const OperatingSystemVersion& version) const;

    // Test seams.
    void setPhysicalMemoryOverride(std::optional<quint64> bytes);
    void setOperatingSystemVersion(const OperatingSystemVersion& version);
    void setArgumentsOverride(std::optional<QStringList> arguments);

    static constexpr OperatingSystemVersion kDefaultFeatureLevel{15, 0, 0};

private:
    ProcessInfo() = default;
    mutable std::mutex m_mutex;
    std::optional<quint64> m_physicalMemory;
    std::optional<QStringList> m_arguments;
    OperatingSystemVersion m_version = kDefaultFeatureLevel;
};

} // namespace platform
