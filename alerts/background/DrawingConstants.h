#pragma once

namespace alerts {

// Corner radii of the application's own window backgrounds.
inline constexpr double mainBackgroundCornerRadius = 11;
// Given to PopupWindowMainView by the preferences, About and promotion windows.
inline constexpr double popupWindowCornerRadius = 11;
// Given to PopupWindowMainView by the launch-at-login prompt.
inline constexpr double autostartPopupCornerRadius = 12;

} // namespace alerts
