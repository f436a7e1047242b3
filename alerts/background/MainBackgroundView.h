#pragma once

#include "platform/ui/views/View.h"

namespace alerts {

// A rounded background filled with the first background colour and stroked with the stroke
// colour, corner radius mainBackgroundCornerRadius.
class MainBackgroundView : public ui::View {
    Q_OBJECT
public:
    explicit MainBackgroundView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    void awakeFromNib();
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace alerts
