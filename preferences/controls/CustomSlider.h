#pragma once

#include <memory>

#include "platform/ui/controls/Slider.h"
#include "preferences/controls/CustomSliderCell.h"

namespace preferences {

// The automation tabs' slider: drawn by its CustomSliderCell, always redrawn whole, so the fill
// and the marks beside the knob never keep stale pixels while it moves.
class CustomSlider : public ui::Slider {
    Q_OBJECT
public:
    explicit CustomSlider(const ui::Rect& frame = ui::Rect(0, 0, 300, 24));
    ~CustomSlider() override;

    CustomSliderCell* cell() const { return m_cell.get(); }

    // A slider of steps (one tick per step): each arrow key moves a whole step, so every press
    // changes the setting; a drag still goes anywhere.
    bool keyStepsByTickMarks() const { return m_keyStepsByTickMarks; }
    void setKeyStepsByTickMarks(bool on) { m_keyStepsByTickMarks = on; }
    void keyDown(const ui::Event& event) override;

    double knobThickness() const override;
    void setNeedsDisplayInRect(const ui::Rect& rect) override;
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    std::unique_ptr<CustomSliderCell> m_cell;
    bool m_keyStepsByTickMarks = false;
};

} // namespace preferences
