#pragma once

#include <QScrollBar>

#include <optional>

#include "platform/ui/drawing/Color.h"

// The message field's thin scroller: a rounded track and a rounded knob in colours the dialog
// sets. The knob is inset across the scroller by 3 points (radius 3) up to 12 points thick,
// else by 4 (radius 4).
class ZTSupportDialogScroller : public QScrollBar {
    Q_OBJECT
public:
    explicit ZTSupportDialogScroller(Qt::Orientation orientation, QWidget* parent = nullptr);

    ui::Color knobColor;
    ui::Color trackColor = ui::Color::clear();
    std::optional<ui::Color> trackBorderColor;

    // The knob's inset and corner radius for a knob rectangle this thick.
    static double knobInset(double thickness) { return thickness <= 12 ? 3 : 4; }
    QRectF knobRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
