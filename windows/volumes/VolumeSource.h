#pragma once

#include <optional>
#include <vector>

#include "platform/core/MountedVolumes.h"

namespace windows {

// Where the free-space checker finds the mounted volumes and their sizes (tests stand in).
class VolumeSource {
public:
    virtual ~VolumeSource() = default;
    virtual std::vector<platform::MountedVolume> mountedLocalVolumes() const = 0;
    virtual std::optional<platform::VolumeSpace> space(const QString& path) const = 0;
};

// The system's: /proc/self/mountinfo and statvfs.
class SystemVolumeSource : public VolumeSource {
public:
    std::vector<platform::MountedVolume> mountedLocalVolumes() const override
    {
        return platform::MountedVolumes::localVolumes(platform::MountedVolumes::read());
    }
    std::optional<platform::VolumeSpace> space(const QString& path) const override
    {
        return platform::MountedVolumes::space(path);
    }
};

} // namespace windows
