/*
 * Assembles the search engine's parts over a temporary home so that a test decides when work runs
 * and how time passes. The constructor sets up size calculation and an app inventory rooted in
 * that home, environment() hands out pointers to the parts, and settle() pumps the main and
 * background queues. The fixture has to outlive whatever uses an environment taken from it.
 */
#pragma once

#include "tests/diskusage/TreeFixture.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "diskusage/search/SearchEnvironment.h"
#include "diskusage/walk/PathsGenerator.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <memory>

// Tests may change the three fields between calls, and the getters read them afresh. An empty
// interval means no override. The other answers are fixed.
struct FakeSettings final : diskusage::DiskUsageSettings {
    std::optional<double> interval;
    bool log = false;
    bool scanAtStartUp = true;
    bool scanDiskUsageAtAppStartUp() const override { return scanAtStartUp; }
    std::optional<double> rescanIntervalOverride() const override { return interval; }
    bool calculationLogEnabled() const override { return log; }
    bool includeNetworkFileSystems() const override { return false; }
    QStringList duplicatesExcludedHomeEntries() const override { return {QStringLiteral("Library")}; }
    bool hiddenHomeEntriesExcludedFromDuplicates() const override { return true; }
};

// A fixture home with manual queues: nothing runs until the test pumps, and walks run on the
// pumping thread alone.
struct EngineFixture {
    // Declaration order matters: later members take addresses or paths from earlier ones, and
    // destruction runs backwards, so the inventory goes before sizes, and sizes before the queues.
    TreeFixture home;
    platform::dispatch::ManualExecutor main{QStringLiteral("main")};
    platform::dispatch::ManualExecutor background{QStringLiteral("background")};
    platform::dispatch::ManualExecutor helpers{QStringLiteral("helpers")};
    FakeSettings settings;
    diskusage::PathsGenerator paths{home.root()};
    diskusage::SizeCalculation sizes;
    std::unique_ptr<diskusage::AppInventory> inventory;

    EngineFixture()
    {
        sizes.setQueue(&helpers);
        sizes.setHelperThreads(0);
        sizes.setBackgroundPriority(false);
        diskusage::InventoryRoots roots;
        // All roots lie under the fixture home, so packages installed on the machine running the
        // tests do not enter the inventory.
        roots.dpkgAdminDir = home.path(QStringLiteral("none/dpkg"));
        roots.aptExtendedStates = home.path(QStringLiteral("none/extended_states"));
        roots.snaps = home.path(QStringLiteral("none/snaps"));
        roots.appImageFolders = {home.path(QStringLiteral("Applications"))};
        inventory = std::make_unique<diskusage::AppInventory>(roots, sizes);
    }

    diskusage::SearchEnvironment environment()
    {
        diskusage::SearchEnvironment e;
        e.main = &main;
        e.background = &background;
        e.walkers = &helpers;
        // Searches read their time from the main queue's manual clock, not from the system.
        e.clock = &main.manualClock();
        e.settings = &settings;
        e.paths = &paths;
        e.sizes = &sizes;
        e.inventory = inventory.get();
        return e;
    }

    // Pumps both queues, moving time `step` seconds at a time, until nothing is left to run.
    void settle(double seconds = 1.0)
    {
        // The loop ends by time, not by looking at the queues. Main is drained on both sides of
        // the background step, so work that background posts to it runs in the same pass. Ten
        // additions of 0.1 stay just under 1.0, so the default makes eleven passes. The helpers
        // queue is not pumped here.
        for (double t = 0; t < seconds; t += 0.1) {
            main.drain();
            background.advance(0.1);
            main.drain();
        }
    }
};
