#include "platform/core/Task.h"

#include "platform/core/dispatch/Dispatch.h"

#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>

#include <csignal>

#include <sys/types.h>

namespace platform {

Task::Task(QObject* parent) : QObject(parent), m_process(new QProcess(this))
{
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray chunk = m_process->readAllStandardOutput();
        if (chunk.isEmpty())
            return;
        m_output.append(chunk);
        if (m_outputHandler)
            m_outputHandler(chunk);
    });
    connect(m_process, &QProcess::finished, this, &Task::onFinished);
}

Task::~Task()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

std::unique_ptr<Task> Task::bashScript(const QString& script, const QStringList& scriptArguments)
{
    auto task = std::make_unique<Task>();
    task->setExecutable(QStringLiteral("/bin/bash"));
    // With -c, the first argument after the script becomes $0; give it a name so that the
    // caller's arguments are $1, $2, ….
    QStringList args{QStringLiteral("-c"), script};
    if (!scriptArguments.isEmpty())
        args << QStringLiteral("bash") << scriptArguments;
    task->setArguments(args);
    return task;
}

void Task::setExecutable(const QString& path)
{
    m_executable = path;
}

void Task::setArguments(const QStringList& arguments)
{
    m_arguments = arguments;
}

void Task::setEnvironment(const QMap<QString, QString>& environment)
{
    m_environment = environment;
}

void Task::setWorkingDirectory(const QString& path)
{
    m_workingDirectory = path;
}

void Task::setStandardInput(const QByteArray& bytes)
{
    m_stdin = bytes;
}

void Task::setTerminationHandler(TerminationHandler handler)
{
    m_terminationHandler = std::move(handler);
}

void Task::setOutputHandler(std::function<void(const QByteArray&)> handler)
{
    m_outputHandler = std::move(handler);
}

QString Task::executable() const
{
    return m_executable;
}

QStringList Task::arguments() const
{
    return m_arguments;
}

Status Task::launch()
{
    if (m_process->state() != QProcess::NotRunning || m_terminated)
        return Status::failure(QStringLiteral("the task was already launched"));
    if (m_executable.isEmpty())
        return Status::failure(QStringLiteral("no executable to launch"));
    m_process->setProgram(m_executable);
    m_process->setArguments(m_arguments);
    if (m_environment) {
        QProcessEnvironment env;
        for (auto it = m_environment->begin(); it != m_environment->end(); ++it)
            env.insert(it.key(), it.value());
        m_process->setProcessEnvironment(env);
    }
    if (!m_workingDirectory.isEmpty())
        m_process->setWorkingDirectory(m_workingDirectory);
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1))
        return Status::failure(QStringLiteral("cannot launch %1: %2").arg(m_executable, m_process->errorString()));
    m_pid = m_process->processId();
    if (!m_stdin.isEmpty())
        m_process->write(m_stdin);
    m_process->closeWriteChannel();
    return Status::success();
}

bool Task::isRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

qint64 Task::processIdentifier() const
{
    return m_pid;
}

void Task::waitUntilExit()
{
    if (m_process->state() != QProcess::NotRunning)
        m_process->waitForFinished(-1);
}

void Task::terminate()
{
    if (isRunning())
        m_process->terminate();
}

void Task::interrupt()
{
    if (isRunning() && m_pid > 0)
        ::kill(pid_t(m_pid), SIGINT);
}

void Task::kill()
{
    if (isRunning())
        m_process->kill();
}

bool Task::hasTerminated() const
{
    return m_terminated;
}

int Task::terminationStatus() const
{
    return m_status;
}

Task::TerminationReason Task::terminationReason() const
{
    return m_reason;
}

QByteArray Task::output() const
{
    return m_output;
}

std::optional<QString> Task::outputText() const
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(m_output);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void Task::onFinished()
{
    const QByteArray rest = m_process->readAllStandardOutput();
    if (!rest.isEmpty()) {
        m_output.append(rest);
        if (m_outputHandler)
            m_outputHandler(rest);
    }
    m_terminated = true;
    // For a crash, QProcess reports the signal number as the exit code.
    m_status = m_process->exitCode();
    m_reason
        = m_process->exitStatus() == QProcess::CrashExit ? TerminationReason::UncaughtSignal : TerminationReason::Exit;
    if (!m_terminationHandler)
        return;
    QPointer<Task> self(this);
    dispatch::main().async([self] {
        if (self && self->m_terminationHandler)
            self->m_terminationHandler(*self);
    });
}

Result<Task::Completed> Task::run(const QString& executable, const QStringList& arguments)
{
    Task task;
    task.setExecutable(executable);
    task.setArguments(arguments);
    Status launched = task.launch();
    if (!launched)
        return Result<Completed>::failure(launched.error());
    task.waitUntilExit();
    return Completed{task.terminationStatus(), task.terminationReason(), task.output()};
}

Result<Task::Completed> Task::runBash(const QString& script)
{
    return run(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
}

} // namespace platform
