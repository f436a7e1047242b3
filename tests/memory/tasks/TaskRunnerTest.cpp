#include "memory/tasks/BashSudoLauncher.h"
#include "memory/tasks/BashTaskFactory.h"
#include "memory/tasks/BashTasksManager.h"
#include "memory/tasks/CustomBashScript.h"
#include "memory/tasks/MoveToApplicationsPerformer.h"
#include "memory/tasks/RootLoopLauncher.h"
#include "memory/tasks/UserScriptTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

// The shared launcher's conversation folder goes when the test program ends, as at quit.
class StopSharedLauncher final : public ::testing::Environment {
public:
    void TearDown() override { BashTasksManager::shared().sudoLauncher().terminate(); }
};

// Real tasks, run as this user: the installed task script from the source tree, and the root
// loop protocol with bash in place of pkexec.
class TaskRunnerFixture : public ::testing::Test {
protected:
    QTemporaryDir scripts;
    QTemporaryDir work;

    void SetUp() override
    {
        static bool registered = false;
        if (!registered) {
            ::testing::AddGlobalTestEnvironment(new StopSharedLauncher);
            registered = true;
        }
        UserScriptTask::shared().setCarriedScriptPath(
            QStringLiteral(VIRELLE_SOURCE_DIR "/resources/app/Scripts/astask3.sh"));
        UserScriptTask::shared().setScriptsFolder(scripts.path());
        BashTasksManager::shared().sudoLauncher().setRootLoopLauncher(RootLoopLauncher::plainBash());
    }

    std::optional<BashTaskExecutionResult> run(const QString& text, bool admin, std::optional<double> timeout = {},
        std::vector<BashTaskExecutionResult>* all = nullptr)
    {
        std::optional<BashTaskExecutionResult> result;
        BashTaskFactory factory(std::make_shared<CustomBashScript>(text, admin));
        factory.timeout = timeout;
        factory.completion = [&, all](const BashTaskExecutionResult& r) {
            EXPECT_TRUE(QThread::currentThread() == QCoreApplication::instance()->thread());
            result = r;
            if (all)
                all->push_back(r);
        };
        factory.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        // Let the task remove its folder and leave the manager.
        (void)QTest::qWaitFor([] { return BashTasksManager::shared().runningTaskCount() == 0; }, 10000);
        return result;
    }
    QString file(const char* name) const { return work.path() + QLatin1Char('/') + QLatin1String(name); }
};

} // namespace

TEST_F(TaskRunnerFixture, UserTaskRunsUnderBashAndReadsItsErrorBlocks)
{
    const QString marker = file("ran");
    auto r = run(
        QStringLiteral("[[ -n x ]] && touch '%1'\nprintf 'ZTERROR;1;42\\nno space left\\nZTERROREND\\n'\n").arg(marker),
        false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->taskPerformed);
    EXPECT_FALSE(r->timedOut);
    EXPECT_TRUE(QFile::exists(marker));
    ASSERT_TRUE(r->errors);
    EXPECT_EQ(r->errors->front().code, 42);
    EXPECT_EQ(r->errors->front().localizedDescription, QStringLiteral("no space left"));
    EXPECT_EQ(BashTasksManager::shared().runningTaskCount(), 0u);
}

TEST_F(TaskRunnerFixture, NonZeroExitIsAFailureOnBothRoads)
{
    for (bool admin : {false, true}) {
        auto r = run(QStringLiteral("echo trying\nexit 3\n"), admin);
        ASSERT_TRUE(r) << admin;
        EXPECT_FALSE(r->taskPerformed) << admin;
    }
}

TEST_F(TaskRunnerFixture, AdministratorTasksRunThroughTheLoopOneAfterTheOther)
{
    const QString log = file("log");
    std::map<int, bool> performed;
    for (int i = 1; i <= 3; ++i) {
        BashTaskFactory factory(std::make_shared<CustomBashScript>(
            QStringLiteral("echo start %1 >>'%2'; sleep 0.1; echo end %1 >>'%2'\n[[ %1 -ne 2 ]]\n").arg(i).arg(log),
            true));
        factory.completion = [&performed, i](const BashTaskExecutionResult& r) { performed[i] = r.taskPerformed; };
        factory.start();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return performed.size() == 3; }, 30000));
    EXPECT_EQ(performed, (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
    // One at a time: every start is followed by its own end.
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 7);
    for (int k = 0; k < 6; k += 2)
        EXPECT_EQ(lines[k + 1], QByteArray(lines[k]).replace("start", "end"));
    EXPECT_TRUE(BashTasksManager::shared().sudoLauncher().isStarted());
    const auto paths = BashTasksManager::shared().sudoLauncher().pathSettings();
    QFileInfo folder(paths.conversationURL);
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_FALSE(QFile::exists(paths.completionURL));
}

TEST_F(TaskRunnerFixture, TimeoutIsReportedOnceWhileTheScriptGoesOn)
{
    std::vector<BashTaskExecutionResult> all;
    const QString marker = file("finished");
    auto r = run(QStringLiteral("sleep 1.5; touch '%1'\n").arg(marker), false, 0.2, &all);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->timedOut);
    EXPECT_TRUE(r->taskPerformed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
    QTest::qWait(700);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(TaskRunnerFixture, WithoutAnInstalledTaskScriptNothingIsPerformed)
{
    UserScriptTask::shared().setCarriedScriptPath(file("missing.sh"));
    UserScriptTask::shared().setScriptsFolder(file("empty"));
    auto r = run(QStringLiteral("true\n"), false);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->taskPerformed);
}

TEST_F(TaskRunnerFixture, TheTaskScriptHandlerRunsTextFromItsInput)
{
    auto installed = UserScriptTask::shared().installedScriptPath();
    ASSERT_TRUE(installed);
    EXPECT_EQ(QFileInfo(*installed).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    ChildProcess p;
    ChildProcess::Options o;
    o.pipeInput = true;
    o.pipeOutput = true;
    ASSERT_TRUE(p.start({QStringLiteral("/bin/bash"), *installed, QStringLiteral("astask3"), QStringLiteral("-"),
                            QString(), QStringLiteral("prompt"), QStringLiteral("-"), QStringLiteral("arg one")},
        o));
    p.write(QByteArray("echo \"[$1]\"; read -r rest; echo \"$rest\"") + '\0' + "after the text\n");
    p.closeInput();
    EXPECT_EQ(p.wait(), 0);
    QFile out;
    ASSERT_TRUE(out.open(p.outputDescriptor(), QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("[arg one]\nafter the text\n"));
}

TEST_F(TaskRunnerFixture, MoveToApplicationsCopiesAsTheUserAndReportsOnlySuccess)
{
    const QString bundle = file("Vir elle's.app");
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS")));
    QFile exe(bundle + QStringLiteral("/Contents/MacOS/Virelle"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("binary");
    exe.close();
    const QString applications = file("Applications");
    ASSERT_TRUE(QDir().mkpath(applications));

    MoveToApplicationsPerformer performer;
    std::optional<QString> movedTo;
    performer.moveAppAtPath(bundle, applications, [&](const QString& d) { movedTo = d; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return movedTo.has_value(); }, 30000));
    EXPECT_EQ(*movedTo, applications);
    EXPECT_TRUE(QFile::exists(applications + QStringLiteral("/Vir elle's.app/Contents/MacOS/Virelle")));

    bool called = false;
    performer.moveAppAtPath(file("absent.app"), applications, [&](const QString&) { called = true; });
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor([] { return BashTasksManager::shared().runningTaskCount() == 0; }, 30000));
    EXPECT_FALSE(called);
}

TEST_F(TaskRunnerFixture, MoveToApplicationsReportsACopySlowerThanFourSeconds)
{
    const QString bundle = file("Slow.app");
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Contents/MacOS")));
    const QString applications = file("Applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    // A copy that takes longer than any short time-out would allow.
    const QString tools = file("slow-tools");
    ASSERT_TRUE(QDir().mkpath(tools));
    QFile cp(tools + QStringLiteral("/cp"));
    ASSERT_TRUE(cp.open(QIODevice::WriteOnly));
    cp.write("#!/bin/bash\nsleep 4.5\nexec /bin/cp \"$@\"\n");
    cp.close();
    ASSERT_TRUE(cp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + path);

    MoveToApplicationsPerformer performer;
    std::optional<QString> movedTo;
    performer.moveAppAtPath(bundle, applications, [&](const QString& d) { movedTo = d; });
    const bool reported = QTest::qWaitFor([&] { return movedTo.has_value(); }, 30000);
    qputenv("PATH", path);
    ASSERT_TRUE(reported);
    EXPECT_EQ(*movedTo, applications);
    EXPECT_TRUE(QFileInfo(applications + QStringLiteral("/Slow.app/Contents/MacOS")).isDir());
}

TEST_F(TaskRunnerFixture, LaunchAgentCodeNeverRunsAsAdministrator)
{
    for (bool privileged : {true, false}) {
        SCOPED_TRACE(privileged ? "privileged" : "as the user");
        const QString marker = file(privileged ? "as-root" : "as-user");
        std::optional<bool> performed;
        CustomBashScript::changeLaunchAgentByCode(
            QStringLiteral("touch '%1'\n").arg(marker), privileged, [&](bool ok) { performed = ok; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return performed.has_value(); }, 30000));
        (void)QTest::qWaitFor([] { return BashTasksManager::shared().runningTaskCount() == 0; }, 10000);
        EXPECT_EQ(*performed, !privileged);
        EXPECT_EQ(QFile::exists(marker), !privileged);
    }
}
