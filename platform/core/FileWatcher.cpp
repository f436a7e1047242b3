#include "platform/core/FileWatcher.h"

namespace platform {

FileWatcher::FileWatcher(QObject* parent) : QObject(parent) {}
FileWatcher::~FileWatcher() = default;
bool FileWatcher::isValid() const { return false; }
void FileWatcher::setHandler(Handler handler) { m_handler = std::move(handler); }
Status FileWatcher::addPath(const QString&) { return Status::failure(QStringLiteral("not yet")); }
void FileWatcher::removePath(const QString&) {}
QStringList FileWatcher::paths() const { return {}; }
void FileWatcher::readEvents() {}
void FileWatcher::emitEvent(const FileEvent& event)
{
    if (m_handler)
        m_handler(event);
    Q_EMIT fileEvent(event.path, event.name, int(event.kind));
}

} // namespace platform
