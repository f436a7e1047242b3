#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// A layer-backed view with a translucent colour over what lies behind it. There is no
// compositor blur to ask for here, so the blur radius is kept but only the translucent fill
// shows.
class ZTBluredView : public ui::View {
    Q_OBJECT
public:
    explicit ZTBluredView(const ui::Rect& frame = ui::Rect());

    ui::Color color() const { return m_color; }
    void setColor(const ui::Color& color);
    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);

protected:
    virtual void setupLayer();
    virtual void applyBlur();

private:
    ui::Color m_color = ui::Color::fromRGBA(117.0 / 255, 138.0 / 255, 190.0 / 255, 0.17);
    double m_blurRadius = 1.0;
};

} // namespace controls
