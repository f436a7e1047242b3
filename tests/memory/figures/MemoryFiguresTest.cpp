/*
 * Checks the arithmetic of used and free memory, the manager that keeps the latest reading, and
 * the cgroup limits seen by the kernel source. The formula cases start from meminfo text, the
 * manager reads either fixture folders or a scripted source, and the cgroup test writes its own
 * small tree. A RamManager is set up with initValues, then takes readings through calculate or
 * checkMemoryUsage, and its sizes come from the last reading that succeeded.
 */
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/figures/MemoryFormula.h"
#include "memory/figures/MemoryReading.h"
#include "memory/figures/RamManager.h"
#include "platform/kernel/VmStatistics.h"

#include "tests/memory/ScriptedMemorySource.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace memory;

using platform::kernel::MemInfo;
using platform::kernel::VmStatistics;

namespace {
const std::filesystem::path kFixtures = VIRELLE_FIXTURES_DIR "/kernel";
constexpr uint64_t KiB = 1024;

VmStatistics fromMeminfo(const char* text)
{
    return VmStatistics::fromMemInfo(MemInfo::parse(text), 4096);
}
} // namespace

TEST(MemoryFormula, UsedIsTotalMinusAvailableClampedNeverWrapped)
{
    struct Case {
        const char* name;
        const char* meminfo;
        uint64_t usedKiB;
    } cases[] = {
        {"usual", "MemTotal: 16384 kB\nMemFree: 4096 kB\nMemAvailable: 8192 kB\n", 16384 - 8192},
        {"available below free", "MemTotal: 16384 kB\nMemFree: 8192 kB\nMemAvailable: 4096 kB\n", 16384 - 8192},
        {"free above total", "MemTotal: 16384 kB\nMemFree: 20480 kB\nMemAvailable: 20480 kB\n", 0},
        {"no available line", "MemTotal: 16384 kB\nMemFree: 4096 kB\n", 16384 - 4096},
        {"nothing free", "MemTotal: 16384 kB\nMemFree: 0 kB\nMemAvailable: 0 kB\n", 16384},
    };
    for (const auto& c : cases) {
        VmStatistics s = fromMeminfo(c.meminfo);
        EXPECT_EQ(MemoryFormula::usedPages(s) * 4096, c.usedKiB * KiB) << c.name;
        // The counts are unsigned, so a subtraction below zero would show up here as a number far
        // above the total.
        EXPECT_LE(MemoryFormula::usedPages(s), s.total_count) << c.name;
        EXPECT_EQ(MemoryFormula::freePages(s, s.total_count) + MemoryFormula::usedPages(s), s.total_count) << c.name;
    }
}

TEST(RamManager, ReadsTheFixtureMachine)
{
    auto source = std::make_shared<KernelMemoryStatisticsSource>(kFixtures / "afterpurge");
    RamManager ram(source);
    ram.initValues();
    ASSERT_TRUE(ram.calculate());
    EXPECT_EQ(ram.calculateTotalSize(), 16000000 * KiB);
    // MemAvailable < MemFree right after a purge: used = total - free, not a wrapped number.
    EXPECT_EQ(ram.usedSize(),
        ram.calculateTotalPages() * ram.lastReading().page_size
            - ram.lastReading().free_count * ram.lastReading().page_size);
    EXPECT_EQ(ram.calculateFreeSize() + ram.usedSize(), ram.calculateTotalPages() * ram.lastReading().page_size);
    // The percentage is an optional and is dereferenced next, so an empty one has to end the test
    // here.
    ASSERT_TRUE(ram.usedPercentRam());
    EXPECT_NEAR(*ram.usedPercentRam(), 0.5, 0.001);
}

// The process list's reader and the shell's reading are one reading type and give the same
// numbers for the same machine.
TEST(RamManager, ItsReadingIsTheShellsReading)
{
    for (const char* machine : {"afterpurge", "nomemavailable", "oldkernel"}) {
        auto source = std::make_shared<KernelMemoryStatisticsSource>(kFixtures / machine);
        RamManager ram(source);
        ram.initValues();
        ASSERT_TRUE(ram.calculate()) << machine;
        const MemoryReading shell = MemoryReading::fromStatistics(ram.lastReading());
        const MemoryReading own = ram.reading();
        EXPECT_EQ(own.totalPages, shell.totalPages) << machine;
        EXPECT_EQ(own.usedPages, shell.usedPages) << machine;
        EXPECT_EQ(own.pageSize, shell.pageSize) << machine;
        EXPECT_EQ(ram.usedSize(), uint64_t(shell.usedBytes())) << machine;
        EXPECT_EQ(ram.calculateFreeSize(), uint64_t(shell.freeBytes())) << machine;
    }
}

TEST(RamManager, FailedReadingKeepsThePreviousOneAndDelegateHearsOnlyChanges)
{
    auto source = std::make_shared<ScriptedMemorySource>();
    // Readings 0 and 1 leave 8 GiB available, reading 2 fails, and later ones leave 4 GiB. The
    // calls below must take one reading each: if initValues took one too, the failure would fall
    // on the second check instead of on calculate().
    source->stats = [](int n) -> std::optional<VmStatistics> {
        if (n == 2)
            return std::nullopt;
        return ScriptedMemorySource::machine(
            16 * ScriptedMemorySource::GiB, (n < 2 ? 8 : 4) * ScriptedMemorySource::GiB);
    };
    struct Recorder : RamManagerDelegate {
        std::vector<uint64_t> sizes;
        void ramManagerUsedRamChanged(RamManager&, uint64_t used) override { sizes.push_back(used); }
    };
    auto recorder = std::make_shared<Recorder>();
    RamManager ram(source);
    ram.initValues();
    ram.setDelegate(recorder);
    // Before the first reading the percentage is empty, not 0.
    EXPECT_FALSE(ram.usedPercentRam());
    ram.checkMemoryUsage(); // 8 GiB used
    ram.checkMemoryUsage(); // unchanged: no message
    EXPECT_FALSE(ram.calculate()); // reading fails, previous kept
    EXPECT_EQ(ram.usedSize(), 8 * ScriptedMemorySource::GiB);
    ram.checkMemoryUsage(); // 12 GiB used
    EXPECT_EQ(recorder->sizes, (std::vector<uint64_t>{8 * ScriptedMemorySource::GiB, 12 * ScriptedMemorySource::GiB}));
}

// During a free-up the groups that set a limit are found once: a step reads their limit and
// usage, not the process's cgroup file or the unlimited ancestors. After it, each reading looks
// them up again.
TEST(KernelMemoryStatisticsSource, AFreeUpLooksUpTheLimitingGroupsOnce)
{
    using virelle::test::writeFile;
    QTemporaryDir dir;
    const QString cg = dir.path() + "/sys/fs/cgroup";
    writeFile(dir.path() + "/proc/self/cgroup", "0::/user.slice/app.slice/app-foo-1.scope\n");
    writeFile(cg + "/user.slice/memory.max", "8589934592\n");
    writeFile(cg + "/user.slice/memory.current", "2147483648\n");
    writeFile(cg + "/user.slice/app.slice/memory.max", "4294967296\n");
    writeFile(cg + "/user.slice/app.slice/memory.current", "1073741824\n");
    writeFile(cg + "/user.slice/app.slice/app-foo-1.scope/memory.max", "max\n");
    KernelMemoryStatisticsSource source(dir.path().toStdString());
    // The tightest limit on the path counts: 8 GiB on user.slice, 4 GiB on app.slice and none on
    // the scope give 4 GiB.
    EXPECT_EQ(source.cgroupLimit().value_or(0), 4294967296u);

    source.freeUpStarts();
    // With these files gone, an answer during the free-up can only come from the groups found at
    // its start.
    QFile::remove(dir.path() + "/proc/self/cgroup");
    QFile::remove(cg + "/user.slice/app.slice/app-foo-1.scope/memory.max");
    writeFile(cg + "/user.slice/app.slice/memory.current", "3221225472\n");
    EXPECT_EQ(source.cgroupLimit().value_or(0), 4294967296u);
    // app.slice has 4 - 3 = 1 GiB left and user.slice 8 - 2 = 6 GiB, and the smaller one is the
    // headroom.
    EXPECT_EQ(source.cgroupHeadroom().value_or(0), 1073741824u) << "the usage is read at every step";
    writeFile(cg + "/user.slice/memory.max", "2147483648\n"); // a limit found lowered meanwhile
    EXPECT_EQ(source.cgroupLimit().value_or(0), 2147483648u);
    // user.slice now uses its whole 2 GiB, so nothing is left. The fallback of 1 keeps an empty
    // answer from passing as 0.
    EXPECT_EQ(source.cgroupHeadroom().value_or(1), 0u);

    source.freeUpEnds();
    EXPECT_FALSE(source.cgroupLimit()) << "looked up again: the process's cgroup file is gone";
}
