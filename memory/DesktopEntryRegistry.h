#pragma once

#include "memory/ApplicationRegistry.h"

#include <QHash>
#include <QStringList>

#include <mutex>

// The installed desktop entries of the XDG data folders ($XDG_DATA_HOME, then $XDG_DATA_DIRS),
// read once and again after `reload`. Only what the process list needs is parsed: Name, Exec,
// TryExec, NoDisplay, Hidden. Thread-safe.
class DesktopEntryRegistry final : public ApplicationRegistry {
public:
    // Empty `dataDirs` means the XDG folders of the environment.
    explicit DesktopEntryRegistry(QStringList dataDirs = {});

    std::optional<DesktopApplication> applicationForDesktopId(const QString& id) override;
    std::optional<DesktopApplication> applicationForExecutable(const QString& executable) override;
    void reload();

    // One entry file; none when it is not a shown application. Exposed for tests.
    static std::optional<DesktopApplication> parseEntry(const QString& desktopId, const QString& path,
                                                        const QByteArray& contents);

private:
    void loadLocked();

    QStringList m_dataDirs;
    std::mutex m_mutex;
    bool m_loaded = false;
    QHash<QString, DesktopApplication> m_byId;
    QHash<QString, QString> m_idByExecutable; // full path -> id
    QHash<QString, QString> m_idByProgramName; // file name -> id (first wins)
};
