#pragma once

#include <QString>

namespace diskaccess {

// The texts of the help pane's illustration and callouts. Each member looks its text up anew.
class GrantAccessHelpViewLocalizable {
public:
    GrantAccessHelpViewLocalizable() = delete;

    static constexpr const char* kTable = "GrantAccessHelpViewLocalizable";

    static QString sectionsTableMicrophone();
    static QString sectionsTableSpeechRecognition();
    static QString sectionsTableAccessibility();
    static QString sectionsTableInputMonitoring();
    static QString sectionsTableFullDiskAccess();
    static QString sectionsTableFilesAndFolders();
    static QString sectionsTableScreenRecording();
    static QString sectionsTableMediaandAppleMusic();
    static QString sectionsTableHomeKit();
    static QString secrionDescription();
    static QString tabGeneral();
    static QString tabFileVault();
    static QString tabFirevall();
    static QString tabPrivacy();
    static QString lockDescription();
};

} // namespace diskaccess
