// Memory engine figures: one statistics reading against a bare meminfo read, the process-list
// refresh against a bare scan of /proc/<pid>/stat and statm (what top reads) at 200 and 800
// processes, and the purge filler's fill rate against a plain first-touch loop over 256 MiB.
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/processes/ProcessesManager.h"
#include "memory/purge/PurgeFiller.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace memory;

// The one binary plays two parts: a normal run registers and runs the benchmarks, while a run with
// --sleeper becomes an idle process tree. The list benchmark builds a process farm on first use,
// spawning copies of this program and laying out folders of links that stand in for the filesystem
// root. The timed comparisons put a plain baseline beside the engine's own call, mostly inside the
// same iteration, and report the ratio as a counter. Trees and folders outlive the individual
// benchmarks, so main tears them down after the last one.
extern char** environ;

namespace {

// The filler works through this in kBlock pieces, 256 MiB / 8 MiB = 32 blocks. The total has to
// stay a multiple of kBlock, or the filler would cover less than the plain loop it is measured
// against.
constexpr uint64_t kFillBytes = 256ull * 1024 * 1024;
constexpr uint64_t kBlock = 8ull * 1024 * 1024;

namespace fs = std::filesystem;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One open, one read and one close, the least that any reader of a proc file must pay. Content
// past 4096 bytes is left unread, and a failed open or read counts as 0 bytes.
size_t readOnce(const char* path)
{
    char buffer[4096];
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? size_t(n) : 0;
}

void BM_MemoryStatisticsReading(benchmark::State& state)
{
    KernelMemoryStatisticsSource source;
    double reading = 0, bare = 0;
    for (auto _ : state) {
        // Both readings are timed in every iteration, so a change in machine load falls on both
        // sides of the ratio. The library's own time column covers the two together; only the
        // counter separates them.
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(source.vmStatistics());
        reading += seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readOnce("/proc/meminfo"));
        bare += seconds(start);
    }
    state.counters["vs_bare_meminfo"] = bare > 0 ? reading / bare : 0;
}
BENCHMARK(BM_MemoryStatisticsReading);

// Sleeping process trees of hard links to this binary, so the machine has 800 processes and
// their executables are applications of a fixture registry; a folder per size whose proc/<pid>
// entries link to the real /proc entries of that many processes.
class ProcessFarm {
public:
    // Built on the first call, so a run whose filter leaves out the process list spawns no trees.
    // The object is never deleted; stopIfStarted() does the cleanup.
    static ProcessFarm& shared()
    {
        if (!s_farm)
            s_farm = new ProcessFarm;
        return *s_farm;
    }
    static void stopIfStarted()
    {
        if (s_farm)
            s_farm->stop();
    }

    fs::path rootFor(size_t count)
    {
        // The library may call a benchmark function several times while it settles on an iteration
        // count. Keying the folder by count lets later calls reuse the same links, and so the same
        // set of processes.
        const fs::path root = m_dir / ("farm-" + std::to_string(count));
        if (fs::exists(root))
            return root;
        fs::create_directories(root / "proc");
        fs::create_symlink("/proc/meminfo", root / "proc/meminfo");
        fs::create_symlink("/sys", root / "sys");
        // Half of the machine's own processes at most, the rest from the trees, whole trees first.
        std::vector<pid_t> chosen(m_machine.begin(), m_machine.begin() + std::min(m_machine.size(), count / 2));
        // With 500 machine processes there are 360 sleepers; a count of 800 takes 400 from the
        // machine, all 360 sleepers, and the last 40 from the loop below.
        for (pid_t pid : m_sleepers)
            if (chosen.size() < count)
                chosen.push_back(pid);
        // Tops up when the trees fall short. The search skips the processes already taken in the
        // first half, since linking the same pid twice would make create_symlink throw.
        for (pid_t pid : m_machine)
            if (chosen.size() < count && std::find(chosen.begin(), chosen.end(), pid) == chosen.end())
                chosen.push_back(pid);
        for (pid_t pid : chosen)
            fs::create_symlink("/proc/" + std::to_string(pid), root / "proc" / std::to_string(pid));
        return root;
    }

    std::shared_ptr<platform::InstalledApplications> applications() const { return m_applications; }
    void stop()
    {
        // A negative pid signals a whole process group. Each root makes itself a group leader and
        // its children inherit the group, so one kill takes the tree. Only the root is a child of
        // this process, so only the root is waited for.
        for (pid_t root : m_roots) {
            ::kill(-root, SIGKILL);
            ::waitpid(root, nullptr, 0);
        }
        // Forgetting the pids keeps a second call from signalling numbers the system may have
        // handed to other processes.
        m_roots.clear();
        std::error_code ec;
        // remove_all deletes symbolic links without following them, which matters because the
        // folder links to /sys and to live /proc entries. The error code overload keeps a failed
        // removal from throwing.
        if (!m_dir.empty())
            fs::remove_all(m_dir, ec);
    }

private:
    // A registry held in memory, so the applications joined to processes are the ten made here and
    // not whatever the machine has installed.
    struct Entries final : platform::DesktopEntryRegistry {
        QList<platform::DesktopEntry> entries;
        QList<platform::DesktopEntry> allEntries() const override { return entries; }
    };

    ProcessFarm()
    {
        // Real processes only: kernel threads have no status and join no application.
        for (const auto& r : platform::kernel::processes("/", {false, false, false}))
            m_machine.push_back(r.pid);
        // The pid in the name keeps two runs at the same time out of each other's folders.
        m_dir = fs::path(VIRELLE_BENCH_DIR) / ("process-farm-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        char self[4096];
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        // readlink writes no terminator, so one byte was held back for it. A failed call returns
        // -1 and leaves an empty string.
        self[n > 0 ? n : 0] = 0;

        constexpr int kTrees = 10;
        const size_t wanted = 800 + 50;
        // Counts the root as well as its children. With 300 machine processes, 550 are needed: 550
        // / 10 + 1 = 56 per tree, 560 in all. With 850 or more the difference is clamped to 0
        // before it can wrap, and each tree is a lone root.
        const size_t perTree = (wanted - std::min(wanted, m_machine.size())) / kTrees + 1;
        auto entries = std::make_shared<Entries>();
        for (int t = 0; t < kTrees; ++t) {
            // Every tree runs under its own file name, which gives it an executable path distinct
            // from the other trees and equal to the one in its desktop entry.
            const fs::path program = m_dir / ("app-" + std::to_string(t));
            std::error_code ec;
            // Hard links cannot cross filesystems, so the program is copied when the build folder
            // and the benchmark folder lie on different ones.
            fs::create_hard_link(self, program, ec);
            if (ec)
                fs::copy_file(self, program);
            platform::DesktopEntry e;
            e.id = QStringLiteral("org.example.App%1").arg(t);
            e.name = QStringLiteral("App %1").arg(t);
            e.path = QStringLiteral("/usr/share/applications/%1.desktop").arg(e.id);
            e.exec = QString::fromStdString(program.string()) + QStringLiteral(" %U");
            entries->entries << e;
            const std::string children = std::to_string(perTree - 1);
            // These three arguments are what main checks for before anything else. The root is not
            // its own child, hence perTree - 1.
            const char* argv[] = {program.c_str(), "--sleeper", children.c_str(), nullptr};
            pid_t pid = 0;
            if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
                m_roots.push_back(pid);
        }
        m_applications = std::make_shared<platform::InstalledApplications>(entries);
        // Wait for the trees to stand, then take their processes root first.
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            m_sleepers.clear();
            const auto all = platform::kernel::processes("/", {false, false, false});
            for (pid_t root : m_roots) {
                m_sleepers.push_back(root);
                for (const auto& r : all)
                    if (r.ppid == root)
                        m_sleepers.push_back(r.pid);
            }
            // Only trees that did spawn are expected. After 20 seconds the farm goes on with the
            // processes it has found, so a slow machine gets a smaller farm instead of a hang.
            if (m_sleepers.size() >= m_roots.size() * perTree || seconds(start) > 20)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    static inline ProcessFarm* s_farm = nullptr;
    fs::path m_dir;
    // Taken before any tree is spawned, so it shares no pid with m_sleepers. It is a snapshot:
    // processes that start later are not in it.
    std::vector<pid_t> m_machine;
    std::vector<pid_t> m_roots;
    // Each root is followed directly by its children, the order rootFor() relies on to take whole
    // trees first.
    std::vector<pid_t> m_sleepers;
    std::shared_ptr<platform::InstalledApplications> m_applications;
};

// What top reads each refresh: stat and statm of every process (opened relative to /proc, so
// the farm's longer path costs nothing more than /proc itself).
size_t bareScan(const fs::path& root)
{
    size_t bytes = 0;
    DIR* dir = ::opendir((root / "proc").c_str());
    if (!dir)
        return 0;
    const int proc = ::dirfd(dir);
    char path[64];
    char buffer[4096];
    auto readOnceAt = [&](const char* name) {
        int fd = ::openat(proc, name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return size_t(0);
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        return n > 0 ? size_t(n) : 0;
    };
    while (dirent* entry = ::readdir(dir)) {
        // Process folders are the entries that start with a digit; this passes over the dot
        // entries, the farm's meminfo link and the named files of the real /proc.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        std::snprintf(path, sizeof path, "%s/stat", entry->d_name);
        bytes += readOnceAt(path);
        std::snprintf(path, sizeof path, "%s/statm", entry->d_name);
        bytes += readOnceAt(path);
    }
    ::closedir(dir);
    return bytes;
}

void BM_ProcessListRefresh(benchmark::State& state)
{
    // 0: this machine's own /proc as it is (with the farm's trees running).
    const size_t count = size_t(state.range(0));
    ProcessFarm& farm = ProcessFarm::shared();
    // The farm is built even for 0, so its trees are part of the real /proc that case measures.
    const fs::path root = count ? farm.rootFor(count) : fs::path("/");
    platform::dispatch::ManualExecutor queue;
    ProcessesManager::Configuration c;
    c.root = root;
    c.queue = &queue;
    c.applications = farm.applications();
    ProcessesManager manager(c);
    manager.buildList(ProcessesManager::BySize, true); // what never changes is read once
    size_t rows = 0;
    double list = 0, bare = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bareScan(root));
        bare += seconds(start);
        start = std::chrono::steady_clock::now();
        rows = manager.buildList(ProcessesManager::BySize, true).size();
        const double t = seconds(start);
        list += t;
        // Only the list refresh goes into the reported time. The bare scan runs in the same
        // iteration but shows up just in the counters.
        state.SetIterationTime(t);
    }
    state.counters["processes"] = double(platform::kernel::processIds(root).size());
    state.counters["rows"] = double(rows);
    state.counters["bare_ms"] = bare * 1e3 / double(state.iterations());
    state.counters["vs_bare_scan"] = bare > 0 ? list / bare : 0;
}
BENCHMARK(BM_ProcessListRefresh)->Arg(200)->Arg(800)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// A tree root of the farm: `children` sleeping children, half of them forks of this program and
// half running sleep, all gone with the benchmark.
int sleeper(int children)
{
    ::setpgid(0, 0);
    // The parent's pid is noted before the death signal is requested. If the parent ends in
    // between, no signal will come, but the process is handed to a new parent and the comparison
    // below notices.
    const pid_t benchmark = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != benchmark)
        return 0; // it ended before the death signal was set
    for (int i = 0; i < children; ++i) {
        const pid_t root = ::getpid();
        // The child must never leave this branch, or it would carry on with the loop and fork
        // children of its own. It exits, becomes sleep, or pauses for good.
        if (::fork() == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != root)
                ::_exit(0);
            // Of 5 children, 1 and 3 run sleep while 0, 2 and 4 stay forks. If execl fails it
            // returns, and the child drops into the pause loop, so the process count holds.
            if (i % 2)
                ::execl("/bin/sleep", "sleep", "100000", static_cast<char*>(nullptr));
            for (;;)
                ::pause();
        }
    }
    for (;;)
        ::pause();
}

double firstTouchSeconds()
{
    const uint64_t page = platform::kernel::pageSize();
    auto start = std::chrono::steady_clock::now();
    void* p = ::mmap(nullptr, kFillBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return 0;
    // Volatile keeps the compiler from dropping writes that nothing reads back.
    volatile char* bytes = static_cast<volatile char*>(p);
    // One byte per page is enough to make the kernel supply it; with 4096-byte pages that is 65536
    // writes. The timing also takes in the mapping and unmapping, as the filler's includes its
    // start and release.
    for (uint64_t off = 0; off < kFillBytes; off += page)
        bytes[off] = 1;
    ::munmap(p, kFillBytes);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double fillerSeconds()
{
    auto start = std::chrono::steady_clock::now();
    PurgeFiller filler(kBlock, kFillBytes / kBlock);
    if (!filler.start())
        return 0;
    for (uint64_t i = 0; i < kFillBytes / kBlock; ++i)
        filler.fillBlock();
    // Releases blocks until the filler reports none left, so the memory is given back within the
    // timed span.
    while (filler.releaseBlock()) {}
    filler.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstTouch256MiB(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(firstTouchSeconds());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFillBytes));
}
BENCHMARK(BM_FirstTouch256MiB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PurgeFill256MiB(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(fillerSeconds());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFillBytes));
}
BENCHMARK(BM_PurgeFill256MiB)->UseManualTime()->Unit(benchmark::kMillisecond);

// Filler speed as a share of first-touch speed (1.0 = as fast).
void BM_PurgeFillRatio(benchmark::State& state)
{
    double touch = 0, fill = 0;
    for (auto _ : state) {
        touch += firstTouchSeconds();
        fill += fillerSeconds();
    }
    // Touch time over fill time, since speed is the inverse of time: 50 ms against 100 ms gives
    // 0.5, a filler half as fast.
    state.counters["fill_vs_first_touch"] = fill > 0 ? touch / fill : 0;
}
BENCHMARK(BM_PurgeFillRatio)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before Qt and the benchmark library are set up: a tree root is this same program
    // and must go straight to sleep instead of running benchmarks and spawning a farm itself.
    if (argc == 3 && std::strcmp(argv[1], "--sleeper") == 0)
        return sleeper(std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The death signal ends the trees if this process dies early, but the farm's folder is removed
    // only here.
    ProcessFarm::stopIfStarted();
    return 0;
}
