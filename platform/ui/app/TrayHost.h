#pragma once

namespace ui {

// Whether the desktop has somewhere to show a status item: a status-notifier watcher on the
// session bus with a host registered, or an owner of the XEmbed tray selection of the X screen.
class TrayHost {
public:
    TrayHost() = delete;

    static bool statusNotifierHostPresent();
    static bool xembedTrayPresent();
    static bool present() { return statusNotifierHostPresent() || xembedTrayPresent(); }
};

} // namespace ui
