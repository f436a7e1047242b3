/*
 * Recovers the application behind a process from its control-group path. The path is cut at '/',
 * its components are tried from the deepest upwards, and the first that reads as an application
 * unit wins. A unit name loses its prefix and suffix first, is then split at '-', and is unescaped
 * last, so an escaped dash inside an id does not count as a separator.
 */
#include "platform/kernel/AppScope.h"

#include <vector>

namespace platform::kernel {

namespace {

std::string unescape(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape needs all four characters; a cut or non-hex one is copied as it stands. For
        // "\x2d", hi is 2 and lo is 13, giving 45, the code of '-'.
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
            auto hex = [](char c) -> int {
                if (c >= '0' && c <= '9')
                    return c - '0';
                if (c >= 'a' && c <= 'f')
                    return c - 'a' + 10;
                if (c >= 'A' && c <= 'F')
                    return c - 'A' + 10;
                return -1;
            };
            int hi = hex(s[i + 2]), lo = hex(s[i + 3]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 3;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

std::vector<std::string_view> split(std::string_view s, char c)
{
    std::vector<std::string_view> parts;
    size_t pos = 0;
    for (;;) {
        size_t e = s.find(c, pos);
        // Empty pieces are kept: "" gives one empty piece and "a//b" gives three. The views point
        // into `s`, which must outlive them.
        parts.push_back(s.substr(pos, e == std::string_view::npos ? std::string_view::npos : e - pos));
        if (e == std::string_view::npos)
            break;
        pos = e + 1;
    }
    return parts;
}

std::optional<AppScope> parseUnit(std::string_view unit)
{
    if (unit.substr(0, 4) != "app-")
        return std::nullopt;
    std::string_view body;
    bool scope = false;
    if (unit.size() > 6 && unit.substr(unit.size() - 6) == ".scope") {
        // 10 is the length of "app-" plus ".scope". The two cannot overlap, so a unit that passes
        // both tests has at least that length and the subtraction does not wrap.
        body = unit.substr(4, unit.size() - 10);
        scope = true;
    } else if (unit.size() > 8 && unit.substr(unit.size() - 8) == ".service") {
        body = unit.substr(4, unit.size() - 12);
        size_t at = body.find('@');
        // The instance part goes before the split, so dashes after '@' do not add pieces.
        if (at != std::string_view::npos)
            body = body.substr(0, at);
    } else {
        return std::nullopt;
    }
    std::vector<std::string_view> parts = split(body, '-');
    if (scope) {
        // A scope must end in a random part, so a single piece would leave no id once that part is
        // dropped.
        if (parts.size() < 2)
            return std::nullopt;
        parts.pop_back(); // the random part
    }
    AppScope s;
    s.unit = std::string(unit);
    // "app-gnome-org.foo\x2dbar-12.scope" is left with "gnome" and "org.foo\x2dbar" here, giving
    // launcher "gnome" and id "org.foo-bar". Three or more pieces are ambiguous and refused.
    if (parts.size() == 1) {
        s.appId = unescape(parts[0]);
    } else if (parts.size() == 2) {
        s.launcher = unescape(parts[0]);
        s.appId = unescape(parts[1]);
    } else {
        return std::nullopt;
    }
    if (s.appId.empty())
        return std::nullopt;
    return s;
}

} // namespace

std::optional<AppScope> AppScope::fromCgroupPath(std::string_view path)
{
    std::vector<std::string_view> components = split(path, '/');
    // A component that starts with "app-" but does not parse is passed over, and the search goes
    // on with its parents.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (auto s = parseUnit(*it))
            return s;
    }
    return std::nullopt;
}

} // namespace platform::kernel
