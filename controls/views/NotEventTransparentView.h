#pragma once

#include "platform/ui/views/View.h"

namespace controls {

// Takes every mouse, key and scroll event that reaches it and does nothing with it, so nothing
// beneath it or up its responder chain sees them.
class NotEventTransparentView : public ui::View {
    Q_OBJECT
public:
    explicit NotEventTransparentView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    void mouseDown(const ui::Event&) override {}
    void mouseDragged(const ui::Event&) override {}
    void mouseUp(const ui::Event&) override {}
    void mouseMoved(const ui::Event&) override {}
    void mouseEntered(const ui::Event&) override {}
    void mouseExited(const ui::Event&) override {}
    void rightMouseDown(const ui::Event&) override {}
    void rightMouseDragged(const ui::Event&) override {}
    void rightMouseUp(const ui::Event&) override {}
    void otherMouseDown(const ui::Event&) override {}
    void otherMouseDragged(const ui::Event&) override {}
    void otherMouseUp(const ui::Event&) override {}
    void scrollWheel(const ui::Event&) override {}
    void keyDown(const ui::Event&) override {}
    void keyUp(const ui::Event&) override {}
    void flagsChanged(const ui::Event&) override {}
};

} // namespace controls
