#pragma once

#include "diskusage/apps/InstalledApp.h"
#include "diskusage/apps/InventoryRoots.h"

#include <QList>

namespace diskusage {

class SizeCalculation;

// The applications the user installed: packages installed by hand that ship a desktop entry (the
// system's own priorities left out), asked of dpkg-query and apt-mark and sized by their
// Installed-Size;
// Flatpak applications (runtimes left out), walked with each inode counted once; snaps (base,
// core and system snaps left out); AppImages in the user's application folders.
class AppInventory {
public:
    // A reported size of this many bytes or fewer is not believed; the files are measured instead.
    static constexpr std::uint64_t kPlausibleBytes = 2000;

    AppInventory(InventoryRoots roots, const SizeCalculation& sizes);

    // Blocking (it starts dpkg-query and apt-mark and walks folders): for a background queue.
    QList<InstalledApp> applications() const;

    QList<InstalledApp> packages() const;
    QList<InstalledApp> flatpaks() const;
    QList<InstalledApp> snaps() const;
    QList<InstalledApp> appImages() const;

    const InventoryRoots& roots() const { return m_roots; }

private:
    InventoryRoots m_roots;
    const SizeCalculation& m_sizes;
};

} // namespace diskusage
