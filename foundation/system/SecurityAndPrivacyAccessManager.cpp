#include "foundation/system/SecurityAndPrivacyAccessManager.h"

#include "platform/core/FileManager.h"
#include "platform/core/Identity.h"

#include <mutex>

namespace {

std::mutex overrideMutex;
QString probeOverride;

QString realHomeProbe()
{
    static const QString folder = [] {
        QString home = platform::Identity::home();
        if (home.isEmpty())
            home = QStringLiteral("/home/") + platform::Identity::userName();
        return home;
    }();
    return folder;
}

} // namespace

QString SecurityAndPrivacyAccessManager::probeFolder()
{
    {
        std::lock_guard lock(overrideMutex);
        if (!probeOverride.isEmpty())
            return probeOverride;
    }
    return realHomeProbe();
}

void SecurityAndPrivacyAccessManager::setProbeFolderForTesting(const QString& folder)
{
    std::lock_guard lock(overrideMutex);
    probeOverride = folder;
}

bool SecurityAndPrivacyAccessManager::probe(const QString& folder)
{
    const auto entries = platform::FileManager::contentsOfDirectory(folder);
    return entries.ok() && !entries.value().isEmpty();
}

bool SecurityAndPrivacyAccessManager::hasAccess(SecuryAndPrivacyPermissionType type)
{
    switch (type) {
    case SecuryAndPrivacyPermissionType::fullDisk:
        return probe(probeFolder());
    case SecuryAndPrivacyPermissionType::automation:
        return true;
    }
    return true;
}

QUrl SecurityAndPrivacyAccessManager::settingsURL(SecuryAndPrivacyPermissionType type)
{
    switch (type) {
    case SecuryAndPrivacyPermissionType::fullDisk:
        return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    case SecuryAndPrivacyPermissionType::automation:
        return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Automation"));
    }
    return {};
}
