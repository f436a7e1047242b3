/*
 * Holds the application's appearance in a scope object while the block runs; an empty block is
 * skipped, as calling it would throw.
 */
#include "controls/fx/AppearanceBridging.h"

#include "platform/ui/drawing/Appearance.h"

namespace controls {

void AppearanceBridging::bridgedWithAppAppearance(const std::function<void()>& block)
{
    ui::ScopedDrawingAppearance scope(ui::Appearance::application());
    if (block)
        block();
}

} // namespace controls
