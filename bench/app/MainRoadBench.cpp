// The shell's main road: one memory tick with the panel closed, and one panel refresh with this
// machine's processes beside a bare /proc scan of the same processes (stat and statm of every
// pid, as top reads them). Ratios are taken within one run.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "app/controller/CpuSampler.h"
#include "app/controller/PurgeController.h"
#include "app/panel/DiskUsagePanelSection.h"
#include "app/panel/PanelWindow.h"
#include "app/processes/ProcessListSource.h"
#include "app/processes/ProcessTableviewController.h"
#include "app/shell/Shell.h"
#include "app/statusitem/StatusItemController.h"
#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/figures/MemoryReading.h"
#include "memory/processes/ProcessesManager.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "preferences/login/HelperAppLoginSwitch.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "preferences/state/ShellDefaults.h"

namespace {

struct NoLogin : HelperAppLoginSwitch {
    void setIsEnabledForHelperApp(bool, const FailedBlock&) override {}
};

struct Settings {
    QTemporaryDir dir;
    std::shared_ptr<platform::UserDefaults> defaults
        = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("prefs.plist")));
    NoLogin login;
    PreferencesModel model{
        PlistStorageObservableImplementation::create(std::make_shared<UserDefaultsPlistStorage>(defaults)), &login};
    ShellDefaults shell{defaults.get()};
    PanelWindowDefaults panel{defaults.get()};
};

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One tick of the running program with the panel closed: the shell as the application builds
// it (purge controller, status item, the hidden panel with its disk section), one tick of its
// loop and whatever that tick leaves for the main thread's event loop (queued blocks, layout).
void BM_TickPanelClosed(benchmark::State& state)
{
    Shell shell;
    auto disk = DiskUsagePanelSection::createStandard();
    PanelWindow* panel = &shell.panel();
    disk->setHeightChangedHandler([panel] { panel->relayout(); });
    panel->setBottomSection(std::move(disk));
    PurgeController& controller = shell.purgeController();
    controller.tick(false);
    // The start-up's own work (first list, disk scan) is not a tick's.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double cpuStart = threadCpuSeconds();
    int64_t ticks = 0;
    for (auto _ : state) {
        controller.tick(false);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ++ticks;
    }
    const double perTickMs = (threadCpuSeconds() - cpuStart) / double(std::max<int64_t>(1, ticks)) * 1000.0;
    state.counters["cpu_ms_per_tick"] = perTickMs;
    // 0.2 % of a core at one tick a second.
    state.counters["budget_ms"] = 2.0;
    state.counters["within_budget"] = perTickMs <= 2.0 ? 1 : 0;
    state.counters["icon_pushes"] = shell.statusItem().iconPushes();
    state.counters["panel_visible"] = panel->isVisible() ? 1 : 0;
}
BENCHMARK(BM_TickPanelClosed)->MeasureProcessCPUTime();

// What top reads: stat and statm of every pid.
size_t bareProcScan()
{
    size_t bytes = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        if (!pid.at(0).isDigit())
            continue;
        for (const char* file : {"stat", "statm"}) {
            QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
            if (f.open(QIODevice::ReadOnly))
                bytes += size_t(f.readAll().size());
        }
    }
    return bytes;
}

void BM_BareProcScan(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bareProcScan());
}
BENCHMARK(BM_BareProcScan)->Unit(benchmark::kMillisecond);

// One refresh of the visible panel: the list built on the manager's queue (here inline), then
// on the main thread the figures, the rows and the drawing. Reported beside a bare scan made in
// the same run.
void BM_PanelRefresh(benchmark::State& state)
{
    Settings settings;
    platform::dispatch::ManualExecutor queue;
    ProcessesManager::Configuration c;
    c.queue = &queue;
    ProcessesManager manager(c);
    manager.buildList(ProcessesManager::BySize, false); // desktop entries read once
    PanelWindow::Dependencies d;
    d.preferences = &settings.model;
    d.shellDefaults = &settings.shell;
    d.panelDefaults = &settings.panel;
    d.processes = ProcessListSource::over(manager, &queue);
    d.mainQueue = &queue;
    d.appName = QStringLiteral("Virelle");
    PanelWindow panel(d);
    queue.drain();
    const auto stats = KernelMemoryStatisticsSource::shared()->vmStatistics();
    const MemoryReading reading = stats ? MemoryReading::fromStatistics(*stats) : MemoryReading();
    QImage canvas(int(PanelWindow::kWidth), 700, QImage::Format_ARGB32_Premultiplied);

    double listSeconds = 0, mainCpuSeconds = 0, drawSeconds = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto rows = manager.buildList(ProcessesManager::BySize, false);
        const auto t1 = std::chrono::steady_clock::now();
        const double cpu0 = threadCpuSeconds();
        panel.memoryFiguresChanged(reading, false);
        panel.processTable().updateApps();
        queue.drain(); // delivers the list on the "main" queue
        const double cpu1 = threadCpuSeconds();
        canvas.fill(Qt::transparent);
        panel.contentView()->render(&canvas);
        const double cpu2 = threadCpuSeconds();
        listSeconds += std::chrono::duration<double>(t1 - t0).count();
        mainCpuSeconds += cpu1 - cpu0;
        drawSeconds += cpu2 - cpu1;
        ++n;
        benchmark::DoNotOptimize(rows);
    }
    // The bare scan of the same processes, in this run.
    const auto s0 = std::chrono::steady_clock::now();
    const int scans = 20;
    for (int i = 0; i < scans; ++i)
        benchmark::DoNotOptimize(bareProcScan());
    const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count() / scans;
    const double list = listSeconds / double(std::max<int64_t>(1, n));
    // updateApps builds the list once more on the queue inside the main-thread part; take it out.
    const double drawMs = drawSeconds / double(std::max<int64_t>(1, n)) * 1000.0;
    const double mainMs = std::max(0.0, (mainCpuSeconds / double(std::max<int64_t>(1, n)) - list)) * 1000.0 + drawMs;
    state.counters["rows"] = double(panel.processTable().model().rows().size());
    state.counters["bare_scan_ms"] = bare * 1000.0;
    state.counters["list_ms"] = list * 1000.0;
    state.counters["list_over_bare"] = bare > 0 ? list / bare : 0;
    state.counters["main_thread_ms_with_drawing"] = mainMs;
    state.counters["draw_ms"] = drawMs;
    state.counters["within_budget"] = (bare > 0 && list / bare <= 1.5 && mainMs < 2.0) ? 1 : 0;
}
BENCHMARK(BM_PanelRefresh)->Unit(benchmark::kMillisecond)->Iterations(30);

// The main-thread part alone with a full table: 30 rows handed in as the list arrives, the
// figures, and the drawing of the whole panel.
struct FixedRows : ProcessListSource {
    std::vector<ProcessRow> rows;
    void fetch(std::function<void(std::vector<ProcessRow>)> completion) override { completion(rows); }
};

void BM_PanelMainThreadWith30Rows(benchmark::State& state)
{
    Settings settings;
    platform::dispatch::ManualExecutor queue;
    auto source = std::make_shared<FixedRows>();
    for (int i = 0; i < 30; ++i) {
        ProcessRow r;
        r.pid = pid_t(1000 + i);
        r.name = QStringLiteral("Application %1").arg(i);
        r.size = uint64_t(30 - i) << 24;
        source->rows.push_back(r);
    }
    PanelWindow::Dependencies d;
    d.preferences = &settings.model;
    d.shellDefaults = &settings.shell;
    d.panelDefaults = &settings.panel;
    d.processes = source;
    d.mainQueue = &queue;
    d.appName = QStringLiteral("Virelle");
    PanelWindow panel(d);
    const auto stats = KernelMemoryStatisticsSource::shared()->vmStatistics();
    const MemoryReading reading = stats ? MemoryReading::fromStatistics(*stats) : MemoryReading();
    QImage canvas(int(PanelWindow::kWidth), 700, QImage::Format_ARGB32_Premultiplied);
    const double cpuStart = threadCpuSeconds();
    int64_t n = 0;
    for (auto _ : state) {
        panel.memoryFiguresChanged(reading, false);
        panel.processTable().updateApps();
        canvas.fill(Qt::transparent);
        panel.contentView()->render(&canvas);
        ++n;
    }
    const double ms = (threadCpuSeconds() - cpuStart) / double(std::max<int64_t>(1, n)) * 1000.0;
    state.counters["main_thread_ms"] = ms;
    state.counters["within_budget"] = ms < 2.0 ? 1 : 0;
}
BENCHMARK(BM_PanelMainThreadWith30Rows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The shell reads and writes its settings: in folders of this run, never the user's.
    QTemporaryDir xdg;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = xdg.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
