#pragma once

#include <QString>

namespace diskaccess {

// The texts of the grant-access view and of the preferences' access tab. Each member looks its text up anew.
class ZTDiskAccessLocalizable {
public:
    ZTDiskAccessLocalizable() = delete;

    static constexpr const char* kTable = "ZTDiskAccessLocalizable";

    static QString tabName();
    static QString btnTitleOpenPreferencesToGrantAccess();
    static QString btnTitleOpenSettingsToGrantAccess();
    static QString fullDiskAccessGrantedTitleWithAppName(const QString& appName);
    static QString fullDiskAccessGrantedDescriptionWithAppName(const QString& appName);
    static QString grantDiskAccessStepsDescriptionStartFromVenturaWithAppName(const QString& appName);
    static QString grantDiskAccessStepsWithAppName(const QString& appName);
    static QString grantDiskAccessSandboxStepsWithCommandAndAppName(const QString& command, const QString& appName);
    static QString linkTitleReadDetailedInstruction();
    static QString fullDiskAccessIsNotRequired();
    static QString unreadableFoldersTitle();
    static QString showInFileManager();
    static QString restartToApply();
};

} // namespace diskaccess
