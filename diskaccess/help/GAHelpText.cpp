/*
 * Builds the help pane's styled strings and the labels that show them; make() puts one attribute
 * set on the whole text, and label() wraps such a string in a field at a given frame.
 */
#include "diskaccess/help/GAHelpText.h"

#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"

namespace diskaccess {

ui::AttributedString GAHelpText::make(
    const QString& text, double size, const ui::Color& color, std::optional<double> kern, bool truncateTail)
{
    ui::TextAttributes a;
    a.font = ui::Font::systemFont(size);
    a.foregroundColor = color;
    a.kern = kern;
    // Without this flag no paragraph style is set, and a caller can choose the line breaking on
    // the label itself.
    if (truncateTail) {
        auto style = std::make_shared<ui::ParagraphStyle>();
        style->lineBreakMode = ui::LineBreakMode::ByTruncatingTail;
        a.paragraphStyle = style;
    }
    return ui::AttributedString(text, a);
}

ui::TextField* GAHelpText::label(const ui::Rect& frame, const ui::AttributedString& text)
{
    // Nothing here keeps the new field; the caller has to add it to a view.
    ui::TextField* field = ui::TextField::labelWithAttributedString(text);
    field->setFrame(frame);
    return field;
}

} // namespace diskaccess
