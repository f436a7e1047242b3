#pragma once

#include "platform/ui/views/View.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"

namespace windows {

// The consent window's rounded background: the palette's fill, the background picture blended
// in soft light right of the icon panel, and a hairline outline.
class ZTPrivacyPolicyWindowBackgroundView : public ui::View {
    Q_OBJECT
public:
    static constexpr double kImageLeftOffset = 266;

    explicit ZTPrivacyPolicyWindowBackgroundView(const ui::Rect& frame = ui::Rect());

    styles::ZTCommonCocoaControlsFigmaAppearance ztAppearance() const { return m_appearance; }
    void setZtAppearance(styles::ZTCommonCocoaControlsFigmaAppearance appearance);

    // Where the picture goes inside these bounds; empty when there is no room for it.
    static ui::Rect imageRect(const ui::Rect& bounds);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    styles::ZTCommonCocoaControlsFigmaAppearance m_appearance = styles::ZTCommonCocoaControlsFigmaAppearance::VL;
};

} // namespace windows
