#include "memory/tasks/BashSudoLauncher.h"

#include "memory/tasks/BashSudoLauncherDaemonScript.h"
#include "memory/tasks/ExclusiveFile.h"
#include "memory/tasks/RootLoopProcess.h"
#include "platform/core/FileManager.h"
#include "platform/core/FileWatcher.h"
#include "platform/core/Paths.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace memory {

namespace {

void removeQuietly(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

} // namespace

BashSudoLauncher::BashSudoLauncher(std::shared_ptr<RootLoopLauncher> launcher, AddFolderWatch addWatch)
    : queue(std::make_unique<platform::dispatch::SerialQueue>(
        QStringLiteral("com.zeltrano.MultiscriptConversationManager"))),
      m_launcher(std::move(launcher))
{
    auto folder = platform::Paths::makeTemporaryDirectory(QStringLiteral("conversation"));
    if (folder) {
        m_folderReady = true;
        const QString f = folder.value();
        m_pathSettings = {f, f + QStringLiteral("/script.sh"), f + QStringLiteral("/completion_tmp"),
            f + QStringLiteral("/completion.msgtoc"), f + QStringLiteral("/ptermflag.msgtoas")};
    } else {
        qWarning("BashSudoLauncher: no conversation folder: %s", qUtf8Printable(folder.error()));
    }
    directoryWatcher = std::make_unique<platform::FileWatcher>();
    // Events are handled on the launcher's queue, where the armed action lives.
    directoryWatcher->setHandler([this](const platform::FileEvent&) { queue->async([this] { onDirectoryEvent(); }); });
    if (m_folderReady) {
        const platform::Status watched = addWatch ? addWatch(*directoryWatcher, m_pathSettings.conversationURL)
                                                  : directoryWatcher->addPath(m_pathSettings.conversationURL);
        m_folderWatched = watched.ok();
        if (!watched)
            qWarning("BashSudoLauncher: %s; tasks end when their answer is written", qUtf8Printable(watched.error()));
    }
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, directoryWatcher.get(), [this] { terminate(); });
}

BashSudoLauncher::~BashSudoLauncher()
{
    terminate();
    queue->sync([this] { currentActionOnDirectoryEvent = nullptr; });
    directoryWatcher.reset();
    m_loop.reset(); // the loop leaves at the end of its input; its reader is joined
    queue.reset(); // runs what is due, joins
}

void BashSudoLauncher::setRootLoopLauncher(std::shared_ptr<RootLoopLauncher> launcher)
{
    queue->sync([this, launcher] { m_launcher = launcher; });
}

bool BashSudoLauncher::isStarted() const
{
    bool result = false;
    queue->sync([this, &result] { result = started; });
    return result;
}

void BashSudoLauncher::enqueue(BashTaskStartInvocation invocation)
{
    queue->async([this, invocation = std::move(invocation)] {
        Task task;
        task.scriptPath = invocation.parameters.scriptPath;
        auto resultHandler = invocation.resultHandler;
        auto executionCompletion = invocation.executionCompletion;
        task.completion = [resultHandler, executionCompletion](const BashTaskExecutionResult& result) {
            if (resultHandler)
                resultHandler(result);
            if (executionCompletion)
                executionCompletion();
        };
        executionQueue.push_back(std::move(task));
        runNextTaskIfIdle();
    });
}

void BashSudoLauncher::runNextTaskIfIdle()
{
    if (currentTask || executionQueue.empty())
        return;
    currentTask = std::move(executionQueue.front());
    executionQueue.pop_front();
    if (!m_folderReady) {
        finishCurrentTask(false);
        return;
    }
    if (!started) {
        started = true;
        if (!startDaemon()) {
            // Fails this task and every one waiting by then; the next one tries again.
            queue->async([this] { onLoopExit(127); });
            return;
        }
    }

    // The script that runs as root is exactly the task's script bytes, checked by the loop.
    QByteArray wrapper;
    QFile source(currentTask->scriptPath);
    if (source.open(QIODevice::ReadOnly))
        wrapper = source.readAll();
    else
        wrapper = QByteArrayLiteral("printf '%s\\n' \"FILE DOES NOT EXIST\"\nexit 1\n");

    removeQuietly(m_pathSettings.scriptURL);
    if (!writeExclusiveFile(m_pathSettings.scriptURL, wrapper)) {
        finishCurrentTask(false);
        return;
    }
    m_currentSequence = ++m_sequence;
    m_currentStatus = -1;
    currentActionOnDirectoryEvent = [this] {
        if (platform::FileManager::existsNoFollow(m_pathSettings.completionURL))
            finishCurrentTask(m_currentStatus == 0);
    };
    if (!m_loop || !m_loop->send(RootLoopProtocol::commandLine(m_key, m_currentSequence, wrapper)))
        finishCurrentTask(false);
}

bool BashSudoLauncher::startDaemon()
{
    m_key = RootLoopProtocol::makeKey();
    BashSudoLauncherDaemonScript daemon;
    auto launch
        = m_key.isEmpty() ? std::nullopt : m_launcher->launch(daemon.buildScript(), m_pathSettings.conversationURL);
    if (launch) {
        // Callbacks of an earlier loop that arrive late are ignored.
        const quint64 generation = ++m_loopGeneration;
        m_loop = std::make_unique<RootLoopProcess>(
            *queue,
            [this, generation](const RootLoopProtocol::Frame& f) {
                if (generation == m_loopGeneration)
                    onFrame(f);
            },
            [this, generation](int status) {
                if (generation == m_loopGeneration)
                    onLoopExit(status);
            });
        if (m_loop->start(launch->argv, launch->inputPrefix) && m_loop->send(m_key.toHex() + '\n'))
            return true;
    }
    qWarning("BashSudoLauncher: the root loop could not be started");
    return false;
}

void BashSudoLauncher::onFrame(const RootLoopProtocol::Frame& frame)
{
    if (!currentTask || frame.sequence != m_currentSequence)
        return;
    m_currentStatus = frame.refused ? -1 : frame.status;
    if (frame.refused)
        qWarning(
            "BashSudoLauncher: the root loop refused script %llu", static_cast<unsigned long long>(frame.sequence));
    // The answer goes into the folder under the protocol's names; its arrival ends the task.
    removeQuietly(m_pathSettings.tempOutputURL);
    if (!writeExclusiveFile(m_pathSettings.tempOutputURL, frame.output)
        || ::rename(QFile::encodeName(m_pathSettings.tempOutputURL).constData(),
               QFile::encodeName(m_pathSettings.completionURL).constData())
            != 0)
        finishCurrentTask(false);
    else if (!m_folderWatched)
        onDirectoryEvent(); // no watch will report it
}

void BashSudoLauncher::onDirectoryEvent()
{
    if (currentActionOnDirectoryEvent)
        currentActionOnDirectoryEvent();
}

void BashSudoLauncher::onLoopExit(int status)
{
    if (status == 126 || status == 127)
        qInfo("BashSudoLauncher: administrator rights were not granted (status %d)", status);
    std::deque<Task> waiting;
    waiting.swap(executionQueue);
    for (auto& task : waiting) {
        auto completion = task.completion;
        platform::dispatch::main().async([completion] { completion({false, false, std::nullopt}); });
    }
    if (currentTask)
        finishCurrentTask(false);
    started = false;
    ++m_loopGeneration;
    // Dropped later: this may run inside the loop process's own exit handler.
    RootLoopProcess* loop = m_loop.release();
    queue->async([loop] { delete loop; });
}

void BashSudoLauncher::finishCurrentTask(bool success)
{
    currentActionOnDirectoryEvent = nullptr;
    if (currentTask) {
        auto completion = currentTask->completion;
        platform::dispatch::main().async([completion, success] { completion({success, false, std::nullopt}); });
    }
    removeQuietly(m_pathSettings.tempOutputURL);
    removeQuietly(m_pathSettings.completionURL);
    removeQuietly(m_pathSettings.scriptURL);
    currentTask.reset();
    runNextTaskIfIdle();
}

void BashSudoLauncher::terminate()
{
    if (!queue)
        return;
    queue->sync([this] {
        if (!m_folderReady)
            return;
        if (started) {
            writeExclusiveFile(m_pathSettings.terminationURL, {});
            if (m_loop)
                m_loop->closeInput();
        }
        // The folder is ours; the loop only ever reads in it.
        platform::FileManager::removeItem(m_pathSettings.conversationURL);
        m_folderReady = false;
    });
}

} // namespace memory
