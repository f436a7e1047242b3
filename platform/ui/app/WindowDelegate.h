#pragma once

#include "platform/ui/views/Geometry.h"

namespace ui {

class Window;

// What a window tells or asks its delegate. Every method has a default.
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;
    // Asked before a user close (title-bar button, performClose); false keeps the window open.
    virtual bool windowShouldClose(Window&) { return true; }
    virtual void windowWillClose(Window&) {}
    virtual void windowDidResize(Window&) {}
    virtual void windowDidMove(Window&) {}
    virtual void windowDidBecomeKey(Window&) {}
    virtual void windowDidResignKey(Window&) {}
    virtual void windowDidBecomeMain(Window&) {}
    virtual void windowDidResignMain(Window&) {}
    virtual void windowDidChangeOcclusionState(Window&) {}
    // Where a sheet attaches, in the window's coordinates (y up); the default is the top edge.
    virtual Rect willPositionSheet(Window&, Window& sheet, const Rect& defaultRect) { return defaultRect; }
};

} // namespace ui
