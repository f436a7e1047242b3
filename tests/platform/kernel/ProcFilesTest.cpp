#include "platform/kernel/ProcFiles.h"
#include "platform/kernel/MemInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::kernel;

namespace {

// Runs `read` on its own thread; a reader that blocks fails the case instead of hanging the run
// (a writer opened on the FIFO then lets it go).
template <typename Read>
bool finishesWithoutBlocking(Read read, const std::filesystem::path& fifo)
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return done.get();
    // Opening a writer lets the reader's open return; closing it ends its read.
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    return false;
}

} // namespace

// A kernel file that is not a regular file in the memory root: read as missing, never waited on.
TEST(ProcFiles, OnlyRegularFilesAreRead)
{
    // A folder of this run: other runs of this test may be working beside it.
    std::string folder = (std::filesystem::path(::testing::TempDir()) / "virelle-procfiles-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::filesystem::path root = folder;
    std::filesystem::create_directories(root / "proc");
    const std::filesystem::path meminfo = root / "proc/meminfo";
    const std::filesystem::path fifo = root / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const struct {
        const char* name;
        std::function<void()> make;
        bool readable;
    } cases[] = {
        {"regular file", [&] { std::ofstream(meminfo) << "MemTotal: 1000 kB\nMemFree: 10 kB\n"; }, true},
        {"link to a regular file",
            [&] {
                std::ofstream(root / "real") << "MemTotal: 1000 kB\nMemFree: 10 kB\n";
                std::filesystem::create_symlink(root / "real", meminfo);
            },
            true},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(meminfo.c_str(), 0600), 0); }, false},
        {"link to a FIFO", [&] { std::filesystem::create_symlink(fifo, meminfo); }, false},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", meminfo); }, false},
        {"folder", [&] { std::filesystem::create_directory(meminfo); }, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(meminfo);
        c.make();
        EXPECT_TRUE(finishesWithoutBlocking([&] { return readSmallFile(meminfo).has_value() == c.readable; }, meminfo))
            << c.name;
        EXPECT_TRUE(finishesWithoutBlocking([&] { return readMemInfo(root).has_value() == c.readable; }, meminfo))
            << c.name;
        char buffer[256];
        const int dir = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(dir, 0);
        EXPECT_TRUE(finishesWithoutBlocking(
            [&] { return readIntoBuffer(dir, "proc/meminfo", buffer, sizeof buffer).has_value() == c.readable; },
            meminfo))
            << c.name;
        ::close(dir);
    }
    std::filesystem::remove_all(root);
}
