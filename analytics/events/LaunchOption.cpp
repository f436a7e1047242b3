/*
 * Maps launch options to their texts and back through one table, so both directions agree.
 */
#include "analytics/events/LaunchOption.h"

#include <array>
#include <utility>

namespace analytics {

namespace {

// A new option needs a row here and a larger array size; without a row its text is a null string.
constexpr std::array<std::pair<LaunchOption, const char*>, 6> kTexts{{
    {LaunchOption::vl, "VL"},
    {LaunchOption::open, "Open"},
    {LaunchOption::tk, "TK"},
    {LaunchOption::notify, "Notify"},
    {LaunchOption::helper, "Helper"},
    {LaunchOption::helperUpdate, "HelperUpdate"},
}};

} // namespace

QString launchOptionRawText(LaunchOption option)
{
    for (const auto& [value, text] : kTexts) {
        if (value == option)
            return QString::fromLatin1(text);
    }
    return {};
}

std::optional<LaunchOption> launchOptionFromRawText(const QString& text)
{
    // The match is case-sensitive: "open" gives none.
    for (const auto& [value, raw] : kTexts) {
        if (text == QLatin1String(raw))
            return value;
    }
    return std::nullopt;
}

} // namespace analytics
