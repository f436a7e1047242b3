#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/Bundle.h"

namespace alerts {

// The alert module's resource bundle "ZTAlert_ZTAlert.bundle" (its layouts' strings tables),
// found once on first use: in the main bundle's resources folder, the resources folder of the
// bundle holding the module's code (the main bundle, as the module is linked in), then the
// main bundle's own folder. With no copy anywhere the failure is logged and the bundle is
// invalid, so look-ups give their English defaults.
class ZTAlertBundle {
public:
    ZTAlertBundle() = delete;

    static QString bundleName() { return QStringLiteral("ZTAlert_ZTAlert"); }
    static const platform::Bundle& module();
    static QStringList candidateFolders(const platform::Bundle& mainBundle);
    static platform::Bundle locate(const QStringList& candidates);
};

} // namespace alerts
