#pragma once

#include <QString>
#include <QtGlobal>

namespace memory {
struct MemoryReading;
}

namespace app {

// What the status item and the panel hear from the purge controller, on the main thread.
class PurgeControllerListener {
public:
    virtual ~PurgeControllerListener() = default;
    // Every measured tick; `stale` when the last reading failed and these are older figures.
    virtual void memoryFiguresChanged(const memory::MemoryReading& reading, bool stale) = 0;
    virtual void purgeStarted() {}
    virtual void purgeProgress(float progress) { Q_UNUSED(progress); }
    virtual void purgeEnded() {}
    // After a free-up that freed memory, and after every free-up by hand (0 when it freed nothing).
    virtual void purgedMemory(qint64 freedBytes) { Q_UNUSED(freedBytes); }
    // The last free-up result shown (size -1 when none) and its time text.
    virtual void lastFreeChanged(qint64 size, const QString& timeText)
    {
        Q_UNUSED(size);
        Q_UNUSED(timeText);
    }
};

} // namespace app
