// The Applications searcher's package part on this machine's own dpkg and apt: dpkg-query's
// package list and file search and apt-mark's marks, asked side by side on a background queue,
// and each of them alone.
#include "diskusage/apps/AppInventory.h"
#include "diskusage/apps/DpkgDatabase.h"
#include "diskusage/walk/SizeCalculation.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

using namespace diskusage;

namespace {

void BM_InstalledApplicationPackages(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty()) {
        state.SkipWithError("no dpkg-query here");
        return;
    }
    SizeCalculation sizes;
    InventoryRoots roots;
    const AppInventory inventory(roots, sizes);
    qsizetype found = 0;
    for (auto _ : state)
        found = inventory.packages().size();
    const DpkgDatabase::Snapshot snapshot
        = DpkgDatabase().snapshot(roots.desktopEntries + QStringLiteral("/*.desktop"));
    state.counters["packages"] = double(snapshot.packages.size());
    state.counters["auto"] = double(snapshot.autoInstalled.size());
    state.counters["apps"] = double(found);
}
BENCHMARK(BM_InstalledApplicationPackages)->Unit(benchmark::kMillisecond)->Iterations(10);

// One program as the snapshot starts it, for the share each has in the whole.
void runAlone(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        state.SkipWithError("program missing");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(program, arguments);
        p.waitForFinished(-1);
        benchmark::DoNotOptimize(p.readAllStandardOutput().size());
    }
}

void BM_DpkgQueryShow(benchmark::State& state)
{
    runAlone(state, QStringLiteral("dpkg-query"),
        {QStringLiteral("--show"), QStringLiteral("--showformat"), QString::fromLatin1(DpkgDatabase::kShowFormat)});
}
BENCHMARK(BM_DpkgQueryShow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DpkgQuerySearchDesktopEntries(benchmark::State& state)
{
    runAlone(state, QStringLiteral("dpkg-query"),
        {QStringLiteral("--search"), QStringLiteral("/usr/share/applications/*.desktop")});
}
BENCHMARK(BM_DpkgQuerySearchDesktopEntries)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AptMarkShowautoWithoutLists(benchmark::State& state)
{
    runAlone(state, QStringLiteral("apt-mark"),
        {QStringLiteral("showauto"), QStringLiteral("-o"), QStringLiteral("Dir::State::Lists=/dev/null"),
            QStringLiteral("-o"), QStringLiteral("Dir::Cache::pkgcache="), QStringLiteral("-o"),
            QStringLiteral("Dir::Cache::srcpkgcache=")});
}
BENCHMARK(BM_AptMarkShowautoWithoutLists)->Unit(benchmark::kMillisecond)->Iterations(10);

// What apt-mark costs when it loads the package lists too, as a plain call does.
void BM_AptMarkShowautoPlain(benchmark::State& state)
{
    runAlone(state, QStringLiteral("apt-mark"),
        {QStringLiteral("showauto"), QStringLiteral("-o"), QStringLiteral("Dir::Cache::pkgcache="), QStringLiteral("-o"),
            QStringLiteral("Dir::Cache::srcpkgcache=")});
}
BENCHMARK(BM_AptMarkShowautoPlain)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
