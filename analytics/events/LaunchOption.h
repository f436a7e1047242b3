#pragma once

#include <QString>

#include <optional>

namespace analytics {

// How this run was started; the raw text is the launch event's action.
enum class LaunchOption { vl, open, tk, notify, helper, helperUpdate };

QString launchOptionRawText(LaunchOption option);
std::optional<LaunchOption> launchOptionFromRawText(const QString& text);

} // namespace analytics
