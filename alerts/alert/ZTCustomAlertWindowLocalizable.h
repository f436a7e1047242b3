#pragma once

#include <QString>

namespace alerts {

// The alert module's strings table "ZTCustomAlertWindowLocalizable", with English defaults.
class ZTCustomAlertWindowLocalizable {
public:
    ZTCustomAlertWindowLocalizable() = delete;

    static QString tableName() { return QStringLiteral("ZTCustomAlertWindowLocalizable"); }
    static QString okButtonTitle();
    static QString cancelButtonTitle();
    static QString doNotShowThisMessageAgainLabel();
    // One space, then the label: the suppression check box's title.
    static QString suppressionButtonTitle();
};

} // namespace alerts
