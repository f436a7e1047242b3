#pragma once

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/controller/CpuSampler.h"
#include "app/controller/FreeUpNotifier.h"
#include "app/controller/PurgeEngine.h"
#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "memory/figures/MemoryStatisticsSource.h"
#include "platform/core/UserDefaults.h"
#include "preferences/login/HelperAppLoginSwitch.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/ShellDefaults.h"

namespace apptest {

// One-byte pages, so thresholds can be met to the byte.
constexpr uint64_t kPage = 1;
// 4 x 2^30 = 4,294,967,296 bytes, which with one-byte pages is also the page count.
constexpr uint64_t kTotalBytes = 4ull << 30;

// Statistics of a 4 GiB machine with the given amount available (free).
inline platform::kernel::VmStatistics statsWithFreeBytes(uint64_t freeBytes, uint64_t totalBytes = kTotalBytes)
{
    // Free and available are set to the same number and external pages to 0, so available memory
    // is exactly freeBytes however it is added up from these.
    platform::kernel::VmStatistics s;
    s.page_size = kPage;
    s.total_count = totalBytes / kPage;
    s.available_count = freeBytes / kPage;
    s.free_count = s.available_count;
    s.external_page_count = 0;
    return s;
}

struct ScriptedStatistics : memory::MemoryStatisticsSource {
    // Starts half free, 2 of 4 GiB. Setting it to nullopt plays a failed read, and physicalMemory
    // then answers 0.
    std::optional<platform::kernel::VmStatistics> current = statsWithFreeBytes(2ull << 30);
    int reads = 0;
    std::optional<platform::kernel::VmStatistics> vmStatistics() override
    {
        ++reads;
        return current;
    }
    uint64_t physicalMemory() override { return current ? current->total_count * kPage : 0; }
    std::optional<uint64_t> swappedOutPages() override { return 0; }
    // Pressure and the cgroup figures are reported as unavailable, so results depend on current
    // alone.
    std::optional<double> memoryPressureSome10() override { return std::nullopt; }
    std::optional<uint64_t> cgroupLimit() override { return std::nullopt; }
    std::optional<uint64_t> cgroupHeadroom() override { return std::nullopt; }
};

struct FixedCpu : app::CpuSampler {
    std::optional<double> value = 0.05;
    int samples = 0;
    std::optional<double> sample() override
    {
        ++samples;
        return value;
    }
};

// Holds each purge until the test finishes it; the statistics change as the purge "frees".
struct HeldPurgeEngine : app::PurgeEngine {
    std::function<void()> completion;
    std::function<void(float)> progress;
    int started = 0;
    std::optional<qint64> released; // what the free-up released itself; none: not told
    std::optional<qint64> lastReleasedBytes() const override { return released; }
    bool purge(std::function<void(float)> p, std::function<void()> c) override
    {
        // A stored completion means a purge is running. A second request is refused before
        // anything changes, so started counts accepted purges only.
        if (completion)
            return false;
        ++started;
        progress = std::move(p);
        completion = std::move(c);
        return true;
    }
    void finish()
    {
        // Taken out and cleared before the call, because the callback may start the next purge,
        // which would be refused while completion is still set. Without a running purge nothing
        // happens.
        auto c = std::move(completion);
        completion = nullptr;
        if (c)
            c();
    }
};

struct RecordingNotifier : app::FreeUpNotifier {
    int count = 0;
    QString lastText;
    void notify(const QString&, const QString& text) override
    {
        ++count;
        lastText = text;
    }
};

struct FakeLoginSwitch : preferences::HelperAppLoginSwitch {
    bool succeeds = true;
    void setIsEnabledForHelperApp(bool, const FailedBlock& failed) override
    {
        // Failure is reported before the call returns; success is silent.
        if (!succeeds && failed)
            failed();
    }
};

// A settings model and shell state over a plist file of their own.
struct TestSettings {
    // The order of the members matters: the file path comes from dir, the model keeps a pointer to
    // login and the shell state a raw pointer to defaults, so each is built after what it uses and
    // destroyed before it.
    QTemporaryDir dir;
    std::shared_ptr<platform::UserDefaults> defaults
        = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("prefs.plist")));
    FakeLoginSwitch login;
    preferences::PreferencesModel model{foundation::PlistStorageObservableImplementation::create(
                                            std::make_shared<foundation::UserDefaultsPlistStorage>(defaults)),
        &login};
    preferences::ShellDefaults shell{defaults.get()};
};

} // namespace apptest
