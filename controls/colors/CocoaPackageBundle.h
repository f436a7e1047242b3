#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/Bundle.h"

namespace controls {

// The controls library's resource bundle, a folder "ZTCocoaPackage_ZTCocoaPackage.bundle" that
// the application bundle carries. Every class of the library that loads a nib or image from
// the library goes through module().
class CocoaPackageBundle {
public:
    CocoaPackageBundle() = delete;

    static QString bundleName() { return QStringLiteral("ZTCocoaPackage_ZTCocoaPackage"); }
    static QString bundleFolderName() { return bundleName() + QStringLiteral(".bundle"); }

    // Found once, on first use, and kept for the life of the process (the same object every
    // time). When no copy is found the failure is logged and the bundle is invalid: its
    // look-ups find nothing, so images and colours fall back instead of ending the program.
    static const platform::Bundle& module();

    // The folders searched, in order, for a main bundle: its resources folder, the resources
    // folder of the bundle holding the library's code (the main bundle, as the library is
    // linked in), then the main bundle's own folder. Absent folders are left out.
    static QStringList candidateFolders(const platform::Bundle& mainBundle);
    // The bundle in the first candidate that holds one; invalid (and logged) when none does.
    static platform::Bundle locate(const QStringList& candidates);
};

} // namespace controls
