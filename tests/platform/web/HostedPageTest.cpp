/*
 * Drives the web host as a child process over one end of a socket pair, sending command lists and
 * checking the message lists that come back. The fixture starts the host and takes its "ready"
 * message before a test body runs; from then on each message is appended to one shared list in the
 * order it arrives. Tests send a command, then search that list through a wait that runs the event
 * loop, so what came before the wait began is found too. Each test starts its own host, so page
 * ids and call numbers begin afresh.
 */
#include <gtest/gtest.h>

#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostChannel.h"
#include "platform/web/WebHostProcess.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace ui;

// The web host driven as the program would, over its channel, so that a decision can be left
// unanswered.
class HostedPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        if (!QFile::exists(WebHostProcess::hostPath()))
            GTEST_SKIP() << "the build has no web host";
        int fds[2];
        // Both ends are close-on-exec, so no program started from here inherits them by accident;
        // the host's end is opened up again below, in the child alone.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        const int childEnd = fds[1];
        channel = std::make_unique<WebHostChannel>(fds[0]);
        QObject::connect(channel.get(), &WebHostChannel::messageReceived, channel.get(),
            [this](const QVariantList& m) { received << m; });
        host.setProgram(WebHostProcess::hostPath());
        host.setArguments({QStringLiteral("--channel"), QString::number(childEnd), QStringLiteral("--module"),
            WebEngineLoader::modulePath()});
        // Runs in the child between fork and exec. Clearing the descriptor flags there lets this
        // end survive exec under the same number that was passed after --channel.
        host.setChildProcessModifier([childEnd] { ::fcntl(childEnd, F_SETFD, 0); });
        host.setProcessChannelMode(QProcess::ForwardedChannels);
        host.start();
        ::close(childEnd);
        // This process has dropped its copy of the host's end by now, so that end lives only as
        // long as the host holds it, and its exit can be seen as end of file.
        ASSERT_TRUE(host.waitForStarted());
        // "ready" carries no page id: field 1 is a text, empty on success, and otherwise printed
        // as the reason for the failure.
        const auto ready = waitFor("ready", 0);
        ASSERT_TRUE(ready);
        ASSERT_TRUE(ready->value(1).toString().isEmpty()) << ready->value(1).toString().toStdString();
    }
    void TearDown() override
    {
        // This also runs after a skipped SetUp, when there is no channel and the process was never
        // started. Closing the channel comes first; the host then has ten seconds to end before it
        // is killed.
        if (channel)
            channel->close();
        if (host.state() != QProcess::NotRunning && !host.waitForFinished(10000)) {
            host.kill();
            host.waitForFinished();
        }
    }

    // The first message of `command` about page `id` that `also` accepts, waited for.
    std::optional<QVariantList> waitFor(
        const char* command, int id, const std::function<bool(const QVariantList&)>& also = {}, int ms = 30000)
    {
        // An id of 0 matches any page. value() gives an invalid QVariant past the end of a short
        // message, so missing fields compare as empty or 0.
        const auto matches = [&](const QVariantList& m) {
            return m.value(0).toString() == QLatin1String(command) && (id == 0 || m.value(1).toInt() == id)
                && (!also || also(m));
        };
        // The search starts at the oldest message and removes none, so repeating a wait gives the
        // same message again; `also` has to tell later ones apart.
        const auto find = [&] { return std::find_if(received.cbegin(), received.cend(), matches); };
        if (!QTest::qWaitFor([&] { return find() != received.cend(); }, ms))
            return std::nullopt;
        // Searched anew, as appending can move the list's storage; the result is a copy and stays
        // valid while more messages arrive.
        return *find();
    }
    static bool urlEndsWith(const QVariantList& m, int index, const char* end)
    {
        // Only the path is compared, so host and query play no part.
        return m.value(index).toUrl().path().endsWith(QLatin1String(end));
    }

    // Writes `files` (name, text) into `dir`.
    static bool write(const QTemporaryDir& dir, std::initializer_list<std::pair<const char*, const char*>> files)
    {
        for (const auto& [name, text] : files) {
            // The file is closed at the end of each turn, which flushes it before a page can ask
            // for it.
            QFile file(dir.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
                return false;
        }
        return true;
    }
    // Runs `script` in page `id` and gives its result.
    QVariant evaluate(int id, const QString& script)
    {
        // The number ties a result to its own call, since older results stay in the list. No
        // result in time gives an invalid QVariant, which reads as an empty string.
        const int call = m_nextCall++;
        channel->send({QStringLiteral("js"), id, call, script});
        const auto result = waitFor("result", id, [call](const QVariantList& m) { return m.value(2).toInt() == call; });
        return result ? result->value(3) : QVariant();
    }

    QProcess host;
    std::unique_ptr<WebHostChannel> channel;
    QList<QVariantList> received;
    // Starts at 1 because a missing number reads as 0.
    int m_nextCall = 1;
};

// While the program leaves one page's navigation unanswered, the host goes on: another page
// loads meanwhile, and the navigation goes ahead once allowed, without being asked again.
TEST_F(HostedPageTest, AnUnansweredDecisionHoldsNoOtherPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(write(dir,
        {{"one.html",
             "<html><body><script>setTimeout(function () { location.href = 'two.html'; }, 0);</script>"
             "</body></html>"},
            {"two.html", "<html><head><title>two</title></head><body>two</body></html>"}}));
    channel->send({QStringLiteral("create"), 1, 400, 300});
    channel->send({QStringLiteral("create"), 2, 400, 300});
    channel->send({QStringLiteral("load"), 1, QUrl::fromLocalFile(dir.filePath("one.html"))});
    // Field 2 identifies the decision and is sent back in the answer below; field 3 is the
    // address. The filter passes over a decision about any other address, such as one.html.
    const auto decide = waitFor("decide", 1, [](const QVariantList& m) { return urlEndsWith(m, 3, "/two.html"); });
    ASSERT_TRUE(decide);

    channel->send({QStringLiteral("html"), 2, QStringLiteral("<html><body>second</body></html>"),
        QUrl(QStringLiteral("https://virelle.invalid/"))});
    const auto second = waitFor("finished", 2);
    ASSERT_TRUE(second) << "the other page did not load";
    EXPECT_TRUE(second->value(2).toBool());
    const auto atTwo = [](const QVariantList& m) { return urlEndsWith(m, 2, "/two.html"); };
    // With 0 ms this barely goes beyond what has already arrived; page 2 finishing first is what
    // gave page 1 time to go ahead wrongly.
    EXPECT_FALSE(waitFor("state", 1, atTwo, 0)) << "it went ahead unanswered";

    channel->send({QStringLiteral("decided"), 1, decide->value(2), true});
    EXPECT_TRUE(waitFor("state", 1, atTwo)) << "the answer did not let it go ahead";
    // Counts over the whole run, so a second question raised by the answer would make it 2.
    EXPECT_EQ(std::count_if(received.cbegin(), received.cend(),
                  [](const QVariantList& m) {
                      return m.value(0).toString() == QLatin1String("decide") && urlEndsWith(m, 3, "/two.html");
                  }),
        1);
}

// A frame's navigation is decided in the host at once, unanswered: the page's own local frame
// loads, any other is refused; the program is told of both.
TEST_F(HostedPageTest, AFramesNavigationIsDecidedInTheHostAndTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(write(dir,
        {{"page.html",
             "<html><body><iframe id='local' src='frame.html'></iframe>"
             "<iframe id='other' src='https://example.invalid/frame'></iframe></body></html>"},
            {"frame.html", "<html><body>frame</body></html>"}}));
    channel->send({QStringLiteral("create"), 1, 400, 300});
    channel->send({QStringLiteral("load"), 1, QUrl::fromLocalFile(dir.filePath("page.html"))});
    const auto finished = waitFor("finished", 1);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->value(2).toBool());
    // `seen` is the frame's protocol, a bar and its body text: "file:" and "frame" for the loaded
    // one, "about:" and nothing for the one left blank.
    const struct {
        const char* frame;
        const char* path;
        const char* seen;
    } cases[] = {{"local", "/frame.html", "file:|frame"}, {"other", "/frame", "about:|"}};
    for (const auto& c : cases) {
        // The match is on the end of the path, so "/frame" does not accept "/frame.html" and each
        // case finds its own message.
        EXPECT_TRUE(waitFor(
            "decide", 1, [&](const QVariantList& m) { return urlEndsWith(m, 3, c.path); }, 0))
            << c.frame << " was not told";
        // A frame left at its first blank page was refused; one that went elsewhere and failed
        // (no name resolves here) can no longer be read.
        const QString script = QStringLiteral("(function () { try { var d = document.getElementById('%1')"
                                              ".contentDocument; return d.location.protocol + '|' + "
                                              "d.body.textContent; } catch (e) { return 'unreadable'; } })()")
                                   .arg(QLatin1String(c.frame));
        EXPECT_EQ(evaluate(1, script).toString().toStdString(), c.seen) << c.frame;
    }
}

} // namespace
