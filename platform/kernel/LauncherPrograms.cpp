/*
 * Decides by file name alone whether a program merely runs others, first against a fixed list and
 * then by prefixes that cover versioned names.
 */
#include "platform/kernel/LauncherPrograms.h"

#include <array>

namespace platform::kernel {

namespace {

bool startsWith(std::string_view s, std::string_view prefix)
{
    // `substr` stops at the end of `s`, so a name shorter than the prefix simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

bool isLauncherProgram(std::string_view fileName)
{
    // The size must equal the number of names: a larger one would leave empty entries, which match
    // an empty file name.
    static constexpr std::array<std::string_view, 27> kNames = {"sh", "bash", "dash", "zsh", "ksh", "fish", "csh",
        "tcsh", "env", "perl", "ruby", "java", "node", "nodejs", "gjs", "electron", "wine", "wine64", "mono", "dotnet",
        "flatpak", "flatpak-spawn", "bwrap", "snap", "gio", "xdg-open", "sudo"};
    for (std::string_view name : kNames)
        if (fileName == name)
            return true;
    // python, python3, python3.11, pypy3 ...; electron25 and the like.
    return startsWith(fileName, "python") || startsWith(fileName, "pypy")
        || (startsWith(fileName, "electron") && fileName.find_first_not_of("0123456789", 8) == std::string_view::npos);
}

} // namespace platform::kernel
