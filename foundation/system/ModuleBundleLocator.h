#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/Bundle.h"

namespace foundation {

// Finds a module's resource bundle, a folder "<name>.bundle" that the application bundle
// carries. Every module that ships its own strings or images looks for it the same way.
class ModuleBundleLocator {
public:
    ModuleBundleLocator() = delete;

    // The folders searched, in order: the main bundle's resources folder, the resources folder
    // of the bundle holding the module's code (the main bundle, as every module is linked in),
    // then the main bundle's own folder. Absent folders are left out, and each is listed once.
    static QStringList candidateFolders(const platform::Bundle& mainBundle);

    // The valid bundle "<folderName>" in the first candidate that holds one; invalid when none does.
    static platform::Bundle find(const QStringList& candidates, const QString& folderName);

    // The bundle "<bundleName>.bundle" as find() gives it. When none is found the failure is
    // logged under `logCategory` and the bundle is invalid, so look-ups fall back to their
    // defaults instead of ending the program.
    static platform::Bundle locate(
        const QStringList& candidates, const QString& bundleName, const QString& logCategory);
};

} // namespace foundation
