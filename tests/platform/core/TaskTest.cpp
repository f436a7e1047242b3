/*
 * Runs real child processes through Task and checks their output, exit status and errors. A task
 * is configured, launched, then either waited for with waitUntilExit() or followed through the Qt
 * event loop. Launch failures come back as values to test.
 */
#include <gtest/gtest.h>

#include "platform/core/Task.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace platform;

TEST(Task, MergesBothStreamsAndReportsTheExitStatus)
{
    auto task = Task::bashScript(QStringLiteral("echo out; echo err >&2; echo again; exit 3"));
    ASSERT_TRUE(task->launch());
    EXPECT_GT(task->processIdentifier(), 0);
    task->waitUntilExit();
    EXPECT_TRUE(task->hasTerminated());
    EXPECT_EQ(task->terminationStatus(), 3);
    EXPECT_EQ(task->terminationReason(), Task::TerminationReason::Exit);
    EXPECT_EQ(task->output(), QByteArray("out\nerr\nagain\n"));
}

TEST(Task, ScriptsRunUnderBashNotSh)
{
    // The pattern match in [[ ]] and the &> redirection are Bash syntax, and the last echo prints
    // bash only when BASH_VERSION is set.
    auto result = Task::runBash(
        QStringLiteral("x=abc; if [[ $x == a* ]]; then echo match &> /dev/stdout; fi; echo \"${BASH_VERSION:+bash}\""));
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(result.value().status, 0);
    EXPECT_EQ(result.value().output, QByteArray("match\nbash\n"));
}

TEST(Task, ScriptArgumentsArriveAsPositionalParameters)
{
    // printf repeats its format for each argument, so the bars show where one ends. The command
    // substitution stays literal because arguments never become script text.
    auto task = Task::bashScript(QStringLiteral("printf '%s|' \"$@\""),
        {QStringLiteral("a b"), QStringLiteral("$(touch /nonexistent)"), QStringLiteral("'q'")});
    ASSERT_TRUE(task->launch());
    task->waitUntilExit();
    EXPECT_EQ(task->output(), QByteArray("a b|$(touch /nonexistent)|'q'|"));
}

TEST(Task, TerminationHandlerRunsOnTheMainQueueAfterTheOutput)
{
    auto task = Task::bashScript(QStringLiteral("cat; pwd; echo \"$ONLY\""));
    QTemporaryDir dir;
    task->setWorkingDirectory(dir.path());
    task->setEnvironment({{QStringLiteral("ONLY"), QStringLiteral("this")}});
    // cat ends only at end of input, so the script reaches pwd only once the child's standard
    // input is closed after this text.
    task->setStandardInput("from stdin\n");
    QByteArray seenOutput;
    bool called = false;
    task->setTerminationHandler([&](Task& t) {
        called = true;
        seenOutput = t.output();
    });
    ASSERT_TRUE(task->launch());
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 10000));
    EXPECT_EQ(seenOutput, "from stdin\n" + dir.path().toUtf8() + "\nthis\n");
}

TEST(Task, TerminateEndsTheChildWithASignal)
{
    // exec replaces the shell with sleep, so the signal reaches the launched process and no sleep
    // is left behind holding the output open.
    auto task = Task::bashScript(QStringLiteral("echo started; exec sleep 600"));
    ASSERT_TRUE(task->launch());
    EXPECT_TRUE(task->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return task->output().contains("started"); }));
    task->terminate();
    task->waitUntilExit();
    EXPECT_EQ(task->terminationReason(), Task::TerminationReason::UncaughtSignal);
    // For a child ended by a signal, the status is the signal number, not an exit code.
    EXPECT_EQ(task->terminationStatus(), SIGTERM);
}

TEST(Task, LaunchFailureIsAnErrorValue)
{
    Task missing;
    missing.setExecutable(QStringLiteral("/nonexistent/tool"));
    Status s = missing.launch();
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("/nonexistent/tool")));
    Task empty;
    EXPECT_FALSE(empty.launch().ok());
    EXPECT_FALSE(Task::run(QStringLiteral("/nonexistent/tool"), {}).ok());
}

TEST(Task, OutputTextIsNoneForInvalidUtf8)
{
    auto task = Task::bashScript(QStringLiteral("printf '\\xff\\xfe'"));
    ASSERT_TRUE(task->launch());
    task->waitUntilExit();
    EXPECT_EQ(task->outputText(), std::nullopt);
}
