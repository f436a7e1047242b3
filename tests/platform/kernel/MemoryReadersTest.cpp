/*
 * Feeds kernel text to the memory, swap, pressure, huge page, cgroup, CPU and zram readers and
 * compares the figures they return. The text is either a string handed straight to a parse
 * function or a folder standing in for the root of a file system, below which the reader looks for
 * its proc and sys files. Those folders are fixtures, or are written into a temporary directory by
 * the test itself. Meminfo figures are carried on into VmStatistics, where bytes become pages.
 * Much of the checking concerns text that is cut short, lacks a key or holds a figure out of
 * range.
 */
#include "platform/core/Clock.h"
#include "platform/kernel/CgroupMemory.h"
#include "platform/kernel/CpuTicks.h"
#include "platform/kernel/MemInfo.h"
#include "platform/kernel/MemoryPressure.h"
#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"
#include "platform/kernel/TransparentHugePages.h"
#include "platform/kernel/VmStat.h"
#include "platform/kernel/VmStatistics.h"
#include "platform/kernel/ZramDevices.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>

using namespace platform::kernel;

namespace {
// The macro has to be a string literal, since it is joined to "/kernel" at compile time. Each
// folder below it is passed to the readers as a root of its own.
const std::filesystem::path kFixtures = VIRELLE_FIXTURES_DIR "/kernel";
// Being 64 bits wide, it widens the products below: 16000000 * 1024 is about 16.4 thousand
// million, which a 32-bit int cannot hold.
constexpr uint64_t KiB = 1024;
} // namespace

TEST(MemInfo, ReadsKeysInAnyOrderAndMissingKeysAreZero)
{
    auto m = readMemInfo(kFixtures / "afterpurge");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->memTotal, 16000000 * KiB);
    EXPECT_EQ(m->memFree, 8000000 * KiB);
    // Less than MemFree, and still reported as it stands; the VmStatistics test on this same
    // fixture depends on that.
    EXPECT_EQ(m->memAvailable, 7000000 * KiB);
    EXPECT_EQ(m->zswap, 4096 * KiB); // "Zswapped" is another key
    EXPECT_EQ(m->cached, 0u);
    EXPECT_EQ(m->swapTotal, 0u);
}

TEST(MemInfo, TruncatedFileKeepsCompleteLines)
{
    auto m = readMemInfo(kFixtures / "oldkernel");
    ASSERT_TRUE(m);
    // The flag tells a missing MemAvailable line from one that says zero, which the figure alone
    // could not.
    EXPECT_FALSE(m->hasMemAvailable);
    EXPECT_EQ(m->active, 800000 * KiB);
    EXPECT_EQ(m->inactive, 0u);

    // A read cut inside the last line: its number may lack the unit, so the line is dropped.
    const struct {
        const char* text;
        uint64_t total;
        uint64_t free;
    } cases[] = {
        {"MemTotal: 16384 kB\nMemFree: 4096", 16384 * KiB, 0},
        {"MemTotal: 16384 kB\nMemFree: 4096 k", 16384 * KiB, 0},
        {"MemTotal: 16384 kB\nMemFree: 4096 kB\n", 16384 * KiB, 4096 * KiB},
        {"MemTotal: 1638", 0, 0},
    };
    // The closing newline decides whether the last line counts. "MemTotal: 1638" could be the
    // start of 16384, so taking it would give a total ten times too small; it gives 0 instead.
    for (const auto& c : cases) {
        const MemInfo parsed = MemInfo::parse(c.text);
        EXPECT_EQ(parsed.memTotal, c.total) << c.text;
        EXPECT_EQ(parsed.memFree, c.free) << c.text;
    }
}

TEST(MemInfo, WithoutAvailableLineTheEstimateKeepsTheLowWatermarks)
{
    // 50000 pages of 4096 bytes are 200000 KiB, the figure that appears in the sums below.
    const uint64_t low = 50000 * 4096; // DMA 1000 + DMA32 24000 + Normal 25000 + Movable 0 pages
    EXPECT_EQ(lowWatermarkBytes(kFixtures / "nomemavailable", 4096), low);

    // Filled by hand rather than parsed, so hasFileLines has to be set along with the two file
    // figures to say that they were present.
    MemInfo m;
    m.memTotal = 8000000 * KiB;
    m.memFree = 1000000 * KiB;
    m.activeFile = 600000 * KiB;
    m.inactiveFile = 400000 * KiB;
    m.hasFileLines = true;
    m.sReclaimable = 200000 * KiB;
    // With the watermarks, 800000 of free memory, 800000 of cache and 100000 of slab remain,
    // 1700000 KiB in all. In the last case the watermark exceeds the free memory by 3000000 KiB,
    // more than the halves of cache and slab can make up, so the estimate has to stop at 0 instead
    // of wrapping round as an unsigned number.
    const struct {
        const char* name;
        uint64_t lowWatermark;
        uint64_t available;
    } cases[] = {
        // free - low + cache - min(cache / 2, low) + slab - min(slab / 2, low)
        {"watermarks", low, (1000000 - 200000 + 1000000 - 200000 + 200000 - 100000) * KiB},
        {"none", 0, (1000000 + 1000000 + 200000) * KiB},
        {"above everything", 4000000 * KiB, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.estimatedAvailable(c.lowWatermark), c.available) << c.name;
    // The parts still add up to 2200000 KiB, so a total of 1000 KiB makes the cap decide the
    // result.
    m.memTotal = 1000 * KiB;
    EXPECT_EQ(m.estimatedAvailable(0), 1000 * KiB); // never above the total

    // readMemInfo is not told a page size, while zoneinfo counts its watermarks in pages. The
    // expected figure therefore holds only on a machine with pages of 4096 bytes.
    if (pageSize() == 4096) {
        auto read = readMemInfo(kFixtures / "nomemavailable");
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->hasMemAvailable);
        // The same sum as the "watermarks" case, now reached from the files: the reader fills
        // memAvailable with the estimate when the line is missing.
        EXPECT_EQ(read->memAvailable, 1700000 * KiB);
        auto s = VmStatistics::fromMemInfo(*read, 4096);
        // 1700000 KiB make 425000 pages of 4096 bytes.
        EXPECT_EQ(s.available_count, 1700000 * KiB / 4096); // not MemFree, as "free" reports it
    }
}

// Kernels without the file lines: the page cache is Buffers + Cached, with reclaimable slab beside
// it, so none of it counts as used.
TEST(MemInfo, WithoutFileLinesTheCacheIsBuffersAndCached)
{
    const struct {
        const char* name;
        const char* text;
        uint64_t available;
    } cases[] = {
        {"no file lines",
            "MemTotal: 8000000 kB\nMemFree: 1000000 kB\nBuffers: 300000 kB\nCached: 1700000 kB\n"
            "SReclaimable: 200000 kB\n",
            (1000000 + 300000 + 1700000 + 200000) * KiB},
        {"file lines win",
            "MemTotal: 8000000 kB\nMemFree: 1000000 kB\nBuffers: 300000 kB\nCached: 1700000 kB\n"
            "Active(file): 600000 kB\nInactive(file): 400000 kB\nSReclaimable: 200000 kB\n",
            (1000000 + 600000 + 400000 + 200000) * KiB},
        {"file lines of zero",
            "MemTotal: 8000000 kB\nMemFree: 1000000 kB\nBuffers: 300000 kB\nCached: 1700000 kB\n"
            "Active(file): 0 kB\nInactive(file): 0 kB\n",
            1000000 * KiB},
    };
    // What chooses the source of the cache figure is whether the file lines are present, not what
    // they say. In the last case both are 0 kB, and the 2000000 kB of Buffers and Cached are still
    // not counted, which leaves the free memory alone.
    for (const auto& c : cases) {
        const MemInfo m = MemInfo::parse(c.text);
        EXPECT_FALSE(m.hasMemAvailable) << c.name;
        EXPECT_EQ(m.memAvailable, c.available) << c.name;
        // parse sees only the text and knows no watermarks, so its own figure has to equal the
        // estimate for a watermark of 0.
        EXPECT_EQ(m.estimatedAvailable(0), c.available) << c.name;
    }
}

// Shmem (tmpfs, shared memory) is counted in Cached but cannot be dropped.
TEST(MemInfo, WithoutAvailableLineShmemStaysUsed)
{
    const struct {
        const char* name;
        const char* text;
        uint64_t available;
    } cases[] = {
        {"no file lines",
            "MemTotal: 8000000 kB\nMemFree: 190000 kB\nBuffers: 100000 kB\nCached: 2200000 kB\n"
            "Shmem: 2100000 kB\n",
            (190000 + 100000 + 2200000 - 2100000) * KiB},
        {"file lines holding shared memory",
            "MemTotal: 8000000 kB\nMemFree: 190000 kB\nBuffers: 100000 kB\nCached: 2200000 kB\n"
            "Active(file): 1500000 kB\nInactive(file): 800000 kB\nShmem: 2100000 kB\n",
            (190000 + 100000 + 2200000 - 2100000) * KiB},
        {"more Shmem than cache", "MemTotal: 8000000 kB\nMemFree: 190000 kB\nCached: 1000 kB\nShmem: 2000 kB\n",
            190000 * KiB},
    };
    // The first two cases both come to 390000 kB. In the second the file lines add up to 2300000
    // kB, as much as Buffers and Cached together, so the shared memory has to come out of them
    // too. In the third, 1000 - 2000 would wrap round, so the cache counts as 0 and only the free
    // memory remains.
    for (const auto& c : cases)
        EXPECT_EQ(MemInfo::parse(c.text).memAvailable, c.available) << c.name;
}

// A figure out of range or without its unit, as a hostile memory root may give.
TEST(MemInfo, FiguresStayWithinTheTotalAndUnitlessFiguresAreKilobytes)
{
    // A figure above MemTotal is cut down to it. A complete line without a unit is taken as
    // kilobytes, unlike a last line without its newline, which is dropped. A unit other than kB is
    // not converted: "1024 MB" gives 0.
    const struct {
        const char* name;
        const char* text;
        uint64_t total;
        uint64_t free;
        uint64_t available;
    } cases[] = {
        {"available above the total", "MemTotal: 8388608 kB\nMemFree: 1000 kB\nMemAvailable: 99999999999 kB\n",
            8388608 * KiB, 1000 * KiB, 8388608 * KiB},
        {"free above the total", "MemTotal: 8388608 kB\nMemFree: 99999999999 kB\nMemAvailable: 2000 kB\n",
            8388608 * KiB, 8388608 * KiB, 2000 * KiB},
        {"no unit", "MemTotal: 8388608\nMemFree: 1024\nMemAvailable: 2048\n", 8388608 * KiB, 1024 * KiB, 2048 * KiB},
        {"another unit", "MemTotal: 8388608 kB\nMemFree: 1024 MB\nMemAvailable: 2048 kB\n", 8388608 * KiB, 0,
            2048 * KiB},
    };
    for (const auto& c : cases) {
        const MemInfo m = MemInfo::parse(c.text);
        EXPECT_EQ(m.memTotal, c.total) << c.name;
        EXPECT_EQ(m.memFree, c.free) << c.name;
        EXPECT_EQ(m.memAvailable, c.available) << c.name;
    }
    // Through a memory root, in pages.
    QTemporaryDir dir;
    virelle::test::writeFile(dir.filePath(QStringLiteral("proc/meminfo")),
        "MemTotal: 8388608 kB\nMemFree: 1000 kB\nMemAvailable: 99999999999 kB\n");
    const auto read = readMemInfo(dir.path().toStdString());
    ASSERT_TRUE(read);
    const auto s = VmStatistics::fromMemInfo(*read, 4096);
    // 8388608 kB divided into pages of 4 kB. The available count below is the same because the
    // figure was capped before it became pages.
    EXPECT_EQ(s.total_count, 2097152u);
    EXPECT_EQ(s.available_count, 2097152u);
}

// The kernel writes '.' decimals; a comma-decimal user locale must not cut them.
TEST(KernelNumbers, ReadTheSameInEveryLocale)
{
    QTemporaryDir dir;
    virelle::test::writeFile(dir.filePath(QStringLiteral("proc/uptime")), "12345.67 23456.78\n");
    for (const char* name : {"C", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
        // Made anew in each pass, so one locale object ends before the next begins.
        virelle::test::UserLocale locale(name);
        // A locale that is not installed fails the test rather than skipping it, because without
        // it the comma case would not be tried at all.
        ASSERT_TRUE(locale.active()) << name << ": " << locale.error().toStdString();
        if (std::string_view(name) != "C")
            ASSERT_STREQ(std::localeconv()->decimal_point, ",") << name; // the locale bites
        const auto p = MemoryPressure::parse("some avg10=12.50 avg60=3.25 avg300=0.75 total=123456\n");
        ASSERT_TRUE(p) << name;
        EXPECT_DOUBLE_EQ(p->some.avg10, 12.5) << name;
        EXPECT_DOUBLE_EQ(p->some.avg60, 3.25) << name;
        EXPECT_EQ(p->some.total, 123456u) << name;
        // A number parser that follows the locale would stop at the '.' under a decimal comma and
        // return 12345. The exact comparison also asks for the same double as the literal.
        EXPECT_EQ(ProcDirectory(dir.path().toStdString()).uptime(), 12345.67) << name;
    }
}

TEST(MemInfo, LowWatermarksFallBackToMinFreeKilobytes)
{
    // A folder of this run: other runs of this test may be working beside it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
    std::filesystem::create_directories(root / "proc/sys/vm");
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the next read. It creates no folders, which is why proc/sys/vm is made first.
    auto write = [&](const char* path, const char* text) { std::ofstream(root / path) << text; };
    // With neither zoneinfo nor min_free_kbytes present the watermark is 0, not an error.
    EXPECT_EQ(lowWatermarkBytes(root, 4096), 0u);
    write("proc/sys/vm/min_free_kbytes", "67584\n");
    // The fallback adds a quarter to the minimum: 67584 kB become 84480 kB.
    EXPECT_EQ(lowWatermarkBytes(root, 4096), 67584u * 5 / 4 * KiB);
    write("proc/zoneinfo", "Node 0, zone Normal\n  pages free 10\n        low      7\n");
    // min_free_kbytes is still there, but zoneinfo wins once it exists: 7 pages, or 28672 bytes.
    EXPECT_EQ(lowWatermarkBytes(root, 4096), 7u * 4096);
}

TEST(MemInfo, MissingFileOrNoTotalIsNone)
{
    EXPECT_FALSE(readMemInfo(kFixtures / "does-not-exist"));
    // parse returns a MemInfo even without a total and leaves the total at 0; it is readMemInfo
    // that answers with nothing.
    EXPECT_EQ(MemInfo::parse("MemFree: 12 kB\n").memTotal, 0u);
    EXPECT_FALSE(readMemInfo(kFixtures / "cgroup1"));
}

TEST(VmStatistics, AvailableBelowFreeNeverWrapsAndZramIsCompressed)
{
    auto s = vmStatistics(kFixtures / "afterpurge");
    ASSERT_TRUE(s);
    // Taken from the result, so the expected counts follow whatever page size the reader used.
    const uint64_t page = s->page_size;
    EXPECT_EQ(s->free_count, 8000000 * KiB / page);
    // The difference 7000000 - 8000000 would be a huge unsigned number, so it has to end at 0.
    EXPECT_EQ(s->external_page_count, 0u); // MemAvailable < MemFree
    // Memory held by zswap plus memory held by zram, each turned into pages separately: with pages
    // of 4096 bytes, 1024 + 2.
    EXPECT_EQ(s->compressor_page_count, 4096 * KiB / page + 8192 / page);
    EXPECT_EQ(s->internal_page_count, 1000000 * KiB / page + 200000 * KiB / page);
    // Here the parts are added before the division: 161440 KiB make 40360 pages of 4096 bytes.
    EXPECT_EQ(s->wire_count, (4096 + 100000 + 16384 + 40960) * KiB / page);
    EXPECT_EQ(s->speculative_count, 0u);
    EXPECT_EQ(s->purgeable_count, 0u);
}

TEST(VmStat, SwapCounters)
{
    auto v = readVmStat(kFixtures / "afterpurge");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->pswpin, 12u);
    EXPECT_EQ(v->pswpout, 34u);
    EXPECT_FALSE(readVmStat(kFixtures / "oldkernel"));
}

TEST(VmStat, WorkingsetRefaultsOfEachKernel)
{
    struct Case {
        const char* name;
        const char* text;
        // Empty when the text has no refault counter at all, which differs from a count of 0.
        std::optional<uint64_t> refaults;
        uint64_t activateFile;
    };
    // In the first case the refaults are 30 + 1200, whereas the activations leave out the 3
    // anonymous ones. In the last case the unfinished "4" might have been the start of a longer
    // number, so only the 12 of the file counter remain.
    const Case cases[] = {
        {"split by kind (5.9 and later)",
            "workingset_nodes 7\nworkingset_refault_anon 30\nworkingset_refault_file 1200\n"
            "workingset_activate_anon 3\nworkingset_activate_file 400\nworkingset_restore_file 9\n",
            1230, 400},
        {"one counter for both (before 5.9)", "workingset_refault 500\nworkingset_activate 50\n", 500, 50},
        {"no working-set counters", "pswpin 1\npswpout 2\n", std::nullopt, 0},
        {"a last line cut short is not read", "workingset_refault_file 12\nworkingset_refault_anon 4", 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = VmStat::parse(c.text);
        EXPECT_EQ(v.refaults(), c.refaults);
        EXPECT_EQ(v.workingsetActivateFile, c.activateFile);
    }
}

TEST(MemoryPressure, SomeAndFullLines)
{
    auto p = readMemoryPressure(kFixtures / "afterpurge");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->some.avg10, 12.5);
    EXPECT_DOUBLE_EQ(p->some.avg300, 0.75);
    EXPECT_EQ(p->some.total, 123456u);
    EXPECT_DOUBLE_EQ(p->full.avg10, 1.0);
    EXPECT_FALSE(readMemoryPressure(kFixtures / "oldkernel")); // no PSI
    // The "some" line is required; a "full" line alone gives nothing.
    EXPECT_FALSE(MemoryPressure::parse("full avg10=1.00\n"));
}

TEST(TransparentHugePages, SettingsAndFreeWholeHugePagesTheHostHasNotTaken)
{
    using T = TransparentHugePages;
    // The kernel lists every choice and puts brackets round the one in force. Without brackets the
    // answer is an empty string, not a default.
    EXPECT_EQ(T::chosen("always [madvise] never\n"), "madvise");
    EXPECT_EQ(T::chosen("always defer [defer+madvise] madvise never"), "defer+madvise");
    EXPECT_EQ(T::chosen("always madvise never"), "");

    const struct {
        const char* text;
        int order;
    } reporting[] = {{"9\n", 9}, {"11", 11}, {"-1\n", 64}, {"0\n", 64}, {"4294967295", 64}, {"", 64}};
    // 64 means that no order is reported to the host. It lies above every order in the list below,
    // so nothing is held back from the free bytes. Zero, negative, oversized and empty text all
    // end there.
    for (const auto& r : reporting)
        EXPECT_EQ(T::reportingOrder(r.text), r.order) << r.text;

    // Orders 9 (2 MiB) and 10 (4 MiB) of DMA32 and Normal; the DMA zone is left out.
    const std::string buddy
        = "Node 0, zone      DMA      0      0      0      0      0      0      0      0      1      1      3\n"
          "Node 0, zone    DMA32    381   1239    241    782   1022    732    424    232    122      8      2\n"
          "Node 0, zone   Normal   4826   2120   1198    570    370     72     34     45     92      4      1\n";
    constexpr uint64_t MiB = 1024 * KiB;
    // Column n, counted from 0, holds the number of free blocks of 2^n pages, so order 9 is 512 *
    // 4096 bytes, or 2 MiB. The sum is 24 + 12 = 36 MiB; the DMA zone would have added 14 MiB.
    EXPECT_EQ(T::freeBytesInBlocks(buddy, 4096, 2 * MiB), (8 + 4) * 2 * MiB + (2 + 1) * 4 * MiB);
    // Blocks of order 9 are too small for a huge page of 4 MiB, which leaves 12 MiB.
    EXPECT_EQ(T::freeBytesInBlocks(buddy, 4096, 4 * MiB), (2 + 1) * 4 * MiB);
    EXPECT_EQ(T::freeBytesInBlocks(buddy, 4096, 2 * MiB, 10), (8 + 4) * 2 * MiB) << "order 10 goes to the host";
    // The limit itself counts as reported: from order 9 upwards nothing is left.
    EXPECT_EQ(T::freeBytesInBlocks(buddy, 4096, 2 * MiB, 9), 0u);
    EXPECT_EQ(T::freeBytesInBlocks("garbage\n", 4096, 2 * MiB), 0u);

    auto t = readTransparentHugePages(kFixtures / "hugepages", 4096);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->enabled, T::Enabled::Madvise);
    EXPECT_EQ(t->defrag, T::Defrag::Madvise);
    EXPECT_EQ(t->pageBytes, 2 * MiB);
    EXPECT_EQ(t->reportedFromOrder, 9);
    EXPECT_EQ(t->freeBytes, 0u) << "every free huge page is reported to the host";
    t = readTransparentHugePages(kFixtures / "hugepages-always", 4096); // no page reporting
    ASSERT_TRUE(t);
    EXPECT_EQ(t->enabled, T::Enabled::Always);
    EXPECT_EQ(t->defrag, T::Defrag::Always);
    EXPECT_EQ(t->reportedFromOrder, 64);
    EXPECT_EQ(t->freeBytes, (8 + 4) * 2 * MiB + (2 + 1) * 4 * MiB);
    EXPECT_FALSE(readTransparentHugePages(kFixtures / "oldkernel", 4096)); // no transparent huge pages
}

TEST(CgroupMemory, UnifiedHierarchyTakesTheSmallestLimitOnThePath)
{
    auto c = readCgroupMemory(kFixtures / "cgroup2");
    ASSERT_TRUE(c.limit);
    EXPECT_EQ(*c.limit, 4294967296u);
    // value_or turns a missing figure into 0, so that it shows up as a failed comparison.
    EXPECT_EQ(c.usage.value_or(0), 1073741824u);
    EXPECT_EQ(c.headroom().value_or(0), 4294967296u - 1073741824u);
}

TEST(CgroupMemory, VersionOneUnlimitedValueIsNoLimit)
{
    auto c = readCgroupMemory(kFixtures / "cgroup1");
    ASSERT_TRUE(c.limit);
    EXPECT_EQ(*c.limit, 536870912u);
    EXPECT_EQ(c.headroom().value_or(0), 536870912u - 268435456u);

    // Version one has no word for "unlimited" and gives a very large number instead, which must
    // not pass for a limit. Without a limit there is no headroom either.
    auto unlimited = readCgroupMemory(kFixtures / "cgroup1", "7");
    EXPECT_FALSE(unlimited.limit);
    EXPECT_FALSE(unlimited.headroom());
    EXPECT_FALSE(readCgroupMemory(kFixtures / "does-not-exist").limit);
}

TEST(CpuTicks, AggregateLine)
{
    auto t = cpuTicks(kFixtures / "oldkernel");
    ASSERT_TRUE(t);
    // The ticks in use come to 163. Idle and waiting for input or output are counted together as
    // 450, and the 8 stolen ticks stay out of both sums.
    EXPECT_EQ(t->busy(), 100u + 20 + 30 + 6 + 7);
    EXPECT_EQ(t->idleAll(), 400u + 50);
    EXPECT_EQ(t->steal, 8u);
    // "cpu0" is the line of a single processor, not the aggregate.
    EXPECT_FALSE(CpuTicks::parse("cpu0 1 2 3 4\n"));
    EXPECT_FALSE(CpuTicks::parse("cpu  1 2\n"));
    EXPECT_TRUE(CpuTicks::parse("cpu  1 2 3 4\n")); // very old kernels: four fields
    // Reads the running system, so /proc has to be mounted where the test runs.
    EXPECT_TRUE(cpuTicks("/"));
}

TEST(ZramDevices, DeviceListIsKeptForAMinuteWhileTheirFiguresAreReadEachTime)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    // Writes the folder and mm_stat of one device, or replaces the file. The third number is the
    // one that usedBytes adds up. The file is flushed and closed when f goes out of scope, before
    // the next read.
    auto device = [&](const char* name, uint64_t used) {
        std::filesystem::create_directories(root / "sys/block" / name);
        QFile f(QString::fromStdString((root / "sys/block" / name / "mm_stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("  4096 1024 ") + QByteArray::number(qulonglong(used)) + " 0 0 0 0 0 0\n");
    };
    device("zram0", 1000);
    // A block device without mm_stat, which must add nothing to the sum.
    std::filesystem::create_directories(root / "sys/block/sda");
    // Moves only when advance is called, so the minute passes without waiting. It is declared
    // before zram, which holds its address, and so outlives it.
    platform::ManualClock clock;
    ZramDevices zram(root, &clock, 60.0);
    EXPECT_EQ(zram.usedBytes(), 1000u);

    device("zram0", 3000);
    device("zram1", 500);
    // zram0 shows its new 3000 at once, because the list is kept but not the figures.
    EXPECT_EQ(zram.usedBytes(), 3000u); // the new device is not listed yet
    clock.advance(59);
    EXPECT_EQ(zram.usedBytes(), 3000u);
    clock.advance(1);
    // At exactly 60 seconds the list is already out of date, and 3000 + 500 includes zram1.
    EXPECT_EQ(zram.usedBytes(), 3500u);
    // The free function keeps no list between calls, so it agrees with a fresh one.
    EXPECT_EQ(zramUsedBytes(root), 3500u);
}
