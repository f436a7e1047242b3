// The free-up side by side with the kernel's own tools, on one machine state built for the run and
// rebuilt before each method, the methods interleaved round by round. The machine is scaled down
// to a memory control group with a limit: its page cache and usage are the machine's, so that a
// small, capped free-up meets the same floor, cache and idle memory a whole machine would, and
// nothing outside the group is pushed out.
//
// State: <group>/virelle-freeup-bench (limit FREEUP_BENCH_MACHINE_MIB, default 1536) with
//   user/  the user's group: FREEUP_BENCH_CACHE_MIB (384) of file cache and
//          FREEUP_BENCH_IDLE_MIB (512) of idle anonymous memory held by a sleeping process
//   hot/   a FREEUP_BENCH_HOT_MIB (128) hot file, read in a loop while each method runs
//   freeup/ where the free-up itself runs
// On the version 1 controller <group> is the bench's own (needs root). On the unified hierarchy it
// is the user's service manager (user@UID.service, run the bench inside it: its memory controller
// is delegated, no root needed), so that the machine is one of the user's own groups and the
// free-up's reclaim path finds it as it finds the user's programs.
// Methods: the free-up (fill; capped at 1 GiB); version 1: memory.force_empty of user/ (the
// version 1 form of memory.reclaim of one group); unified: the free-up's reclaim path and one
// write to the machine's memory.reclaim of the amount the reclaim path took just before; and
// fadvise(DONTNEED) on user/'s files. drop_caches is left out: it empties every cache of the
// machine, other users' included. Swap is whatever the machine has (swapon a file to try with).
// Prints a table; FREEUP_BENCH_ROUNDS (3) rounds, medians. On a version 1 host the unified rows
// run in the test guest: GUEST_SHARE=build scripts/cgroup2-guest.sh -- build/bench/bench_memory
// --benchmark_filter=SideBySide (zram: --root, set it up, then systemd-run --machine=vuser@.host).
//
// The fill's own cost per GiB: the real engine on the kernel's figures, capped at
// FREEUP_BENCH_FILL_MIB (768, at most 1024), timed from the request to the end of the fill and
// from the end of the hold to the last block released; the CPU of the engine and its filler.
// Three ways, each on the same state, interleaved: small pages only, as the fill was before it
// asked for huge pages; huge pages where the kernel has them free; and the same as a machine
// without free page reporting would decide (that setting hidden from the engine). Three machine
// states: as found; with 1 GiB freed in whole huge pages just before (plenty of free memory, more
// than the fill takes); and the same left idle for 5 s, which in a virtual machine with free page
// reporting hands it back to the host, so that touching it again costs the host's faults too.
// Needs no root.
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/figures/MemoryStatisticsSource.h"
#include "memory/purge/PurgeManager.h"
#include "memory/purge/UserMemoryReclaim.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/kernel/MemInfo.h"
#include "platform/kernel/MemoryPressure.h"
#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/SystemConstants.h"
#include "platform/kernel/TransparentHugePages.h"
#include "platform/kernel/VmStat.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace memory;
namespace fs = std::filesystem;
namespace kernel = platform::kernel;

namespace {

constexpr uint64_t MiB = 1024ull * 1024;
constexpr uint64_t kFreeUpCap = 1024 * MiB; // never more in a run by hand

uint64_t envNumber(const char* name, uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

uint64_t envMiB(const char* name, uint64_t fallback)
{
    return envNumber(name, fallback) * MiB;
}

std::string readText(const fs::path& p)
{
    return kernel::readSmallFile(p, 1 << 20).value_or(std::string());
}

bool writeText(const fs::path& p, const std::string& text)
{
    int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

uint64_t number(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

uint64_t statKey(const fs::path& group, const char* key)
{
    uint64_t value = 0;
    kernel::forEachKeyLine(readText(group / "memory.stat"), ' ', [&](std::string_view k, std::string_view v) {
        if (k == key)
            value = kernel::parseUnsigned(v).value_or(0);
    });
    return value;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds()
{
    double s = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        ::getrusage(who, &u);
        s += double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return s;
}

// The group as the machine: its limit is the memory, its free room plus its file cache is what is
// available, as MemAvailable counts the page cache. Swap, swap-out and pressure are the system's.
// The names of one controller version's files and hierarchical counters.
struct GroupFiles {
    bool unified = false;
    const char* limit() const { return unified ? "memory.max" : "memory.limit_in_bytes"; }
    const char* usage() const { return unified ? "memory.current" : "memory.usage_in_bytes"; }
    std::string total(const char* key) const { return unified ? key : std::string("total_") + key; }
};

class GroupMachine final : public MemoryStatisticsSource {
public:
    GroupMachine(fs::path group, GroupFiles files) : m_group(std::move(group)), m_files(files) {}

    uint64_t limit() { return number(readText(m_group / m_files.limit())); }
    uint64_t used() { return number(readText(m_group / m_files.usage())); }
    uint64_t stat(const char* key) { return statKey(m_group, m_files.total(key).c_str()); }
    uint64_t available()
    {
        const uint64_t l = limit(), u = used();
        return (l > u ? l - u : 0) + stat("inactive_file") + stat("active_file");
    }

    std::optional<kernel::VmStatistics> vmStatistics() override
    {
        kernel::VmStatistics s;
        const uint64_t page = s.page_size;
        const uint64_t u = used();
        s.total_count = limit() / page;
        s.available_count = available() / page;
        s.free_count = (limit() > u ? limit() - u : 0) / page;
        s.active_count = (stat("active_anon") + stat("active_file")) / page;
        s.inactive_count = (stat("inactive_anon") + stat("inactive_file")) / page;
        s.active_file_count = stat("active_file") / page;
        return s;
    }
    uint64_t physicalMemory() override { return limit(); }
    std::optional<uint64_t> swappedOutPages() override
    {
        auto v = kernel::readVmStat();
        return v ? std::optional<uint64_t>(v->pswpout) : std::nullopt;
    }
    std::optional<double> memoryPressureSome10() override
    {
        auto p = kernel::readMemoryPressure();
        return p ? std::optional<double>(p->some.avg10) : std::nullopt;
    }
    std::optional<uint64_t> cgroupLimit() override { return std::nullopt; }
    std::optional<uint64_t> cgroupHeadroom() override { return std::nullopt; }
    std::optional<SwapSpace> swapSpace() override
    {
        auto m = kernel::readMemInfo();
        return m ? std::optional<SwapSpace>(SwapSpace{m->swapTotal, m->swapFree}) : std::nullopt;
    }
    std::optional<kernel::TransparentHugePages> hugePages() override
    {
        return kernel::readTransparentHugePages("/", kernel::pageSize());
    }

private:
    fs::path m_group;
    GroupFiles m_files;
};

// A child that joins `group` (none: stays where it is) and runs `body`; the parent gets its pid once the body has told it
// (over the pipe) that it is ready.
pid_t spawnIn(const fs::path& group, const std::function<void(int readyFd)>& body)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (!group.empty())
            writeText(group / "cgroup.procs", std::to_string(::getpid()));
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    char c;
    while (::read(fds[0], &c, 1) < 0 && errno == EINTR) {}
    ::close(fds[0]);
    return pid;
}

void ready(int fd)
{
    char c = 'r';
    (void)!::write(fd, &c, 1);
}

// Seconds to read the file once.
double readFile(const fs::path& file)
{
    const double start = now();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {}
    ::close(fd);
    return now() - start;
}

void dropFromCache(const fs::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void writeFileOf(const fs::path& file, uint64_t bytes)
{
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<char> block(1 << 20, 'v');
    for (uint64_t done = 0; fd >= 0 && done < bytes; done += block.size())
        (void)!::write(fd, block.data(), block.size());
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The hot file's re-read time, measured in its group.
double hotRead(const fs::path& group, const fs::path& file)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    pid_t pid = ::fork();
    if (pid == 0) {
        writeText(group / "cgroup.procs", std::to_string(::getpid()));
        double s = readFile(file);
        (void)!::write(fds[1], &s, sizeof s);
        ::_exit(0);
    }
    ::close(fds[1]);
    double s = 0;
    (void)!::read(fds[0], &s, sizeof s);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return s;
}

// The share of the file's pages in the page cache: a re-read's time on a busy machine is noisy,
// this is what decides it.
double cachedShare(const fs::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st {};
    double share = 0;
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

void stop(pid_t& pid)
{
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

struct Row {
    double wall = 0, cpu = 0, gained = 0, counted = -1, hotRatio = 0, pressureMax = 0, stalledShare = 0;
    double swappedOut = 0, otherGroupKept = 0, hotCached = 0;
    uint64_t oomKills = 0;
    std::string note;
};

class Bench {
public:
    uint64_t machineBytes = envMiB("FREEUP_BENCH_MACHINE_MIB", 1536);
    uint64_t cacheBytes = envMiB("FREEUP_BENCH_CACHE_MIB", 384);
    uint64_t idleBytes = std::min(envMiB("FREEUP_BENCH_IDLE_MIB", 512), kFreeUpCap);
    uint64_t hotBytes = envMiB("FREEUP_BENCH_HOT_MIB", 128);

    // Empty when the machine cannot run it.
    std::string setUp()
    {
        const std::string cg = readText("/proc/self/cgroup");
        std::string own, unified;
        kernel::forEachLine(cg, [&](std::string_view line) {
            auto c1 = line.find(':'), c2 = line.find(':', c1 + 1);
            if (c2 == std::string_view::npos)
                return;
            std::string_view controllers = line.substr(c1 + 1, c2 - c1 - 1);
            if (line.substr(0, c1) == "0" && controllers.empty())
                unified = std::string(line.substr(c2 + 1));
            kernel::forEachPiece(controllers, ',', [&](std::string_view c) {
                if (c == "memory")
                    own = std::string(line.substr(c2 + 1));
            });
        });
        const fs::path v1 = "/sys/fs/cgroup/memory";
        if (!own.empty() && fs::exists(v1 / "memory.limit_in_bytes")) {
            if (::geteuid() != 0)
                return "needs root (version 1 control groups)";
            m_ownGroup = v1 / own.substr(1);
            m_machine = m_ownGroup / "virelle-freeup-bench";
        } else {
            const fs::path v2 = "/sys/fs/cgroup";
            if (unified.empty() || readText(v2 / "cgroup.controllers").find("memory") == std::string::npos)
                return "no memory controller, neither version 1 nor unified";
            // The bench's own group holds its process, so the machine cannot go below it: it goes
            // below the user's manager, whose groups the user may create.
            const std::string manager = "/user@" + std::to_string(::getuid()) + ".service";
            const size_t at = unified.find(manager + "/");
            if (at == std::string::npos)
                return "on the unified hierarchy the bench runs inside the user's service manager (" + manager.substr(1)
                    + "), not in " + unified;
            m_files.unified = true;
            m_ownGroup = v2 / unified.substr(1);
            m_machine = v2 / unified.substr(1, at + manager.size() - 1) / "virelle-freeup-bench";
        }
        m_data = fs::temp_directory_path() / ("virelle-freeup-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_data);
        for (int i = 0; i < 3; ++i)
            writeFileOf(m_data / ("cache" + std::to_string(i)), cacheBytes / 3);
        writeFileOf(m_data / "hot", hotBytes);
        return {};
    }

    ~Bench() { tearDown(); }

    void tearDown()
    {
        stop(m_idle);
        stop(m_hotLoop);
        for (const char* g : {"freeup", "hot", "user", ""}) {
            std::error_code ec;
            const fs::path dir = std::string(g).empty() ? m_machine : m_machine / g;
            if (!m_machine.empty() && fs::exists(dir, ec))
                emptyGroup(dir);
        }
        if (!m_data.empty()) {
            std::error_code ec;
            fs::remove_all(m_data, ec);
        }
    }

    fs::path group(const char* name) const { return m_machine / name; }
    bool unified() const { return m_files.unified; }

    // Charges of a group that goes are kept by the kernel (version 1: moved up): the group's own
    // are reclaimed first, so that each state starts from the same empty machine.
    void emptyGroup(const fs::path& dir)
    {
        if (m_files.unified)
            writeText(dir / "memory.reclaim", std::to_string(machineBytes + kFreeUpCap));
        else
            writeText(dir / "memory.force_empty", "0");
        ::rmdir(dir.c_str());
    }

    void buildState()
    {
        stop(m_idle);
        stop(m_hotLoop);
        for (const char* g : {"freeup", "hot", "user"})
            emptyGroup(group(g));
        ::rmdir(m_machine.c_str());
        fs::create_directories(m_machine);
        writeText(m_machine / m_files.limit(), std::to_string(machineBytes));
        // Swap use of the machine is bounded too: the cap of a free-up.
        if (m_files.unified) {
            writeText(m_machine / "memory.swap.max", std::to_string(kFreeUpCap));
            writeText(m_machine / "cgroup.subtree_control", "+memory");
        } else {
            writeText(m_machine / "memory.memsw.limit_in_bytes", std::to_string(machineBytes + kFreeUpCap));
        }
        for (const char* g : {"user", "hot", "freeup"})
            fs::create_directories(group(g));
        for (const auto& f : fs::directory_iterator(m_data))
            dropFromCache(f.path());
        const uint64_t idle = idleBytes;
        m_idle = spawnIn(group("user"), [idle](int fd) {
            void* p = ::mmap(nullptr, idle, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED)
                std::memset(p, 1, idle);
            ready(fd);
            for (;;)
                ::pause();
        });
        const fs::path data = m_data;
        ::waitpid(spawnIn(group("user"),
                      [data](int fd) {
                          for (int i = 0; i < 3; ++i)
                              readFile(data / ("cache" + std::to_string(i)));
                          ready(fd);
                      }),
            nullptr, 0);
        hotRead(group("hot"), m_data / "hot"); // bring it in, charged to its group
        hotRead(group("hot"), m_data / "hot");
        ::sync();
    }

    void startHotLoop()
    {
        const fs::path hot = m_data / "hot";
        m_hotLoop = spawnIn(group("hot"), [hot](int fd) {
            ready(fd);
            for (;;)
                readFile(hot);
        });
    }

    // avg10 is a ten-second average: the state just built, or the method before, would still show
    // in it and stop a free-up at its first block. Each method starts from a settled machine.
    static void settlePressure()
    {
        const double deadline = now() + 40;
        while (now() < deadline) {
            const auto p = kernel::readMemoryPressure();
            if (!p || p->some.avg10 < 1.0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

    Row run(const std::string& method)
    {
        Row row;
        buildState();
        settlePressure();
        GroupMachine machine(m_machine, m_files);
        const double hotBefore = hotRead(group("hot"), m_data / "hot");
        const uint64_t hotKeptBefore = number(readText(group("hot") / m_files.usage()));
        const uint64_t availableBefore = machine.available();
        const uint64_t pswpoutBefore = machine.swappedOutPages().value_or(0);
        const auto psiBefore = kernel::readMemoryPressure();
        const uint64_t oomBefore = oomKills();
        startHotLoop();

        std::atomic<bool> sampling{true};
        double pressureMax = 0;
        std::thread sampler([&] {
            while (sampling) {
                if (auto p = kernel::readMemoryPressure())
                    pressureMax = std::max(pressureMax, p->some.avg10);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        const double cpuStart = cpuSeconds();
        const double start = now();
        if (method == "free-up (fill)") {
            row.counted = double(freeUpInGroup(machine, row, false));
        } else if (method == "free-up (reclaim)") {
            row.counted = double(freeUpInGroup(machine, row, true));
        } else if (method == "memory.reclaim (one write)") {
            // The amount the reclaim path took in this round, in one write.
            const uint64_t amount = m_reclaimAsked ? m_reclaimAsked : cacheBytes;
            const bool all = writeText(m_machine / "memory.reclaim", std::to_string(amount));
            row.note = std::to_string(amount / MiB) + " MiB asked" + (all ? "" : ", reclaimed less");
        } else if (method == "memory.force_empty") {
            writeText(group("user") / "memory.force_empty", "0");
        } else if (method == "fadvise(DONTNEED)") {
            for (int i = 0; i < 3; ++i)
                dropFromCache(m_data / ("cache" + std::to_string(i)));
        }
        row.wall = now() - start;
        row.cpu = cpuSeconds() - cpuStart;
        sampling = false;
        sampler.join();
        stop(m_hotLoop);

        const auto psiAfter = kernel::readMemoryPressure();
        row.gained = double(int64_t(machine.available()) - int64_t(availableBefore));
        row.swappedOut = double((machine.swappedOutPages().value_or(0) - pswpoutBefore) * 4096);
        row.otherGroupKept
            = hotKeptBefore ? double(number(readText(group("hot") / m_files.usage()))) / double(hotKeptBefore) : 0;
        row.hotCached = cachedShare(m_data / "hot") * 100;
        const double hotAfter = hotRead(group("hot"), m_data / "hot");
        row.hotRatio = hotBefore > 0 ? hotAfter / hotBefore : 0;
        row.pressureMax = pressureMax;
        if (psiBefore && psiAfter && row.wall > 0)
            row.stalledShare = double(psiAfter->some.total - psiBefore->some.total) / 1e6 / row.wall * 100;
        row.oomKills = oomKills() - oomBefore;
        return row;
    }

private:
    uint64_t oomKills()
    {
        uint64_t sum = 0;
        // memory.events counts the whole subtree.
        for (const char* g : {"", "user", "hot", "freeup"}) {
            if (m_files.unified && *g)
                break;
            const fs::path dir = std::string(g).empty() ? m_machine : group(g);
            kernel::forEachKeyLine(readText(dir / (m_files.unified ? "memory.events" : "memory.oom_control")), ' ',
                [&](std::string_view k, std::string_view v) {
                    if (k == "oom_kill")
                        sum += kernel::parseUnsigned(v).value_or(0);
                });
        }
        return sum;
    }

    // The real engine, capped, with the group as the machine, run from inside freeup/ so that the
    // filler is charged there. With `reclaim`, its reclaim path over the user's own groups, which
    // the machine is one of. What it counts is the free figure's gain, clamped as the shell
    // clamps it.
    uint64_t freeUpInGroup(GroupMachine& machine, Row& row, bool reclaim)
    {
        const fs::path home = m_ownGroup / "cgroup.procs";
        writeText(group("freeup") / "cgroup.procs", std::to_string(::getpid()));
        const uint64_t before = machine.available();
        platform::dispatch::ManualExecutor main;
        PurgeManager::Configuration c;
        c.statistics = std::make_shared<GroupMachine>(m_machine, m_files);
        c.memorySize = kFreeUpCap;
        c.mainQueue = &main;
        if (reclaim)
            c.reclaim = UserMemoryReclaim::ofUser("/", ::getuid());
        PurgeManager engine(c);
        bool done = false;
        engine.purgeWithCompletion([&] { done = true; });
        const double deadline = now() + 120;
        while (!done && now() < deadline) {
            main.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        main.drain();
        writeText(home, std::to_string(::getpid()));
        const PurgeReport r = engine.lastReport();
        const int64_t gain = int64_t(machine.available()) - int64_t(before);
        if (r.method == PurgeReport::Method::Reclaim) {
            // It may stop short of its plan to keep the working set: the one write asks what it took.
            m_reclaimAsked = r.bytesReclaimed ? r.bytesReclaimed : r.bytesPlanned;
            row.note = std::to_string(r.bytesReclaimed / MiB) + " of " + std::to_string(r.bytesPlanned / MiB)
                + " MiB reclaimed, stop " + std::to_string(int(r.stopReason));
        } else {
            row.note = std::to_string(r.blocksFilled) + "×" + std::to_string(r.blockSize / MiB) + " MiB, stop "
                + std::to_string(int(r.stopReason)) + (reclaim ? ", filled: no reclaim" : "");
        }
        return uint64_t(std::clamp<int64_t>(gain, 0, int64_t(r.releasedBytes())));
    }

    GroupFiles m_files;
    fs::path m_ownGroup, m_machine, m_data;
    pid_t m_idle = -1, m_hotLoop = -1;
    uint64_t m_reclaimAsked = 0;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FreeUpMethodsSideBySide(benchmark::State& state)
{
    Bench bench;
    const std::string why = bench.setUp();
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        for (auto _ : state) {}
        return;
    }
    // The one write follows the reclaim path: it asks for what that took in the same round.
    const std::vector<std::string> methods = bench.unified()
        ? std::vector<std::string>{"free-up (fill)", "free-up (reclaim)", "memory.reclaim (one write)",
            "fadvise(DONTNEED)"}
        : std::vector<std::string>{"free-up (fill)", "memory.force_empty", "fadvise(DONTNEED)"};
    const int rounds = int(envNumber("FREEUP_BENCH_ROUNDS", 3));
    std::map<std::string, std::vector<Row>> rows;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r)
            for (const auto& m : methods)
                rows[m].push_back(bench.run(m));
    }
    bench.tearDown();

    const auto swap = kernel::readMemInfo();
    std::printf("\nmachine: group of %llu MiB; user group %llu MiB cache + %llu MiB idle anonymous; hot file %llu "
                "MiB; swap %llu MiB; %d rounds, medians\n\n",
        (unsigned long long)(bench.machineBytes / MiB), (unsigned long long)(bench.cacheBytes / MiB),
        (unsigned long long)(bench.idleBytes / MiB), (unsigned long long)(bench.hotBytes / MiB),
        (unsigned long long)(swap ? swap->swapTotal / MiB : 0), rounds);
    std::printf("| method | wall s | CPU s | free figure gained MiB | counted MiB | swapped out MiB | hot re-read × "
                "| hot group kept | hot file cached % | PSI some avg10 max | stalled %% | OOM kills | note |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& m : methods) {
        const auto& v = rows[m];
        auto col = [&](double Row::*f) {
            std::vector<double> x;
            for (const auto& r : v)
                x.push_back(r.*f);
            return median(x);
        };
        uint64_t ooms = 0;
        for (const auto& r : v)
            ooms += r.oomKills;
        const double counted = col(&Row::counted);
        char countedText[32] = "–";
        if (counted >= 0)
            std::snprintf(countedText, sizeof countedText, "%.0f", counted / double(MiB));
        std::printf("| %s | %.3f | %.3f | %.0f | %s | %.0f | %.2f | %.2f | %.0f | %.2f | %.1f | %llu | %s |\n",
            m.c_str(), col(&Row::wall), col(&Row::cpu), col(&Row::gained) / double(MiB), countedText,
            col(&Row::swappedOut) / double(MiB), col(&Row::hotRatio), col(&Row::otherGroupKept), col(&Row::hotCached),
            col(&Row::pressureMax), col(&Row::stalledShare), (unsigned long long)ooms,
            v.empty() ? "" : v.back().note.c_str());
        state.counters[m + " wall"] = col(&Row::wall);
    }
    if (!bench.unified())
        std::printf("| free-up (reclaim) | – | – | – | – | – | – | – | – | – | – | – | skipped: version 1 "
                    "controller (the unified hierarchy runs it) |\n");
    std::printf("\n");
}
BENCHMARK(BM_FreeUpMethodsSideBySide)->Iterations(1)->Unit(benchmark::kSecond);

// The kernel's counters of huge-page faults and compaction stalls.
std::map<std::string, uint64_t> vmCounters()
{
    std::map<std::string, uint64_t> c;
    kernel::forEachKeyLine(readText("/proc/vmstat"), ' ', [&](std::string_view k, std::string_view v) {
        if (k == "thp_fault_alloc" || k == "thp_fault_fallback" || k == "compact_stall")
            c[std::string(k)] = kernel::parseUnsigned(v).value_or(0);
    });
    return c;
}

// The kernel's figures; the first reading after the hold marks the end of the release. Huge pages
// are read below `hugePagesRoot`; with none, the engine fills as it did before it asked for them.
class TimedKernelFigures final : public MemoryStatisticsSource {
public:
    explicit TimedKernelFigures(fs::path hugePagesRoot) : m_hugePagesRoot(std::move(hugePagesRoot)) {}
    std::atomic<bool> holdOver{false};
    std::atomic<double> releaseEnd{0};
    std::optional<kernel::VmStatistics> vmStatistics() override
    {
        if (holdOver && releaseEnd == 0)
            releaseEnd = now();
        return m_kernel.vmStatistics();
    }
    uint64_t physicalMemory() override { return m_kernel.physicalMemory(); }
    std::optional<uint64_t> swappedOutPages() override { return m_kernel.swappedOutPages(); }
    std::optional<double> memoryPressureSome10() override { return m_kernel.memoryPressureSome10(); }
    std::optional<uint64_t> cgroupLimit() override { return m_kernel.cgroupLimit(); }
    std::optional<uint64_t> cgroupHeadroom() override { return m_kernel.cgroupHeadroom(); }
    std::optional<SwapSpace> swapSpace() override { return m_kernel.swapSpace(); }
    std::optional<kernel::TransparentHugePages> hugePages() override
    {
        if (m_hugePagesRoot.empty())
            return std::nullopt;
        return kernel::readTransparentHugePages(m_hugePagesRoot, kernel::pageSize());
    }

private:
    KernelMemoryStatisticsSource m_kernel;
    fs::path m_hugePagesRoot;
};

// This kernel's huge-page settings and free blocks without its free page reporting, as a machine
// without a host to hand memory back to would show them.
fs::path rootWithoutPageReporting()
{
    static const fs::path root = [] {
        const fs::path r = fs::temp_directory_path() / ("virelle-freeup-bench-thp-" + std::to_string(::getpid()));
        fs::create_directories(r / "sys/kernel/mm");
        fs::create_directories(r / "proc");
        std::error_code ec;
        fs::create_directory_symlink(
            "/sys/kernel/mm/transparent_hugepage", r / "sys/kernel/mm/transparent_hugepage", ec);
        fs::create_symlink("/proc/buddyinfo", r / "proc/buddyinfo", ec);
        return r;
    }();
    return root;
}

struct FillCost {
    double fillSeconds = 0, releaseSeconds = 0, cpuSeconds = 0, gib = 0;
    uint64_t hugeFaults = 0, hugeFallbacks = 0, compactStalls = 0;
    std::string note;
};

// Frees `bytes` in whole huge pages: a child takes them as huge pages (compacting if need be) and
// ends.
void freeInHugePages(uint64_t bytes)
{
    ::waitpid(spawnIn(fs::path(),
                  [bytes](int fd) {
                      void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                      if (p != MAP_FAILED) {
                          ::madvise(p, bytes, MADV_HUGEPAGE);
                          ::madvise(p, bytes, 23 /* MADV_POPULATE_WRITE */);
                          ::munmap(p, bytes);
                      }
                      ready(fd);
                  }),
        nullptr, 0);
}

FillCost measureFill(uint64_t bytes, const fs::path& hugePagesRoot)
{
    FillCost cost;
    auto figures = std::make_shared<TimedKernelFigures>(hugePagesRoot);
    platform::dispatch::ManualExecutor main;
    double fillEnd = 0, holdEnd = 0;
    PurgeManager::Configuration c;
    c.statistics = figures; // figures handed in: the engine fills, it does not reclaim
    c.memorySize = bytes;
    c.mainQueue = &main;
    c.sleep = [&](double s) {
        if (fillEnd != 0)
            return; // the wait for the free figure: no part of the fill's cost
        fillEnd = now();
        std::this_thread::sleep_for(std::chrono::duration<double>(s)); // the hold
        holdEnd = now();
        figures->holdOver = true;
    };
    PurgeManager engine(c);
    auto before = vmCounters();
    const double cpuStart = cpuSeconds();
    const double start = now();
    bool done = false;
    engine.purgeWithCompletion([&] { done = true; });
    while (!done && now() < start + 120) {
        main.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    main.drain();
    cost.cpuSeconds = cpuSeconds() - cpuStart;
    auto after = vmCounters();
    const PurgeReport r = engine.lastReport();
    cost.gib = double(r.blocksFilled * r.blockSize) / double(1024 * MiB);
    cost.fillSeconds = fillEnd - start;
    cost.releaseSeconds = figures->releaseEnd > holdEnd ? figures->releaseEnd - holdEnd : 0;
    cost.hugeFaults = after["thp_fault_alloc"] - before["thp_fault_alloc"];
    cost.hugeFallbacks = after["thp_fault_fallback"] - before["thp_fault_fallback"];
    cost.compactStalls = after["compact_stall"] - before["compact_stall"];
    cost.note = std::to_string(r.blocksFilled) + "×" + std::to_string(r.blockSize / MiB) + " MiB, "
        + std::to_string(r.blocksHuge) + " asking for huge pages, stop " + std::to_string(int(r.stopReason));
    return cost;
}

void BM_FreeUpFillCostPerGiB(benchmark::State& state)
{
    const uint64_t bytes = std::min(envMiB("FREEUP_BENCH_FILL_MIB", 768), kFreeUpCap);
    const int rounds = int(envNumber("FREEUP_BENCH_ROUNDS", 3));
    const std::vector<std::string> states = {"as found", "free huge pages", "free huge pages, idle 5 s"};
    const std::vector<std::string> ways
        = {"small pages only (as before)", "huge pages where free", "huge pages where free, page reporting not seen"};
    const std::vector<fs::path> roots = {fs::path(), "/", rootWithoutPageReporting()};
    std::map<std::string, std::vector<FillCost>> costs;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r)
            for (const auto& s : states)
                for (int w = 0; w < 3; ++w) {
                    const int way = (w + r) % 3; // each way goes first in turn
                    if (s != "as found")
                        freeInHugePages(kFreeUpCap);
                    if (s == "free huge pages, idle 5 s")
                        std::this_thread::sleep_for(std::chrono::seconds(5));
                    costs[s + " | " + ways[way]].push_back(measureFill(bytes, roots[way]));
                }
    }
    std::printf("\nfill of %llu MiB by the engine on this machine's figures; %d rounds, medians; s per GiB filled\n\n",
        (unsigned long long)(bytes / MiB), rounds);
    std::printf("| machine state | blocks ask for | fill s/GiB | release s/GiB | fill + release s/GiB | CPU s/GiB | "
                "huge-page faults | fallbacks | compaction stalls | note |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& s : states)
        for (const auto& w : ways) {
            const auto& v = costs[s + " | " + w];
            auto col = [&](auto f) {
                std::vector<double> x;
                for (const auto& c : v)
                    x.push_back(c.gib > 0 ? f(c) / c.gib : 0);
                return median(x);
            };
            auto count = [&](uint64_t FillCost::*f) {
                std::vector<double> x;
                for (const auto& c : v)
                    x.push_back(double(c.*f));
                return median(x);
            };
            const double both = col([](const FillCost& c) { return c.fillSeconds + c.releaseSeconds; });
            std::printf("| %s | %s | %.3f | %.3f | %.3f | %.3f | %.0f | %.0f | %.0f | %s |\n", s.c_str(), w.c_str(),
                col([](const FillCost& c) { return c.fillSeconds; }),
                col([](const FillCost& c) { return c.releaseSeconds; }), both,
                col([](const FillCost& c) { return c.cpuSeconds; }), count(&FillCost::hugeFaults),
                count(&FillCost::hugeFallbacks), count(&FillCost::compactStalls),
                v.empty() ? "" : v.back().note.c_str());
            state.counters[s + ", " + w + " s/GiB"] = both;
        }
    std::printf("\n");
    std::error_code ec;
    fs::remove_all(rootWithoutPageReporting(), ec);
}
BENCHMARK(BM_FreeUpFillCostPerGiB)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
