/*
 * Identifies the Flatpak application of a process by reading the key file at the root of its file
 * system. The parser remembers the current group while it goes through the lines, and takes a key
 * only inside the group it belongs to.
 */
#include "platform/kernel/FlatpakInstance.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

std::optional<FlatpakInstance> FlatpakInstance::parse(std::string_view text)
{
    FlatpakInstance f;
    std::string_view group;
    forEachLine(text, [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            return;
        // A lone "[" fails this test because its last character is not "]", so the length below is
        // at least 2.
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            return;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return;
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 1);
        // Keys must match exactly, with no blanks trimmed around '='. If a key is repeated, the
        // last value wins.
        if (group == "Application" && key == "name")
            f.appId = std::string(value);
        else if (group == "Instance" && key == "instance-id")
            f.instanceId = std::string(value);
    });
    // The application name is required, while a missing instance id just stays empty.
    if (f.appId.empty())
        return std::nullopt;
    return f;
}

std::optional<FlatpakInstance> readFlatpakInstance(pid_t pid, const std::filesystem::path& root)
{
    auto text = readSmallFile(underRoot(root, "/proc/" + std::to_string(pid) + "/root/.flatpak-info"), 64 * 1024);
    if (!text)
        return std::nullopt;
    return FlatpakInstance::parse(*text);
}

} // namespace platform::kernel
