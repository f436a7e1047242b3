#pragma once

#include "platform/ui/drawing/Color.h"
#include "windows/text/ZTTextViewContainer.h"

#include "windows/text/ZTUnderlinedTextView.h"

namespace windows {

// A text container whose links get a self-drawn solid line of a chosen colour, width and
// height above the bottom of the link.
class ZTUnderlinedTextViewContainer : public ZTTextViewContainer {
    Q_OBJECT
public:
    using ZTTextViewContainer::ZTTextViewContainer;
    ~ZTUnderlinedTextViewContainer() override;

    // Made on first use.
    ZTUnderlinedTextView* underlinedTextView();

    ui::Color strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const ui::Color& color);
    double lineYOffset() const { return m_lineYOffset; }
    void setLineYOffset(double offset);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);

protected:
    controls::ZTTextView* makeCustomTextView() override;

private:
    QPointer<ZTUnderlinedTextView> m_underlined;
    ui::Color m_strokeColor = ui::Color::clear();
    double m_lineYOffset = 2;
    double m_strokeWidth = 1;
};

} // namespace windows
