#include "diskaccess/strings/ZTDiskAccessTabName.h"

#include "diskaccess/strings/ZTDiskAccessLocalizable.h"

const QString& ZTDiskAccessTabName::name()
{
    static const QString stored = ZTDiskAccessLocalizable::tabName();
    return stored;
}
