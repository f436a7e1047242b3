/*
 * Turns a numeric app type into something to open, and into the name and offer shown for it. The
 * registry's handler for the type decides the route: a handler with a folder opens that folder and
 * nothing else, while others try a running app, then an app to launch, then the product page. The
 * const queries use the same lookups as launchApp without opening anything. A type with no handler
 * yields no result or a fallback name.
 */
#include "diskusage/handoff/AppsLauncher.h"

#include "diskusage/handoff/SiblingDesktop.h"
#include "diskusage/handoff/StartScanningInLaunchedAppManager.h"
#include "foundation/logging/Logger.h"

#include <QFileInfo>

using namespace foundation;

namespace diskusage {

AppsLauncher::AppsLauncher(SiblingRegistry registry, SiblingDesktop& desktop, CopyApplicationsTask unpacked,
    StartScanningInLaunchedAppManager* handOff)
    : m_registry(std::move(registry)), m_desktop(desktop), m_unpacked(std::move(unpacked)), m_handOff(handOff)
{
}

std::optional<QStringList> AppsLauncher::convertAdAppTypeToBundleIDs(int type) const
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h)
        return std::nullopt;
    QStringList ids = h->desktopIds;
    // The handler's own ids stay in front, because findAppPathForBundleIDs takes the first id that
    // matches. Duplicates are dropped: own ids a, b and category ids b, c give a, b, c.
    for (const QString& id : m_desktop.idsInCategories(h->desktopCategories)) {
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

std::optional<QString> AppsLauncher::findRunningAppForBundleIDs(const QStringList& ids) const
{
    if (ids.isEmpty())
        return std::nullopt;
    return m_desktop.firstRunning(ids);
}

std::optional<QString> AppsLauncher::findAppPathForBundleIDs(const QStringList& ids, QString* selectedId) const
{
    for (const QString& id : ids) {
        const QString path = m_desktop.installedPath(id);
        // A path whose file does not exist counts as not installed, and the next id is tried.
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            if (selectedId)
                *selectedId = id;
            return path;
        }
    }
    // Reached only when no id is installed, so an installed app for the last id wins over an
    // unpacked one for the first.
    return m_unpacked.findAppPathForBundleIDs(ids, selectedId);
}

std::optional<QUrl> AppsLauncher::getAdvertisementURL(int type) const
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h || !h->productPage.isValid() || h->productPage.isEmpty())
        return std::nullopt;
    return h->productPage;
}

bool AppsLauncher::canShowFolder(const SiblingHandler& handler) const
{
    // Nothing opens a folder that is not there, nor one on a desktop without a file manager.
    return QFileInfo(handler.folderToOpen).isDir() && !m_desktop.folderHandler().isEmpty();
}

bool AppsLauncher::ifAppExistForType(int type) const
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h)
        return false;
    // For a folder type the folder alone decides; ids and product page are not looked at.
    if (!h->folderToOpen.isEmpty())
        return canShowFolder(*h);
    const auto ids = convertAdAppTypeToBundleIDs(type);
    if (!ids || ids->isEmpty())
        return false;
    return findRunningAppForBundleIDs(*ids) || findAppPathForBundleIDs(*ids);
}

void AppsLauncher::prepareToAppLaunchingWithType(int type)
{
    const SiblingHandler* h = m_registry.handler(type);
    if (h && h->takesHandOff() && m_handOff) {
        m_handOff->subscribeToLaunchedAppDidFinishLaunchingForDuration(
            StartScanningInLaunchedAppManager::kWindowSeconds, h->scanIdentifier, h->busName);
    }
}

bool AppsLauncher::launchApp(int type)
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h) {
        Logger::shared().warning(
            QStringLiteral("DiskUsage"), QStringLiteral("no handler for type ") + QString::number(type));
        return false;
    }
    if (!h->folderToOpen.isEmpty()) {
        if (m_desktop.openFolder(h->folderToOpen))
            return true;
        Logger::shared().warning(QStringLiteral("DiskUsage"), QStringLiteral("cannot show ") + h->folderToOpen);
        return false;
    }
    const QStringList ids = convertAdAppTypeToBundleIDs(type).value_or(QStringList());
    if (auto running = findRunningAppForBundleIDs(ids)) {
        // A running app that cannot be activated ends the attempt here: no second copy is started
        // and no page opened.
        if (m_desktop.activate(*running))
            return true;
        Logger::shared().warning(QStringLiteral("DiskUsage"), QStringLiteral("cannot activate ") + *running);
        return false;
    }
    // Subscribed before launch is called, so the app cannot finish starting ahead of the
    // subscription. A running app has already returned above and gets none.
    prepareToAppLaunchingWithType(type);
    if (auto path = findAppPathForBundleIDs(ids)) {
        if (m_desktop.launch(*path))
            return true;
        Logger::shared().warning(QStringLiteral("DiskUsage"), QStringLiteral("cannot launch ") + *path);
    }
    // Serves both a missing app and a failed launch, which logs and falls through to here.
    if (auto page = getAdvertisementURL(type)) {
        if (m_desktop.openUrl(*page))
            return true;
        Logger::shared().warning(QStringLiteral("DiskUsage"), QStringLiteral("cannot open ") + page->toString());
        return false;
    }
    Logger::shared().warning(
        QStringLiteral("DiskUsage"), QStringLiteral("nothing to open for type ") + QString::number(type));
    return false;
}

QString AppsLauncher::getWillOpenedAppNameIsExited(bool* exists, int type) const
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h) {
        if (exists)
            *exists = false;
        return QStringLiteral("Application");
    }
    const QStringList ids = convertAdAppTypeToBundleIDs(type).value_or(QStringList());
    QString matched;
    bool found = false;
    if (!h->folderToOpen.isEmpty()) {
        // The file manager shows the folder: it is named as its own entry names it.
        found = canShowFolder(*h);
        // Set even when the folder cannot be shown, so the name can be the file manager's while
        // exists is false.
        matched = m_desktop.folderHandler();
    } else {
        if (auto running = findRunningAppForBundleIDs(ids)) {
            matched = *running;
            found = true;
        } else if (findAppPathForBundleIDs(ids, &matched)) {
            found = true;
        }
    }
    if (exists)
        *exists = found;
    // Names fall back in order: the desktop's name for the matched id, the handler's displayName,
    // then Application.
    if (!matched.isEmpty()) {
        const QString name = m_desktop.displayName(matched);
        if (!name.isEmpty())
            return name;
    }
    return h->displayName.isEmpty() ? QStringLiteral("Application") : h->displayName;
}

DiskUsageLaunchOffer AppsLauncher::launchOffer(int type) const
{
    const SiblingHandler* h = m_registry.handler(type);
    if (!h)
        return {};
    bool exists = false;
    const QString name = getWillOpenedAppNameIsExited(&exists, type);
    if (exists)
        return DiskUsageLaunchOffer::open(name);
    // Takes the handler's own displayName, since name may be the generic Application here. With a
    // page but an empty displayName the result is the default offer.
    if (getAdvertisementURL(type) && !h->displayName.isEmpty())
        return DiskUsageLaunchOffer::get(h->displayName);
    return {};
}

} // namespace diskusage
