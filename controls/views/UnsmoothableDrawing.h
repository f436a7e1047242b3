#pragma once

#include <functional>

namespace ui {
class GraphicsContext;
}

namespace controls {

// Runs draw once, now, with font smoothing off in the context (grey-scale anti-aliased text,
// never aliased text); the context's state afterwards is the one it had before the call.
void drawWithDisabledFontSmoothing(ui::GraphicsContext& context, const std::function<void()>& draw);

} // namespace controls
