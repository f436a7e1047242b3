#pragma once

#include <QString>

namespace diskaccess {

// The texts of the access-missing alert. Each member looks its text up anew.
class ZTDiskAccessAlertLocalizable {
public:
    ZTDiskAccessAlertLocalizable() = delete;

    static constexpr const char* kTable = "ZTDiskAccessAlertLocalizable";

    static QString fullDiskAccessNotProvidedAlertTitle();
    static QString grantAccessButtonTitle();
    static QString grantFDAToFindAllServicesFilesAlertTitle();
    static QString continueWithLimitedAccessButtonTitle();
    static QString proceedWithNotificationsButtonTitle();
    static QString openSettingsToGrantAccessButtonTitle();
    static QString openPreferencesToGrantAccessButtonTitle();
};

} // namespace diskaccess
