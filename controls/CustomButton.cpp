/*
 * Runs a button whose look comes from an owned style object. The style loads once, from
 * awakeFromNib() or, for buttons made in code, at first use: it is seeded from the base button,
 * then changed by defaultModifier(). Later changes through apply() keep a fixed order: modify the
 * style, push it into the two title generators, then refresh the base button's titles, images and
 * alpha. The cached size is dropped on each refresh.
 */
#include "controls/CustomButton.h"

#include <QEvent>

#include <cmath>

#include "controls/CompoundCustomButtonStyleModifier.h"
#include "controls/EmptyCustomButtonAttributedStringGenerator.h"
#include "platform/ui/GraphicsContext.h"

CustomButton::CustomButton(const ui::Rect& frame, Origin origin)
    : ui::Button(frame),
      style_(std::make_unique<CustomButtonStyle>()),
      normalTagweave_(std::make_unique<EmptyCustomButtonAttributedStringGenerator>()),
      alternateTagweave_(std::make_unique<EmptyCustomButtonAttributedStringGenerator>())
{
    // The disabled look is the style's alpha; the cell must not dim on top of it.
    cell()->setDimsWhenDisabled(false);
    // With any other origin the flag stays false, and the style waits for a direct call to
    // loadStyleFromButton(), such as the one in awakeFromNib().
    loadDue_ = origin == Origin::Code;
}

CustomButton::~CustomButton()
{
    useCursor_.reset();
}

void CustomButton::ensureStyleLoaded() const
{
    // The flags change before the load starts, so a nested call from within the load returns at
    // once instead of loading again. The const_cast lets const readers such as
    // intrinsicContentSize() trigger the load.
    if (loadDue_ && !isLoaded_ && !loading_) {
        auto* self = const_cast<CustomButton*>(this);
        self->loadDue_ = false;
        self->loading_ = true;
        self->loadStyleFromButton();
        self->loading_ = false;
    }
}

// Edits made through this reference reach the button only after pushStyle() and
// refreshAppearance().
CustomButtonStyle& CustomButton::style()
{
    ensureStyleLoaded();
    return *style_;
}

const CustomButtonStyle& CustomButton::style() const
{
    ensureStyleLoaded();
    return *style_;
}

bool CustomButton::event(QEvent* event)
{
    // Qt sends Polish before a widget is first shown, so a button that nobody has touched still
    // gets its style in time.
    if (event->type() == QEvent::Polish)
        ensureStyleLoaded();
    return ui::Button::event(event);
}

void CustomButton::setTitle(const QString& title)
{
    // Loads first, because the load reads the line break mode from the attributed title as it
    // stands before this change.
    ensureStyleLoaded();
    ui::Button::setTitle(title);
    refreshAppearance();
}

void CustomButton::loadStyleFromButton()
{
    if (isLoaded_)
        return;
    // Set before the work below, since refreshAppearance() returns early while this is false.
    isLoaded_ = true;
    loadDue_ = false;
    CustomButtonStyle& s = *style_;
    s.setFont(font());
    s.setAlignment(alignment());
    s.setImage(image().isValid() ? std::optional<ui::Image>(image()) : std::nullopt);
    s.setAlternateImage(alternateImage().isValid() ? std::optional<ui::Image>(alternateImage()) : std::nullopt);
    // Taken from the first character. Without a paragraph style there, the style keeps its own
    // mode.
    if (auto* cellParagraph = ui::Button::attributedTitle().attributesAt(0).paragraphStyle.get())
        s.setLineBreakMode(cellParagraph->lineBreakMode);
    // Applied after the seeding, so the modifier overrides what came from the base button.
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
    style_->updateParagraphStyle(*normalTagweave_, *alternateTagweave_);
}

void CustomButton::apply(const CustomButtonStyleModifier& modifier)
{
    // A load still pending here would run later and overwrite what the modifier set, such as the
    // font or the images.
    ensureStyleLoaded();
    modifier.apply(*style_);
    pushStyle();
    refreshAppearance();
}

CustomButtonStyleModifierPtr CustomButton::defaultModifier() const
{
    return std::make_shared<CompoundCustomButtonStyleModifier>();
}

void CustomButton::drawBackground(const ui::Rect& rect)
{
    if (auto drawer = style_->backgroundDrawer())
        drawer->draw(rect);
}

void CustomButton::refreshAppearance()
{
    // Before the load, the style still holds defaults. Copying them out would replace the images
    // and title attributes that the load has yet to read.
    if (!isLoaded_)
        return;
    const QString text = title();
    setAttributedTitle(attributedTitle(text));
    // Built from the title too, not from a separate alternate title.
    setAttributedAlternateTitle(alternateAttributedTitle(text));
    setImage(style_->image().value_or(ui::Image()));
    setAlternateImage(style_->alternateImage().value_or(ui::Image()));
    setAlphaValue(isEnabled() ? 1.0 : style_->alphaValueForDisabledState());
    cell()->setBackgroundStyle(style_->backgroundStyle());
    // Comes after the new title and image are in place and before the layout is told, so the next
    // size query measures the current content.
    intrinsicContentSizeCached_.reset();
    invalidateIntrinsicContentSize();
    setNeedsLayout(true);
}

ui::AttributedString CustomButton::attributedTitle(const QString& text) const
{
    return normalTagweave_->convertString(normalTagweave_->prepareString(text));
}

ui::AttributedString CustomButton::alternateAttributedTitle(const QString& text) const
{
    return alternateTagweave_->convertString(alternateTagweave_->prepareString(text));
}

ui::Size CustomButton::contentSize(const ui::AttributedString& title) const
{
    const ui::Size measured = title.size();
    // Example: text 50 by 16 with indents 3 and 3 gives a text width of 60. A 20 by 20 image to
    // the left makes 80 by 20, and one above makes 60 by 36.
    const double textWidth = measured.width + 4.0 + style_->headIndent() + style_->tailIndent();
    const double textHeight = measured.height;
    double width = textWidth, height = textHeight;
    // Without a valid image the position is ignored and the text alone sets the size.
    if (image().isValid()) {
        const ui::Size img = image().size();
        using P = ui::ImagePosition;
        switch (imagePosition()) {
        case P::NoImage: break;
        case P::ImageOnly: width = img.width; height = img.height; break;
        case P::ImageBelow:
        case P::ImageAbove: width = std::max(img.width, textWidth); height = img.height + textHeight; break;
        case P::ImageOverlaps: width = std::max(img.width, textWidth); height = std::max(img.height, textHeight); break;
        case P::ImageLeft:
        case P::ImageRight:
        case P::ImageLeading:
        case P::ImageTrailing: width = img.width + textWidth; height = std::max(img.height, textHeight); break;
        // An unlisted position counts as zero size, leaving only the increase and the minimum
        // below.
        default: width = 0; height = 0; break;
        }
    }
    width += style_->horizontalContentSizeIncrease();
    // The minimum applies after the increase: 80 plus 10 with a minimum of 100 gives 100, not 110.
    if (auto minimum = style_->minContentWidth())
        width = std::max(width, *minimum);
    // Rounded up, so a fractional width such as 71.2 becomes 72 and the text is not cut short.
    return ui::Size(std::ceil(width), std::ceil(height));
}

ui::Size CustomButton::calculateIntrinsicContentSize() const
{
    return contentSize(ui::Button::attributedTitle());
}

ui::Size CustomButton::intrinsicContentSize() const
{
    // Must precede the cache check, because a load ends in a refresh that clears the cache.
    ensureStyleLoaded();
    if (!intrinsicContentSizeCached_)
        intrinsicContentSizeCached_ = calculateIntrinsicContentSize();
    return *intrinsicContentSizeCached_;
}

void CustomButton::setEnabled(bool enabled)
{
    ensureStyleLoaded();
    setAccessibilityEnabled(enabled);
    // Compared before the old value is overwritten; an unchanged state skips the refresh.
    const bool changed = clickEnabled_ != enabled;
    clickEnabled_ = enabled;
    // The base flag follows so that key equivalents and clicks from code are refused too; it
    // never dims anything here.
    ui::Button::setEnabled(enabled);
    // Runs after the base flag is set, since both calls read isEnabled().
    if (changed) {
        refreshAppearance();
        updateTrackingArea();
    }
}

void CustomButton::setTrackingAreaOptions(unsigned options)
{
    trackingAreaOptions_ = options;
    updateTrackingArea();
}

void CustomButton::setTrackingEnable(bool on)
{
    isTrackingEnable_ = on;
    updateTrackingArea();
}

void CustomButton::removeCustomTrackingArea()
{
    if (trackingArea_)
        removeTrackingArea(trackingArea_);
}

void CustomButton::updateTrackingArea()
{
    // The old area goes first, so a button that is disabled or has tracking off ends up without
    // one.
    removeCustomTrackingArea();
    if (!isTrackingEnable_ || !isEnabled())
        return;
    // The area takes the bounds and options as they are now, so a change in either needs a new
    // area.
    trackingArea_ = std::make_shared<ui::TrackingArea>(bounds(), trackingAreaOptions_, this);
    everInstalledTrackingArea_ = true;
    addTrackingArea(trackingArea_);
}

void CustomButton::updateTrackingAreas()
{
    // Rebuilds only once an area has been installed before; until then this pass adds none.
    if (everInstalledTrackingArea_)
        updateTrackingArea();
    ui::Button::updateTrackingAreas();
}

void CustomButton::setUseCursor(std::optional<ui::Cursor> cursor)
{
    useCursor_ = std::move(cursor);
    invalidateCursorRects();
}

void CustomButton::resetCursorRects()
{
    ui::Button::resetCursorRects();
    if (useCursor_)
        addCursorRect(bounds(), *useCursor_);
}

void CustomButton::drawRect(const ui::Rect& dirtyRect)
{
    ensureStyleLoaded();
    // Passes the full bounds, not the dirty rectangle, so the background keeps its shape in a
    // partial redraw. It goes first, to lie beneath the title and image.
    drawBackground(bounds());
    ui::Button::drawRect(dirtyRect);
}

void CustomButton::mouseDown(const ui::Event& event)
{
    if (clickEnabled_)
        ui::Button::mouseDown(event);
}

void CustomButton::mouseUp(const ui::Event& event)
{
    if (clickEnabled_)
        ui::Button::mouseUp(event);
}

bool CustomButton::performKeyEquivalent(const QKeyEvent* event)
{
    // False reports the key as not handled here.
    if (!isEnabled())
        return false;
    return ui::Button::performKeyEquivalent(event);
}

bool CustomButton::accessibilityPerformPress()
{
    if (!clickEnabled_)
        return false;
    performClick();
    return true;
}

QString CustomButton::accessibilityLabel() const
{
    const QString label = ui::Button::accessibilityLabel();
    // A label of one character or none gives way to the title: "Save" is kept, "x" is not.
    return label.size() > 1 ? label : title();
}
