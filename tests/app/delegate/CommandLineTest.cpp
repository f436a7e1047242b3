// The program's options, read before any window system: the real program answers --version and
// --help without a display, and refuses an unknown option with a usage text and status 2.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/delegate/CommandLine.h"

using namespace app;

namespace {

// The path of the built program itself: the last test starts it as a separate process, so it must
// be built before these tests run.
const QString kProgram = QStringLiteral(VIRELLE_BUILD_DIR "/Virelle.app/Contents/MacOS/Virelle");

struct Case {
    QStringList arguments;
    CommandLine::Action action;
};

// Besides the program's own options, Qt's are accepted in their forms with a joined or a separate
// value. A lone "--" ends the options, so "--frobnicate" after it is a plain word, and words after
// --webEngineArgs are left to the web engine.
TEST(CommandLine, ReadsOptionsAndLeavesQtsOwnAndPlainWords)
{
    using A = CommandLine::Action;
    const Case cases[] = {
        {{"virelle"}, A::Run}, {{"virelle", "ShowWindowAfterStart"}, A::Run},
        {{"virelle", "-platform", "xcb", "-session", "1234"}, A::Run},
        {{"virelle", "--display=:3", "-reverse"}, A::Run}, {{"virelle", "--version"}, A::Version},
        {{"virelle", "ShowWindowAfterStart", "--help"}, A::Help}, {{"virelle", "-h"}, A::Help},
        {{"virelle", "--frobnicate"}, A::Usage}, {{"virelle", "-platform"}, A::Usage}, // a value is missing
        {{"virelle", "--", "--frobnicate"}, A::Run},
        {{"virelle", "--webEngineArgs", "--no-sandbox", "--remote-debugging-port=9222"}, A::Run},
        {{"virelle", "--no-sandbox"}, A::Usage}, // the engine reads it only after --webEngineArgs
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::read(c.arguments).action, c.action) << qPrintable(c.arguments.join(' '));
    // The result also carries what the caller needs next: the word to name in the usage text, and
    // the platform and display given as options.
    EXPECT_EQ(CommandLine::read({"virelle", "--frobnicate"}).offending, QStringLiteral("--frobnicate"));
    EXPECT_EQ(CommandLine::read({"virelle", "-platform", "offscreen"}).platform, QStringLiteral("offscreen"));
    EXPECT_EQ(CommandLine::read({"virelle", "--display=:3"}).display, QStringLiteral(":3"));
}

// The first plugin in the list decides: "xcb;wayland" lacks a display, "wayland;xcb" does not.
// Whatever follows a colon, as in "xcb:nograb", is ignored, and a display of blanks counts as
// none.
TEST(CommandLine, OnlyX11WithoutADisplayLacksOne)
{
    const struct {
        const char* platform;
        const char* display;
        bool lacks;
    } cases[] = {
        {"xcb", "", true},
        {"xcb", "  ", true},
        {"xcb;wayland", "", true},
        {"xcb:nograb", "", true},
        {"xcb", ":0", false},
        {"offscreen", "", false},
        {"wayland", "", false},
        {"wayland;xcb", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::lacksDisplay(QString::fromLatin1(c.platform), QString::fromLatin1(c.display)), c.lacks)
            << c.platform << " [" << c.display << "]";
}

// Any request that names Wayland, and an empty one, ends up as xcb, whatever the order or suffix.
// Plugins that need no display are passed through, so runs without a screen keep working.
TEST(CommandLine, WaylandIsRunThroughX11AndHeadlessPluginsStay)
{
    const struct {
        const char* requested;
        const char* used;
    } cases[] = {
        {"", "xcb"},
        {"xcb", "xcb"},
        {"wayland", "xcb"},
        {"wayland-egl", "xcb"},
        {"wayland;xcb", "xcb"},
        {"xcb;wayland", "xcb"},
        {"wayland:nowcg", "xcb"},
        {"offscreen", "offscreen"},
        {"minimal", "minimal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::platformToUse(QString::fromLatin1(c.requested)), QString::fromLatin1(c.used))
            << c.requested;
}

// The default status of -1 stands for a run without a usable end and matches no status expected
// below.
struct Outcome {
    int status = -1;
    QString out, err;
};

// Starts from the environment of the test run but strips what would choose a display or a plugin,
// then puts back just what the caller passes. An empty argument leaves the variable unset, which
// is not the same as setting it to an empty text.
Outcome runWithoutDisplay(const QStringList& args, const QString& platform = {}, const QString& display = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    // No bus either: nothing must be contacted.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    p.setProcessEnvironment(env);
    p.start(kProgram, args);
    // Covers both a program that hangs for 15 s and one that could not be started. After the kill
    // a second wait collects the child, so that the QProcess is not destroyed while it still runs.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // A crash is moved up by 128, so an abort inside Qt cannot pass for the orderly status 1.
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
    // The usage text belongs on the error stream; standard output stays empty for callers that
    // read it.
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("--frobnicate"))) << qPrintable(unknown.err);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Usage:"))) << qPrintable(unknown.err);

    // A plain start says what is missing instead of aborting in Qt's X11 plugin.
    // A session that asks Qt for Wayland (in the environment or on the command line) is no
    // different: the program runs on X11 only, and Qt would abort on a missing Wayland plugin.
    const struct {
        QStringList args;
        QString platform;
    } starts[] = {
        {{}, {}},
        {{}, QStringLiteral("xcb")},
        {{}, QStringLiteral("wayland")},
        {{QStringLiteral("-platform"), QStringLiteral("wayland")}, {}},
        {{QStringLiteral("-platform"), QStringLiteral("wayland")}, QStringLiteral("xcb")},
    };
    const QString noDisplay
        = QStringLiteral("no X11 display: set DISPLAY (on Wayland, Virelle runs through XWayland)\n");
    for (const auto& s : starts) {
        const Outcome start = runWithoutDisplay(s.args, s.platform);
        EXPECT_EQ(start.status, 1) << qPrintable(s.args.join(' ') + " " + s.platform) << qPrintable(start.err);
        // The whole error output is compared, so an added warning from Qt fails the test as well.
        EXPECT_EQ(start.err, noDisplay) << qPrintable(start.err);
        EXPECT_TRUE(start.out.isEmpty());
    }

    // A display that names no running X server: the same, instead of Qt's abort.
    for (const auto& s : starts) {
        // This display is not empty, so the check for a missing one lets it pass; the start has to
        // fail at opening the connection, and the message names the display that was tried.
        const Outcome unreachable = runWithoutDisplay(s.args, s.platform, QStringLiteral(":4093"));
        EXPECT_EQ(unreachable.status, 1) << qPrintable(s.platform) << qPrintable(unreachable.err);
        EXPECT_EQ(unreachable.err,
            QStringLiteral("cannot open X11 display :4093: set DISPLAY (on Wayland, Virelle runs through XWayland)\n"))
            << qPrintable(unreachable.err);
    }
}

} // namespace
