/*
 * Builds a complete panel window whose surroundings a test controls. Screen, tray position and
 * application activity are plain fields that the panel reads through callbacks, so changing one
 * after construction takes effect at the next query. Delayed work waits in the manual queue,
 * process lists wait until they are delivered, and free-up requests are merely counted.
 */
#pragma once

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/panel/PanelWindow.h"
#include "app/processes/ProcessListSource.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/layers/AnimationClock.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "tests/app/AppTestSupport.h"

namespace apptest {

// Moves a manual animation clock on in 50 ms frames, then lets the events of those frames run.
inline void advanceAnimations(ui::AnimationClock& clock, double seconds)
{
    // 0.12 s gives frames of 0.05, 0.05 and 0.02. The small tolerance prevents an extra, almost
    // empty frame when the repeated sum of 0.05 ends just below the target.
    for (double t = 0; t < seconds - 1e-9; t += 0.05)
        clock.advance(std::min(0.05, seconds - t));
    QCoreApplication::processEvents();
}

// Hands out lists only when the test says so.
struct HeldProcessList : app::ProcessListSource {
    std::vector<std::function<void(std::vector<memory::ProcessRow>)>> waiting;
    void fetch(std::function<void(std::vector<memory::ProcessRow>)> completion) override
    {
        waiting.push_back(std::move(completion));
    }
    void deliver(const std::vector<memory::ProcessRow>& rows)
    {
        // The list is emptied before the callbacks run, so one that calls fetch again waits for
        // the next deliver and does not alter the vector being looped over.
        auto all = std::move(waiting);
        waiting.clear();
        for (auto& c : all)
            c(rows);
    }
};

inline memory::ProcessRow row(qint64 pid, const QString& name, uint64_t size)
{
    memory::ProcessRow r;
    r.pid = pid_t(pid);
    r.name = name;
    r.size = size;
    return r;
}

struct PanelFixture {
    platform::dispatch::ManualExecutor queue;
    TestSettings settings;
    preferences::PanelWindowDefaults panelDefaults{settings.defaults.get()};
    std::shared_ptr<HeldProcessList> processes = std::make_shared<HeldProcessList>();
    app::PanelPlacement placement;
    bool appActive = false;
    int freeUps = 0;
    // Declared last so that it is destroyed first: the panel holds raw pointers to members above,
    // and its callbacks read them through this.
    std::unique_ptr<app::PanelWindow> panel;

    PanelFixture()
    {
        placement.screens = {QRect(0, 0, 1920, 1080)};
        // At the top edge and 22 high, which places a docked panel's top at 22 + 5 = 27.
        placement.trayGeometry = QRect(1700, 0, 22, 22);
        app::PanelWindow::Dependencies d;
        d.preferences = &settings.model;
        d.shellDefaults = &settings.shell;
        d.panelDefaults = &panelDefaults;
        d.processes = processes;
        d.mainQueue = &queue;
        d.placement = [this] { return placement; };
        d.isApplicationActive = [this] { return appActive; };
        d.isMouseDownOnStatusItem = [] { return false; };
        d.freeUp = [this] { ++freeUps; };
        d.appName = QStringLiteral("Virelle");
        panel = std::make_unique<app::PanelWindow>(d);
    }
};

} // namespace apptest
