#include "memory/tasks/UserScriptTask.h"

#include "memory/tasks/TaskScriptContainer.h"
#include "memory/tasks/UserScriptTaskLocalizable.h"
#include "platform/core/Bundle.h"
#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QtGlobal>

namespace memory {

namespace {
std::mutex g_nameMutex;
std::function<QString()> g_nameProvider;
} // namespace

UserScriptTask& UserScriptTask::shared()
{
    static UserScriptTask* instance = new UserScriptTask();
    return *instance;
}

void UserScriptTask::setApplicationNameProvider(std::function<QString()> provider)
{
    std::lock_guard lock(g_nameMutex);
    g_nameProvider = std::move(provider);
}

QString UserScriptTask::prompt()
{
    QString name;
    {
        std::lock_guard lock(g_nameMutex);
        if (g_nameProvider)
            name = g_nameProvider();
    }
    if (name.isEmpty()) {
        auto bundle = platform::Bundle::main();
        name = bundle.infoDictionary().value(QStringLiteral("CFBundleName")).toString();
        if (name.isEmpty())
            name = QStringLiteral("Virelle");
    }
    return UserScriptTaskLocalizable::makeChangesPromptWithAppName(name);
}

void UserScriptTask::setCarriedScriptPath(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_carriedScript = path;
}

void UserScriptTask::setScriptsFolder(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_scriptsFolder = path;
}

std::optional<QString> UserScriptTask::installedScriptPath()
{
    std::lock_guard lock(m_mutex);
    const QString carried = m_carriedScript.isEmpty()
        ? platform::Bundle::main().resourcePath() + QStringLiteral("/Scripts/") + scriptFileName()
        : m_carriedScript;
    const QString folder = m_scriptsFolder.isEmpty() ? platform::Paths::applicationScripts() : m_scriptsFolder;
    const QString installed = folder + QLatin1Char('/') + scriptFileName();

    auto source = platform::FileManager::readData(carried);
    if (!source) {
        // A bundle may carry the script encoded instead; its password is a setting.
        auto encoded = platform::FileManager::readData(carried + QStringLiteral(".vrlc"));
        if (encoded) {
            const QByteArray password
                = platform::UserDefaults::standard()
                      .stringForKey(QString::fromLatin1(TaskScriptContainer::passwordSettingKey()))
                      .toUtf8();
            if (auto plain = TaskScriptContainer::decode(encoded.value(), password))
                source = platform::Result<QByteArray>(*plain);
            else
                qWarning("UserScriptTask: the encoded task script does not open with the configured password");
        }
    }
    if (!source) {
        // Without the bundle's copy an earlier installation still serves.
        if (platform::FileManager::isReadable(installed))
            return installed;
        qWarning("UserScriptTask: no task script at %s: %s", qUtf8Printable(carried), qUtf8Printable(source.error()));
        return std::nullopt;
    }
    auto present = platform::FileManager::readData(installed);
    if (present && present.value() == source.value())
        return installed;
    if (auto s = platform::FileManager::createDirectory(folder, true, 0700); !s) {
        qWarning("UserScriptTask: %s", qUtf8Printable(s.error()));
        return std::nullopt;
    }
    if (auto s = platform::FileManager::writeDataAtomically(installed, source.value(), 0700); !s) {
        qWarning("UserScriptTask: %s", qUtf8Printable(s.error()));
        return std::nullopt;
    }
    return installed;
}

void UserScriptTask::run(
    const QStringList& arguments, const std::shared_ptr<UserScriptTaskDelegate>& delegate, Completion completion)
{
    Started started;
    if (delegate && !delegate->userScriptTaskShouldRun(arguments)) {
        platform::dispatch::main().async([completion, started] {
            if (completion)
                completion(started);
        });
        return;
    }
    if (auto script = installedScriptPath()) {
        auto process = std::make_shared<ChildProcess>();
        QStringList argv{QStringLiteral("/bin/bash"), *script, handlerName()};
        argv << arguments;
        if (process->start(argv)) {
            started.success = true;
            started.processIdentifier = process->pid();
            started.process = process;
        } else {
            qWarning("UserScriptTask: could not start the task script");
        }
    }
    platform::dispatch::main().async([completion, started] {
        if (completion)
            completion(started);
    });
}

} // namespace memory
