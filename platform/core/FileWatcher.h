#pragma once

#include "platform/core/Result.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;

namespace platform {

// What happened to a watched path.
enum class FileEventKind {
    Write, // the file's contents changed (a writer closed it)
    Attrib, // permissions, owner, times
    Delete, // the watched path itself was deleted; its watch ends
    Rename, // the watched path itself was moved or renamed; its watch ends
    Create, // an entry appeared in a watched folder (created or moved in); `name` says which
    ChildDelete, // an entry left a watched folder (deleted or moved out); `name` says which
    ChildWrite, // a file in a watched folder was written; `name` says which
};

struct FileEvent {
    QString path; // the watched path
    QString name; // the entry inside a watched folder, empty for events on the path itself
    FileEventKind kind;
};

// Watches files and folders with inotify on the thread that creates it (its event loop delivers).
// A watched path that disappears reports Delete (or Rename) once, then its watch is dropped.
class FileWatcher final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const FileEvent&)>;

    explicit FileWatcher(QObject* parent = nullptr);
    ~FileWatcher() override;

    bool isValid() const;
    // The handler is called for each event (as is the fileEvent signal).
    void setHandler(Handler handler);

    Status addPath(const QString& path);
    void removePath(const QString& path);
    QStringList paths() const;

Q_SIGNALS:
    void fileEvent(const QString& path, const QString& name, int kind);

private:
    void readEvents();
    void emitEvent(const FileEvent& event);

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, QString> m_pathByWatch;
    Handler m_handler;
};

} // namespace platform
