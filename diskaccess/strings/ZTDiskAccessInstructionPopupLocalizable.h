#pragma once

#include <QString>

namespace diskaccess {

// The texts of the instruction popup, shared with the preferences' access tab. Each member looks its text up anew.
class ZTDiskAccessInstructionPopupLocalizable {
public:
    ZTDiskAccessInstructionPopupLocalizable() = delete;

    static constexpr const char* kTable = "ZTDiskAccessInstructionPopupLocalizable";

    static QString dragIconToFullDiskAccess();
    static QString dragIconToFullDiskAccessOld();
    static QString openSystemSettings();
    static QString openSystemPreferences();
    static QString grantFullDiskAccess();
    static QString continueWithLimitedAccess();
    static QString systemSettingsPathInstruction();
    static QString systemPreferencesPathInstruction();
    static QString clickLockIconInstruction();
    static QString dragAppIconToFullDiskAccess();
    static QString dragAppIconToFullDiskAccessOld();
    static QString helpButtonTooltip();
};

} // namespace diskaccess
