#pragma once

#include "platform/ui/views/View.h"

namespace controls {

// The clear, layer-backed content view of a transparent window.
class TransparentWindowContentView : public ui::View {
    Q_OBJECT
public:
    explicit TransparentWindowContentView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    void awakeFromNib();
    void drawRect(const ui::Rect&) override {}
};

} // namespace controls
