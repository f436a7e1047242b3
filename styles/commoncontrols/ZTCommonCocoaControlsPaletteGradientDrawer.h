/*
 * Binds the common gradient drawer to one palette at compile time, so callers choose the
 * appearance by type. Both functions only forward to the common drawer, and the class cannot be
 * instantiated.
 */
#pragma once

#include "styles/commoncontrols/ZTCommonCocoaControls_Common_GradientDrawer.h"

namespace styles {

// The plate gradient drawer of one palette.
template <ZTCommonCocoaControlsFigmaAppearance A>
class ZTCommonCocoaControlsPaletteGradientDrawer {
public:
    ZTCommonCocoaControlsPaletteGradientDrawer() = delete;

    // Draws into the current graphics context, and draws nothing when there is none. A is of the
    // enum type, so the call picks the enum overload and not the integer one with its range check.
    static void draw_plate_gradient_left_partIn(const ui::Rect& rect)
    {
        ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(rect, A);
    }
    // For callers that hold a context; it does not depend on a current one.
    static void draw_plate_gradient_left_partIn(ui::GraphicsContext& context, const ui::Rect& rect)
    {
        ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(context, rect, A);
    }
};

using ZTCommonCocoaControls_TKGradientDrawer
    = ZTCommonCocoaControlsPaletteGradientDrawer<ZTCommonCocoaControlsFigmaAppearance::TK>;
using ZTCommonCocoaControls_QNGradientDrawer
    = ZTCommonCocoaControlsPaletteGradientDrawer<ZTCommonCocoaControlsFigmaAppearance::QN>;
using ZTCommonCocoaControls_MLWGradientDrawer
    = ZTCommonCocoaControlsPaletteGradientDrawer<ZTCommonCocoaControlsFigmaAppearance::MLW>;
using ZTCommonCocoaControls_SDRGradientDrawer
    = ZTCommonCocoaControlsPaletteGradientDrawer<ZTCommonCocoaControlsFigmaAppearance::SDR>;
using ZTCommonCocoaControls_VLGradientDrawer
    = ZTCommonCocoaControlsPaletteGradientDrawer<ZTCommonCocoaControlsFigmaAppearance::VL>;

} // namespace styles
