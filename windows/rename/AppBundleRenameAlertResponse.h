#pragma once

namespace windows {

struct AppBundleRenameAlertResponse {
    bool rename = false; // the Rename button was chosen
    bool suppress = false; // the check box was on when the alert closed
};

} // namespace windows
