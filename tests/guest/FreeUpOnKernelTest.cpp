// A free-up pressed by hand on a real cgroup v2 kernel, checked as its user would check it: the
// amount shown against the gain of MemAvailable, the hot file kept in memory, the other user's
// cache untouched, no OOM kill, and the path taken. Runs only where run-free-up-in-guest.sh asks
// for it (VIRELLE_KERNEL_FREE_UP=1 inside its guest): on a desktop it would drop its user's caches.
//
// The guest run sets:
//   VIRELLE_EXPECT_PATH    reclaim | fill           the path this group layout calls for
//   VIRELLE_EXPECT_LAYOUT  manager | session        where this process runs
//   VIRELLE_OTHER_FILE     a file in the second user's page cache
#include "app/controller/PurgeController.h"
#include "app/controller/PurgeControllerListener.h"
#include "app/controller/PurgeEngine.h"
#include "memory/purge/PurgeManager.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint64_t MiB = 1024ull * 1024;
// Small beside the guest's 1.75 GiB, yet enough that a fill capped below 1 GiB meets the cache.
constexpr uint64_t kColdCache = 384 * MiB;
constexpr uint64_t kHotFile = 64 * MiB;
constexpr uint64_t kIdleAnon = 256 * MiB;
constexpr uint64_t kFillCap = 768 * MiB;

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

uint64_t keyValue(const std::string& text, const std::string& key)
{
    std::istringstream in(text);
    std::string k;
    uint64_t v = 0;
    while (in >> k >> v) {
        if (k == key || k == key + ":")
            return v;
        in.ignore(1 << 20, '\n');
    }
    return 0;
}

int64_t memAvailable()
{
    return int64_t(keyValue(readText("/proc/meminfo"), "MemAvailable") * 1024);
}

// The free pages on the per-CPU lists now (/proc/zoneinfo, every zone and CPU), in bytes. MemFree
// leaves them out: a free-up that frees or takes hundreds of MiB moves MemAvailable by what it
// leaves on them or the kernel drains from them meanwhile, either way.
int64_t perCpuListsBytes()
{
    std::istringstream in(readText("/proc/zoneinfo"));
    std::string key;
    uint64_t pages = 0;
    while (in >> key) {
        uint64_t v = 0;
        if (key == "count:" && in >> v)
            pages += v;
        in.ignore(1 << 20, '\n');
    }
    return int64_t(pages * uint64_t(::sysconf(_SC_PAGESIZE)));
}

uint64_t oomKills()
{
    return keyValue(readText("/proc/vmstat"), "oom_kill");
}

void writeFileOf(const std::string& path, uint64_t bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char(i * 2654435761u >> 24);
    for (uint64_t done = 0; done < bytes; done += block.size())
        ASSERT_EQ(::write(fd, block.data(), block.size()), ssize_t(block.size()));
    ::fsync(fd);
    ::close(fd);
}

void readWhole(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {}
    ::close(fd);
}

// The share of the file's pages in the page cache (mincore: asks, faults nothing in).
double residentShare(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    double share = -1;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) {
            const size_t pages = (size_t(st.st_size) + 4095) / 4096;
            std::vector<unsigned char> in(pages);
            if (::mincore(p, size_t(st.st_size), in.data()) == 0)
                share = double(std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; }))
                    / double(pages);
            ::munmap(p, size_t(st.st_size));
        }
    }
    ::close(fd);
    return share;
}

struct Shown : app::PurgeControllerListener {
    bool ended = false;
    std::vector<qint64> lines; // every result line the panel was given
    std::vector<qint64> purged;
    void memoryFiguresChanged(const memory::MemoryReading&, bool) override {}
    void purgeEnded() override { ended = true; }
    void purgedMemory(qint64 bytes) override { purged.push_back(bytes); }
    // Size -1: no line yet.
    void lastFreeChanged(qint64 size, const QString&) override
    {
        if (size >= 0)
            lines.push_back(size);
    }
};

std::mutex g_logMutex;
std::vector<std::string> g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.push_back(message.toStdString());
    std::fprintf(stderr, "  log: %s\n", message.toLocal8Bit().constData());
}

double mib(int64_t bytes)
{
    return double(bytes) / double(MiB);
}

class FreeUpOnKernel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (env("VIRELLE_KERNEL_FREE_UP") != "1")
            GTEST_SKIP() << "runs in the test guest only (a real free-up of this user's memory)";
        m_dir = "/var/tmp/virelle-free-up-" + std::to_string(::getpid());
        ::mkdir(m_dir.c_str(), 0700);
        ASSERT_NO_FATAL_FAILURE(writeFileOf(m_dir + "/cold", kColdCache));
        ASSERT_NO_FATAL_FAILURE(writeFileOf(m_dir + "/hot", kHotFile));
        readWhole(m_dir + "/hot");
        readWhole(m_dir + "/hot");
        startIdle();
        m_hotLoop = std::thread([this] {
            while (!m_stop) {
                readWhole(m_dir + "/hot");
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
    }

    void TearDown() override
    {
        m_stop = true;
        if (m_hotLoop.joinable())
            m_hotLoop.join();
        if (m_idle > 0) {
            ::kill(m_idle, SIGKILL);
            ::waitpid(m_idle, nullptr, 0);
        }
        for (const char* f : {"/cold", "/hot"})
            ::unlink((m_dir + f).c_str());
        ::rmdir(m_dir.c_str());
    }

    // A process that holds idle anonymous memory, about half compressible, as a program left open.
    void startIdle()
    {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        m_idle = ::fork();
        if (m_idle == 0) {
            unsigned char half[2048];
            for (size_t i = 0; i < sizeof half; ++i)
                half[i] = (unsigned char)(i * 2654435761u >> 24);
            auto* p = static_cast<unsigned char*>(
                ::mmap(nullptr, kIdleAnon, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            if (p != MAP_FAILED)
                for (uint64_t page = 0; page < kIdleAnon; page += 4096) {
                    std::memcpy(p + page, half, sizeof half);
                    p[page] = (unsigned char)(page >> 12); // no two pages alike
                }
            char c = 'r';
            (void)!::write(fds[1], &c, 1);
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        char c;
        (void)!::read(fds[0], &c, 1);
        ::close(fds[0]);
    }

    std::string m_dir;
    pid_t m_idle = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_hotLoop;
};

// One press of "Free up memory", as the panel's button starts it.
TEST_F(FreeUpOnKernel, PressByHand)
{
    const std::string expectPath = env("VIRELLE_EXPECT_PATH");
    const std::string layout = env("VIRELLE_EXPECT_LAYOUT");
    const std::string otherFile = env("VIRELLE_OTHER_FILE");

    const std::string cgroup = readText("/proc/self/cgroup");
    const std::string meminfo = readText("/proc/meminfo");
    std::printf("running in %sMemTotal %llu MiB, MemFree %llu MiB, MemAvailable %llu MiB, SwapTotal %llu MiB\n",
        cgroup.c_str(), (unsigned long long)keyValue(meminfo, "MemTotal") / 1024,
        (unsigned long long)keyValue(meminfo, "MemFree") / 1024,
        (unsigned long long)keyValue(meminfo, "MemAvailable") / 1024,
        (unsigned long long)keyValue(meminfo, "SwapTotal") / 1024);
    if (layout == "session")
        ASSERT_TRUE(std::regex_search(cgroup, std::regex(R"(0::/user\.slice/user-\d+\.slice/session-[^/]+\.scope)")))
            << "not in a login session's scope";
    else
        ASSERT_TRUE(std::regex_search(cgroup, std::regex(R"(0::/user\.slice/user-\d+\.slice/user@\d+\.service/)")))
            << "not in the user's manager";

    platform::dispatch::ManualExecutor main;
    memory::PurgeManager::Configuration c;
    c.memorySize = kFillCap;
    c.mainQueue = &main;
    auto manager = std::make_shared<memory::PurgeManager>(c);
    app::PurgeController::Dependencies d;
    d.mainQueue = &main;
    d.engine = app::PurgeEngine::over(manager);
    app::PurgeController controller(d);
    Shown shown;
    controller.addListener(&shown);
    main.drain();

    const double otherBefore = otherFile.empty() ? -1 : residentShare(otherFile);
    const double coldBefore = residentShare(m_dir + "/cold");
    const uint64_t oomBefore = oomKills();
    std::atomic<bool> sampling{true};
    double hotLowest = 1;
    std::thread sampler([&] {
        while (sampling) {
            hotLowest = std::min(hotLowest, residentShare(m_dir + "/hot"));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // What MemAvailable does by itself in this state, for as long as a press takes here (a fill
    // about 8 s): the noise the amount shown cannot follow.
    const int64_t idleStart = memAvailable();
    int64_t idleDrift = 0;
    for (int i = 0; i < 80; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        idleDrift = std::max(idleDrift, std::abs(memAvailable() - idleStart));
    }
    const std::string ownGroup = "/sys/fs/cgroup" + cgroup.substr(3, cgroup.find('\n') - 3);
    const std::string statBefore = readText(ownGroup + "/memory.stat");
    const std::string meminfoBefore = readText("/proc/meminfo");
    const int64_t listsBefore = perCpuListsBytes();
    const int64_t availableBefore = memAvailable();
    qInstallMessageHandler(keepLog);
    const auto start = std::chrono::steady_clock::now();
    controller.freeUp(true);
    while (!shown.ended && std::chrono::steady_clock::now() - start < std::chrono::minutes(8)) {
        main.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    main.drain();
    const int64_t gain = memAvailable() - availableBefore;
    const int64_t listsMoved = std::abs(perCpuListsBytes() - listsBefore);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    qInstallMessageHandler(nullptr);
    sampling = false;
    sampler.join();
    hotLowest = std::min(hotLowest, residentShare(m_dir + "/hot"));
    ASSERT_TRUE(shown.ended) << "the free-up did not end within 8 minutes";

    const std::string statAfter = readText(ownGroup + "/memory.stat");
    const std::string meminfoAfter = readText("/proc/meminfo");
    auto delta = [](const std::string& a, const std::string& b, const char* key) {
        return double(int64_t(keyValue(b, key)) - int64_t(keyValue(a, key)));
    };
    std::printf(
        "idle drift of MemAvailable over 8 s: %.1f MiB; per-CPU free lists moved %.1f MiB; the process's group read back %.1f MiB of file "
        "(%.1f anon) during the press; KReclaimable %+.1f MiB, MemFree %+.1f MiB, Cached %+.1f MiB\n",
        mib(idleDrift), mib(listsMoved), delta(statBefore, statAfter, "workingset_refault_file") * 4096 / MiB,
        delta(statBefore, statAfter, "workingset_refault_anon") * 4096 / MiB,
        delta(meminfoBefore, meminfoAfter, "KReclaimable") / 1024, delta(meminfoBefore, meminfoAfter, "MemFree") / 1024,
        delta(meminfoBefore, meminfoAfter, "Cached") / 1024);
    const memory::PurgeReport r = manager->lastReport();
    const char* path = r.method == memory::PurgeReport::Method::Reclaim ? "reclaim" : "fill";
    const double coldAfter = residentShare(m_dir + "/cold");
    std::printf("path %s in %.1f s; stop %d; reclaimed %.0f of %.0f MiB asked, %llu blocks filled; swap grew %.0f "
                "MiB\nMemAvailable %+.0f MiB; result lines shown %zu (last %.0f MiB); hot file lowest %.0f %%; cold "
                "file %.0f -> %.0f %%; other user's file %.0f -> %.0f %%\n",
        path, seconds, int(r.stopReason), mib(int64_t(r.bytesReclaimed)), mib(int64_t(r.bytesPlanned)),
        (unsigned long long)r.blocksFilled, mib(int64_t(r.swapGrowth)), mib(gain), shown.lines.size(),
        shown.lines.empty() ? -1.0 : mib(shown.lines.back()), hotLowest * 100, coldBefore * 100, coldAfter * 100,
        otherBefore * 100, (otherFile.empty() ? -1 : residentShare(otherFile)) * 100);

    if (!expectPath.empty()) {
        EXPECT_STREQ(path, expectPath.c_str()) << "the free-up took the other path";
    }
    // The user sees a result after every press by hand, an amount of 0 included.
    EXPECT_FALSE(shown.lines.empty()) << "no result shown after the press (MemAvailable " << mib(gain) << " MiB)";
    if (!shown.lines.empty()) {
        // Within 10 %, the drift MemAvailable showed by itself just before, what the per-CPU
        // free lists took or gave out of MemFree's sight meanwhile, and half the reclaimable
        // kernel memory freed: MemAvailable counts that at half where there is little of it, so
        // freeing it (the reclaim shrinks the group's dentries and inodes) shows that much, and
        // the figure, like for caches, claims none of it.
        const int64_t amount = shown.lines.back();
        const int64_t slabHalf = int64_t(std::abs(delta(meminfoBefore, meminfoAfter, "KReclaimable")) * 1024 / 2);
        const int64_t noise = idleDrift + listsMoved + slabHalf;
        EXPECT_LE(std::abs(double(amount - gain)), 0.10 * double(std::max(amount, gain)) + double(noise))
            << "shown " << mib(amount) << " MiB, MemAvailable gained " << mib(gain) << " MiB, drifting "
            << mib(idleDrift) << " MiB by itself, per-CPU lists moved " << mib(listsMoved)
            << " MiB, half the freed reclaimable kernel memory " << mib(slabHalf) << " MiB";
    }
    EXPECT_GE(hotLowest, 0.90) << "the hot file fell out of memory during the free-up";
    EXPECT_EQ(oomKills(), oomBefore) << "the kernel killed a process for memory";
    if (otherBefore >= 0) {
        EXPECT_GE(residentShare(otherFile), otherBefore - 0.01) << "the other user's cache lost pages";
    }
    // The reclaim path reached where this user's cold memory lies, whichever group that is (a
    // fill takes free memory first, and cache only once there is no more).
    if (r.method == memory::PurgeReport::Method::Reclaim) {
        EXPECT_LE(coldAfter, coldBefore / 2) << "the reclaim barely touched the user's cold file cache";
    }
    std::lock_guard<std::mutex> lock(g_logMutex);
    EXPECT_TRUE(std::any_of(g_log.begin(), g_log.end(), [](const std::string& line) {
        return line.find("reclaim") != std::string::npos || line.find("fill") != std::string::npos;
    })) << "the log does not say which path the free-up took";
}

} // namespace
