#pragma once

#include <QPainterPath>

#include <functional>
#include <memory>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace ui {
class Layer;
class ShapeLayer;
} // namespace ui

namespace controls {

// Casts an outer or inner shadow of a shape built for the view's bounds.
class ZTShadowView : public ui::View {
    Q_OBJECT
public:
    explicit ZTShadowView(const ui::Rect& frame = ui::Rect());
    ~ZTShadowView() override;

    void setShadowColor(const ui::Color& color);
    void setShadowRadius(double radius);
    void setShadowOffset(ui::Size offset);
    void setShadowOpacity(double opacity);
    bool isInnerShadow() const { return m_isInnerShadow; }
    void setInnerShadow(bool inner);
    void setBuildShadowPathBlock(std::function<ui::BezierPath(const ui::Rect&)> block);

    const std::shared_ptr<ui::Layer>& shadowLayer() const { return m_shadowLayer; }
    // How far the shadow's frame path reaches beyond the bounds: 3 × (radius + larger offset).
    double frameExtent() const;
    void layout() override;

protected:
    virtual void setupShadowLayer();
    virtual void updateShadow();

private:
    std::shared_ptr<ui::Layer> m_shadowLayer;
    bool m_isInnerShadow = false;
    std::function<ui::BezierPath(const ui::Rect&)> m_buildShadowPathBlock;
};

} // namespace controls
