#pragma once

#include <QPainterPath>

#include <functional>
#include <memory>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace ui {
class Layer;
class ShapeLayer;
}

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
    bool isInnerShadow() const { return isInnerShadow_; }
    void setInnerShadow(bool inner);
    void setBuildShadowPathBlock(std::function<ui::BezierPath(const ui::Rect&)> block);

    const std::shared_ptr<ui::Layer>& shadowLayer() const { return shadowLayer_; }
    // How far the shadow's frame path reaches beyond the bounds: 3 × (radius + larger offset).
    double frameExtent() const;
    void layout() override;

protected:
    virtual void setupShadowLayer();
    virtual void updateShadow();

private:
    std::shared_ptr<ui::Layer> shadowLayer_;
    bool isInnerShadow_ = false;
    std::function<ui::BezierPath(const ui::Rect&)> buildShadowPathBlock_;
};
