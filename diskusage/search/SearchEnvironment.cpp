/*
 * Fills a SearchEnvironment with the process-wide queues, clock, settings, paths, size calculation
 * and one app inventory; walkers stays null and backgroundPriority true.
 */
#include "diskusage/search/SearchEnvironment.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/model/UserDefaultsDiskUsageSettings.h"
#include "diskusage/walk/PathsGenerator.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Dispatch.h"

namespace diskusage {

SearchEnvironment SearchEnvironment::standard()
{
    // Static because the returned struct holds only a raw pointer to it: built on the first call,
    // then shared by every later environment.
    static AppInventory inventory(
        InventoryRoots::standard(PathsGenerator::GetInstance().getHomeDirectory()), SizeCalculation::sharedInstance());
    SearchEnvironment e;
    e.main = &platform::dispatch::main();
    e.background = &platform::dispatch::global(platform::dispatch::QoS::Background);
    e.clock = &platform::Clock::system();
    e.settings = &UserDefaultsDiskUsageSettings::shared();
    e.paths = &PathsGenerator::GetInstance();
    e.sizes = &SizeCalculation::sharedInstance();
    e.inventory = &inventory;
    return e;
}

} // namespace diskusage
