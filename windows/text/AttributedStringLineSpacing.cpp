/*
 * Puts one line spacing on a whole attributed string by walking its runs, preparing a new
 * paragraph style for each, and then writing those styles into a copy.
 */
#include "windows/text/AttributedStringLineSpacing.h"

#include <vector>

namespace windows {

ui::AttributedString withLineSpacing(const ui::AttributedString& text, double lineSpacing)
{
    if (text.isEmpty())
        return text;
    struct Change {
        ui::TextRange range;
        std::shared_ptr<const ui::ParagraphStyle> style;
    };
    // The styles are gathered first and applied after the walk, to the copy alone.
    std::vector<Change> changes;
    text.enumerateAttributes({0, text.length()}, [&](const ui::TextAttributes& a, ui::TextRange range, bool&) {
        // The run's style is shared and const, so it is cloned; its alignment, line breaking and
        // other settings carry over.
        auto style = a.paragraphStyle ? std::make_shared<ui::ParagraphStyle>(*a.paragraphStyle)
                                      : std::make_shared<ui::ParagraphStyle>();
        style->lineSpacing = lineSpacing;
        changes.push_back({range, style});
    });
    ui::MutableAttributedString copy(text);
    for (const Change& c : changes) {
        ui::TextAttributes a;
        a.paragraphStyle = c.style;
        copy.addAttributes(a, c.range);
    }
    return copy;
}

} // namespace windows
