#include "memory/tasks/RootLoopLauncher.h"

#include "memory/tasks/UserScriptTask.h"

namespace memory {

namespace {

// pkexec's own action for /bin/bash: its prompt names the program it runs, and no action of
// Virelle's authorises anything.
class PkexecLauncher final : public RootLoopLauncher {
public:
    std::optional<Launch> launch(const QString& loopText, const QString& folder) override
    {
        auto script = UserScriptTask::shared().installedScriptPath();
        if (!script)
            return std::nullopt;
        Launch l;
        l.argv = {QStringLiteral("/bin/bash"), *script, UserScriptTask::handlerName(), QStringLiteral("-"),
            QStringLiteral("adm"), UserScriptTask::prompt(), QStringLiteral("-"), folder};
        l.inputPrefix = loopText.toUtf8() + '\0';
        return l;
    }
};

class PlainBashLauncher final : public RootLoopLauncher {
public:
    std::optional<Launch> launch(const QString& loopText, const QString& folder) override
    {
        Launch l;
        l.argv = {
            QStringLiteral("/bin/bash"), QStringLiteral("-c"), loopText, QStringLiteral("virelle-root-loop"), folder};
        return l;
    }
};

} // namespace

std::shared_ptr<RootLoopLauncher> RootLoopLauncher::pkexec()
{
    return std::make_shared<PkexecLauncher>();
}

std::shared_ptr<RootLoopLauncher> RootLoopLauncher::plainBash()
{
    return std::make_shared<PlainBashLauncher>();
}

} // namespace memory
