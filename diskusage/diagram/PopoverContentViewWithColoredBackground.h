#pragma once

#include <QPointer>

#include <optional>

#include "diskusage/diagram/PopoverBackgroundView.h"

namespace diskusage {

// The root view of a segment popover. Once it is in a window it puts a painter under the whole
// frame it lies in, so the popover, arrow included, takes one colour.
class PopoverContentViewWithColoredBackground : public ui::View {
    Q_OBJECT
public:
    explicit PopoverContentViewWithColoredBackground(const ui::Rect& frame = ui::Rect());

    PopoverBackgroundView* backgroundView() const { return m_backgroundView.data(); }
    const std::optional<ui::Color>& backgroundColor() const { return m_backgroundColor; }
    // Passed on to the painter, which redraws.
    void setBackgroundColor(std::optional<ui::Color> color);
    // Where the arrow stands, in the frame's coordinates, and the body's corner radius.
    void setArrow(ui::RectEdge edge, double position, double cornerRadius);

    void viewDidMoveToWindow() override;

private:
    void passOn();

    QPointer<PopoverBackgroundView> m_backgroundView;
    std::optional<ui::Color> m_backgroundColor;
    ui::RectEdge m_arrowEdge = ui::RectEdge::MinY;
    double m_arrowPosition = 0;
    double m_cornerRadius = 8;
};

} // namespace diskusage
