/*
 * Turns the section's categories into the numbers that the launcher and the searcher manager use,
 * then forwards the call. Each category passes through indexOf() into one of the two tables in the
 * header, so the tables must follow the order of the enum's raw values. Without a launcher or a
 * manager, calls do nothing or answer false or an empty offer.
 */
#include "diskusage/model/DiskUsageSectionBridgedAdapter.h"

#include "diskusage/handoff/AppsLauncher.h"
#include "diskusage/handoff/StartScanningInLaunchedAppManager.h"
#include "diskusage/handoff/WorkspaceSiblingDesktop.h"
#include "diskusage/search/SearcherManager.h"
#include "diskusage/walk/PathsGenerator.h"
#include "platform/desktop/Workspace.h"

#include <QtGlobal>

namespace {
std::size_t indexOf(DiskUsageCategoryType type)
{
    const auto raw = DiskUsageCategory::rawValue(type);
    // An enum class can hold any cast integer, so the range is checked before the value indexes a
    // table of four.
    if (raw < 0 || raw > 3)
        qFatal("DiskUsageSectionBridgedAdapter: unexpected category value %lld", static_cast<long long>(raw));
    return std::size_t(raw);
}
} // namespace

DiskUsageSectionBridgedAdapter::DiskUsageSectionBridgedAdapter(
    std::unique_ptr<AppsLauncher> appLauncher, SearcherManager* searchManager)
    : m_appLauncher(std::move(appLauncher)), m_searchManager(searchManager)
{
}

// Defined here because the header only forward-declares AppsLauncher, and unique_ptr needs the
// complete type to delete it.
DiskUsageSectionBridgedAdapter::~DiskUsageSectionBridgedAdapter() = default;

std::unique_ptr<DiskUsageSectionBridgedAdapter> DiskUsageSectionBridgedAdapter::createStandard(
    const SiblingRegistry::ProductPages& productPages)
{
    // Built on the first call and shared by the launchers of later calls.
    static WorkspaceSiblingDesktop desktop(platform::Workspace::shared());
    auto launcher = std::make_unique<AppsLauncher>(
        SiblingRegistry::linuxDefaults(PathsGenerator::GetInstance().buildTrashDirectory(), productPages), desktop,
        CopyApplicationsTask(), &StartScanningInLaunchedAppManager::shared());
    return std::make_unique<DiskUsageSectionBridgedAdapter>(std::move(launcher), &SearcherManager::sharedManager());
}

int DiskUsageSectionBridgedAdapter::siblingType(DiskUsageCategoryType type)
{
    // Duplicate files have raw value 1 and so give sibling 4, while searcherNumber() gives 3.
    return kSiblingTypes[indexOf(type)];
}

int DiskUsageSectionBridgedAdapter::searcherNumber(DiskUsageCategoryType type)
{
    return kSearcherNumbers[indexOf(type)];
}

bool DiskUsageSectionBridgedAdapter::launchApp(DiskUsageCategoryType type)
{
    // Translated before the null check, so an invalid category stops the process even without a
    // launcher.
    const int sibling = siblingType(type);
    return m_appLauncher && m_appLauncher->launchApp(sibling);
}

bool DiskUsageSectionBridgedAdapter::ifAppExistForType(DiskUsageCategoryType type)
{
    const int sibling = siblingType(type);
    return m_appLauncher && m_appLauncher->ifAppExistForType(sibling);
}

DiskUsageLaunchOffer DiskUsageSectionBridgedAdapter::launchOfferForType(DiskUsageCategoryType type)
{
    const int sibling = siblingType(type);
    return m_appLauncher ? m_appLauncher->launchOffer(sibling) : DiskUsageLaunchOffer();
}

void DiskUsageSectionBridgedAdapter::startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced)
{
    if (m_searchManager)
        m_searchManager->startSearchWithDelegate(std::move(finder), forced);
}

void DiskUsageSectionBridgedAdapter::startSearchForType(DiskUsageCategoryType type)
{
    const int number = searcherNumber(type);
    if (m_searchManager)
        m_searchManager->startSearchForType(number);
}
