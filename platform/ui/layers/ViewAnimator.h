#pragma once

#include <QPointer>

#include "platform/ui/views/Geometry.h"

namespace ui {

class View;

// The animator proxy of a view: the same setters as the view, moved over the current
// AnimationContext's duration (0.25 s outside any group).
class ViewAnimator {
public:
    explicit ViewAnimator(View* view);
    void setAlphaValue(double alpha);
    void setFrame(const Rect& frame);
    void setFrameOrigin(Point origin);
    void setFrameSize(Size size);

private:
    QPointer<View> m_view;
};

} // namespace ui
