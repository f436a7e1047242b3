#pragma once

#include <functional>
#include <memory>

// Frees memory; one purge at a time. Progress and the end come on the main queue.
class PurgeEngine {
public:
    virtual ~PurgeEngine() = default;
    // False when a purge is already running (the request is dropped).
    virtual bool purge(std::function<void(float)> progress, std::function<void()> completion) = 0;

    // Over the memory engine's shared purge manager.
    static std::shared_ptr<PurgeEngine> system();
};
