// The program's options, read before any window system: the real program answers --version and
// --help without a display, and refuses an unknown option with a usage text and status 2.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/delegate/CommandLine.h"

namespace {

const QString kProgram = QStringLiteral(VIRELLE_BUILD_DIR "/Virelle.app/Contents/MacOS/Virelle");

struct Case {
    QStringList arguments;
    CommandLine::Action action;
};

TEST(CommandLine, ReadsOptionsAndLeavesQtsOwnAndPlainWords)
{
    using A = CommandLine::Action;
    const Case cases[] = {
        {{"virelle"}, A::Run},
        {{"virelle", "ShowWindowAfterStart"}, A::Run},
        {{"virelle", "-platform", "xcb", "-session", "1234"}, A::Run},
        {{"virelle", "--display=:3", "-reverse"}, A::Run},
        {{"virelle", "--version"}, A::Version},
        {{"virelle", "ShowWindowAfterStart", "--help"}, A::Help},
        {{"virelle", "-h"}, A::Help},
        {{"virelle", "--frobnicate"}, A::Usage},
        {{"virelle", "-platform"}, A::Usage}, // a value is missing
        {{"virelle", "--", "--frobnicate"}, A::Run},
        {{"virelle", "--webEngineArgs", "--no-sandbox", "--remote-debugging-port=9222"}, A::Run},
        {{"virelle", "--no-sandbox"}, A::Usage}, // the engine reads it only after --webEngineArgs
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::read(c.arguments).action, c.action) << qPrintable(c.arguments.join(' '));
    EXPECT_EQ(CommandLine::read({"virelle", "--frobnicate"}).offending, QStringLiteral("--frobnicate"));
}

struct Outcome {
    int status = -1;
    QString out, err;
};

Outcome runWithoutDisplay(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // No bus either: nothing must be contacted.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    p.setProcessEnvironment(env);
    p.start(kProgram, args);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128 + p.exitCode(),
        QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(CommandLine, TheProgramAnswersWithoutADisplay)
{
    const Outcome version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0) << qPrintable(version.err);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("Virelle 1."))) << qPrintable(version.out);

    const Outcome help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0) << qPrintable(help.err);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << qPrintable(help.out);

    const Outcome unknown = runWithoutDisplay({QStringLiteral("--frobnicate")});
    EXPECT_EQ(unknown.status, 2) << qPrintable(unknown.err);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("--frobnicate"))) << qPrintable(unknown.err);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Usage:"))) << qPrintable(unknown.err);
}

} // namespace
