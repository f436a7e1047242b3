/*
 * Fills a function-local static on the first call, so a later change of language leaves the title
 * unchanged.
 */
#include "diskaccess/strings/ZTDiskAccessTabName.h"

#include "diskaccess/strings/ZTDiskAccessLocalizable.h"

namespace diskaccess {

const QString& ZTDiskAccessTabName::name()
{
    static const QString stored = ZTDiskAccessLocalizable::tabName();
    return stored;
}

} // namespace diskaccess
