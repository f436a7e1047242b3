#pragma once

#include <QPointer>

#include <functional>
#include <optional>

#include "controls/views/ColoredView.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace diskaccess {

// The logo corner of a grant-access panel: the coloured container, the logo view placed in it
// and what its animation does.
struct LogoViewConfigurator {
    std::optional<ui::Color> logoContainerColor;
    double logoContainerCornerRadius = 0;
    ui::View* logoView = nullptr; // handed over: the panel owns it once placed
    std::function<void(ui::View*)> logoAnimationAction;
    double logoContainerHeight = 0;
    double logoContainerWidth = 0;
    double logoContainerBottomDistance = 0;

    // Colours the background, puts the logo view into `container` (held in `slot`) and sizes
    // the container.
    void apply(controls::ColoredView* background, QPointer<ui::View>& slot, ui::View* container) const;
    // Runs the animation on the placed logo, when there is one.
    void animate(ui::View* placedLogo) const;
};

} // namespace diskaccess
