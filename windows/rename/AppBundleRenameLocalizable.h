#pragma once

#include <QString>

namespace windows {

// The rename offer's texts, table "AppBundleRenameLocalizable" of the shared windows bundle.
class AppBundleRenameLocalizable {
public:
    static QString alertTitle();
    // %1$@ is the name shown after the rename, %2$@ the outdated one shown now.
    static QString alertMessageWithShownName(const QString& shownName, const QString& displayName);
    static QString renameButtonTitle();
    static QString laterButtonTitle();
    static QString suppressionCheckboxTitle();
};

} // namespace windows
