/*
 * Ends the application once nothing is left at its bundle path. loadQueue starts the watching, and
 * an event from the file watcher leads to check, which looks at the disk itself and ignores what
 * the event says.
 */
#include "memory/processes/AppTerminateObserver.h"

#include "platform/core/Bundle.h"
#include "platform/core/FileManager.h"
#include "platform/core/FileWatcher.h"
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace memory {

AppTerminateObserver::AppTerminateObserver() : AppTerminateObserver(Configuration()) {}

AppTerminateObserver::AppTerminateObserver(Configuration configuration) : m_config(std::move(configuration))
{
    if (m_config.bundlePath.isEmpty())
        m_config.bundlePath = platform::Bundle::main().bundlePath();
    if (m_config.trashPath.isEmpty())
        m_config.trashPath = platform::Paths::trash();
    if (!m_config.terminate)
        m_config.terminate = [] {
            // Queued, so quitting happens from the event loop and not inside the watcher's
            // handler.
            if (auto* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
        };
    m_queue = std::make_unique<platform::FileWatcher>();
    m_queue->setHandler([this](const platform::FileEvent&) { check(); });
}

// Defined here because FileWatcher is an incomplete type in the header.
AppTerminateObserver::~AppTerminateObserver() = default;

AppTerminateObserver& AppTerminateObserver::shared()
{
    static AppTerminateObserver* instance = new AppTerminateObserver();
    return *instance;
}

void AppTerminateObserver::loadQueue()
{
    // Renaming or removing the bundle changes an entry in its parent folder.
    QString parent = QFileInfo(m_config.bundlePath).path();
    for (const QString& path : {m_config.bundlePath, parent, m_config.trashPath}) {
        auto status = m_queue->addPath(path);
        // A path that cannot be watched is logged, and the others are still added.
        if (!status)
            qInfo("AppTerminateObserver: not watching %s: %s", qUtf8Printable(path), qUtf8Printable(status.error()));
    }
}

void AppTerminateObserver::check()
{
    if (!platform::FileManager::existsNoFollow(m_config.bundlePath))
        m_config.terminate();
}

} // namespace memory
