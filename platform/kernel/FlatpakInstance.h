#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::kernel {

// The Flatpak sandbox a process runs in, from the .flatpak-info file at the root of its mount
// namespace (/proc/<pid>/root/.flatpak-info).
struct FlatpakInstance {
    std::string appId; // [Application] name
    std::string instanceId; // [Instance] instance-id; empty on old Flatpak versions

    static std::optional<FlatpakInstance> parse(std::string_view keyFileText);
};

std::optional<FlatpakInstance> readFlatpakInstance(pid_t pid, const std::filesystem::path& root = "/");

} // namespace platform::kernel
