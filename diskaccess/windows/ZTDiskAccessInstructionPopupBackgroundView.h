#pragma once

#include <optional>

#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/views/View.h"

namespace diskaccess {

// Paints the gradient behind the popup's left half at its angle, and nothing without one.
class ZTDiskAccessInstructionPopupBackgroundView : public ui::View {
    Q_OBJECT
public:
    using ui::View::View;
    const std::optional<ui::Gradient>& gradient() const { return m_gradient; }
    void setGradient(std::optional<ui::Gradient> gradient)
    {
        m_gradient = std::move(gradient);
        setNeedsDisplay();
    }
    double gradientAngle() const { return m_angle; }
    void setGradientAngle(double degrees)
    {
        m_angle = degrees;
        setNeedsDisplay();
    }
    void drawRect(const ui::Rect&) override
    {
        if (m_gradient)
            m_gradient->drawInRect(bounds(), m_angle);
    }

private:
    std::optional<ui::Gradient> m_gradient;
    double m_angle = 0;
};

} // namespace diskaccess
