/*
 * Drives the root loop's bash text from the application's side and checks what it runs, what it
 * refuses and what makes it end. The session key goes in as the first input line; after that each
 * script is put in a file in the conversation folder and announced by a line with a sequence
 * number and a MAC. Answers come back as frames, which the fixture collects while it drains its
 * queue, so a test that waits without draining would not see them. The last tests need no running
 * loop: they compare the bash MAC with the C++ one and parse frames from a buffer.
 */
#include "memory/tasks/RootLoopProcess.h"
#include "memory/tasks/RootLoopProtocol.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Gone, or only a zombie waiting for a parent that may never reap it.
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The process name sits in parentheses and may itself contain spaces or a ')', so the search
    // runs from the end. In "42 (a) b) S 1" the last ')' is followed by a space and then the state
    // letter, two bytes on.
    const qsizetype end = text.lastIndexOf(')');
    return end >= 0 && end + 2 < text.size() && text[end + 2] != 'Z' && text[end + 2] != 'X';
}

// Gives 0 for a file that is missing, empty or not a number. A shell creates the file before echo
// fills it, so callers poll until the result is above 0.
pid_t pidFrom(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? pid_t(f.readAll().trimmed().toInt()) : pid_t(0);
}

// Plays the application's side of the conversation against the real loop text, run by bash as
// this user (no pkexec) in a private folder.
class RootLoopFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder;
    platform::dispatch::ManualExecutor queue;
    std::vector<RootLoopProtocol::Frame> frames;
    std::optional<int> exitStatus;
    // Declared after the queue, the frames and the exit status, so it is destroyed before them;
    // its callbacks write to those members.
    std::unique_ptr<RootLoopProcess> loop;
    QByteArray key = RootLoopProtocol::makeKey();

    void SetUp() override
    {
        folder = dir.path() + QStringLiteral("/conversation");
        ASSERT_TRUE(QDir().mkdir(folder));
        // Sets the mode explicitly, whatever the umask: the loop refuses to run scripts from a
        // folder its group may write.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        loop = std::make_unique<RootLoopProcess>(
            queue, [this](const RootLoopProtocol::Frame& f) { frames.push_back(f); },
            [this](int s) { exitStatus = s; });
        // With bash -c, the word after the text becomes $0 and the folder becomes $1.
        ASSERT_TRUE(loop->start({QStringLiteral("/bin/bash"), QStringLiteral("-c"), RootLoopProtocol::loopText(),
                                    QStringLiteral("virelle-root-loop"), folder},
            {}));
        ASSERT_TRUE(loop->send(key.toHex() + '\n'));
    }
    void TearDown() override
    {
        // The loop is null when a test has already destroyed it or SetUp stopped early. If it has
        // exited by itself, the wait below returns at once.
        if (!loop)
            return;
        loop->closeInput();
        waitForExit();
    }

    QString scriptPath() const { return folder + QStringLiteral("/script.sh"); }
    void writeScript(const QByteArray& bytes, const QString& path = {})
    {
        const QString target = path.isEmpty() ? scriptPath() : path;
        // Removing first matters when the path holds a link or a pipe: opening it would write
        // through the link or block on the pipe. The file is closed when this function returns, so
        // its bytes are on disk before the caller announces them.
        QFile::remove(target);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        f.write(bytes);
    }
    // Waits for one frame beyond those already collected, so call it once after each line sent. If
    // the loop exits or 20 seconds pass without a frame, it returns a default one, which callers
    // must tell from a real answer by its fields.
    RootLoopProtocol::Frame answer()
    {
        const size_t before = frames.size();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                queue.drain();
                return frames.size() > before || exitStatus;
            },
            20000));
        if (frames.size() <= before)
            return {};
        return frames.back();
    }
    // The script must be in place before its line is sent, because the loop may read the file as
    // soon as the line arrives.
    RootLoopProtocol::Frame run(quint64 sequence, const QByteArray& script)
    {
        writeScript(script);
        loop->send(RootLoopProtocol::commandLine(key, sequence, script));
        return answer();
    }
    bool waitForExit()
    {
        return QTest::qWaitFor(
            [&] {
                queue.drain();
                return exitStatus.has_value();
            },
            20000);
    }
};

} // namespace

TEST_F(RootLoopFixture, RunsExactlyTheCheckedBytesUnderBashAndReportsTheStatus)
{
    // Under a plain sh, "&>" would put the echo in the background and let "hidden" through. The
    // last printf has no newline, so the output must come back without one added or lost.
    auto ok = run(1, "[[ 2 -gt 1 ]] && v=yes; echo hidden &>/dev/null; echo \"bash syntax $v\"\nprintf 'no newline'");
    EXPECT_FALSE(ok.refused);
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.output, QByteArray("bash syntax yes\nno newline"));

    auto failed = run(2, "echo partial\nexit 3\n");
    EXPECT_FALSE(failed.refused);
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.sequence, 2u);

    // A script that reads its standard input gets nothing, and the next command still arrives.
    auto reader = run(3, "cat; echo done\n");
    EXPECT_EQ(reader.output, QByteArray("done\n"));
}

TEST_F(RootLoopFixture, RefusesForgedReplayedAndSwappedScripts)
{
    const QByteArray good = "echo fine\n";
    ASSERT_EQ(run(1, good).status, 0);

    // A MAC made without the session key.
    writeScript("touch " + QFile::encodeName(folder) + "/forged\n");
    loop->send("2 " + RootLoopProtocol::mac(RootLoopProtocol::makeKey(), 2, "touch x\n") + '\n');
    auto forged = answer();
    EXPECT_TRUE(forged.refused);

    // The first script and line again: its sequence number is used up.
    auto replayed = run(1, good);
    EXPECT_TRUE(replayed.refused);

    // Announced with a valid MAC, then replaced before the loop read it.
    const QByteArray announced = "echo announced\n";
    writeScript(announced);
    // The MAC is computed over the announced bytes before the file changes, so the line itself is
    // valid and only the file's content disagrees with it.
    const QByteArray line = RootLoopProtocol::commandLine(key, 5, announced);
    writeScript("touch " + QFile::encodeName(folder) + "/swapped\n");
    loop->send(line);
    EXPECT_TRUE(answer().refused);

    // A refusal alone would not prove that nothing ran; these marker files would exist if either
    // script had been executed.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/forged")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/swapped")));
    // The last accepted number was 1, so this also shows that numbers need only rise, not follow
    // each other without a gap.
    EXPECT_EQ(run(6, good).status, 0); // the session goes on
}

TEST_F(RootLoopFixture, RefusesAFolderOthersCouldWriteAndALinkedScript)
{
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
    EXPECT_TRUE(run(1, "echo x\n").refused);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);

    const QByteArray target = "echo linked\n";
    QFile t(dir.path() + QStringLiteral("/elsewhere.sh"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(target);
    t.close();
    QFile::remove(folder + QStringLiteral("/script.sh"));
    ASSERT_TRUE(QFile::link(t.fileName(), folder + QStringLiteral("/script.sh")));
    // The MAC matches the bytes behind the link, so a content mismatch cannot be what causes the
    // refusal.
    loop->send(RootLoopProtocol::commandLine(key, 2, target));
    EXPECT_TRUE(answer().refused);
}

TEST_F(RootLoopFixture, RefusedLinesUseUpNoSequenceNumber)
{
    const QByteArray good = "echo fine\n";
    const QByteArray zeros(64, '0');
    struct Case {
        const char* what;
        QByteArray line;
        quint64 next; // the next valid number, still usable
    };
    const std::vector<Case> cases = {
        {"MAC under another key", "1 " + RootLoopProtocol::mac(RootLoopProtocol::makeKey(), 1, good) + '\n', 1},
        {"a far number with a made-up MAC", "999999999 " + zeros + '\n', 2},
        {"the largest number with a made-up MAC", "999999999999999999 " + zeros + '\n', 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file holds the genuine script in each case, so only the line is wrong. If the loop
        // stored 999999999 before checking the MAC, the valid number 2 that follows would count as
        // used.
        writeScript(good);
        loop->send(c.line);
        EXPECT_TRUE(answer().refused);
        const auto next = run(c.next, good);
        EXPECT_FALSE(next.refused);
        EXPECT_EQ(next.status, 0);
    }
}

TEST_F(RootLoopFixture, RefusesScriptsThatAreNotPlainPrivateFiles)
{
    const QByteArray script = "touch " + QFile::encodeName(folder) + "/ran\n";
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere.sh");
    writeScript(script, elsewhere);
    struct Case {
        const char* what;
        std::function<void()> make;
        // What the MAC is made over. It equals what a read of the path would give, where there is
        // a file to read, so the refusal has to come from the file's type, mode, owner or size.
        QByteArray announced;
    };
    const std::vector<Case> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(scriptPath()).constData(), 0600), 0); }, script},
        {"a link to a private file", [&] { ASSERT_TRUE(QFile::link(elsewhere, scriptPath())); }, script},
        {"a file the group may write",
            [&] {
                writeScript(script);
                ASSERT_EQ(::chmod(QFile::encodeName(scriptPath()).constData(), 0620), 0);
            },
            script},
        {"a file others may write",
            [&] {
                writeScript(script);
                ASSERT_EQ(::chmod(QFile::encodeName(scriptPath()).constData(), 0602), 0);
            },
            script},
        {"a file of another owner",
            [&] {
                writeScript(script);
                ASSERT_EQ(::chown(QFile::encodeName(scriptPath()).constData(), getuid() + 1, getgid()), 0);
            },
            script},
        {"more than 1 MiB", [&] { writeScript(QByteArray(1024 * 1024 + 1, '#')); }, QByteArray(1024 * 1024 + 1, '#')},
    };
    quint64 sequence = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Skipping comes before the sequence is raised, so a skipped case uses no number.
        if (std::string(c.what) == "a file of another owner" && getuid() != 0)
            continue; // only root can give a file away
        // mkfifo and link both fail if the name is taken, so the previous case's file has to go
        // first.
        QFile::remove(scriptPath());
        c.make();
        loop->send(RootLoopProtocol::commandLine(key, ++sequence, c.announced));
        EXPECT_TRUE(answer().refused);
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/ran")));
    }
    QFile::remove(scriptPath());
    // Reuses the number of the last refused line: 6 when run as root, 5 otherwise.
    EXPECT_EQ(run(sequence, "echo fine\n").status, 0); // refused lines left the number free
}

// A script swapped for a pipe between the loop's checks and its read would block root for good.
TEST_F(RootLoopFixture, AScriptSwappedForAPipeNeverBlocksTheLoop)
{
    const QByteArray script = "true\n";
    const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/swap.fifo"));
    const QString regular = folder + QStringLiteral("/swap.sh");
    const QByteArray target = QFile::encodeName(scriptPath());
    writeScript(script);
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop) {
            // The rename moves the pipe's name away, so the next mkfifo can succeed. It also
            // replaces the script in one step, so the loop finds either a pipe or a whole regular
            // file there, not a gap.
            if (::mkfifo(fifo.constData(), 0600) == 0)
                ::rename(fifo.constData(), target.constData());
            QFile f(regular);
            if (f.open(QIODevice::WriteOnly)) {
                f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                f.write(script);
                f.close();
                ::rename(QFile::encodeName(regular).constData(), target.constData());
            }
        }
    });
    quint64 sequence = 0;
    int answered = 0;
    for (int i = 0; i < 60; ++i) {
        loop->send(RootLoopProtocol::commandLine(key, ++sequence, script));
        const auto a = answer();
        // Refusal and success are both fine here, depending on which file the loop met. The loop
        // is left with break and not with ASSERT, since returning while the thread is still
        // joinable would terminate the program.
        if (!a.refused && a.sequence != sequence)
            break; // no answer: the loop is stuck
        ++answered;
        if (!a.refused) {
            EXPECT_EQ(a.status, 0);
        }
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(answered, 60);
}

TEST_F(RootLoopFixture, EndingTheLoopEndsWhatItStarted)
{
    // Left running in the background by a script that has finished.
    const QByteArray background = QFile::encodeName(dir.path() + QStringLiteral("/background.pid"));
    // The redirections keep the sleep from holding the script's output open, so the script can
    // finish and be answered while the sleep lives on.
    ASSERT_EQ(run(1, "sleep 300 </dev/null >/dev/null 2>&1 &\necho $! >" + background + "\n").status, 0);
    // Still running when the application goes, so the loop cannot see the end of its input.
    const QByteArray foreground = QFile::encodeName(dir.path() + QStringLiteral("/foreground.pid"));
    // exec keeps the process id, so the number written by echo is that of the sleep itself.
    const QByteArray hanging = "echo $$ >" + foreground + "\nexec sleep 300\n";
    writeScript(hanging);
    loop->send(RootLoopProtocol::commandLine(key, 2, hanging));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pidFrom(QFile::decodeName(foreground)) > 0; }, 20000));
    const pid_t pids[] = {pidFrom(QFile::decodeName(background)), pidFrom(QFile::decodeName(foreground))};
    ASSERT_GT(pids[0], 0);
    ASSERT_TRUE(running(pids[0]) && running(pids[1]));

    // Destroys the process object without closing the input first. Both sleeps would last 300
    // seconds by themselves, well past the 20 allowed here.
    loop.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !running(pids[0]) && !running(pids[1]); }, 20000));
}

TEST_F(RootLoopFixture, StopFlagEndsTheLoop)
{
    QFile flag(folder + QStringLiteral("/ptermflag.msgtoas"));
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.close();
    EXPECT_TRUE(waitForExit());
    // The input is still open at this point, so the flag file alone ended the loop. The fallback
    // of -1 keeps a missing status from passing as 0.
    EXPECT_EQ(exitStatus.value_or(-1), 0);
}

TEST_F(RootLoopFixture, EndOfInputEndsTheLoop)
{
    loop->closeInput();
    EXPECT_TRUE(waitForExit());
}

TEST(RootLoopProtocol, BashHmacMatchesOpenSslForAwkwardKeys)
{
    // Key bytes that become 0x00 in a pad (0x36, 0x5c), and zero bytes.
    QByteArray keys[]
        = {QByteArray(32, '\x36'), QByteArray(32, '\x5c'), QByteArray(32, '\0'), RootLoopProtocol::makeKey()};
    // The trailing newlines would be lost in a command substitution, and the backslash and %s
    // would change if used as a printf format, so the bash side must pass the bytes through
    // untouched.
    const QByteArray message = "line one\n\ttabbed \\x41 %s\n\n";
    for (const QByteArray& key : keys) {
        // The loop's own key reading and hmac function.
        const QString text = RootLoopProtocol::loopText();
        // Keeps the text before "last=0", which must hold the key reading and hmac but not the
        // command loop. If that marker is renamed, indexOf gives -1 and left returns the whole
        // text, so the loop itself would run here.
        const QString prelude = text.left(text.indexOf(QStringLiteral("last=0")));
        // Direct check: the script below prints the MAC of "7\n" + message under the key.
        QTemporaryDir dir;
        QFile m(dir.path() + QStringLiteral("/m"));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(message);
        m.close();
        QProcess q;
        q.start(QStringLiteral("/bin/bash"),
            {QStringLiteral("-c"), prelude + QStringLiteral("{ printf '7\\n'; cat \"$2\"; } | hmac\n"),
                QStringLiteral("t"), dir.path(), m.fileName()});
        q.write(key.toHex() + '\n');
        q.closeWriteChannel();
        ASSERT_TRUE(q.waitForFinished(20000));
        // The comparison is exact, so hmac must print no newline after the digits.
        EXPECT_EQ(q.readAllStandardOutput(), RootLoopProtocol::mac(key, 7, message)) << key.toHex().constData();
    }
}

TEST(RootLoopProtocol, Frames)
{
    // The last number in a header is the length of the output, and the next header follows
    // directly: 5 bytes of "hello", none for the refusal, then 10 promised with only the 4 of
    // "part" present.
    QByteArray buffer = "ZTLOOP 3 0 5\nhelloZTLOOP 4 refused 0\nZTLOOP 5 1 10\npart";
    auto a = RootLoopProtocol::takeFrame(buffer);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sequence, 3u);
    EXPECT_EQ(a->status, 0);
    EXPECT_EQ(a->output, QByteArray("hello"));
    auto b = RootLoopProtocol::takeFrame(buffer);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->refused);
    // An incomplete frame must stay in the buffer: the 4 bytes here and the 6 added next make up
    // the promised 10.
    EXPECT_FALSE(RootLoopProtocol::takeFrame(buffer)); // output still arriving
    buffer += "123456";
    auto c = RootLoopProtocol::takeFrame(buffer);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->output, QByteArray("part123456"));
    QByteArray junk = "nonsense\nZTLOOP 6 0 0\n";
    // A line that is no header counts as a refusal and is consumed, so the next call finds frame
    // 6, which is complete with no output.
    EXPECT_TRUE(RootLoopProtocol::takeFrame(junk)->refused);
    EXPECT_EQ(RootLoopProtocol::takeFrame(junk)->sequence, 6u);
}
