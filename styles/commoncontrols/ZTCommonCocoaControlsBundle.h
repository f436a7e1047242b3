#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/ColorCatalog.h"

namespace styles {

// The shared-windows module's resource bundle, "ZTCommonCocoaControls_ZTCommonCocoaControls.bundle".
class ZTCommonCocoaControlsBundle {
public:
    ZTCommonCocoaControlsBundle() = delete;

    static constexpr const char* bundleName = "ZTCommonCocoaControls_ZTCommonCocoaControls.bundle";

    // Found once per process in the main bundle's resources, then the main bundle's own folder.
    // None when neither holds it: colours then come from their fallbacks.
    static const std::optional<platform::Bundle>& module();
    // The text under `key` in the module bundle's strings table `table`; `english` when there
    // is no bundle or no table has the key.
    static QString localizedString(const QString& key, const QString& table, const QString& english);
    // Colors/CommonFigmaColor.json of the module bundle (empty when there is no bundle).
    static std::shared_ptr<const ui::ColorCatalog> catalog();
    // Tests put another catalogue in place (none = back to the bundle's).
    static void setCatalogOverrideForTesting(std::shared_ptr<const ui::ColorCatalog> catalog);
};

} // namespace styles
