#include "memory/processes/ProcessesManager.h"
#include "memory/figures/CPUInfoManager.h"
#include "memory/processes/BSDProcess.h"
#include "memory/processes/InstalledApplications.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/kernel/SystemConstants.h"

#include "FakeApplicationRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using platform::kernel::ProcessRecord;

namespace {

const fs::path kGrouping = VIRELLE_FIXTURES_DIR "/memory/grouping";
constexpr uint64_t KiB = 1024;

class ProcessListFixture : public ::testing::Test {
protected:
    std::shared_ptr<FakeApplicationRegistry> registry = std::make_shared<FakeApplicationRegistry>();
    platform::dispatch::ManualExecutor queue;
    platform::ManualClock clock;

    void SetUp() override
    {
        registry->add(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"));
        registry->add(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        registry->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser"));
        registry->add(
            QStringLiteral("tray-helper"), QStringLiteral("Tray Helper"), QStringLiteral("/usr/bin/tray-helper"), true);
    }

    std::unique_ptr<ProcessesManager> make(fs::path root, pid_t current = 1)
    {
        ProcessesManager::Configuration c;
        c.root = std::move(root);
        c.registry = registry;
        c.clock = &clock;
        c.queue = &queue;
        c.currentPid = current;
        return std::make_unique<ProcessesManager>(c);
    }
};

std::vector<std::pair<QString, uint64_t>> namesAndSizes(const std::vector<ProcessRow>& rows)
{
    std::vector<std::pair<QString, uint64_t>> out;
    for (const auto& r : rows)
        out.emplace_back(r.name, r.size.value_or(0));
    return out;
}

void writeStat(const fs::path& root, pid_t pid, uint64_t start, uint64_t utime)
{
    fs::create_directories(root / "proc" / std::to_string(pid));
    QFile f(QString::fromStdString((root / "proc" / std::to_string(pid) / "stat").string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("%1 (worker) S 1 1 1 0 -1 4194304 0 0 0 0 %2 0 0 0 20 0 1 0 %3 0 0\n")
                .arg(pid)
                .arg(utime)
                .arg(start)
                .toUtf8());
}

} // namespace

TEST_F(ProcessListFixture, GroupsHelpersByScopeFlatpakInstanceAndAncestor)
{
    auto manager = make(kGrouping);
    std::vector<ProcessRow> rows;
    manager->getTopProcessSortedBy(ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    queue.drain();
    EXPECT_EQ(namesAndSizes(rows),
        (std::vector<std::pair<QString, uint64_t>>{
            {QStringLiteral("Browser"), (100000 + 250000 + 20000) * KiB}, // renderer and its child by ancestry
            {QStringLiteral("Editor"), (64000 + 30000) * KiB}, // Flatpak instance 77; bwrap stays out
            {QStringLiteral("Terminal"), (42000 + 5000) * KiB}, // the terminal's scope
            {QStringLiteral("Tray Helper"), 7000 * KiB}, // hidden entry: accessory
        }));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].pid, 3000);
    EXPECT_EQ(rows[1].pid, 2001); // the instance's oldest process
    EXPECT_EQ(rows[2].main_size.value_or(0), 42000 * KiB);
    EXPECT_EQ(rows[3].app->activationPolicy(), ActivationPolicy::Accessory);
    EXPECT_EQ(rows[2].url, QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"));
}

TEST_F(ProcessListFixture, OwnApplicationAndItsHelpersAreLeftOutAndTheListCanBeCut)
{
    auto manager = make(kGrouping, 3000);
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, false).size(), 3u);
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, true).size(), 4u);

    std::vector<ProcessRow> rows;
    manager->getTopProcess(2, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    manager->getTopProcess(9, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { EXPECT_EQ(r.size(), 3u); });
    queue.drain();
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ProcessListFixture, FirstCpuListShowsZeroSharesAndUnknownOptionsFillNothing)
{
    auto manager = make(kGrouping);
    for (const auto& row : manager->buildList(ProcessesManager::ByCPU, false)) {
        ASSERT_TRUE(row.CPUIInfoDict);
        EXPECT_EQ(row.CPUIInfoDict->CPU, 0.0);
        EXPECT_FALSE(row.size);
    }
    for (const auto& row : make(kGrouping)->buildList(7, false)) {
        EXPECT_FALSE(row.CPUIInfoDict);
        EXPECT_FALSE(row.size);
    }
}

TEST_F(ProcessListFixture, CpuShareIsMeasuredPerProcessAndSurvivesPidReuse)
{
    auto manager = make(kGrouping);
    const uint64_t hz = platform::kernel::clockTicksPerSecond();
    ProcessRecord first;
    first.pid = 6000;
    first.startTime = 100;
    first.userTicks = hz;
    EXPECT_EQ(manager->provideProcessCPUDict(first).CPU, 0.0);

    clock.advance(2.0);
    first.userTicks += hz; // one second of CPU in two seconds
    EXPECT_NEAR(manager->provideProcessCPUDict(first).CPU, 0.5, 1e-9);

    ProcessRecord reused = first; // same pid, a new process with less CPU time so far
    reused.startTime = 900;
    reused.userTicks = 3;
    clock.advance(1.0);
    const CpuRecord fresh = manager->provideProcessCPUDict(reused);
    EXPECT_EQ(fresh.CPU, 0.0);
    clock.advance(1.0);
    reused.userTicks += hz / 4;
    EXPECT_NEAR(manager->provideProcessCPUDict(reused).CPU, 0.25, 1e-9);
}

TEST_F(ProcessListFixture, RunningApplicationStaysTerminatedAfterItsPidIsReused)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    writeStat(root, 7000, 100, 1);
    RunningApplication app(
        7000, 100, QStringLiteral("x.desktop"), QStringLiteral("X"), {}, ActivationPolicy::Regular, root);
    EXPECT_FALSE(app.isTerminated());
    writeStat(root, 7000, 555, 1); // the pid now names another process
    EXPECT_TRUE(app.isTerminated());
    writeStat(root, 7000, 100, 1);
    EXPECT_TRUE(app.isTerminated());

    RunningApplication gone(7001, 1, {}, {}, {}, ActivationPolicy::Regular, root);
    EXPECT_TRUE(gone.isTerminated());
}

TEST(InstalledApplications, EntriesByIdAndByProgram)
{
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("vendor-tool.desktop"),
        "[Desktop Entry]\nType=Application\nName=Tool\nExec=env FOO=1 /opt/tool/bin/tool --new %U\nNoDisplay=true\n"
        "[Desktop Action new]\nName=Other\nExec=/opt/other\n");
    write(
        QStringLiteral("gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nExec=/opt/gone\nHidden=true\n");
    write(QStringLiteral("link.desktop"), "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n");
    write(QStringLiteral("script.desktop"), "[Desktop Entry]\nType=Application\nName=Script\nExec=python3 /opt/s.py\n");

    InstalledApplications apps(std::make_shared<platform::GioDesktopEntryRegistry>(QStringList{dir.path()}));
    auto tool = apps.applicationForDesktopId(QStringLiteral("vendor-tool"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->name, QStringLiteral("Tool"));
    EXPECT_TRUE(tool->noDisplay);
    EXPECT_EQ(tool->executables, QStringList{QStringLiteral("/opt/tool/bin/tool")});
    auto byExe = apps.applicationForExecutable(QStringLiteral("/opt/tool/bin/tool"));
    ASSERT_TRUE(byExe);
    EXPECT_EQ(byExe->desktopId, QStringLiteral("vendor-tool.desktop"));
    EXPECT_FALSE(apps.applicationForDesktopId(QStringLiteral("gone")));
    EXPECT_FALSE(apps.applicationForDesktopId(QStringLiteral("link")));
    EXPECT_FALSE(apps.applicationForExecutable(QStringLiteral("/opt/other"))); // an action, not the entry
    EXPECT_FALSE(apps.applicationForExecutable(QStringLiteral("/usr/bin/python3.11"))); // interpreters name nothing
}

TEST(CPUInfoManager, FirstCallSinceBootThenTheDifference)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "proc");
    auto writeStatLine = [&](const char* line) {
        QFile f(QString::fromStdString((root / "proc/stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line);
    };
    CPUInfoManager cpu(root);
    EXPECT_EQ(cpu.getCPUUsage(), 0.0f); // unreadable
    writeStatLine("cpu  100 0 100 800 0 0 0 0 0 0\n");
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.2f);
    writeStatLine("cpu  400 0 100 900 0 0 0 0 0 0\n");
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.75f);
    EXPECT_TRUE(std::isnan(cpu.getCPUUsage())); // no tick between two calls
}

TEST(BSDProcess, RawTableHoldsEveryListedProcess)
{
    auto raw = BSDProcess::processList(VIRELLE_FIXTURES_DIR "/kernel/procs");
    ASSERT_EQ(raw.size(), 5u); // 100, 200, 300 (kernel thread), 400 (zombie), 700
    EXPECT_EQ(raw[1].name, QStringLiteral("my (odd) name)"));
    EXPECT_EQ(raw[1].pid, QStringLiteral("200"));
    EXPECT_EQ(raw[1].ppid, QStringLiteral("100"));
}

TEST_F(ProcessListFixture, ThisMachineWithThisTestAsAnApplication)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    registry->add(QStringLiteral("virelle-test"), QStringLiteral("Test"), self);
    auto manager = make("/", ::getpid());
    auto hasSelf = [](const std::vector<ProcessRow>& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const ProcessRow& r) { return r.pid == ::getpid(); });
    };
    auto with = manager->buildList(ProcessesManager::BySize, true);
    ASSERT_TRUE(hasSelf(with));
    for (const auto& r : with)
        if (r.pid == ::getpid()) {
            EXPECT_GT(r.size.value_or(0), 0u);
            EXPECT_FALSE(r.app->isTerminated());
        }
    EXPECT_FALSE(hasSelf(manager->buildList(ProcessesManager::BySize, false)));
}
