#pragma once

#include "memory/tasks/BashTaskExecutionResult.h"
#include "memory/tasks/BashTaskStartInvocation.h"
#include "memory/tasks/RootLoopLauncher.h"
#include "memory/tasks/RootLoopProtocol.h"
#include "platform/core/Result.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class FileWatcher;
}

namespace platform::dispatch {
class SerialQueue;
}

namespace memory {

class RootLoopProcess;

// Runs administrator scripts through one root shell loop (one password prompt per session).
// One task at a time: its script goes into the private conversation folder as script.sh and
// is announced to the loop with a sequence number and a MAC under the session key; the loop's
// answer becomes completion.msgtoc, whose appearance in the folder ends the task. A script
// that exits non-zero, or that the loop refuses, is a failure. When the folder cannot be watched,
// the launcher ends the task itself once it has put the answer there. Create on the main thread.
class BashSudoLauncher {
public:
    struct PathSettings {
        QString conversationURL;
        QString scriptURL; // script.sh
        QString tempOutputURL; // completion_tmp
        QString completionURL; // completion.msgtoc
        QString terminationURL; // ptermflag.msgtoas
    };
    struct Task {
        QString scriptPath;
        std::function<void(const BashTaskExecutionResult&)> completion;
    };

    // Adds the watch on the conversation folder; tests stand in for a watch that fails.
    using AddFolderWatch = std::function<platform::Status(platform::FileWatcher&, const QString& folder)>;

    explicit BashSudoLauncher(
        std::shared_ptr<RootLoopLauncher> launcher = RootLoopLauncher::pkexec(), AddFolderWatch addWatch = {});
    ~BashSudoLauncher();

    void enqueue(BashTaskStartInvocation invocation);
    // Stops the loop (stop flag and end of its input) or, if it never started, removes the folder.
    void terminate();

    // Takes effect at the next start of the loop.
    void setRootLoopLauncher(std::shared_ptr<RootLoopLauncher> launcher);
    PathSettings pathSettings() const { return m_pathSettings; }
    bool isStarted() const;

private:
    bool startDaemon();
    void runNextTaskIfIdle();
    void finishCurrentTask(bool success);
    void onFrame(const RootLoopProtocol::Frame& frame);
    void onLoopExit(int status);
    void onDirectoryEvent();

    std::deque<Task> executionQueue;
    std::unique_ptr<platform::FileWatcher> directoryWatcher;
    std::function<void()> currentActionOnDirectoryEvent;
    PathSettings m_pathSettings;
    bool started = false;
    bool m_folderReady = false;
    bool m_folderWatched = false;
    std::optional<Task> currentTask;
    std::unique_ptr<platform::dispatch::SerialQueue> queue;

    std::shared_ptr<RootLoopLauncher> m_launcher;
    std::unique_ptr<RootLoopProcess> m_loop;
    QByteArray m_key;
    quint64 m_sequence = 0;
    quint64 m_loopGeneration = 0;
    quint64 m_currentSequence = 0;
    int m_currentStatus = -1;
};

} // namespace memory
