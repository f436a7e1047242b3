#pragma once

#include <functional>

#include "platform/ui/views/View.h"

namespace controls {

// A layer-backed view whose layer update is handed to a closure instead of drawing.
class ZTUpdateLayerHandlingView : public ui::View {
    Q_OBJECT
public:
    explicit ZTUpdateLayerHandlingView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) { setWantsLayer(true); }

    // Setting it asks for no update.
    std::function<void()> onUpdateLayer;
    bool wantsUpdateLayer() const { return true; }
    void updateLayer()
    {
        if (onUpdateLayer)
            onUpdateLayer();
    }
    void drawRect(const ui::Rect&) override { updateLayer(); }
};

} // namespace controls
