#pragma once

#include <functional>

namespace platform::dispatch {

using Block = std::function<void()>;

// Quality of service of the global queues, highest first.
enum class QoS { UserInteractive, UserInitiated, Default, Utility, Background };

} // namespace platform::dispatch
