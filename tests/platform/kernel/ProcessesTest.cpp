#include "platform/kernel/Processes.h"
#include "platform/kernel/AppScope.h"
#include "platform/kernel/FlatpakInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace platform::kernel;

namespace {
const std::filesystem::path kProcs = VIRELLE_FIXTURES_DIR "/kernel/procs";

const ProcessRecord* find(const std::vector<ProcessRecord>& list, pid_t pid)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const ProcessRecord& r) { return r.pid == pid; });
    return it == list.end() ? nullptr : &*it;
}
} // namespace

TEST(Processes, SkipsKernelThreadsZombiesVanishedAndTruncatedEntries)
{
    auto list = processes(kProcs);
    std::vector<pid_t> pids;
    for (const auto& r : list)
        pids.push_back(r.pid);
    EXPECT_EQ(pids, (std::vector<pid_t>{100, 200, 700}));

    ProcessReadOptions all;
    all.includeKernelThreads = true;
    all.includeZombies = true;
    auto everything = processes(kProcs, all);
    ASSERT_NE(find(everything, 300), nullptr);
    EXPECT_TRUE(find(everything, 300)->isKernelThread());
    ASSERT_NE(find(everything, 400), nullptr);
    EXPECT_TRUE(find(everything, 400)->isZombie());
    EXPECT_FALSE(readProcess(500, kProcs)); // gone
    EXPECT_FALSE(readProcess(600, kProcs)); // stat cut before the start time
    EXPECT_FALSE(readProcess(99999, kProcs));
}

TEST(Processes, NameWithSpacesAndParenthesesRunsToTheLastParenthesis)
{
    auto r = readProcess(200, kProcs);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "my (odd) name)");
    EXPECT_EQ(r->state, 'S');
    EXPECT_EQ(r->ppid, 100);
    EXPECT_EQ(r->startTime, 2000u);
    EXPECT_EQ(r->userTicks, 5u);
    EXPECT_EQ(r->footprintBytes(), (1024u + 512u) * 1024u);
}

TEST(Processes, FiguresOfStatStatusCgroupAndExe)
{
    auto r = readProcess(100, kProcs);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->uid, 1000u);
    EXPECT_EQ(r->userTicks, 250u);
    EXPECT_EQ(r->systemTicks, 50u);
    EXPECT_EQ(r->footprintBytes(), 2048u * 1024u);
    EXPECT_EQ(r->cgroup, "/user.slice/user-1000.slice/session-2.scope");
    EXPECT_EQ(r->executable, "/usr/bin/bash");

    auto old = readProcess(700, kProcs); // no RssAnon line: resident size instead
    ASSERT_TRUE(old);
    EXPECT_EQ(old->footprintBytes(), 8192u * 1024u);
}

TEST(Processes, ThisProcessOnTheRealSystem)
{
    auto r = readProcess(::getpid());
    ASSERT_TRUE(r);
    EXPECT_GT(r->footprintBytes(), 0u);
    EXPECT_GT(r->startTime, 0u);
    EXPECT_FALSE(r->executable.empty());
    EXPECT_NE(find(processes(), ::getpid()), nullptr);
}

TEST(ProcessRecord, CgroupPathPrefersUnifiedThenSystemd)
{
    EXPECT_EQ(ProcessRecord::cgroupPath("0::/a/b.scope\n"), "/a/b.scope");
    EXPECT_EQ(
        ProcessRecord::cgroupPath("1:name=systemd:/user.slice/app-x-1.scope\n0::/\n"), "/user.slice/app-x-1.scope");
    EXPECT_EQ(ProcessRecord::cgroupPath("4:memory:/jobs\n"), "");
}

TEST(AppScope, UnitNames)
{
    struct Case {
        const char* path;
        const char* launcher;
        const char* appId;
    } cases[] = {
        {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.Terminal-4242.scope", "gnome",
            "org.gnome.Terminal"},
        {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.kde.konsole-1234.scope", "",
            "org.kde.konsole"},
        {"/app.slice/app-gnome-google\\x2dchrome-99.scope", "gnome", "google-chrome"},
        {"/app.slice/app-flatpak-org.mozilla.firefox-12345.scope", "flatpak", "org.mozilla.firefox"},
        {"/app.slice/app-org.kde.dolphin@0f1e2d.service", "", "org.kde.dolphin"},
        {"/app.slice/app-gnome-org.gnome.Nautilus-77.scope/child.scope", "gnome", "org.gnome.Nautilus"},
    };
    for (const auto& c : cases) {
        auto s = AppScope::fromCgroupPath(c.path);
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(s->launcher, c.launcher) << c.path;
        EXPECT_EQ(s->appId, c.appId) << c.path;
    }
    for (const char* path :
        {"/user.slice/user-1000.slice/session-2.scope", "/", "", "/app.slice/app-.scope", "/app.slice/snap.foo.scope"})
        EXPECT_FALSE(AppScope::fromCgroupPath(path)) << path;
}

TEST(FlatpakInstance, KeyFile)
{
    auto f
        = FlatpakInstance::parse("[Application]\nname=org.example.Editor\nruntime=x\n\n[Instance]\ninstance-id=3141\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->appId, "org.example.Editor");
    EXPECT_EQ(f->instanceId, "3141");
    EXPECT_FALSE(FlatpakInstance::parse("[Instance]\nname=org.example.Editor\n"));
}
