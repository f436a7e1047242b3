/*
 * Looks up the rename alert's texts by key in one table, passing the English wording along with
 * each key. Plain texts go through text(), the message through localizedFormat() with its two
 * names.
 */
#include "windows/rename/AppBundleRenameLocalizable.h"

#include "foundation/text/LocalizationManager.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace foundation;
using namespace styles;

namespace windows {

namespace {

const QString kTable = QStringLiteral("AppBundleRenameLocalizable");

// The shared controls module may be absent; the lookup then goes to the main bundle.
platform::Bundle bundle()
{
    const auto& module = ZTCommonCocoaControlsBundle::module();
    return module ? *module : platform::Bundle::main();
}

QString text(const char* key, const QString& english)
{
    return LocalizationManager::shared().localizedString(QString::fromLatin1(key), kTable, bundle(), english);
}

} // namespace

QString AppBundleRenameLocalizable::alertTitle()
{
    return text("RenameApp_Title", QStringLiteral("App Name Update"));
}

QString AppBundleRenameLocalizable::alertMessageWithShownName(const QString& shownName, const QString& displayName)
{
    // The names are passed in the opposite order to the parameters, as %1$@ is the new name: with
    // shown "Virelle 4" and display "Virelle 5", the message says the app appears as "Virelle 4"
    // and offers "Virelle 5". fromUtf8() is needed for the curly quotes and the apostrophe.
    return LocalizationManager::shared().localizedFormat(QStringLiteral("RenameApp_Message"), kTable, bundle(),
        QString::fromUtf8("The app was updated, but its file name is still from the previous version. That\u2019s why "
                          "the file manager and the desktop show the app as \u201c%2$@\u201d.\nRename the file to show "
                          "the name \u201c%1$@\u201d?\nThe app will be relaunched, and an administrator password may "
                          "be required."),
        {displayName, shownName});
}

QString AppBundleRenameLocalizable::renameButtonTitle()
{
    return text("RenameApp_Button_Rename", QStringLiteral("Rename"));
}

QString AppBundleRenameLocalizable::laterButtonTitle()
{
    return text("RenameApp_Button_Later", QStringLiteral("Later"));
}

QString AppBundleRenameLocalizable::suppressionCheckboxTitle()
{
    return text("RenameApp_SuppressionCheckbox", QStringLiteral("Do not show this message again"));
}

} // namespace windows
