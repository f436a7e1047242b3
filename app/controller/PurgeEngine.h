#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class PurgeManager;

// Frees memory; one purge at a time. Progress and the end come on the main queue.
class PurgeEngine {
public:
    virtual ~PurgeEngine() = default;
    // False when a purge is already running (the request is dropped).
    virtual bool purge(std::function<void(float)> progress, std::function<void()> completion) = 0;
    // The bytes the last finished purge filled itself; none when not known. Nothing it frees can
    // be more than that: the rest of a rise in free memory is other programs ending.
    virtual std::optional<qint64> lastFilledBytes() const { return std::nullopt; }

    // Over the memory engine's shared purge manager.
    static std::shared_ptr<PurgeEngine> system();
    // Over a purge manager of its own (one with a capped size, say). With figures that are not
    // this machine's (read from a test folder), the fill bounds nothing they show.
    static std::shared_ptr<PurgeEngine> over(std::shared_ptr<PurgeManager> manager, bool figuresOfThisMachine = true);
};
