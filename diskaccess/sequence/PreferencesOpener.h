#pragma once

namespace diskaccess {

// Opens the preferences window on its disk-access tab: the place where the screens' "Show How to
// Grant Access" leads. The application wires the preferences window.
class PreferencesOpener {
public:
    virtual ~PreferencesOpener() = default;
    virtual void openDiskAccessTab() = 0;

    // The opener the screens use by default (none until the application sets one).
    static PreferencesOpener* shared();
    static void setShared(PreferencesOpener* opener); // not owned
    // What the screens' "Show How to Grant Access" does by default: our own help, the access
    // tab. False when no opener is set.
    static bool openShared();
};

} // namespace diskaccess
