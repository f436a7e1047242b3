/*
 * Keeps what a two-colour draw needs: the colours, the mask rectangle in this view's coordinates,
 * and the observer that holds the mask view.
 */
#pragma once

#include "controls/ZTMaskedView.h"
#include "platform/ui/ImageView.h"

// An image view whose picture changes colour where the mask view lies over it.
class ZTMaskedImageView : public ui::ImageView, public ZTMaskedView {
    Q_OBJECT
public:
    explicit ZTMaskedImageView(const ui::Rect& frame = ui::Rect());

    ui::Color defaultColor() const override { return m_defaultColor; }
    void setDefaultColor(const ui::Color& color) override { m_defaultColor = color; setNeedsDisplay(); }
    ui::Color maskedColor() const override { return m_maskedColor; }
    void setMaskedColor(const ui::Color& color) override { m_maskedColor = color; setNeedsDisplay(); }
    ui::Rect maskRect() const override { return m_maskRect; }
    // Does not ask for a redraw, unlike the colour setters; the caller follows it with
    // setNeedsDisplay().
    void setMaskRect(const ui::Rect& rect) override { m_maskRect = rect; }
    ui::View* maskView() const override { return m_maskObserver.maskView(); }
    void setMaskView(ui::View* view) override { m_maskObserver.setMaskView(view); }
    ZTMaskViewObserver& maskObserver() override { return m_maskObserver; }

    // Connects the observer to this view; until it has run, only layout() picks up the mask's
    // frame.
    void awakeFromNib();
    void layout() override;
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    // Both colours start clear, so the picture stays invisible until they are set.
    ui::Color m_defaultColor = ui::Color::clear();
    ui::Color m_maskedColor = ui::Color::clear();
    ui::Rect m_maskRect;
    ZTMaskViewObserver m_maskObserver;
};
