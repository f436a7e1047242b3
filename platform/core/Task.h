#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace platform {

// One child process: standard output and error merged into one pipe, collected in full.
// Create, configure and launch it on a thread with an event loop (normally the main thread);
// the termination handler runs on the main queue once the output is read to the end.
class Task final : public QObject {
    Q_OBJECT
public:
    enum class TerminationReason { Exit, UncaughtSignal };
    using TerminationHandler = std::function<void(Task&)>;

    explicit Task(QObject* parent = nullptr);
    ~Task() override; // a task still running is killed

    // `/bin/bash -c <script>` (bash, not /bin/sh: scripts use bash syntax).
    static std::unique_ptr<Task> bashScript(const QString& script, const QStringList& scriptArguments = {});

    void setExecutable(const QString& path);
    void setArguments(const QStringList& arguments);
    // Replaces the whole environment; unset = inherit ours.
    void setEnvironment(const QMap<QString, QString>& environment);
    void setWorkingDirectory(const QString& path);
    void setStandardInput(const QByteArray& bytes);
    void setTerminationHandler(TerminationHandler handler);
    // Output chunks as they arrive (on the task's thread).
    void setOutputHandler(std::function<void(const QByteArray&)> handler);

    QString executable() const;
    QStringList arguments() const;

    Status launch();
    bool isRunning() const;
    qint64 processIdentifier() const; // 0 before launch
    // Blocks until the child has ended and its output is read.
    void waitUntilExit();
    // SIGTERM; interrupt() sends SIGINT, kill() SIGKILL.
    void terminate();
    void interrupt();
    void kill();

    bool hasTerminated() const;
    int terminationStatus() const; // exit code, or the signal number
    TerminationReason terminationReason() const;
    QByteArray output() const; // merged stdout + stderr so far
    // The output as UTF-8, none when it is not valid UTF-8.
    std::optional<QString> outputText() const;

    // Runs to the end and returns (exit status, merged output).
    struct Completed {
        int status = -1;
        TerminationReason reason = TerminationReason::Exit;
        QByteArray output;
    };
    static Result<Completed> run(const QString& executable, const QStringList& arguments);
    static Result<Completed> runBash(const QString& script);

private:
    void onFinished();
    QProcess* m_process;
    QString m_executable;
    QStringList m_arguments;
    std::optional<QMap<QString, QString>> m_environment;
    QString m_workingDirectory;
    QByteArray m_stdin;
    QByteArray m_output;
    TerminationHandler m_terminationHandler;
    std::function<void(const QByteArray&)> m_outputHandler;
    qint64 m_pid = 0;
    bool m_terminated = false;
    int m_status = 0;
    TerminationReason m_reason = TerminationReason::Exit;
};

} // namespace platform
