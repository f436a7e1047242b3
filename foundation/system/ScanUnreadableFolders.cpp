/*
 * Holds one process-wide list without a lock; set() replaces it whole, and last() returns a copy,
 * empty at first.
 */
#include "foundation/system/ScanUnreadableFolders.h"

namespace foundation {

namespace {
QStringList& stored()
{
    static QStringList folders;
    return folders;
}
} // namespace

QStringList ScanUnreadableFolders::last()
{
    return stored();
}

void ScanUnreadableFolders::set(QStringList folders)
{
    stored() = std::move(folders);
}

} // namespace foundation
