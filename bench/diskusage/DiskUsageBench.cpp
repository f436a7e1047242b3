// Disk usage engine on a generated home-like tree of 200,000 files (made once under the build
// folder, warm cache, normal priority): the folder walk beside du and gdu, warm and cold (an image
// of the tree on a fresh direct-I/O loop device per run), a full scan of the four categories beside one find pass, the scan's
// main-thread stalls and how fast a walk stops. VIRELLE_BENCH_TREE names a real folder to compare
// the walk on instead; VIRELLE_BENCH_FILES sets the generated home's size (a multiple of 1,000);
// VIRELLE_BENCH_HELPERS lists further helper counts to walk the cold image with (e.g. "3,5,9");
// VIRELLE_BENCH_COLD_ROUNDS sets the cold rounds (5); VIRELLE_BENCH_COLD_ONLY=1 runs the cold
// comparison alone.
#include "diskusage/apps/AppInventory.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "diskusage/search/CacheAndDownloadsSearcher.h"
#include "diskusage/search/HomeCensus.h"
#include "diskusage/search/SearcherManager.h"
#include "diskusage/walk/FolderWalker.h"
#include "diskusage/walk/PathsGenerator.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace diskusage;

extern char** environ;

namespace {

constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 100; // 200 top folders × 10 × 100 = 200,000 files by default
constexpr int kDefaultFiles = 200'000;
const char* const kMarker = ".virelle-bench-tree-v1";

// The generated home's size in files: whole top folders of 1,000.
int benchFiles()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("VIRELLE_BENCH_FILES", &ok);
    const int perTop = kSubFolders * kFilesPerFolder;
    return ok && asked >= perTop ? asked / perTop * perTop : kDefaultFiles;
}

int topFolders()
{
    return benchFiles() / (kSubFolders * kFilesPerFolder);
}

struct Figures {
    double wall = 0; // seconds
    double cpu = 0; // user + system seconds
    double rssMB = 0; // peak resident memory (children: their peak; us: extra over the start)
    double readMB = 0; // read from the loop device (cold runs)
};

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSelf()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long statusKiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Other sizes get a home and an image of their own, so the default ones are never remade.
QString sizeSuffix()
{
    const int files = benchFiles();
    return files == kDefaultFiles ? QString() : u'-' + QString::number(files);
}

QString treeRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/diskusage-home") + sizeSuffix();
}

// The folder the walk is compared on, warm and cold: the generated tree, or a real one named by
// VIRELLE_BENCH_TREE (e.g. /usr/share). The scans always run on the generated home.
QString walkRoot()
{
    const QString named = qEnvironmentVariable("VIRELLE_BENCH_TREE");
    return named.isEmpty() ? treeRoot() : QDir::cleanPath(named);
}

void writeFile(const std::string& path, int bytes, bool sparse)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (sparse && bytes > 0) {
        ::lseek(fd, bytes - 1, SEEK_SET);
        (void)::write(fd, "z", 1);
    } else if (bytes > 0) {
        static const std::string chunk(4096, 'x');
        (void)::write(fd, chunk.data(), size_t(std::min<int>(bytes, 4096)));
    }
    ::close(fd);
}

// A home-like tree: user folders, a cache, a trash and downloads, mostly small and empty files,
// some in the duplicate bands, a few hard links.
void makeTree(const QString& root)
{
    const char* tops[]
        = {"Documents", "Projects", "Pictures", "Music", ".cache", ".local/share/Trash/files", "Downloads"};
    int made = 0;
    for (int d = 0; d < topFolders(); ++d) {
        const std::string top = (root + u'/' + QLatin1String(tops[d % 7])).toStdString();
        for (int s = 0; s < kSubFolders; ++s) {
            const std::string folder = top + "/d" + std::to_string(d) + "/s" + std::to_string(s);
            QDir().mkpath(QString::fromStdString(folder));
            for (int i = 0; i < kFilesPerFolder; ++i, ++made) {
                const std::string path = folder + "/f" + std::to_string(i) + (i % 3 ? ".txt" : ".jpg");
                if (made % 997 == 0)
                    writeFile(path, 2'000'000 + (made % 5) * 4096, true);
                else if (made % 199 == 0)
                    writeFile(path, 60'000 + (made % 7) * 512, true);
                else
                    writeFile(path, (made % 5 == 0) ? 100 + made % 300 : 0, false);
                if (made % 1000 == 1)
                    ::link(path.c_str(), (path + ".link").c_str());
            }
        }
    }
    QFile marker(root + u'/' + QLatin1String(kMarker));
    if (marker.open(QIODevice::WriteOnly))
        marker.write(QByteArray::number(made));
}

void makeTreeOnce()
{
    const QString root = treeRoot();
    if (QFile::exists(root + u'/' + QLatin1String(kMarker)))
        return;
    QDir(root).removeRecursively();
    std::fprintf(stderr, "making the benchmark tree under %s ...\n", qPrintable(root));
    makeTree(root);
}

// VIRELLE_BENCH_COLD_ONLY=1: only the cold walk, so a large cold image needs no warm copy.
bool coldOnly()
{
    return qEnvironmentVariableIntValue("VIRELLE_BENCH_COLD_ONLY") == 1;
}

Figures runChild(const std::vector<std::string>& argv);

constexpr int kDeepLevels = 3000;

QString deepRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/diskusage-deep");
}

// A chain of 3000 folders, a small file in each: paths far beyond 4096 bytes, made and read
// relative to each parent.
void makeDeepTreeOnce()
{
    const std::string root = deepRoot().toStdString();
    const std::string marker = root + "/" + kMarker;
    if (::access(marker.c_str(), F_OK) == 0)
        return;
    std::fprintf(stderr, "making the deep benchmark tree under %s ...\n", root.c_str());
    runChild({"rm", "-rf", root});
    ::mkdir(root.c_str(), 0755);
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < kDeepLevels; ++level) {
        const int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file >= 0) {
            static const std::string text(1000, 'x');
            (void)::write(file, text.data(), text.size());
            ::close(file);
        }
        ::mkdirat(fd, "level-folder", 0755);
        const int next = ::openat(fd, "level-folder", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    if (fd >= 0)
        ::close(fd);
    writeFile(marker, 0, false);
}

// A child program's wall, CPU and peak memory.
Figures runChild(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Figures f;
    pid_t pid = 0;
    const double start = now();
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return f;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    f.wall = now() - start;
    f.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    f.rssMB = double(usage.ru_maxrss) / 1024.0;
    posix_spawn_file_actions_destroy(&actions);
    return f;
}

// The median (by wall time) of `runs` measurements.
template <typename F>
Figures median(int runs, F&& measure)
{
    std::vector<Figures> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(measure());
    std::sort(all.begin(), all.end(), [](const Figures& a, const Figures& b) { return a.wall < b.wall; });
    return all[all.size() / 2];
}

// Medians (by wall time) of `runs` rounds, each round running every measurement once in turn, so
// that a change in the machine's load falls on all of them alike.
// `rounds`, if given, gets every measurement's figures in round order.
std::vector<Figures> interleaved(int runs, const std::vector<std::function<Figures()>>& measures,
    std::vector<std::vector<Figures>>* rounds = nullptr)
{
    std::vector<std::vector<Figures>> all(measures.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t m = 0; m < measures.size(); ++m)
            all[m].push_back(measures[m]());
    if (rounds)
        *rounds = all;
    std::vector<Figures> medians;
    for (auto& figures : all) {
        std::sort(figures.begin(), figures.end(), [](const Figures& a, const Figures& b) { return a.wall < b.wall; });
        medians.push_back(figures.empty() ? Figures{} : figures[figures.size() / 2]);
    }
    return medians;
}

// The further helper counts the cold image is walked with.
std::vector<int> extraHelperCounts()
{
    std::vector<int> counts;
    for (const QString& part : qEnvironmentVariable("VIRELLE_BENCH_HELPERS").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok && n >= 0 && n <= 64)
            counts.push_back(n);
    }
    return counts;
}

template <typename F>
Figures measureSelf(F&& work)
{
    const long rssBefore = statusKiB("VmRSS:");
    resetPeak();
    const double cpu0 = cpuSelf();
    const double t0 = now();
    work();
    Figures f;
    f.wall = now() - t0;
    f.cpu = cpuSelf() - cpu0;
    f.rssMB = double(std::max(0L, statusKiB("VmHWM:") - rssBefore)) / 1024.0;
    return f;
}

platform::dispatch::ThreadQueue& walkers()
{
    static const int threads = [] {
        int most = FolderWalker::defaultHelperThreads();
        for (int n : extraHelperCounts())
            most = std::max(most, n);
        return most + 1;
    }();
    static platform::dispatch::ThreadQueue queue(
        QStringLiteral("bench.walk"), threads, platform::dispatch::QoS::Default);
    return queue;
}

platform::dispatch::ThreadQueue& background()
{
    static platform::dispatch::ThreadQueue queue(
        QStringLiteral("bench.background"), 4, platform::dispatch::QoS::Default);
    return queue;
}

std::uint64_t ourWalk(const QString& root, int helpers = FolderWalker::defaultHelperThreads())
{
    WalkOptions options;
    options.helperThreads = helpers;
    options.backgroundPriority = false;
    return FolderWalker::walk(QFile::encodeName(root).toStdString(), options, walkers()).allocatedBytes;
}

struct BenchSettings final : DiskUsageSettings {
    bool scanDiskUsageAtAppStartUp() const override { return true; }
    std::optional<double> rescanIntervalOverride() const override { return std::nullopt; }
    bool calculationLogEnabled() const override { return false; }
    bool includeNetworkFileSystems() const override { return false; }
    QStringList duplicatesExcludedHomeEntries() const override { return {QStringLiteral("Library")}; }
    bool hiddenHomeEntriesExcludedFromDuplicates() const override { return true; }
};

struct ScanRig {
    BenchSettings settings;
    PathsGenerator paths{treeRoot()};
    SizeCalculation sizes;
    std::unique_ptr<AppInventory> inventory;
    ScanRig()
    {
        sizes.setQueue(&walkers());
        sizes.setBackgroundPriority(false);
        InventoryRoots roots;
        roots.dpkgAdminDir = roots.aptExtendedStates = roots.snaps = QStringLiteral("/nonexistent");
        roots.appImageFolders = {treeRoot() + QStringLiteral("/Applications")};
        inventory = std::make_unique<AppInventory>(roots, sizes);
    }
    SearchEnvironment environment()
    {
        SearchEnvironment e;
        e.main = &platform::dispatch::main();
        e.background = &background();
        e.walkers = &walkers();
        e.clock = &platform::Clock::system();
        e.settings = &settings;
        e.paths = &paths;
        e.sizes = &sizes;
        e.inventory = inventory.get();
        e.backgroundPriority = false;
        return e;
    }
};

struct Finder final : FilesInfoFinder {
    int received = 0;
    void onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol>) override { ++received; }
};

// The four categories' work back to back, without the junk searcher's fixed start delays:
// one census walk, the three junk walks and the inventory, run side by side as a scan runs them.
void fullScanWork(ScanRig& rig)
{
    HomeCensus::Options options;
    options.home = treeRoot();
    options.excludedHomeEntries = {QStringLiteral("Library")};
    options.backgroundPriority = false;
    std::thread census([&] { HomeCensus::run(options, platform::Clock::system().now(), CancelToken(), walkers()); });
    std::thread junk([&] {
        rig.sizes.measure(rig.paths.buildCacheDirectory(), true);
        rig.sizes.measure(rig.paths.buildDownloadsDirectory(), true);
        rig.sizes.measure(rig.paths.buildTrashDirectory(), true);
        rig.inventory->applications();
    });
    census.join();
    junk.join();
}

// The manager's whole scan: wall time to the fourth result, and the longest main-thread stall.
Figures managerScan(ScanRig& rig, double* maxStallMs)
{
    SearcherManager manager(rig.environment());
    auto finder = std::make_shared<Finder>();
    QTimer heartbeat;
    heartbeat.setInterval(5);
    QElapsedTimer beat;
    double worst = 0;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        worst = std::max(worst, double(beat.nsecsElapsed()) / 1e6 - 5.0);
        beat.restart();
    });
    Figures f = measureSelf([&] {
        beat.start();
        heartbeat.start();
        manager.startSearchWithDelegate(finder, true);
        while (finder->received < 4)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        heartbeat.stop();
    });
    *maxStallMs = std::max(0.0, worst);
    return f;
}

// Time from cancelling a walk in progress to its return.
double stopLatencyMs()
{
    WalkOptions options;
    options.helperThreads = FolderWalker::defaultHelperThreads();
    options.backgroundPriority = false;
    double returned = 0;
    std::thread walk([&] {
        FolderWalker::walk(QFile::encodeName(treeRoot()).toStdString(), options, walkers());
        returned = now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double cancelled = now();
    options.cancel.cancel();
    walk.join();
    return std::max(0.0, returned - cancelled) * 1000;
}

// Cold runs: an ext4 image of the tree, attached read-only to a fresh loop device with direct
// I/O and mounted afresh for every run. Direct I/O keeps the image's blocks out of the host's
// page cache, and a new device has no block cache of its own, so every run reads from disk (the
// rest of the machine keeps its caches). Needs root and losetup; without them the cold figures
// are skipped with the reason.
struct ColdImage {
    // One image per compared folder, so a real tree never reuses the generated tree's image.
    QString image = QCoreApplication::applicationDirPath() + QStringLiteral("/diskusage-cold")
        + (walkRoot() == treeRoot() ? sizeSuffix() : QString(walkRoot()).replace(u'/', u'-')) + QStringLiteral(".img");
    QString mountPoint = QCoreApplication::applicationDirPath() + QStringLiteral("/diskusage-cold-mnt");
    std::string device; // the loop device of the current mount
    bool ready = false;

    static bool run(const std::vector<std::string>& argv, std::string* output = nullptr)
    {
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int pipeFds[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output && ::pipe2(pipeFds, O_CLOEXEC) == 0)
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        pid_t pid = 0;
        const bool spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (pipeFds[1] >= 0)
            ::close(pipeFds[1]);
        if (pipeFds[0] >= 0) {
            char buffer[256];
            for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
                output->append(buffer, std::size_t(n));
            ::close(pipeFds[0]);
            while (!output->empty() && (output->back() == '\n' || output->back() == ' '))
                output->pop_back();
        }
        if (!spawned)
            return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool mount()
    {
        device.clear();
        if (!run({"losetup", "--direct-io=on", "--read-only", "--find", "--show", image.toStdString()}, &device)
            || device.empty())
            return false;
        if (run({"mount", "-t", "ext4", "-o", "ro,noatime,noload", device, mountPoint.toStdString()}))
            return true;
        detach();
        return false;
    }
    void detach()
    {
        if (!device.empty())
            run({"losetup", "-d", device});
        device.clear();
    }
    void unmount()
    {
        run({"umount", mountPoint.toStdString()});
        detach();
    }

    // An image of `files` files: their blocks, twice as many inodes as entries, and the journal.
    static std::string imageSize()
    {
        const long long mib = 512 + (long long)benchFiles() * 3 / 1024;
        return std::to_string(std::min(mib, 4096LL)) + "M";
    }

    bool fill()
    {
        std::fprintf(stderr, "making the cold image %s ...\n", qPrintable(image));
        QFile::remove(image);
        const std::string inodes = std::to_string(2 * benchFiles() + 50'000);
        if (!run({"truncate", "-s", imageSize(), image.toStdString()})
            || !run({"mkfs.ext4", "-q", "-F", "-N", inodes, image.toStdString()})
            || !run({"mount", "-o", "loop", image.toStdString(), mountPoint.toStdString()})) {
            std::printf("cold runs skipped: cannot make or mount a loop image here\n");
            return false;
        }
        // The generated tree is written straight into the image; a named one is copied.
        bool filled = true;
        if (walkRoot() == treeRoot())
            makeTree(mountPoint);
        else
            filled = run({"cp", "-a", (walkRoot() + QStringLiteral("/.")).toStdString(), mountPoint.toStdString()});
        run({"umount", mountPoint.toStdString()});
        if (!filled) {
            std::printf("cold runs skipped: cannot copy the tree into the image\n");
            return false;
        }
        QFile f(image + QStringLiteral(".ready"));
        return f.open(QIODevice::WriteOnly);
    }

    bool prepare()
    {
        if (::geteuid() != 0) {
            std::printf("cold runs skipped: attaching a loop device needs root\n");
            return false;
        }
        if (!run({"losetup", "--version"})) {
            std::printf("cold runs skipped: no losetup here\n");
            return false;
        }
        QDir().mkpath(mountPoint);
        run({"umount", mountPoint.toStdString()});
        if (!QFile::exists(image + QStringLiteral(".ready")) && !fill())
            return false;
        if (!mount()) {
            std::printf("cold runs skipped: cannot attach the image with direct I/O and mount it\n");
            return false;
        }
        unmount();
        ready = true;
        return true;
    }

    // One measurement on a freshly attached and mounted image.
    template <typename F>
    Figures cold(F&& measure)
    {
        if (!mount())
            return {};
        const double before = sectorsRead();
        Figures f = measure(mountPoint.toStdString());
        f.readMB = (sectorsRead() - before) * 512 / 1e6;
        unmount();
        return f;
    }

    // The device's sectors read so far (the third field of its block statistics).
    double sectorsRead() const
    {
        const std::string name = device.substr(device.rfind('/') + 1);
        QFile f(QString::fromStdString("/sys/block/" + name + "/stat"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = f.readAll().simplified().split(' ');
        return fields.size() > 2 ? fields[2].toDouble() : 0;
    }
};

void printBudget(const char* what, double value, double limit, const char* unit)
{
    std::printf("  %-44s %9.3f %s (limit %.3f): %s\n", what, value, unit, limit, value <= limit ? "ok" : "OVER");
}

void row(const char* name, const Figures& f)
{
    std::printf("%-34s %9.3f %9.3f %9.1f\n", name, f.wall, f.cpu, f.rssMB);
}

bool haveGdu()
{
    static const bool have = runChild({"gdu", "--version"}).wall > 0;
    return have;
}

void printColdComparison();

void printComparison()
{
    const QString root = walkRoot();
    const std::string r = root.toStdString();
    runChild({"du", "-s", "-B1", "-x", r}); // warm the caches
    const Figures first = measureSelf([&] { ourWalk(root); }); // threads and buffers made here
    const bool haveGdu = ::haveGdu();

    const auto warm = interleaved(5,
        {[&] { return measureSelf([&] { ourWalk(root); }); },
            [&] {
                return runChild({"du", "-s", "-B1", "-x", r});
            },
            [&] {
                return haveGdu ? runChild({"gdu", "-n", "-p", "-s", r}) : Figures{};
            },
            [&] {
                return runChild({"find", r, "-xdev"});
            }});
    const Figures &walk = warm[0], &du = warm[1], &gdu = warm[2], &find = warm[3];
    ScanRig rig;
    const Figures work = median(5, [&] { return measureSelf([&] { fullScanWork(rig); }); });
    double stall = 0, worstStall = 0;
    const Figures scan = median(3, [&] {
        Figures f = managerScan(rig, &stall);
        worstStall = std::max(worstStall, stall);
        return f;
    });
    std::vector<double> stops;
    for (int i = 0; i < 5; ++i)
        stops.push_back(stopLatencyMs());
    std::sort(stops.begin(), stops.end());

    std::printf("\nDisk usage engine: walks on %s, scans on %s (%d files); warm cache, normal priority; "
                "medians of 5 interleaved\n",
        r.c_str(), qPrintable(treeRoot()), benchFiles());
    std::printf("%-34s %9s %9s %9s\n", "", "wall s", "cpu s", "rss MB");
    row("folder walk, first in the process", first);
    row("folder walk (extra peak RSS)", walk);
    row("du -s -B1 -x", du);
    if (haveGdu)
        row("gdu -n -p -s", gdu);
    row("find -xdev", find);
    row("full scan, work of 4 categories", work);
    row("full scan through the manager", scan);
    std::printf("ratios: walk/du wall %.2f cpu %.2f | walk/gdu wall %.2f cpu %.2f | scan work/find %.2f | "
                "manager scan/find %.2f\n",
        walk.wall / du.wall, walk.cpu / du.cpu, haveGdu ? walk.wall / gdu.wall : 0.0,
        haveGdu ? walk.cpu / gdu.cpu : 0.0, work.wall / find.wall, scan.wall / find.wall);
    std::printf(
        "longest main-thread stall during a scan: %.1f ms; walk stops %.1f ms after cancel (median, max %.1f)\n",
        worstStall, stops[stops.size() / 2], stops.back());

    std::printf("budgets (warm):\n");
    if (haveGdu)
        printBudget("walk wall time / gdu wall time", walk.wall / gdu.wall, 0.4, "x");
    printBudget("walk CPU / du CPU", walk.cpu / du.cpu, 1.2, "x");
    printBudget("walk extra peak memory", walk.rssMB, 32, "MB");

    // The deep chain, warm.
    const std::string deep = deepRoot().toStdString();
    runChild({"du", "-s", "-B1", "-x", deep});
    const auto deepFigures = interleaved(5,
        {[&] { return measureSelf([&] { ourWalk(deepRoot()); }); },
            [&] {
                return runChild({"du", "-s", "-B1", "-x", deep});
            },
            [&] {
                return haveGdu ? runChild({"gdu", "-n", "-p", "-s", deep}) : Figures{};
            }});
    const Figures &deepWalk = deepFigures[0], &deepDu = deepFigures[1], &deepGdu = deepFigures[2];
    std::printf(
        "deep tree (%d nested folders, a 1000-byte file in each; warm; medians of 5 interleaved)\n", kDeepLevels);
    row("folder walk, deep", deepWalk);
    row("du -s -B1 -x, deep", deepDu);
    if (haveGdu)
        row("gdu -n -p -s, deep", deepGdu);
    std::printf("budgets (deep):\n");
    printBudget("walk wall time / du wall time", deepWalk.wall / deepDu.wall, 1.0, "x");
    printBudget("walk CPU / du CPU", deepWalk.cpu / deepDu.cpu, 1.0, "x");
    printBudget("walk extra peak memory", deepWalk.rssMB, 32, "MB");

    printColdComparison();
    std::printf("\n");
}

void printColdComparison()
{
    const std::string r = walkRoot().toStdString();
    const bool haveGdu = ::haveGdu();
    ColdImage image;
    if (image.prepare()) {
        auto ours = [&](int helpers) {
            return [&, helpers] {
                return image.cold([&](const std::string& at) {
                    return measureSelf([&] { ourWalk(QString::fromStdString(at), helpers); });
                });
            };
        };
        auto theirs = [&](std::vector<std::string> argv) {
            return [&, argv] {
                return image.cold([&](const std::string& at) {
                    std::vector<std::string> args = argv;
                    args.push_back(at);
                    return runChild(args);
                });
            };
        };
        // The same walk on the calling thread alone: its CPU against du's is the work per entry;
        // what the parallel walk adds on top is the kernel's cost of creating inodes and
        // dentries from several threads at once.
        const std::vector<int> extra = extraHelperCounts();
        std::vector<std::function<Figures()>> measures{ours(FolderWalker::defaultHelperThreads()), ours(0),
            theirs({"du", "-s", "-B1", "-x"}),
            haveGdu ? theirs({"gdu", "-n", "-p", "-s"}) : std::function<Figures()>([] { return Figures{}; })};
        for (int n : extra)
            measures.push_back(ours(n));
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("VIRELLE_BENCH_COLD_ROUNDS", &ok);
        const int rounds = ok && asked > 0 ? asked : 5;
        std::vector<std::vector<Figures>> each;
        const auto cold = interleaved(rounds, measures, &each);
        const Figures &coldWalk = cold[0], &coldAlone = cold[1], &coldDu = cold[2], &coldGdu = cold[3];
        std::printf("cold (an ext4 image of %s on a fresh direct-I/O loop device, mounted afresh for each run; "
                    "medians of %d interleaved rounds)\n",
            r.c_str(), rounds);
        std::printf("%-34s %9s %9s %9s %9s\n", "", "wall s", "cpu s", "rss MB", "read MB");
        auto coldRow = [](const std::string& name, const Figures& f) {
            std::printf("%-34s %9.3f %9.3f %9.1f %9.1f\n", name.c_str(), f.wall, f.cpu, f.rssMB, f.readMB);
        };
        coldRow("folder walk, cold", coldWalk);
        coldRow("folder walk, cold, one thread", coldAlone);
        coldRow("du -s -B1 -x, cold", coldDu);
        if (haveGdu)
            coldRow("gdu -n -p -s, cold", coldGdu);
        for (std::size_t i = 0; i < extra.size(); ++i)
            coldRow("folder walk, cold, " + std::to_string(extra[i]) + " helpers", cold[4 + i]);
        // The same round's figures side by side: the machine's load falls on both alike.
        std::printf("%-34s", "per round, walk/gdu wall | cpu/du:");
        for (int i = 0; i < rounds; ++i)
            std::printf(
                " %.2f|%.2f", haveGdu ? each[0][i].wall / each[3][i].wall : 0.0, each[0][i].cpu / each[2][i].cpu);
        std::printf("\n");
        for (std::size_t i = 0; i < extra.size(); ++i)
            std::printf("  %2d helpers: cpu/du %.2f wall/gdu %.2f\n", extra[i], cold[4 + i].cpu / coldDu.cpu,
                haveGdu ? cold[4 + i].wall / coldGdu.wall : 0.0);
        std::printf("budgets (cold):\n");
        if (haveGdu)
            printBudget("walk wall time / gdu wall time", coldWalk.wall / coldGdu.wall, 0.8, "x");
        printBudget("walk CPU / du CPU", coldWalk.cpu / coldDu.cpu, 1.3, "x");
        printBudget("walk extra peak memory", coldWalk.rssMB, 32, "MB");
        std::printf("  %-44s %9.3f x (one thread %.3f x)\n", "walk CPU / du CPU, parallel", coldWalk.cpu / coldDu.cpu,
            coldAlone.cpu / coldDu.cpu);
    }
}

void BM_FolderWalk(benchmark::State& state)
{
    std::uint64_t bytes = 0;
    for (auto _ : state)
        bytes = ourWalk(treeRoot());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_FolderWalk)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HomeCensus(benchmark::State& state)
{
    HomeCensus::Options options;
    options.home = treeRoot();
    options.backgroundPriority = false;
    std::uint64_t duplicates = 0;
    for (auto _ : state)
        duplicates
            = HomeCensus::run(options, platform::Clock::system().now(), CancelToken(), walkers()).duplicates().count;
    state.counters["duplicates"] = double(duplicates);
}
BENCHMARK(BM_HomeCensus)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (coldOnly()) {
        printColdComparison();
        return 0;
    }
    makeTreeOnce();
    makeDeepTreeOnce();
    printComparison();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
