#pragma once

#include <QPointer>

#include "platform/ui/views/View.h"

namespace diskaccess {

// Puts `view` into `container` behind its other subviews, filling it and following its size;
// the view that held the place before leaves its superview (its owner still owns it). Setting
// the same view again changes nothing. Answers whether anything changed.
bool placeView(QPointer<ui::View>& slot, ui::View* view, ui::View* container);

} // namespace diskaccess
