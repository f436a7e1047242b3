/*
 * Shows rich text in a hosted text view and sizes itself from that text. Setters store their value
 * and push it to the view; changes that affect measurement drop the remembered width and ask for a
 * new layout. The layout pass records the current width for wrapping text and copies the bounds
 * into the view's constraints, and the next intrinsic size is measured at that width.
 * awakeFromNib() has to run before the text view is part of the hierarchy.
 */
#include "windows/text/ZTTextViewContainer.h"

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layout/Constraint.h"
#include "windows/text/AttributedStringLineSpacing.h"

#include <cmath>
#include <limits>

using namespace controls;

namespace windows {

namespace {

ui::TextAttributes defaultLinkAttributes()
{
    ui::TextAttributes a;
    a.foregroundColor = ui::Color::blue();
    a.underlineColor = ui::Color::blue();
    a.underlineStyle = ui::UnderlineSingle;
    a.cursor = ui::Cursor::pointingHand();
    return a;
}

} // namespace

ZTTextViewContainer::ZTTextViewContainer(const ui::Rect& frame)
    : View(frame), m_sizeCalculator(std::make_unique<ZTTextViewContainerSizeCalculator>())
{
    // This default view lets the text and link setters and the measuring work before waking. It
    // has no superview yet, so the container must delete it if it is never installed.
    auto* view = new ZTTextView(ui::Rect(0, 0, 1, 1));
    view->setLinkTextAttributes(defaultLinkAttributes());
    m_textView = view;
}

ZTTextViewContainer::~ZTTextViewContainer()
{
    if (m_textView) {
        // The text view may outlive this destructor body, so it must not keep a pointer to a
        // delegate that is going away.
        m_textView->setDelegate(nullptr);
        if (!m_textView->superview())
            delete m_textView.data();
    }
}

void ZTTextViewContainer::awakeFromNib()
{
    // A second call would add the view and its constraints again.
    if (m_awake)
        return;
    m_awake = true;
    if (ZTTextView* custom = makeCustomTextView()) {
        // The default view goes only when a different one replaces it and nothing else has taken
        // it in; a custom view equal to the current one must survive.
        if (m_textView && m_textView != custom && !m_textView->superview())
            delete m_textView.data();
        m_textView = custom;
    }
    ZTTextView* tv = m_textView;
    tv->setTranslatesAutoresizingMaskIntoConstraints(false);
    tv->setEditable(false);
    tv->setSelectable(true);
    tv->setDrawsBackground(false);
    tv->setDelegate(this);
    tv->setDisplaysLinkToolTips(m_displaysLinkToolTips);
    addSubview(tv);
    // Only the top left corner is tied to the container. Width and height are constants that
    // layout() rewrites, so the view's size follows the container without feeding back into it.
    ui::Constraint::activate(
        {tv->leftAnchor().constraintEqualToAnchor(leftAnchor()), tv->topAnchor().constraintEqualToAnchor(topAnchor())});
    m_textViewWidth = tv->widthAnchor().constraintEqualToConstant(bounds().width());
    m_textViewHeight = tv->heightAnchor().constraintEqualToConstant(bounds().height());
    ui::Constraint::activate({m_textViewWidth, m_textViewHeight});
    // A custom view has not received the stored text through m_textView before this point, so the
    // text is applied again.
    applyText();
    tv->setNeedsDisplay();
}

void ZTTextViewContainer::setBgColor(std::optional<ui::Color> color)
{
    m_bgColor = color;
    setNeedsDisplay();
}

void ZTTextViewContainer::setLineSpacing(std::optional<double> spacing)
{
    // No value leaves the paragraph styles of the text as they are, whereas a value of 0 still
    // overrides them with 0.
    m_lineSpacing = spacing;
    applyText();
    resetPreferredMaxLayoutWidth();
}

void ZTTextViewContainer::setText(const ui::AttributedString& text)
{
    // The text is kept without the added spacing, so a later change of spacing starts from the
    // original styles.
    m_text = text;
    m_usePreferredMaxLayoutWidth = false;
    if (!text.isEmpty()) {
        // The paragraph style of the first character decides for the whole text. Empty text, a
        // missing style or another line break mode means measuring without a width limit.
        const auto style = text.attributesAt(0).paragraphStyle;
        if (style
            && (style->lineBreakMode == ui::LineBreakMode::ByWordWrapping
                || style->lineBreakMode == ui::LineBreakMode::ByCharWrapping))
            m_usePreferredMaxLayoutWidth = true;
    }
    applyText();
    resetPreferredMaxLayoutWidth();
}

std::optional<ui::TextAttributes> ZTTextViewContainer::linkTextAttributes() const
{
    return m_textView ? m_textView->linkTextAttributes() : std::nullopt;
}

void ZTTextViewContainer::setLinkTextAttributes(const std::optional<ui::TextAttributes>& attributes)
{
    if (m_textView)
        m_textView->setLinkTextAttributes(attributes);
    resetPreferredMaxLayoutWidth();
}

void ZTTextViewContainer::setDisplaysLinkToolTips(bool on)
{
    if (on == m_displaysLinkToolTips)
        return;
    m_displaysLinkToolTips = on;
    if (m_textView)
        m_textView->setDisplaysLinkToolTips(on);
}

void ZTTextViewContainer::applyText()
{
    if (!m_textView)
        return;
    m_textView->setAttributedString(m_lineSpacing ? withLineSpacing(m_text, *m_lineSpacing) : m_text);
}

void ZTTextViewContainer::resetPreferredMaxLayoutWidth()
{
    // Until the next layout pass records a width, wrapping text is measured without a limit too.
    m_preferredMaxLayoutWidth.reset();
    invalidateIntrinsicContentSize();
    setNeedsLayout(true);
}

ui::Size ZTTextViewContainer::fittingSize(double width) const
{
    if (!m_textView)
        return ui::Size();
    return m_sizeCalculator->sizeOfTextInTextView(*m_textView, width);
}

ui::Size ZTTextViewContainer::intrinsicContentSize() const
{
    // With a recorded width of 300 the text is measured at 300; with none, the greatest double
    // stands for no limit.
    return fittingSize(m_preferredMaxLayoutWidth.value_or(std::numeric_limits<double>::max()));
}

std::vector<ui::TextRange> ZTTextViewContainer::willChangeSelection(const std::vector<ui::TextRange>& proposed) const
{
    if (m_isTextSelectionEnabled)
        return proposed;
    // Selection off is expressed as one empty range at the start, not as an empty list.
    return {ui::TextRange{0, 0}};
}

void ZTTextViewContainer::setFrame(const ui::Rect& frame)
{
    View::setFrame(frame);
    // The constraint constants are copied from the bounds in layout(), so a new frame needs a pass
    // to reach the text view.
    setNeedsLayout(true);
}

void ZTTextViewContainer::layout()
{
    bool invalidate = false;
    const double width = frame().width();
    // Only a changed width invalidates the size, which lets layout settle: a first pass at 300
    // records it and invalidates, a second pass at 300 finds it equal and does not.
    if (m_usePreferredMaxLayoutWidth && (!m_preferredMaxLayoutWidth || !(*m_preferredMaxLayoutWidth == width))) {
        m_preferredMaxLayoutWidth = width;
        invalidate = true;
    }
    // Both constraints are null until waking. They are updated before the base pass so that it
    // works with the new size.
    if (m_textViewWidth)
        m_textViewWidth->setConstant(bounds().width());
    if (m_textViewHeight)
        m_textViewHeight->setConstant(bounds().height());
    if (m_textView)
        m_textView->setNeedsDisplay();
    View::layout();
    // After the pass, so that the next one measures at the new width.
    if (invalidate)
        invalidateIntrinsicContentSize();
}

void ZTTextViewContainer::drawRect(const ui::Rect& dirtyRect)
{
    View::drawRect(dirtyRect);
    if (!m_bgColor)
        return;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The context's own compositing, as a fill with the current operation does.
    context->setFillColor(*m_bgColor);
    context->fillRect(dirtyRect);
}

bool ZTTextViewContainer::isAccessibilityElement() const
{
    // A flag set explicitly wins over the default, which depends on there being text.
    return explicitElementFlag().value_or(!m_text.string().isEmpty());
}

ui::AccessibilityRole ZTTextViewContainer::accessibilityRole() const
{
    const ui::AccessibilityRole role = View::accessibilityRole();
    return role != ui::AccessibilityRole::Unknown ? role : ui::AccessibilityRole::StaticText;
}

QString ZTTextViewContainer::accessibilityLabel() const
{
    const QString label = View::accessibilityLabel();
    // A label set on the view takes precedence; the source text is the fallback, and the value
    // below follows the same rule.
    return label.isEmpty() ? m_text.string() : label;
}

QVariant ZTTextViewContainer::accessibilityValue() const
{
    const QVariant value = View::accessibilityValue();
    return value.isValid() ? value : QVariant(m_text.string());
}

std::optional<std::vector<ui::AccessibilityElement*>> ZTTextViewContainer::accessibilityChildren() const
{
    if (auto custom = View::accessibilityChildren())
        return custom;
    // The text view inside draws the same words.
    return std::vector<ui::AccessibilityElement*>{};
}

bool ZTTextViewContainer::clickedOnLink(ui::TextView&, const QUrl& link, int)
{
    if (!m_delegate)
        return false;
    return m_delegate->onZTTextViewContainerClickedOnLink(*this, link);
}

void ZTTextViewContainer::textDidChange(ui::TextView&)
{
    // Only the remembered width is dropped; m_text keeps what setText() received.
    resetPreferredMaxLayoutWidth();
}

} // namespace windows
