// Memory engine figures: one statistics reading, one process-list refresh of this machine, and
// the purge filler's fill rate against a plain first-touch loop over the same 256 MiB.
#include "memory/processes/ProcessesManager.h"
#include "memory/purge/PurgeFiller.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/kernel/SystemConstants.h"
#include "platform/kernel/VmStatistics.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/mman.h>

namespace {

constexpr uint64_t kFillBytes = 256ull * 1024 * 1024;
constexpr uint64_t kBlock = 8ull * 1024 * 1024;

void BM_MemoryStatisticsReading(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::kernel::vmStatistics());
}
BENCHMARK(BM_MemoryStatisticsReading);

void BM_ProcessListRefresh(benchmark::State& state)
{
    platform::dispatch::ManualExecutor queue;
    ProcessesManager::Configuration c;
    c.queue = &queue;
    ProcessesManager manager(c);
    manager.buildList(ProcessesManager::BySize, true); // desktop entries read once
    size_t rows = 0;
    for (auto _ : state)
        rows = manager.buildList(ProcessesManager::BySize, true).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ProcessListRefresh)->Unit(benchmark::kMillisecond);

double firstTouchSeconds()
{
    const uint64_t page = platform::kernel::pageSize();
    auto start = std::chrono::steady_clock::now();
    void* p = ::mmap(nullptr, kFillBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return 0;
    volatile char* bytes = static_cast<volatile char*>(p);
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
    state.counters["fill_vs_first_touch"] = fill > 0 ? touch / fill : 0;
}
BENCHMARK(BM_PurgeFillRatio)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
