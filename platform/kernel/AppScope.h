#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::kernel {

// The application unit that a desktop launched a process in, from its cgroup path, following
// the systemd convention "app[-<launcher>]-<app-id>-<random>.scope" or
// "app[-<launcher>]-<app-id>[@<random>].service" (a '-' inside the id is escaped as \x2d).
struct AppScope {
    std::string unit; // the unit's file name: one instance of the application
    std::string launcher; // "gnome", "kde", "flatpak", ... or empty
    std::string appId; // the desktop-entry id without ".desktop"

    // The last app-*.scope / app-*.service component of the path; none when there is none.
    static std::optional<AppScope> fromCgroupPath(std::string_view path);
};

} // namespace platform::kernel
