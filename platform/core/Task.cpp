#include "platform/core/Task.h"

#include <QProcess>

namespace platform {

Task::Task(QObject* parent) : QObject(parent), m_process(new QProcess(this)) {}
Task::~Task() = default;
std::unique_ptr<Task> Task::bashScript(const QString& script, const QStringList& scriptArguments)
{
    auto task = std::make_unique<Task>();
    task->setExecutable(QStringLiteral("/bin/bash"));
    task->setArguments(QStringList{QStringLiteral("-c"), script} + scriptArguments);
    return task;
}
void Task::setExecutable(const QString& path) { m_executable = path; }
void Task::setArguments(const QStringList& arguments) { m_arguments = arguments; }
void Task::setEnvironment(const QMap<QString, QString>& environment) { m_environment = environment; }
void Task::setWorkingDirectory(const QString& path) { m_workingDirectory = path; }
void Task::setStandardInput(const QByteArray& bytes) { m_stdin = bytes; }
void Task::setTerminationHandler(TerminationHandler handler) { m_terminationHandler = std::move(handler); }
void Task::setOutputHandler(std::function<void(const QByteArray&)> handler) { m_outputHandler = std::move(handler); }
QString Task::executable() const { return m_executable; }
QStringList Task::arguments() const { return m_arguments; }
Status Task::launch() { return Status::failure(QStringLiteral("not yet")); }
bool Task::isRunning() const { return false; }
qint64 Task::processIdentifier() const { return m_pid; }
void Task::waitUntilExit() {}
void Task::terminate() {}
void Task::interrupt() {}
void Task::kill() {}
bool Task::hasTerminated() const { return m_terminated; }
int Task::terminationStatus() const { return m_status; }
Task::TerminationReason Task::terminationReason() const { return m_reason; }
QByteArray Task::output() const { return m_output; }
std::optional<QString> Task::outputText() const { return QString::fromUtf8(m_output); }
Result<Task::Completed> Task::run(const QString&, const QStringList&) { return Result<Completed>::failure(QStringLiteral("not yet")); }
Result<Task::Completed> Task::runBash(const QString& script) { return run(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script}); }
void Task::onFinished() {}

} // namespace platform
