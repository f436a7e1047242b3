/*
 * Holds two colours and a mask rectangle for a view and paints its content in two clipped passes.
 * The rectangle is refreshed from two sides: by the observer's callback when the mask view moves
 * or resizes, and by layout() when the owner is laid out. awakeFromNib() joins the observer to its
 * owner, and the observer reports nothing before that.
 */
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "controls/fx/ZTMaskedView.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

// The state and mask following shared by masked views of different bases; each subclass draws its
// own content through drawMasked().
template <class ViewBase>
class ZTMaskedViewBase : public ViewBase, public ZTMaskedView {
public:
    using ViewBase::ViewBase;

    ui::Color defaultColor() const override { return m_defaultColor; }
    void setDefaultColor(const ui::Color& color) override
    {
        m_defaultColor = color;
        this->setNeedsDisplay();
    }
    ui::Color maskedColor() const override { return m_maskedColor; }
    void setMaskedColor(const ui::Color& color) override
    {
        m_maskedColor = color;
        this->setNeedsDisplay();
    }
    ui::Rect maskRect() const override { return m_maskRect; }
    // Stores without asking for a redraw; the observer's callback makes that request itself.
    void setMaskRect(const ui::Rect& rect) override { m_maskRect = rect; }
    ui::View* maskView() const override { return m_maskObserver.maskView(); }
    void setMaskView(ui::View* view) override { m_maskObserver.setMaskView(view); }
    ZTMaskViewObserver& maskObserver() override { return m_maskObserver; }

    void awakeFromNib()
    {
        m_maskObserver.setOwnerView(this);
        m_maskObserver.onMaskFrameChanged = [self = QPointer<ViewBase>(this), this](const ui::Rect& rect) {
            if (!self)
                return;
            setMaskRect(rect);
            this->setNeedsDisplay();
        };
    }

    void layout() override
    {
        ViewBase::layout();
        ui::View* mask = maskView();
        if (mask && mask->superview()) {
            // A frame is expressed in its superview's coordinates, hence the conversion from
            // there. Doing it here covers layout changes of the owner during which the mask view
            // itself never moved.
            m_maskRect = this->convertRectFromView(mask->frame(), mask->superview());
            this->setNeedsDisplay();
        }
    }

protected:
    // Calls draw twice: in defaultColor clipped to outside the mask, then in maskedColor clipped to it.
    template <class Draw>
    void drawMasked(ui::GraphicsContext& context, Draw&& draw)
    {
        QPainter& painter = context.painter();
        QPainterPath rest;
        // Odd-even filling cuts the mask out of the bounds: with bounds 0 to 100 and a mask from
        // 20 to 50, x = 30 lies in both rectangles and is left out, x = 70 lies in one and is
        // painted.
        rest.setFillRule(Qt::OddEvenFill);
        rest.addRect(this->bounds().toQt());
        rest.addRect(m_maskRect.toQt());
        painter.save();
        painter.setClipPath(rest, Qt::IntersectClip);
        draw(m_defaultColor);
        // The first clip has to go before the second is set, since intersecting the two would
        // leave nothing inside the bounds to paint.
        painter.restore();
        painter.save();
        painter.setClipRect(m_maskRect.toQt(), Qt::IntersectClip);
        draw(m_maskedColor);
        painter.restore();
    }

private:
    ui::Color m_defaultColor = ui::Color::clear();
    ui::Color m_maskedColor = ui::Color::clear();
    ui::Rect m_maskRect;
    ZTMaskViewObserver m_maskObserver;
};

} // namespace controls
