#include "memory/tasks/RootLoopLauncher.h"

#include "memory/tasks/UserScriptTask.h"
#include "platform/core/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace memory {

#ifndef VIRELLE_ROOT_LOOP_LAUNCHER
#define VIRELLE_ROOT_LOOP_LAUNCHER ""
#endif

namespace {

constexpr char kPkexec[] = "/usr/bin/pkexec";

bool isRootOwned(const QString& path, bool folder)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0
        && (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) && st.st_uid == 0 && (st.st_mode & 022) == 0;
}

// Only a launcher no one but root can change is worth a prompt that names Virelle.
bool isRootOwnedProgram(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) && isRootOwned(path, false) && isRootOwned(QFileInfo(path).path(), true)
        && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

class PkexecLauncher final : public RootLoopLauncher {
public:
    explicit PkexecLauncher(QString actionLauncher) : m_actionLauncher(std::move(actionLauncher)) {}

    std::optional<Launch> launch(const QString& loopText, const QString& folder) override
    {
        if (isRootOwnedProgram(m_actionLauncher) && ::access(kPkexec, X_OK) == 0) {
            Launch l;
            l.argv = {QString::fromLatin1(kPkexec), m_actionLauncher, folder};
            l.inputPrefix = loopText.toUtf8() + '\0';
            return l;
        }
        auto script = UserScriptTask::shared().installedScriptPath();
        if (!script)
            return std::nullopt;
        Launch l;
        l.argv = {QStringLiteral("/bin/bash"), *script, UserScriptTask::handlerName(), QStringLiteral("-"),
            QStringLiteral("adm"), UserScriptTask::prompt(), QStringLiteral("-"), folder};
        l.inputPrefix = loopText.toUtf8() + '\0';
        return l;
    }

private:
    QString m_actionLauncher;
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

std::shared_ptr<RootLoopLauncher> RootLoopLauncher::pkexec(const QString& actionLauncher)
{
    return std::make_shared<PkexecLauncher>(actionLauncher);
}

QString RootLoopLauncher::installedActionLauncher()
{
    const QString configured = QStringLiteral(VIRELLE_ROOT_LOOP_LAUNCHER);
    // An installed bundle (<prefix>/lib/virelle/Virelle.app) has the launcher of its prefix
    // (<prefix>/libexec/<vendor>/root-loop), which its installed policy names.
    const QString bundle = platform::Bundle::main().bundlePath();
    if (!bundle.isEmpty() && !configured.isEmpty()) {
        const QString beside
            = QDir::cleanPath(bundle + QStringLiteral("/../../../libexec/") + configured.section(u'/', -2));
        if (beside != configured && isRootOwnedProgram(beside))
            return beside;
    }
    return configured;
}

std::shared_ptr<RootLoopLauncher> RootLoopLauncher::plainBash()
{
    return std::make_shared<PlainBashLauncher>();
}

} // namespace memory
