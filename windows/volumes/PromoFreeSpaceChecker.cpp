/*
 * Throttles a disk-space check by the date kept in the settings, then rebuilds the volume list
 * from the source and stops at the first volume that is nearly full. The list stays as the last
 * look left it, so a throttled call does not refresh it.
 */
#include "windows/volumes/PromoFreeSpaceChecker.h"

#include "platform/core/Clock.h"

#include <QFileInfo>

namespace windows {

PromoFreeSpaceChecker::PromoFreeSpaceChecker(
    FreeSpaceCheckerSettings& settings, const VolumeSource& source, const platform::Clock* clock)
    : m_settings(settings), m_source(source), m_clock(clock ? clock : &platform::Clock::system())
{
}

float PromoFreeSpaceChecker::getTimeToWaitBeforeShowLackOfMemoryWarning() const
{
    const auto last = m_settings.lastLackOfSpaceWarningDate();
    if (!last)
        return 0;
    const double since = m_clock->now() - double(last->toMSecsSinceEpoch()) / 1000.0;
    // A look ahead of the clock: the clock went back since, and a look is due now.
    if (since < 0)
        return 0;
    // Goes negative once the interval has passed, which the caller counts as due: with 3600 s
    // between checks, a look 600 s ago gives 3000, one 4000 s ago gives -400.
    return float(m_settings.timeBetweenRealDiskChecks() - since);
}

bool PromoFreeSpaceChecker::isNeedShowLackOfMemoryWarning()
{
    if (getTimeToWaitBeforeShowLackOfMemoryWarning() > 0)
        return false;
    // Stored before looking, whatever the outcome: at most one look per interval.
    m_settings.setNowAsLastLackOfSpaceWarningDate();
    enumerateVolumes();
    for (const Volume& v : m_volumes)
        if (isNearlyFull(v))
            return true;
    return false;
}

bool PromoFreeSpaceChecker::isNearlyFull(const Volume& v)
{
    // The size test keeps a zero size out of the division.
    if (v.size > 0 && double(v.freeSize) / double(v.size) < 0.05)
        return true;
    // Matters between 100 and 200 GB: 9 GB free of 120 is 7.5 %, yet counts. From 200 GB up, less
    // than 10 GB free is already under 5 %.
    return double(v.size) > 100e9 && double(v.freeSize) < 10e9;
}

bool PromoFreeSpaceChecker::enumerateVolumes()
{
    m_volumes.clear();
    for (const platform::MountedVolume& v : m_source.mountedLocalVolumes()) {
        if (isSystemMTMFS(v))
            continue;
        addVolumeAtPath(v, m_volumes);
    }
    return true;
}

bool PromoFreeSpaceChecker::isSystemMTMFS(const platform::MountedVolume& volume) const
{
    return volume.fileSystemType == QStringLiteral("mtmfs");
}

void PromoFreeSpaceChecker::addVolumeAtPath(const platform::MountedVolume& volume, std::vector<Volume>& list) const
{
    const auto space = m_source.space(volume.mountPath);
    if (!space)
        return;
    // Both must be zero to skip: a completely full volume has no free space but a size, and stays
    // in the list.
    if (space->size == 0 && space->freeSize == 0)
        return;
    if (!space->writable || volume.readOnlyMount)
        return;
    Volume v;
    v.path = volume.mountPath;
    // fileName() of "/" is empty, so the root is named by its path; "/media/usb" becomes "usb".
    v.name = volume.mountPath == QStringLiteral("/") ? QStringLiteral("/") : QFileInfo(volume.mountPath).fileName();
    v.size = space->size;
    v.freeSize = space->freeSize;
    list.push_back(v);
}

} // namespace windows
