#pragma once

#include <memory>
#include <optional>

#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/views/View.h"

namespace controls {

// A line in a colour or a gradient along its length, whose half-point thickness constraint
// becomes one device pixel.
class ZTSeparatorView : public ui::View {
    Q_OBJECT
public:
    explicit ZTSeparatorView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    std::optional<ui::Color> color() const { return m_color; }
    // A colour clears the gradient, and the other way round.
    void setColor(std::optional<ui::Color> color);
    const std::optional<ui::Gradient>& gradient() const { return m_gradient; }
    void setGradient(std::optional<ui::Gradient> gradient);
    // Along the line: 90 for a vertical line, else 0.
    double gradientAngle() const { return bounds().width() < bounds().height() ? 90 : 0; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void viewDidMoveToWindow() override;
    void viewDidChangeBackingProperties();
    std::shared_ptr<ui::Constraint> thicknessConstraint() const { return m_thicknessConstraint.lock(); }

protected:
    virtual void findThicknessConstraint();

private:
    void applyHairlineRule();

    std::optional<ui::Color> m_color;
    std::optional<ui::Gradient> m_gradient;
    std::weak_ptr<ui::Constraint> m_thicknessConstraint;
    bool m_hasHalfPointSizeOnRetina = false;
};

} // namespace controls
