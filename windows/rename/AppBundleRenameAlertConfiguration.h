#pragma once

#include <QString>

struct AppBundleRenameAlertConfiguration {
    QString title;
    QString message;
    QString renameButtonTitle;
    QString laterButtonTitle;
    QString suppressionTitle;
};
