#include "promo/mail/XdgEmailComposer.h"

#include "platform/core/Task.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace promo {

XdgEmailComposer::XdgEmailComposer(QString executable)
    : m_executable(std::move(executable)), m_tasks(std::make_shared<Tasks>())
{
}

XdgEmailComposer::~XdgEmailComposer() = default;

QStringList XdgEmailComposer::arguments(const std::optional<QString>& recipient, const QString& subject,
    const QString& body, const QStringList& attachments)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--body"), body};
    for (const QString& path : attachments) {
        if (QFileInfo(path).isFile())
            args << QStringLiteral("--attach") << QFileInfo(path).absoluteFilePath();
    }
    // An address that reads as an option would change the command; such an address is dropped.
    if (recipient && !recipient->isEmpty() && !recipient->startsWith(QLatin1Char('-')))
        args << *recipient;
    return args;
}

void XdgEmailComposer::compose(const std::optional<QString>& recipient, const QString& subject, const QString& body,
    const QStringList& attachments, std::function<void(bool composed)> completion)
{
    const QString program
        = m_executable.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email")) : m_executable;
    auto fail = [completion] {
        platform::dispatch::main().async([completion] {
            if (completion)
                completion(false);
        });
    };
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        fail();
        return;
    }
    auto task = std::make_unique<platform::Task>();
    task->setExecutable(program);
    task->setArguments(arguments(recipient, subject, body, attachments));
    platform::Task* raw = task.get();
    std::weak_ptr<Tasks> tasks = m_tasks;
    task->setTerminationHandler([tasks, raw, completion](platform::Task& t) {
        const bool ok = t.terminationReason() == platform::Task::TerminationReason::Exit && t.terminationStatus() == 0;
        // The task object goes once its handler has returned, if the composer is still there.
        platform::dispatch::main().async([tasks, raw] {
            if (const auto list = tasks.lock())
                std::erase_if(*list, [raw](const auto& p) { return p.get() == raw; });
        });
        if (completion)
            completion(ok);
    });
    if (!task->launch().ok()) {
        fail();
        return;
    }
    m_tasks->push_back(std::move(task));
}

} // namespace promo
