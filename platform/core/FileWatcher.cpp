#include "platform/core/FileWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace platform {
namespace {
constexpr uint32_t kWatchMask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
}

FileWatcher::FileWatcher(QObject* parent) : QObject(parent)
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        qWarning("FileWatcher: inotify unavailable: %s", std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FileWatcher::readEvents);
}

FileWatcher::~FileWatcher()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWatcher::isValid() const
{
    return m_fd >= 0;
}

void FileWatcher::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

Status FileWatcher::addPath(const QString& path)
{
    if (m_fd < 0)
        return Status::failure(QStringLiteral("cannot watch %1: inotify is unavailable").arg(path));
    if (path.isEmpty())
        return Status::failure(QStringLiteral("cannot watch an empty path"));
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(clean).constData(), kWatchMask);
    if (wd < 0)
        return Status::failure(
            QStringLiteral("cannot watch %1: %2").arg(clean, QString::fromLocal8Bit(std::strerror(errno))));
    // The same file under a second name shares the watch; the first name is reported.
    if (!m_pathByWatch.contains(wd))
        m_pathByWatch.insert(wd, clean);
    return Status::success();
}

void FileWatcher::removePath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (auto it = m_pathByWatch.begin(); it != m_pathByWatch.end(); ++it) {
        if (it.value() == clean) {
            ::inotify_rm_watch(m_fd, it.key());
            m_pathByWatch.erase(it);
            return;
        }
    }
}

QStringList FileWatcher::paths() const
{
    QStringList list = m_pathByWatch.values();
    list.sort();
    return list;
}

void FileWatcher::readEvents()
{
    std::vector<FileEvent> events;
    alignas(struct inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (char* p = buffer; p < buffer + n;) {
            const auto* ev = reinterpret_cast<const struct inotify_event*>(p);
            p += sizeof(struct inotify_event) + ev->len;
            if (ev->mask & IN_Q_OVERFLOW) {
                qWarning("FileWatcher: events were lost (queue overflow)");
                continue;
            }
            auto it = m_pathByWatch.find(ev->wd);
            if (it == m_pathByWatch.end())
                continue;
            const QString path = it.value();
            if (ev->mask & IN_IGNORED) {
                m_pathByWatch.erase(it); // the kernel dropped the watch (path deleted or unmounted)
                continue;
            }
            const QString name = ev->len > 0 ? QFile::decodeName(ev->name) : QString();
            auto add = [&](FileEventKind kind) {
                for (const FileEvent& e : events)
                    if (e.path == path && e.name == name && e.kind == kind)
                        return; // one report per kind and entry in a batch
                events.push_back({path, name, kind});
            };
            if (name.isEmpty()) {
                if (ev->mask & (IN_MODIFY | IN_CLOSE_WRITE))
                    add(FileEventKind::Write);
                if (ev->mask & IN_ATTRIB)
                    add(FileEventKind::Attrib);
                if (ev->mask & IN_DELETE_SELF)
                    add(FileEventKind::Delete);
                if (ev->mask & IN_MOVE_SELF) {
                    add(FileEventKind::Rename);
                    // A moved path is no longer the path we were asked to watch.
                    ::inotify_rm_watch(m_fd, ev->wd);
                    m_pathByWatch.erase(it);
                }
            } else {
                if (ev->mask & (IN_CREATE | IN_MOVED_TO))
                    add(FileEventKind::Create);
                if (ev->mask & (IN_DELETE | IN_MOVED_FROM))
                    add(FileEventKind::ChildDelete);
                if (ev->mask & (IN_MODIFY | IN_CLOSE_WRITE))
                    add(FileEventKind::ChildWrite);
                if (ev->mask & IN_ATTRIB)
                    add(FileEventKind::Attrib);
            }
        }
    }
    // A handler may delete the watcher.
    QPointer<FileWatcher> self(this);
    for (const FileEvent& event : events) {
        if (!self)
            return;
        emitEvent(event);
    }
}

void FileWatcher::emitEvent(const FileEvent& event)
{
    QPointer<FileWatcher> self(this);
    if (m_handler) {
        const Handler handler = m_handler; // the handler may replace itself or delete us
        handler(event);
    }
    if (self)
        Q_EMIT fileEvent(event.path, event.name, int(event.kind));
}

} // namespace platform
