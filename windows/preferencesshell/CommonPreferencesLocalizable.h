#pragma once

#include <QString>

namespace windows {

// The shell's texts, from the table "CommonPreferencesLocalizable" of the shared windows' bundle.
class CommonPreferencesLocalizable {
public:
    static QString windowTitleOld();
    static QString windowTitleNew();
    // The title this desktop shows: the newer "Settings".
    static QString windowTitle() { return windowTitleNew(); }
    static QString prefTabContentAccessibilityLabel();
    static QString prefResetSettinsAlertTitle();
    static QString prefResetSettinsAlertDescription();
    static QString prefResetSettinsAlertResetBtnTitle();
};

} // namespace windows
