/*
 * Runs a block under the application's drawing appearance; an empty block is skipped.
 */
#include "controls/AppearanceBridging.h"

#include "platform/ui/Appearance.h"

void AppearanceBridging::bridgedWithAppAppearance(const std::function<void()>& block)
{
    ui::ScopedDrawingAppearance scope(ui::Appearance::application());
    if (block)
        block();
}
