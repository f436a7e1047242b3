/*
 * Carries the rename alert's texts from the offer to its presenter.
 */
#pragma once

#include <QString>

namespace windows {

struct AppBundleRenameAlertConfiguration {
    QString title;
    QString message;
    QString renameButtonTitle;
    QString laterButtonTitle;
    QString suppressionTitle;
};

} // namespace windows
