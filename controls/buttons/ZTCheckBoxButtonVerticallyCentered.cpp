/*
 * Splits one title into two copies, a visible one in a label and a clear one in the base button.
 * setTitle builds a styled title and passes it to setAttributedTitle, which makes the label on
 * first use and updates both copies. The label's place depends on the check images, so these need
 * to be set before the first title.
 */
#include "controls/buttons/ZTCheckBoxButtonVerticallyCentered.h"

#include <algorithm>

#include "controls/views/NSUnsmoothableTextFieldCell.h"
#include "platform/ui/layout/Constraint.h"

namespace controls {

ZTCheckBoxButtonVerticallyCentered::ZTCheckBoxButtonVerticallyCentered(const ui::Rect& frame) : ui::Button(frame) {}

void ZTCheckBoxButtonVerticallyCentered::setupTitleLabel()
{
    if (m_titleLabel)
        return;
    ui::TextField* label = ui::TextField::labelWithString(QString());
    label->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setEditable(false);
    label->setSelectable(false);
    label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    addSubview(label);
    // The wider image decides, so the label does not move when the state changes: widths 14 and 16
    // with no padding give 0 + 16 + 4 = 20. Images set later do not change the distance.
    const double imageWidth = std::max(image().isValid() ? image().size().width : 0.0,
        alternateImage().isValid() ? alternateImage().size().width : 0.0);
    m_leadingDistance = titleLabelLeadingPadding() + imageWidth + 4;
    ui::Constraint::activate({
        label->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), m_leadingDistance),
        label->trailingAnchor().constraintLessThanOrEqualToAnchor(trailingAnchor()),
        label->centerYAnchor().constraintEqualToAnchor(centerYAnchor()),
    });
    m_titleLabel = label;
}

ui::AttributedString ZTCheckBoxButtonVerticallyCentered::labelText(const ui::AttributedString& title)
{
    ui::MutableAttributedString text(title);
    bool changed = false;
    // Walks the original while editing the copy, so the edits do not disturb the walk.
    title.enumerateAttributes({0, title.length()}, [&](const ui::TextAttributes& a, ui::TextRange range, bool&) {
        if (!a.paragraphStyle)
            return;
        if (a.paragraphStyle->minimumLineHeight == 0 && a.paragraphStyle->maximumLineHeight == 0)
            return;
        // The style is copied because the original title still points to it. Heights of 20 and 20
        // become 0 and 0 in the label's text only.
        auto style = std::make_shared<ui::ParagraphStyle>(*a.paragraphStyle);
        style->minimumLineHeight = 0;
        style->maximumLineHeight = 0;
        ui::TextAttributes add;
        add.paragraphStyle = style;
        text.addAttributes(add, range);
        changed = true;
    });
    return changed ? ui::AttributedString(text) : title;
}

ui::AttributedString ZTCheckBoxButtonVerticallyCentered::buttonText(const ui::AttributedString& title)
{
    ui::MutableAttributedString text(title);
    bool changed = false;
    title.enumerateAttributes({0, title.length()}, [&](const ui::TextAttributes& a, ui::TextRange range, bool&) {
        // Runs that are already clear need no edit; if all are, the title is returned as it came.
        if (a.foregroundColor && *a.foregroundColor == ui::Color::clear())
            return;
        ui::TextAttributes add;
        add.foregroundColor = ui::Color::clear();
        text.addAttributes(add, range);
        changed = true;
    });
    return changed ? ui::AttributedString(text) : title;
}

void ZTCheckBoxButtonVerticallyCentered::setAttributedTitle(const ui::AttributedString& title)
{
    // Both copies come from the title passed in; taking the label's text from the button's copy
    // would make it invisible.
    const ui::AttributedString shown = labelText(title);
    setupTitleLabel();
    m_titleLabel->setAttributedStringValue(shown);
    ui::Button::setAttributedTitle(buttonText(title));
    invalidateIntrinsicContentSize();
}

void ZTCheckBoxButtonVerticallyCentered::setTitle(const QString& title)
{
    ui::Button::setTitle(title);
    ui::AttributedString styled = ui::Button::attributedTitle();
    if (m_titleLabel) {
        // Once a title has been set, the button's own text is clear, so the look comes from the
        // label. Only the first character's attributes carry over: if it is bold, the whole new
        // title is bold.
        const ui::AttributedString shown = m_titleLabel->attributedStringValue();
        if (shown.length() > 0)
            styled = ui::AttributedString(title, shown.attributesAt(0));
    }
    setAttributedTitle(styled);
}

} // namespace controls
