#pragma once

#include <functional>

namespace ui {

class View;

// A view may ask for layout from inside its own layout(): the pass runs it again at once, so it
// settles within the pass. A view that still asks after 8 runs would lay out for ever: its
// request is dropped and the handler is told. Without a handler a warning is logged once per class; the test main
// installs one that fails the test.
using LayoutLoopHandler = std::function<void(const View&)>;

// Returns the handler it replaces.
LayoutLoopHandler setLayoutLoopHandler(LayoutLoopHandler handler);
void reportLayoutLoop(const View& view);

} // namespace ui
