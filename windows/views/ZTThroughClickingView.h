#pragma once

#include "platform/ui/views/View.h"

namespace windows {

// Takes no mouse events, nor do its subviews: clicks reach whatever lies behind it.
class ZTThroughClickingView : public ui::View {
    Q_OBJECT
public:
    explicit ZTThroughClickingView(const ui::Rect& frame = ui::Rect()) : View(frame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ui::View* hitTest(ui::Point) override { return nullptr; }
};

} // namespace windows
