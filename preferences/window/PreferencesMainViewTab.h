#pragma once

#include <array>
#include <optional>

namespace preferences {

// The preferences' tabs; the values are also the toolbar's item indexes.
enum class PreferencesMainViewTab : int { general = 0, automation = 1, grantAccess = 2 };

inline std::optional<PreferencesMainViewTab> preferencesMainViewTabFromRaw(long long raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return PreferencesMainViewTab(int(raw));
}

inline constexpr std::array<PreferencesMainViewTab, 3> kAllPreferencesMainViewTabs{
    PreferencesMainViewTab::general, PreferencesMainViewTab::automation, PreferencesMainViewTab::grantAccess};

} // namespace preferences
