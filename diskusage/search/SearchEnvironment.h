#pragma once

namespace platform {
class Clock;
}

namespace platform::dispatch {
class Queue;
}

namespace diskusage {

class AppInventory;
class DiskUsageSettings;
class PathsGenerator;
class SizeCalculation;

// Where the searchers run and what they read; tests hand in manual queues, a fixture home and
// fixture inventory roots.
struct SearchEnvironment {
    platform::dispatch::Queue* main = nullptr; // deliveries
    platform::dispatch::Queue* background = nullptr; // collection jobs
    platform::dispatch::Queue* walkers = nullptr; // walk helper threads (default: the shared one)
    const platform::Clock* clock = nullptr;
    const DiskUsageSettings* settings = nullptr;
    const PathsGenerator* paths = nullptr;
    const SizeCalculation* sizes = nullptr;
    const AppInventory* inventory = nullptr;
    // Census walks at idle I/O class and nice +10 (off only to measure at normal priority).
    bool backgroundPriority = true;

    // The application's: the main queue, the background global queue, the system clock, the
    // stored settings, the user's folders and the installed inventory.
    static SearchEnvironment standard();
};

} // namespace diskusage
