/*
 * Hands a trash request to the desktop module; without the module it fails with the path and the
 * loader's reason.
 */
#include "platform/desktop/Trash.h"

#include "platform/desktop/DesktopActions.h"
#include "platform/desktop/DesktopActionsModule.h"

namespace platform {

Status Trash::trashItem(const QString& path)
{
    QString why;
    const DesktopActions* actions = DesktopActionsModule::actions(&why);
    if (!actions)
        return Status::failure(path + QStringLiteral(": ") + why);
    return actions->trash(path);
}

} // namespace platform
