#pragma once

#include "memory/tasks/ChildProcess.h"
#include "memory/tasks/UserScriptTaskDelegate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace memory {

// The user task service: the task script that the bundle carries (Resources/Scripts/astask3.sh),
// installed into the user's Application Scripts folder and run by /bin/bash with its handler
// name "astask3" as first argument, then (script path or "-", "adm" or "", prompt, output path
// or "-", extra arguments...). "adm" runs the script through pkexec. The started process is
// our own child, so its end and exit status are known for sure.
class UserScriptTask {
public:
    struct Started {
        bool success = false;
        std::optional<pid_t> processIdentifier;
        std::shared_ptr<ChildProcess> process; // to follow the script to its end
    };
    using Completion = std::function<void(Started)>;

    static UserScriptTask& shared();
    static QString handlerName() { return QStringLiteral("astask3"); }
    static QString scriptFileName() { return QStringLiteral("astask3.sh"); }
    // "<app name> wants to make changes."
    static QString prompt();
    // Where the application's display name comes from (the shell wires the promotion
    // service's name at start-up); default: the main bundle's name.
    static void setApplicationNameProvider(std::function<QString()> provider);

    // Test seams: where the carried script is read and where it is installed.
    void setCarriedScriptPath(const QString& path);
    void setScriptsFolder(const QString& path);

    // Installs the carried script when it is missing or differs; its path, or none.
    std::optional<QString> installedScriptPath();
    // Runs the handler with `arguments`; the completion runs on the main queue.
    void run(
        const QStringList& arguments, const std::shared_ptr<UserScriptTaskDelegate>& delegate, Completion completion);

private:
    UserScriptTask() = default;
    std::mutex m_mutex;
    QString m_carriedScript;
    QString m_scriptsFolder;
};

} // namespace memory
