#pragma once

#include "diskusage/handoff/CopyApplicationsTask.h"
#include "diskusage/handoff/SiblingRegistry.h"
#include "diskusage/model/DiskUsageLaunchOffer.h"

#include <QUrl>

#include <optional>

namespace diskusage {

class SiblingDesktop;
class StartScanningInLaunchedAppManager;

// Brings up the handler of a sibling type (1 junk, 2 applications, 3 large and old,
// 4 duplicates): activates a running one, else launches an installed or unpacked one (asking a
// hand-off sibling to scan once it has started), else opens the product page when there is one.
class AppsLauncher {
public:
    AppsLauncher(SiblingRegistry registry, SiblingDesktop& desktop, CopyApplicationsTask unpacked,
        StartScanningInLaunchedAppManager* handOff);

    // False when nothing could be opened; each failure is logged.
    bool launchApp(int type);
    bool ifAppExistForType(int type) const;

    // Every id a type is searched by: its own list, then the entries of its categories.
    std::optional<QStringList> convertAdAppTypeToBundleIDs(int type) const;
    std::optional<QString> findRunningAppForBundleIDs(const QStringList& ids) const;
    std::optional<QString> findAppPathForBundleIDs(const QStringList& ids, QString* selectedId = nullptr) const;
    std::optional<QUrl> getAdvertisementURL(int type) const;
    // The name of what a launch would reach, and whether it exists.
    QString getWillOpenedAppNameIsExited(bool* exists, int type) const;
    // Open what exists (by its desktop entry's name), else get it when a product page is
    // configured, else nothing.
    DiskUsageLaunchOffer launchOffer(int type) const;

    // Opens the hand-off window for a launch of `type` (when its handler takes part).
    void prepareToAppLaunchingWithType(int type);

private:
    bool canShowFolder(const SiblingHandler& handler) const;

    SiblingRegistry m_registry;
    SiblingDesktop& m_desktop;
    CopyApplicationsTask m_unpacked;
    StartScanningInLaunchedAppManager* m_handOff;
};

} // namespace diskusage
