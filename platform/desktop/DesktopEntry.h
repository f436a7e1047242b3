#pragma once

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

    // The program Exec runs: its first word, unquoted, or after "env" the first word that is
    // neither an option nor an assignment; empty when there is none.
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

// Entries read through GIO: the installed applications, or only the files of `folders` when given.
class GioDesktopEntryRegistry final : public DesktopEntryRegistry {
public:
    explicit GioDesktopEntryRegistry(QStringList folders = {});
    QList<DesktopEntry> allEntries() const override;
    std::optional<DesktopEntry> entryForId(const QString& id) const override;
    // `folders`, else the XDG applications folders.
    QStringList folders() const override;

    // Reads one file; none when GIO refuses it (hidden, wrong type, unparsable).
    static std::optional<DesktopEntry> readFile(const QString& path);

private:
    QStringList m_folders;
};

} // namespace platform
