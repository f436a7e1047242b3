#pragma once

// How an application presents itself: regular (listed in menus), accessory (an entry that is
// hidden, such as a tray helper) or prohibited (no desktop entry at all).
enum class ActivationPolicy { Regular, Accessory, Prohibited };
