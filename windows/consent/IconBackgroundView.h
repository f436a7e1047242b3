#pragma once

#include "platform/ui/views/View.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"

namespace windows {

// The gradient panel behind the application icon: rounded on the left, square on the right.
class IconBackgroundView : public ui::View {
    Q_OBJECT
public:
    explicit IconBackgroundView(const ui::Rect& frame = ui::Rect()) : View(frame) {}

    bool isFlipped() const override { return true; }
    styles::ZTCommonCocoaControlsFigmaAppearance ztAppearance() const { return m_appearance; }
    void setZtAppearance(styles::ZTCommonCocoaControlsFigmaAppearance appearance)
    {
        m_appearance = appearance;
        setNeedsDisplay();
    }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    styles::ZTCommonCocoaControlsFigmaAppearance m_appearance = styles::ZTCommonCocoaControlsFigmaAppearance::VL;
};

} // namespace windows
