/*
 * Replaces the system calls behind SignalDelivery with counters to check that a signal goes out
 * only when the start time read for the pid equals the one the caller saw. The table test covers
 * both the pidfd and the kill() road; the last test runs the real calls against a forked child.
 */
#include "platform/desktop/SignalDelivery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using platform::SignalDelivery;

namespace {

// The calls recorded; start times read in turn from `startTimes` (the last one repeats).
struct Calls {
    // Must hold at least one value, as a read past the end falls back to the last one.
    std::vector<quint64> startTimes;
    size_t reads = 0;
    int pidfdSends = 0;
    int kills = 0;

    // The lambdas keep this, so the Calls object has to outlive the delivery.
    SignalDelivery delivery(bool pidfd)
    {
        SignalDelivery d;
        // A duplicate of descriptor 0 is a real descriptor, and closing it leaves stdin open.
        d.pidfdOpen = [pidfd](pid_t) { return pidfd ? ::dup(0) : -1; };
        d.pidfdSendSignal = [this](int, int) {
            ++pidfdSends;
            return 0;
        };
        d.kill = [this](pid_t, int) {
            ++kills;
            return 0;
        };
        d.startTime = [this](pid_t) { return startTimes.at(std::min(reads++, startTimes.size() - 1)); };
        return d;
    }
};

} // namespace

TEST(SignalDelivery, ReachesOnlyTheProcessSeenOnEitherRoad)
{
    const struct {
        const char* name;
        bool pidfd;
        std::vector<quint64> startTimes;
        bool sent;
    } cases[] = {
        {"pidfd, same process", true, {500}, true},
        {"pidfd, pid reused", true, {501}, false},
        {"no pidfd, same process", false, {500}, true},
        // The pid was reused after the caller last looked: no kill().
        {"no pidfd, pid reused", false, {501}, false},
        {"no pidfd, process gone", false, {0}, false},
    };
    for (const auto& c : cases) {
        Calls calls;
        calls.startTimes = c.startTimes;
        // The caller saw 500: a read of 500 sends, while 501 or 0 does not.
        EXPECT_EQ(calls.delivery(c.pidfd).send(4242, 500, SIGKILL), c.sent) << c.name;
        EXPECT_EQ(calls.pidfdSends + calls.kills, c.sent ? 1 : 0) << c.name;
        EXPECT_GE(calls.reads, 1u) << c.name; // the start time is always read right before
    }
}

TEST(SignalDelivery, SystemCallsSignalAChildAndNeverAnInvalidPid)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    SignalDelivery d = SignalDelivery::system();
    const quint64 start = d.startTime(child);
    ASSERT_NE(start, 0u);
    EXPECT_FALSE(d.send(child, start + 1, SIGKILL));
    // To kill(), 0 means the caller's own process group and -1 every process it may signal.
    EXPECT_FALSE(d.send(0, start, SIGKILL));
    EXPECT_FALSE(d.send(-1, start, SIGKILL));
    // The fallback road on this kernel too.
    d.pidfdOpen = [](pid_t) { return -1; };
    // The refusals come first, while the child is still alive; the matching send then ends it.
    EXPECT_FALSE(d.send(child, start + 1, SIGKILL));
    EXPECT_TRUE(d.send(child, start, SIGKILL));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}
