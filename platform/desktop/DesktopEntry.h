#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// One installed desktop entry (an application). `id` is the desktop-file id without ".desktop";
// it serves as the application's bundle identifier.
struct DesktopEntry {
    QString id;
    QString path; // the .desktop file
    QString name;
    QString iconName;
    QString exec; // Exec line, field codes kept
    QString tryExec;
    bool noDisplay = false;
    QStringList onlyShowIn; // desktop names, as written
    QStringList notShowIn;

    // The program Exec runs: its first word, unquoted, or after "env" the first word that is
    // neither an option (with its value: "-u HOME", "--chdir=dir"; "-S" words read in place) nor
    // an assignment; empty when there is none.
    QString execProgram() const;
};

// Where installed desktop entries come from; tests give a fixture folder or a fake.
class DesktopEntryRegistry {
public:
    virtual ~DesktopEntryRegistry() = default;
    virtual QList<DesktopEntry> allEntries() const = 0;
    virtual std::optional<DesktopEntry> entryForId(const QString& id) const;
    // The folders the entries are read from (watched for changes); none when unknown.
    virtual QStringList folders() const { return {}; }
};

// The installed applications as the Desktop Entry rules find them: every "*.desktop" below the
// XDG applications folders ($XDG_DATA_HOME first, then $XDG_DATA_DIRS), or below `folders` when
// given. A file's id is its path under its folder with '/' as '-' ("kde4/app.desktop" is
// "kde4-app"); the first folder holding an id wins, and when that file is Hidden or not an
// Application the id has no entry (a deleted one). A folder is walked once however it is reached
// (links, bind mounts) and only 32 levels deep. Installed entries also need their programs
// (TryExec, Exec) on PATH, as the desktop's menus do; given folders are read as they are.
class XdgDesktopEntryRegistry final : public DesktopEntryRegistry {
public:
    explicit XdgDesktopEntryRegistry(QStringList folders = {});
    QList<DesktopEntry> allEntries() const override;
    std::optional<DesktopEntry> entryForId(const QString& id) const override;
    // `folders`, else the XDG applications folders.
    QStringList folders() const override;

    // Reads one file (a plain file of at most SmallFile::kMaxBytes, never waited on); none when it is not a shown application (hidden, wrong type, unparsable).
    static std::optional<DesktopEntry> readFile(const QString& path);
    // Each id of `folders` with the file that defines it, by folder precedence, then by id.
    static QList<QPair<QString, QString>> fileIds(const QStringList& folders);

private:
    std::optional<DesktopEntry> read(const QString& id, const QString& path) const;

    QStringList m_folders;
};

} // namespace platform
