#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class FileWatcher;
struct FileEvent;
} // namespace platform

namespace memory {

// Quits the application as soon as its own bundle is gone: deleted, moved to the Trash or
// renamed. Watches the bundle, its folder and the Trash; every event there leads to one check.
// Lives on the main thread.
class AppTerminateObserver {
public:
    struct Configuration {
        QString bundlePath; // default: the main bundle
        QString trashPath; // default: the XDG trash
        std::function<void()> terminate; // default: quit the application's event loop
    };

    AppTerminateObserver();
    explicit AppTerminateObserver(Configuration configuration);
    ~AppTerminateObserver();
    static AppTerminateObserver& shared();

    void loadQueue();
    // The check: terminate unless something (a link counts) is at the bundle path.
    void check();
    void setTerminateHandler(std::function<void()> terminate) { m_config.terminate = std::move(terminate); }
    const QString& bundlePath() const { return m_config.bundlePath; }

private:
    Configuration m_config;
    std::unique_ptr<platform::FileWatcher> m_queue;
};

} // namespace memory
