#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace diskusage {

// The rounded, bordered box around the disk section: a fill inside the border and a stroke
// centred on the edge, with the layer's corner radius kept in step.
class CustomSectionView : public ui::View {
    Q_OBJECT
public:
    explicit CustomSectionView(const ui::Rect& frame = ui::Rect());

    void awakeFromNib();

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    ui::Color backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const ui::Color& color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    ui::Color borderColor() const { return m_borderColor; }
    void setBorderColor(const ui::Color& color);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    double m_cornerRadius = 10;
    ui::Color m_backgroundColor = ui::Color::black();
    double m_borderWidth = 0.5;
    ui::Color m_borderColor = ui::Color::black();
};

} // namespace diskusage
