#include "controls/services/ZTFullDiskAccessManager.h"

#include <QDir>

#include "foundation/system/SecurityAndPrivacyAccessManager.h"

namespace {
QString& testFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ZTFullDiskAccessManager::protectedFolder()
{
    if (!testFolder().isEmpty())
        return testFolder();
    static const QString folder = QDir::homePath();
    return folder;
}

void ZTFullDiskAccessManager::setProtectedFolderForTesting(const QString& folder)
{
    testFolder() = folder;
}

bool ZTFullDiskAccessManager::fullAccessGranted()
{
    return SecurityAndPrivacyAccessManager::probe(protectedFolder());
}

QUrl ZTFullDiskAccessManager::fullDiskAccessUrl()
{
    static const QUrl url(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    return url;
}
