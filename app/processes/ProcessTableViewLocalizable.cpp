/*
 * Supplies the process table's texts by looking each up under its key in one shared string table.
 * Every lookup also passes the English wording.
 */
#include "app/processes/ProcessTableViewLocalizable.h"

#include "preferences/strings/StringTable.h"

using namespace preferences;

namespace app {

namespace {
const StringTable& table()
{
    // Built on the first call and kept for the rest of the run. Being local to the function, it
    // does not depend on the order in which global objects are initialised.
    static const StringTable t(QStringLiteral("ProcessTableViewLocalizable"));
    return t;
}
} // namespace

QString ProcessTableViewLocalizable::unknownAppName()
{
    return table().text(QStringLiteral("ProcessTableView_UnknownAppName"), QStringLiteral("Unknown"));
}
QString ProcessTableViewLocalizable::activateMenuItemTitle()
{
    return table().text(QStringLiteral("ProcessTableView_ActivateMenuItemTitle"), QStringLiteral("Activate"));
}
QString ProcessTableViewLocalizable::quitMenuItemTitle()
{
    return table().text(QStringLiteral("ProcessTableView_QuitMenuItemTitle"), QStringLiteral("Quit"));
}
QString ProcessTableViewLocalizable::forceQuitMenuItemTitle()
{
    return table().text(QStringLiteral("ProcessTableView_ForceQuitMenuItemTitle"), QStringLiteral("Force Quit"));
}

} // namespace app
