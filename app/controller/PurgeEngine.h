#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace memory {
class PurgeManager;
}

namespace app {

// Frees memory; one purge at a time. Progress and the end come on the main queue.
class PurgeEngine {
public:
    virtual ~PurgeEngine() = default;
    // False when a purge is already running (the request is dropped).
    virtual bool purge(std::function<void(float)> progress, std::function<void()> completion) = 0;
    // The most the last finished purge can have freed by itself (what it released and pushed out
    // of memory); none when not known. The rest of a rise in free memory is other programs ending.
    virtual std::optional<qint64> lastReleasedBytes() const { return std::nullopt; }

    // Over the memory engine's shared purge manager.
    static std::shared_ptr<PurgeEngine> system();
    // Over a purge manager of its own (one with a capped size, say). With figures that are not
    // this machine's (read from a test folder), the fill bounds nothing they show.
    static std::shared_ptr<PurgeEngine> over(
        std::shared_ptr<memory::PurgeManager> manager, bool figuresOfThisMachine = true);
};

} // namespace app
