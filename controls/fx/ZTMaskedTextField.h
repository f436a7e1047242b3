#pragma once

#include "controls/fx/ZTMaskedViewBase.h"
#include "platform/ui/controls/TextField.h"

namespace controls {

// A text field whose text changes colour where the mask view lies over it.
class ZTMaskedTextField : public ZTMaskedViewBase<ui::TextField> {
    Q_OBJECT
public:
    explicit ZTMaskedTextField(const ui::Rect& frame = ui::Rect());

    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace controls
