#pragma once

#include <QString>

namespace platform {

// A bundle folder (Name.app or Name.bundle) with its info dictionary and resources.
class Bundle {
public:
    // Tests run outside any bundle: they point the main bundle at the build's Virelle.app.
    static void setMainBundleOverride(const QString& bundlePath);
    static QString mainBundleOverride();
};

} // namespace platform
