#pragma once

#include "platform/ui/views/View.h"

namespace app {

// The prompt's window content: room for the pointer arrow above the popup's top edge (Qt
// does not draw outside a window), and the arrow itself.
class AutostartView : public ui::View {
    Q_OBJECT
public:
    AutostartView(const ui::Rect& frame, double arrowHeight) : ui::View(frame), m_arrowHeight(arrowHeight) {}
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    double m_arrowHeight;
};

} // namespace app
