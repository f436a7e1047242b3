#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "windows/volumes/FreeSpaceCheckerSettings.h"
#include "windows/volumes/VolumeSource.h"

namespace platform {
class Clock;
}

namespace windows {

// Decides whether a warning about lack of disk space is due: at most once per check interval it
// looks at the writable local volumes and answers yes when one is nearly full.
class PromoFreeSpaceChecker {
public:
    struct Volume {
        QString path;
        QString name;
        quint64 size = 0;
        quint64 freeSize = 0;
    };

    // Not owned; both must outlive the checker. No clock: the system's.
    PromoFreeSpaceChecker(
        FreeSpaceCheckerSettings& settings, const VolumeSource& source, const platform::Clock* clock = nullptr);

    bool isNeedShowLackOfMemoryWarning();
    // Seconds until the next check may look; 0 without a stored date.
    float getTimeToWaitBeforeShowLackOfMemoryWarning() const;
    // Rebuilds volumes(); always true.
    bool enumerateVolumes();
    bool isSystemMTMFS(const platform::MountedVolume& volume) const;
    void addVolumeAtPath(const platform::MountedVolume& volume, std::vector<Volume>& list) const;
    const std::vector<Volume>& volumes() const { return m_volumes; }

    // The rule over one volume: under 5 % free, or over 100 GB with under 10 GB free.
    static bool isNearlyFull(const Volume& volume);

private:
    FreeSpaceCheckerSettings& m_settings;
    const VolumeSource& m_source;
    const platform::Clock* m_clock;
    std::vector<Volume> m_volumes;
};

} // namespace windows
