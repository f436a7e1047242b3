#include "platform/core/Bundle.h"

#include <mutex>

namespace platform {
namespace {
std::mutex overrideMutex;
QString overridePath;
} // namespace

void Bundle::setMainBundleOverride(const QString& bundlePath)
{
    std::lock_guard lock(overrideMutex);
    overridePath = bundlePath;
}

QString Bundle::mainBundleOverride()
{
    std::lock_guard lock(overrideMutex);
    return overridePath;
}

} // namespace platform
