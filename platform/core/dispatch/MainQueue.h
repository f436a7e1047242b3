#pragma once

#include "platform/core/dispatch/Queue.h"

namespace platform::dispatch {

// The Qt main (GUI) thread. Blocks are posted to the application's event loop, so they run
// inside nested loops too. Before a QCoreApplication exists, blocks are held until it does.
class MainQueue final : public Queue {
public:
    void async(Block block) override;
    WorkItemPtr after(double seconds, WorkItemPtr item) override;
    bool isCurrent() const override;
    QString label() const override;
    const Clock& clock() const override;
    void sync(const Block& block) override;
    // Runs the block on the loop's next pass: events already waiting, the window system's
    // included (a first picture of a window just mapped), are handled before it.
    void asyncAfterWaitingEvents(Block block);

    using Queue::after;
    using Queue::async;
};

} // namespace platform::dispatch
