#pragma once

#include "styles/sharedfonts/ZTFontsManager.h"

namespace styles {

namespace ZTCocoaPackage {

// The shared manager's forceSystem for callers that reach it as a class property.
class ZTFontsManager_Bridged {
public:
    static bool forceSystem() { return ZTFontsManager::shared().forceSystem(); }
    static void setForceSystem(bool on) { ZTFontsManager::shared().setForceSystem(on); }
};

} // namespace ZTCocoaPackage

} // namespace styles
