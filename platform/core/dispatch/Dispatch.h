#pragma once

#include "platform/core/dispatch/Block.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/core/dispatch/Queue.h"
#include "platform/core/dispatch/ThreadQueue.h"

namespace platform::dispatch {

// The main queue (Qt main thread).
MainQueue& main();
// Shared concurrent queues, one per quality of service; created on first use, never freed.
Queue& global(QoS qos = QoS::Default);

} // namespace platform::dispatch
