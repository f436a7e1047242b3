#include "memory/tasks/BashSudoLauncher.h"
#include "memory/tasks/RootLoopLauncher.h"
#include "memory/tasks/UserScriptTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace memory;

namespace {

// Starts nothing: as when the task script is missing or pkexec cannot run.
class NoLauncher final : public RootLoopLauncher {
public:
    int attempts = 0;
    std::optional<Launch> launch(const QString&, const QString&) override
    {
        ++attempts;
        return std::nullopt;
    }
};

// A loop that dies as soon as it starts, as when the password prompt is dismissed.
class DeclinedLauncher final : public RootLoopLauncher {
public:
    std::optional<Launch> launch(const QString&, const QString&) override
    {
        return Launch{{QStringLiteral("/bin/bash"), QStringLiteral("-c"), QStringLiteral("exit 126")}, {}};
    }
};

BashTaskStartInvocation invocation(const QString& scriptPath, std::vector<bool>* results)
{
    BashTaskStartInvocation i;
    i.parameters.scriptPath = scriptPath;
    i.parameters.useAdminPrivileges = true;
    i.resultHandler = [results](const BashTaskExecutionResult& r) { results->push_back(r.taskPerformed); };
    return i;
}

QString writeScript(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

} // namespace

TEST(BashSudoLauncher, QuittingWithoutAnyTaskRemovesTheFolderAtOnce)
{
    BashSudoLauncher launcher(RootLoopLauncher::plainBash());
    const QString folder = launcher.pathSettings().conversationURL;
    EXPECT_TRUE(QFileInfo(folder).isDir());
    launcher.terminate();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(launcher.isStarted());
}

TEST(BashSudoLauncher, QuittingWithTheLoopRunningStopsIt)
{
    QTemporaryDir dir;
    std::vector<bool> results;
    BashSudoLauncher launcher(RootLoopLauncher::plainBash());
    launcher.enqueue(invocation(writeScript(dir, "a.sh", "true\n"), &results));
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 1; }, 20000));
    EXPECT_TRUE(results[0]);
    ASSERT_TRUE(launcher.isStarted());
    const QString folder = launcher.pathSettings().conversationURL;
    launcher.terminate();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher.isStarted(); }, 20000)); // the loop left
}

TEST(BashSudoLauncher, MissingScriptIsAFailure)
{
    QTemporaryDir dir;
    std::vector<bool> results;
    BashSudoLauncher launcher(RootLoopLauncher::plainBash());
    launcher.enqueue(invocation(dir.path() + QStringLiteral("/gone.sh"), &results));
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 1; }, 20000));
    EXPECT_FALSE(results[0]);
}

TEST(BashSudoLauncher, ALoopThatCannotStartFailsEveryWaitingTaskAndIsTriedAgainLater)
{
    QTemporaryDir dir;
    const QString script = writeScript(dir, "a.sh", "true\n");
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "no launch" : "declined");
        std::shared_ptr<RootLoopLauncher> l;
        auto none = std::make_shared<NoLauncher>();
        if (kind == 0)
            l = none;
        else
            l = std::make_shared<DeclinedLauncher>();
        BashSudoLauncher launcher(l);
        std::vector<bool> results;
        launcher.enqueue(invocation(script, &results));
        launcher.enqueue(invocation(script, &results));
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }, 20000));
        EXPECT_EQ(results, (std::vector<bool>{false, false}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher.isStarted(); }, 20000));

        launcher.setRootLoopLauncher(RootLoopLauncher::plainBash());
        launcher.enqueue(invocation(script, &results));
        ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 3; }, 20000));
        EXPECT_TRUE(results[2]);
        if (kind == 0) {
            EXPECT_GE(none->attempts, 1);
        }
    }
}

TEST(BashSudoLauncher, TasksStillEndWhenTheFolderCannotBeWatched)
{
    QTemporaryDir dir;
    std::vector<bool> results;
    BashSudoLauncher launcher(RootLoopLauncher::plainBash(), [](platform::FileWatcher&, const QString&) {
        return platform::Status::failure(QStringLiteral("no inotify watches left"));
    });
    launcher.enqueue(invocation(writeScript(dir, "ok.sh", "true\n"), &results));
    launcher.enqueue(invocation(writeScript(dir, "fails.sh", "exit 4\n"), &results));
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }, 20000));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// Nothing of the program runs as root on its own, so no action of Virelle's can authorise more
// than its prompt says: the loop goes through pkexec's own prompt for /bin/bash.
TEST(RootLoopLauncher, PkexecRunsThroughTheTaskScriptWithPkexecsOwnPrompt)
{
    QTemporaryDir scripts;
    UserScriptTask::shared().setCarriedScriptPath(
        QStringLiteral(VIRELLE_SOURCE_DIR "/resources/app/Scripts/astask3.sh"));
    UserScriptTask::shared().setScriptsFolder(scripts.path());
    const auto installed = UserScriptTask::shared().installedScriptPath();
    ASSERT_TRUE(installed);
    const auto launch = RootLoopLauncher::pkexec()->launch(QStringLiteral("loop text"), QStringLiteral("/f"));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->argv,
        (QStringList{QStringLiteral("/bin/bash"), *installed, UserScriptTask::handlerName(), QStringLiteral("-"),
            QStringLiteral("adm"), UserScriptTask::prompt(), QStringLiteral("-"), QStringLiteral("/f")}));
    EXPECT_EQ(launch->inputPrefix, QByteArray("loop text") + '\0');
    QFile handler(*installed);
    ASSERT_TRUE(handler.open(QIODevice::ReadOnly));
    EXPECT_TRUE(handler.readAll().contains("exec /usr/bin/pkexec /bin/bash -c"));
}
