/*
 * Turns the text of a process's stat, status and cgroup files into fields, without opening any
 * file itself. The stat parser walks numbered columns and can reject a line, while the status
 * parser picks lines by key and takes what it finds. Both write straight into the record, so
 * fields that the text does not supply keep their earlier values.
 */
#include "platform/kernel/ProcessRecord.h"

#include "platform/kernel/ProcFiles.h"

namespace platform::kernel {

// Fields are stored as they are met, so after a false return the record may be half filled and
// should be dropped.
bool ProcessRecord::parseStat(std::string_view line)
{
    // Searching from both ends copes with brackets in the name: "12 (a) b) S 1" gives pid 12 and
    // name "a) b".
    size_t open = line.find('(');
    size_t close = line.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return false;
    std::string_view pidText = line.substr(0, open);
    while (!pidText.empty() && pidText.back() == ' ')
        pidText.remove_suffix(1);
    auto pidValue = parseUnsigned(pidText);
    if (!pidValue)
        return false;
    pid = static_cast<pid_t>(*pidValue);
    name = std::string(line.substr(open + 1, close - open - 1));

    // Fields after the name, numbered as in proc(5): 3 state, 4 ppid, ... 9 flags,
    // 14 utime, 15 stime, 22 starttime, 24 rss.
    std::string_view rest = line.substr(close + 1);
    int field = 3;
    size_t pos = 0;
    bool sawStart = false;
    while (pos < rest.size() && field <= 24) {
        pos = rest.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        size_t end = rest.find_first_of(" \n", pos);
        std::string_view token = rest.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (field == 3) {
            state = token.empty() ? '?' : token.front();
        } else if (field == 24) {
            // An unreadable resident count becomes 0, whereas a bad number in the columns below
            // rejects the line.
            residentPages = parseUnsigned(token).value_or(0);
        } else if (field == 4 || field == 9 || field == 14 || field == 15 || field == 22) {
            auto v = parseUnsigned(token);
            if (!v)
                return false;
            switch (field) {
            case 4:
                ppid = static_cast<pid_t>(*v);
                break;
            case 9:
                flags = *v;
                break;
            case 14:
                userTicks = *v;
                break;
            case 15:
                systemTicks = *v;
                break;
            case 22:
                startTime = *v;
                sawStart = true;
                break;
            }
        }
        ++field;
        if (end == std::string_view::npos)
            break;
        pos = end;
    }
    // Without a start time the process can't be told from a later one under the same pid, so a
    // line cut before column 22 fails. One that ends right after it still passes, with
    // residentPages unchanged.
    return sawStart;
}

void ProcessRecord::parseStatus(std::string_view text)
{
    // Uid, VmRSS, RssAnon, RssFile, RssShmem come in this order; nothing after is needed.
    forEachLine(text, [&](std::string_view line) {
        size_t sep = line.find(':');
        if (sep == std::string_view::npos)
            return true;
        std::string_view key = line.substr(0, sep);
        std::string_view value = line.substr(sep + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.remove_suffix(1);
        if (key == "Uid") {
            // The line lists the real, effective, saved and filesystem ids; the first is the real
            // one.
            size_t e = value.find_first_of(" \t");
            if (auto v = parseUnsigned(value.substr(0, e)))
                uid = static_cast<uid_t>(*v);
        } else if (key == "VmRSS") {
            vmRssBytes = parseKilobytes(value).value_or(0);
        } else if (key == "RssAnon") {
            rssAnonBytes = parseKilobytes(value).value_or(0);
            // Switches footprintBytes from VmRSS to the sum of the parts: RssAnon 300 kB and
            // RssShmem 20 kB count as 320 kB.
            hasRssBreakdown = true;
        } else if (key == "RssShmem") {
            rssShmemBytes = parseKilobytes(value).value_or(0);
            return false;
        }
        return true;
    });
}

std::string ProcessRecord::cgroupPath(std::string_view text)
{
    std::string unified;
    std::string systemd;
    forEachLine(text, [&](std::string_view line) {
        if (line.substr(0, 3) == "0::")
            unified = std::string(line.substr(3));
        else {
            size_t c = line.find(":name=systemd:");
            // 14 is the length of ":name=systemd:". In "1:name=systemd:/user.slice" the match is
            // at 1, so the path starts at 15.
            if (c != std::string_view::npos)
                systemd = std::string(line.substr(c + 14));
        }
    });
    // A hybrid system keeps the unified path at "/" and the scopes under name=systemd.
    if (!unified.empty() && unified != "/")
        return unified;
    // With no systemd path this gives the unified one after all, which is "/" or empty here.
    return systemd.empty() ? unified : systemd;
}

} // namespace platform::kernel
