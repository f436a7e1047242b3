/*
 * Answers questions about the running process and the machine from Qt, /proc and system calls.
 * Facts are read anew at each call; only the version and the two optional overrides are stored, in
 * one shared object behind a mutex. That mutex is not recursive, so no method calls another
 * locking one while holding it.
 */
#include "platform/core/ProcessInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <sys/sysinfo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace platform {

ProcessInfo& ProcessInfo::shared()
{
    // Built at the first call; the language makes this initialisation thread-safe.
    static ProcessInfo info;
    return info;
}

// An override wins, then Qt's list, which needs an application object, then the kernel's record,
// which works before there is one.
QStringList ProcessInfo::arguments() const
{
    {
        std::lock_guard lock(m_mutex);
        if (m_arguments)
            return *m_arguments;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    QStringList args;
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = cmdline.readAll().split('\0');
        for (const QByteArray& part : parts)
            args.append(QString::fromLocal8Bit(part));
        // Each argument ends with a NUL, so splitting "a\0b\0" gives "a", "b" and an empty rest.
        // Only that one is removed; an argument that is really empty stays.
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
    }
    return args;
}

QMap<QString, QString> ProcessInfo::environment() const
{
    QMap<QString, QString> map;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys())
        map.insert(key, env.value(key));
    return map;
}

qint64 ProcessInfo::processIdentifier() const
{
    return qint64(::getpid());
}

QString ProcessInfo::processName() const
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    // The kernel ends the name with a newline, which trimmed() takes off.
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    const QStringList args = arguments();
    return args.isEmpty() ? QString() : QFileInfo(args.first()).fileName();
}

QString ProcessInfo::hostName() const
{
    char name[256] = {};
    // The buffer starts zeroed and its last byte is held back, so even a cut name is terminated.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

quint64 ProcessInfo::physicalMemory() const
{
    {
        std::lock_guard lock(m_mutex);
        if (m_physicalMemory)
            return *m_physicalMemory;
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // 4194304 pages of 4096 bytes give 17179869184 bytes. Widening both factors first keeps the
    // product in 64 bits.
    return quint64(pages) * quint64(pageSize);
}

int ProcessInfo::processorCount() const
{
    const long n = ::sysconf(_SC_NPROCESSORS_CONF);
    // sysconf() gives -1 when it fails; callers can count on at least 1.
    return n > 0 ? int(n) : 1;
}

int ProcessInfo::activeProcessorCount() const
{
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : processorCount();
}

double ProcessInfo::systemUptime() const
{
    struct sysinfo info {};
    if (::sysinfo(&info) != 0)
        return 0;
    return double(info.uptime);
}

void ProcessInfo::releaseFreedMemory()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

OperatingSystemVersion ProcessInfo::operatingSystemVersion() const
{
    std::lock_guard lock(m_mutex);
    return m_version;
}

QString ProcessInfo::operatingSystemVersionString() const
{
    // One copy taken under the lock, so the three numbers belong together even if another thread
    // sets a new version.
    const OperatingSystemVersion v = operatingSystemVersion();
    return QStringLiteral("Version %1.%2.%3").arg(v.majorVersion).arg(v.minorVersion).arg(v.patchVersion);
}

bool ProcessInfo::isOperatingSystemAtLeastVersion(const OperatingSystemVersion& version) const
{
    // At 15.0.0, asking for 14.6.1 gives true and for 15.1.0 false.
    return operatingSystemVersion() >= version;
}

void ProcessInfo::setPhysicalMemoryOverride(std::optional<quint64> bytes)
{
    std::lock_guard lock(m_mutex);
    // An empty optional brings back the real value.
    m_physicalMemory = bytes;
}

void ProcessInfo::setOperatingSystemVersion(const OperatingSystemVersion& version)
{
    std::lock_guard lock(m_mutex);
    m_version = version;
}

void ProcessInfo::setArgumentsOverride(std::optional<QStringList> arguments)
{
    std::lock_guard lock(m_mutex);
    m_arguments = std::move(arguments);
}

} // namespace platform
