#pragma once

namespace platform {

// How an application presents itself: regular (listed in menus, may own windows in the
// foreground), accessory (no menu entry, such as a tray helper or a desktop entry with
// NoDisplay=true) or prohibited (no desktop entry at all).
enum class ActivationPolicy { Regular, Accessory, Prohibited };

} // namespace platform
