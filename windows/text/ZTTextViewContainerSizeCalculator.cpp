#include "windows/text/ZTTextViewContainerSizeCalculator.h"

#include "platform/ui/controls/TextView.h"
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace windows {

ZTTextViewContainerSizeCalculator::ZTTextViewContainerSizeCalculator() = default;

ui::Size ZTTextViewContainerSizeCalculator::sizeOfTextInTextView(const ui::TextView& textView, double width)
{
    return sizeOfText(textView.displayedString(), width, textView.textContainerInset().height);
}

ui::Size ZTTextViewContainerSizeCalculator::sizeOfText(
    const ui::AttributedString& text, double width, double insetHeight)
{
    if (!(m_storage == text))
        m_storage = text;
    // The greatest finite width means no limit, which the layout spells 0; a width of 0 or less
    // still wraps (at one point), as an empty container does.
    double limit = 0;
    if (std::isfinite(width) && width < std::numeric_limits<double>::max() / 2)
        limit = std::max(width, 1.0);
    const ui::Size used = m_storage.layout(limit)->usedSize();
    return ui::Size(std::ceil(used.width), std::ceil(used.height + 2 * insetHeight));
}

} // namespace windows
