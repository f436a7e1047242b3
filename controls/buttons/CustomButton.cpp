/*
 * Keeps a button's titles, images, alpha and size in step with one style object. A modifier alters
 * the style, pushStyle() copies its text attributes into the normal and alternate generators, and
 * refreshAppearance() puts the results on the base button. Loading runs once before that, started
 * by ensureStyleLoaded() for buttons made in code and by awakeFromNib() for the others. The
 * enabled flag kept here drives alpha, mouse handling and the tracking area.
 */
#include "controls/buttons/CustomButton.h"

#include <QEvent>

#include <cmath>

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/EmptyCustomButtonAttributedStringGenerator.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

CustomButton::CustomButton(const ui::Rect& frame, Origin origin)
    : ui::Button(frame),
      m_style(std::make_unique<CustomButtonStyle>()),
      m_normalTagweave(std::make_unique<EmptyCustomButtonAttributedStringGenerator>()),
      m_alternateTagweave(std::make_unique<EmptyCustomButtonAttributedStringGenerator>())
{
    // The disabled look is the style's alpha; the cell must not dim on top of it.
    cell()->setDimsWhenDisabled(false);
    // A virtual call from this constructor would not reach a subclass, so loading is just marked
    // as due. A nib button leaves it to awakeFromNib().
    m_loadDue = origin == Origin::Code;
}

CustomButton::~CustomButton()
{
    m_useCursor.reset();
}

void CustomButton::ensureStyleLoaded() const
{
    // Loading calls virtual methods that may use style() and so come back here. Clearing m_loadDue
    // and raising m_loading first makes such a nested call fall through.
    if (m_loadDue && !m_isLoaded && !m_loading) {
        auto* self = const_cast<CustomButton*>(this);
        self->m_loadDue = false;
        self->m_loading = true;
        self->loadStyleFromButton();
        self->m_loading = false;
    }
}

CustomButtonStyle& CustomButton::style()
{
    ensureStyleLoaded();
    return *m_style;
}

const CustomButtonStyle& CustomButton::style() const
{
    ensureStyleLoaded();
    return *m_style;
}

bool CustomButton::event(QEvent* event)
{
    // Qt sends Polish before a widget is first shown, so a button nobody has touched still gets
    // its style in time.
    if (event->type() == QEvent::Polish)
        ensureStyleLoaded();
    return ui::Button::event(event);
}

void CustomButton::setTitle(const QString& title)
{
    ensureStyleLoaded();
    ui::Button::setTitle(title);
    refreshAppearance();
}

void CustomButton::loadStyleFromButton()
{
    if (m_isLoaded)
        return;
    // Set before the work because refreshAppearance() at the end returns early while it is false.
    m_isLoaded = true;
    m_loadDue = false;
    CustomButtonStyle& s = *m_style;
    s.setFont(font());
    // A button lays out the natural alignment as centred, as the system button does.
    s.setAlignment(alignment() == ui::TextAlignment::Natural ? ui::TextAlignment::Center : alignment());
    s.setImage(image().isValid() ? std::optional<ui::Image>(image()) : std::nullopt);
    s.setAlternateImage(alternateImage().isValid() ? std::optional<ui::Image>(alternateImage()) : std::nullopt);
    if (auto* cellParagraph = ui::Button::attributedTitle().attributesAt(0).paragraphStyle.get())
        s.setLineBreakMode(cellParagraph->lineBreakMode);
    // Applied after the button's own values are taken over, so the class-wide look wins where both
    // set a field.
    if (auto modifier = defaultModifier())
        modifier->apply(s);
    pushStyle();
    refreshAppearance();
}

void CustomButton::awakeFromNib()
{
    loadStyleFromButton();
}

void CustomButton::pushStyle()
{
    m_style->updateParagraphStyle(*m_normalTagweave, *m_alternateTagweave);
}

void CustomButton::apply(const CustomButtonStyleModifier& modifier)
{
    ensureStyleLoaded();
    modifier.apply(*m_style);
    // The push must precede the refresh: the generators build the titles and would still hold the
    // previous attributes.
    pushStyle();
    refreshAppearance();
}

CustomButtonStyleModifierPtr CustomButton::defaultModifier() const
{
    return std::make_shared<CompoundCustomButtonStyleModifier>();
}

void CustomButton::drawBackground(const ui::Rect& rect)
{
    if (auto drawer = m_style->backgroundDrawer())
        drawer->draw(rect);
}

void CustomButton::refreshAppearance()
{
    // Before loading, the style does not yet hold the button's own images, and copying it out
    // would erase them.
    if (!m_isLoaded)
        return;
    const QString text = title();
    setAttributedTitle(attributedTitle(text));
    // Built from the title too, not from a separate alternate title.
    setAttributedAlternateTitle(alternateAttributedTitle(text));
    setImage(m_style->image().value_or(ui::Image()));
    setAlternateImage(m_style->alternateImage().value_or(ui::Image()));
    setAlphaValue(isEnabled() ? 1.0 : m_style->alphaValueForDisabledState());
    cell()->setBackgroundStyle(m_style->backgroundStyle());
    // Dropped before the invalidation, so that a layout pass asking again measures the new titles
    // and images.
    m_intrinsicContentSizeCached.reset();
    invalidateIntrinsicContentSize();
    setNeedsLayout(true);
}

ui::AttributedString CustomButton::attributedTitle(const QString& text) const
{
    return m_normalTagweave->convertString(m_normalTagweave->prepareString(text));
}

ui::AttributedString CustomButton::alternateAttributedTitle(const QString& text) const
{
    return m_alternateTagweave->convertString(m_alternateTagweave->prepareString(text));
}

// The image is combined with the text size by position, then the extra width and the minimum
// apply, and rounding up comes last. For text 50.3 by 16 without indents and a 16 by 18 image at
// the left, the width is 16 + 54.3 = 70.3 and the height 18; an increase of 10 gives 80.3,
// returned as 81 by 18. A minimum of 90 would give 90.
ui::Size CustomButton::contentSize(const ui::AttributedString& title) const
{
    const ui::Size measured = title.size();
    const double textWidth = measured.width + 4.0 + m_style->headIndent() + m_style->tailIndent();
    const double textHeight = measured.height;
    double width = textWidth, height = textHeight;
    if (image().isValid()) {
        const ui::Size img = image().size();
        using P = ui::ImagePosition;
        switch (imagePosition()) {
        case P::NoImage:
            break;
        case P::ImageOnly:
            width = img.width;
            height = img.height;
            break;
        case P::ImageBelow:
        case P::ImageAbove:
            width = std::max(img.width, textWidth);
            height = img.height + textHeight;
            break;
        case P::ImageOverlaps:
            width = std::max(img.width, textWidth);
            height = std::max(img.height, textHeight);
            break;
        case P::ImageLeft:
        case P::ImageRight:
        case P::ImageLeading:
        case P::ImageTrailing:
            width = img.width + textWidth;
            height = std::max(img.height, textHeight);
            break;
        // An unlisted position counts as zero size, yet the increase and the minimum below still
        // apply.
        default:
            width = 0;
            height = 0;
            break;
        }
    }
    width += m_style->horizontalContentSizeIncrease();
    if (auto minimum = m_style->minContentWidth())
        width = std::max(width, *minimum);
    return ui::Size(std::ceil(width), std::ceil(height));
}

ui::Size CustomButton::calculateIntrinsicContentSize() const
{
    return contentSize(ui::Button::attributedTitle());
}

ui::Size CustomButton::intrinsicContentSize() const
{
    ensureStyleLoaded();
    // The cached size lasts until refreshAppearance() drops it, so a field changed through style()
    // does not alter it by itself.
    if (!m_intrinsicContentSizeCached)
        m_intrinsicContentSizeCached = calculateIntrinsicContentSize();
    return *m_intrinsicContentSizeCached;
}

void CustomButton::setEnabled(bool enabled)
{
    ensureStyleLoaded();
    setAccessibilityEnabled(enabled);
    const bool changed = m_clickEnabled != enabled;
    m_clickEnabled = enabled;
    // The base flag follows so that key equivalents and clicks from code are refused too; it
    // never dims anything here.
    ui::Button::setEnabled(enabled);
    if (changed) {
        refreshAppearance();
        updateTrackingArea();
    }
}

void CustomButton::setTrackingAreaOptions(unsigned options)
{
    m_trackingAreaOptions = options;
    updateTrackingArea();
}

void CustomButton::setTrackingEnable(bool on)
{
    m_isTrackingEnable = on;
    updateTrackingArea();
}

void CustomButton::removeCustomTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
}

void CustomButton::updateTrackingArea()
{
    // The area is built from the current bounds, so the old one goes first; a disabled button ends
    // up with none.
    removeCustomTrackingArea();
    if (!m_isTrackingEnable || !isEnabled())
        return;
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(), m_trackingAreaOptions, this);
    m_everInstalledTrackingArea = true;
    addTrackingArea(m_trackingArea);
}

void CustomButton::updateTrackingAreas()
{
    // A button that has never installed an area is left alone; after the first install, later
    // passes refit the area to the bounds.
    if (m_everInstalledTrackingArea)
        updateTrackingArea();
    ui::Button::updateTrackingAreas();
}

void CustomButton::setUseCursor(std::optional<ui::Cursor> cursor)
{
    m_useCursor = std::move(cursor);
    invalidateCursorRects();
}

void CustomButton::resetCursorRects()
{
    ui::Button::resetCursorRects();
    if (m_useCursor)
        addCursorRect(bounds(), *m_useCursor);
}

void CustomButton::drawRect(const ui::Rect& dirtyRect)
{
    ensureStyleLoaded();
    // The full bounds and not dirtyRect, because corners, border and gradient depend on the whole
    // rectangle. It comes first so that what the base draws lies on top.
    drawBackground(bounds());
    ui::Button::drawRect(dirtyRect);
}

void CustomButton::mouseDown(const ui::Event& event)
{
    if (m_clickEnabled)
        ui::Button::mouseDown(event);
}

void CustomButton::mouseUp(const ui::Event& event)
{
    if (m_clickEnabled)
        ui::Button::mouseUp(event);
}

bool CustomButton::performKeyEquivalent(const QKeyEvent* event)
{
    if (!isEnabled())
        return false;
    return ui::Button::performKeyEquivalent(event);
}

bool CustomButton::accessibilityPerformPress()
{
    if (!m_clickEnabled)
        return false;
    performClick();
    return true;
}

QString CustomButton::accessibilityLabel() const
{
    const QString label = ui::Button::accessibilityLabel();
    return label.size() > 1 ? label : title();
}

} // namespace controls
