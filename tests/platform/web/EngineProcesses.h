#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <unistd.h>

// What the web tests read of the processes a page runs in.
namespace virelle::test {

// Whether Qt WebEngine is mapped into this process (or into `pid`).
inline bool engineMapped(qint64 pid = 0)
{
    QFile maps(pid ? QStringLiteral("/proc/%1/maps").arg(pid) : QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// The parent of each process.
inline QHash<int, int> parents()
{
    QHash<int, int> parent;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!ok || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parent.insert(pid, fields[1].toInt());
    }
    return parent;
}

// Processes below this one whose command line holds `marker`.
inline QList<int> descendantsWith(const QByteArray& marker)
{
    const QHash<int, int> parent = parents();
    QList<int> found;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        int p = it.value();
        while (p > 1 && p != ::getpid())
            p = parent.value(p, 0);
        if (p != ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(it.key()));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker))
            found << it.key();
    }
    return found;
}

} // namespace virelle::test
