/*
 * Turns the block counts that statvfs reports into a used percentage.
 */
#include "diskusage/model/DiskUsedShare.h"

#include <QFile>

#include <sys/statvfs.h>

namespace diskusage {

std::optional<int> DiskUsedShare::percent(
    unsigned long long totalBlocks, unsigned long long freeBlocks, unsigned long long availableBlocks)
{
    // More free than total blocks would wrap the unsigned subtraction below.
    if (totalBlocks == 0 || freeBlocks > totalBlocks)
        return std::nullopt;
    const unsigned long long used = totalBlocks - freeBlocks;
    const unsigned long long denominator = used + availableBlocks;
    if (denominator == 0)
        return std::nullopt;
    // Adding denominator - 1 rounds up: 1000 blocks, 300 free and 250 available give 700 used, and
    // 70949 / 950 = 74.
    return int((used * 100 + denominator - 1) / denominator);
}

std::optional<int> DiskUsedShare::percentForPath(const QString& path)
{
    struct statvfs fs;
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return std::nullopt;
    // The three counts share one unit, so the block size cancels out.
    return percent(fs.f_blocks, fs.f_bfree, fs.f_bavail);
}

QString DiskUsedShare::text(std::optional<int> percent)
{
    return percent ? QString::number(*percent) + u'%' : QStringLiteral("—");
}

} // namespace diskusage
