#pragma once

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class TextView;
}

namespace windows {

// Measures attributed text at a width. It keeps one text store whose last layout is reused, so
// measuring the same text at the same width again lays nothing out.
class ZTTextViewContainerSizeCalculator {
public:
    ZTTextViewContainerSizeCalculator();
    virtual ~ZTTextViewContainerSizeCalculator() = default;

    // The text view's shown text, with the height of its text container inset.
    virtual ui::Size sizeOfTextInTextView(const ui::TextView& textView, double width);
    // Whole points: the used width, and the used height plus the inset above and below.
    virtual ui::Size sizeOfText(const ui::AttributedString& text, double width, double insetHeight);

private:
    ui::AttributedString m_storage;
};

} // namespace windows
