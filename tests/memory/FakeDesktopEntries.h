/*
 * Hands out its entries in the order they were added, duplicates included, and each fetch raises a
 * counter a test can compare before and after.
 */
#pragma once

#include "platform/desktop/DesktopEntry.h"

#include <atomic>

// A fixed set of installed desktop entries, counting how often they are read.
class FakeDesktopEntries final : public platform::DesktopEntryRegistry {
public:
    void add(const QString& id, const QString& name, const QString& exec = {}, bool noDisplay = false)
    {
        platform::DesktopEntry e;
        e.id = id;
        e.name = name;
        e.path = QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop");
        e.exec = exec;
        e.noDisplay = noDisplay;
        m_entries.append(e);
    }
    QList<platform::DesktopEntry> allEntries() const override
    {
        ++m_reads;
        return m_entries;
    }
    int reads() const { return m_reads; }

private:
    QList<platform::DesktopEntry> m_entries;
    // Mutable because the const allEntries() raises it, atomic so that calls from several threads
    // are all counted.
    mutable std::atomic<int> m_reads{0};
};
