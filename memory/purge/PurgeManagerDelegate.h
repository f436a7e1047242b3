#pragma once

namespace memory {

// Told of a purge's start, progress (0.0 to 1.0) and end, always on the main queue.
class PurgeManagerDelegate {
public:
    virtual ~PurgeManagerDelegate() = default;
    virtual void onPurgeManagerStartPurge() = 0;
    virtual void onPurgeManagerPurgingProgress(float progress) = 0;
    virtual void onPurgeManagerEndPurge() = 0;
};

} // namespace memory
