/*
 * Lays out and paints a button's face. drawWithFrame paints the bezel first, then the image and
 * title in the rects that imageRectForBounds and titleRectForBounds give. Except for check boxes
 * and radio buttons, the title's rect is worked out from the image's, so an override that moves
 * the image moves the title too. The cell stores no button: titles, images and state are read from
 * the Button passed to each call. cellSize adds up the same padding and gap that the rect methods
 * subtract, so the two sides must change together.
 */
#include "platform/ui/controls/ButtonCell.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>

#include <algorithm>

namespace ui {

namespace {

constexpr double kGlyph = 14; // check box / radio glyph
constexpr double kGlyphGap = 4;
constexpr double kPadding = 6;

bool isSwitchLike(const Button& b)
{
    return b.buttonType() == ButtonType::Switch || b.buttonType() == ButtonType::Radio;
}

} // namespace

Size scaledImageSize(Size s, Size available, ImageScaling scaling)
{
    // Returned early because the size is a divisor below.
    if (s.isEmpty())
        return s;
    const double sx = available.width / s.width, sy = available.height / s.height;
    switch (scaling) {
    case ImageScaling::AxesIndependently:
        return available;
    case ImageScaling::None:
        return s;
    case ImageScaling::ProportionallyUpOrDown: {
        // The smaller ratio keeps the whole image inside: 10x10 in 20x40 gives ratios 2 and 4, so
        // it grows to 20x20.
        const double k = std::min(sx, sy);
        return Size(s.width * k, s.height * k);
    }
    case ImageScaling::ProportionallyDown: {
        // The extra 1.0 caps the factor, so a small image is never enlarged: 10x10 in 20x40 stays
        // 10x10, while 40x20 in 20x20 is halved to 20x10.
        const double k = std::min({1.0, sx, sy});
        return Size(s.width * k, s.height * k);
    }
    }
    return s;
}

ButtonCell::ButtonCell() = default;
ButtonCell::~ButtonCell() = default;

void ButtonCell::setBackgroundStyle(BackgroundStyle style)
{
    // Setting the same style again does not call the observer. On a real change the style is
    // stored first, so an observer that reads backgroundStyle() gets the new value.
    if (m_backgroundStyle == style)
        return;
    m_backgroundStyle = style;
    if (m_observer)
        m_observer(style);
}

AttributedString ButtonCell::displayedTitle(const Button& b) const
{
    if (b.showsAlternateContent() && !b.attributedAlternateTitle().isEmpty())
        return b.attributedAlternateTitle();
    return b.attributedTitle();
}

Image ButtonCell::displayedImage(const Button& b) const
{
    // Falls back separately from the title: a button with an alternate title but no alternate
    // image changes its title and keeps its image.
    if (b.showsAlternateContent() && b.alternateImage().isValid())
        return b.alternateImage();
    return b.image();
}

Rect ButtonCell::imageRectForBounds(const Rect& bounds, const Button& b) const
{
    const Image image = displayedImage(b);
    if (!image.isValid() || b.imagePosition() == ImagePosition::NoImage)
        return Rect();
    // Scaled against the full bounds; the padding only shifts the image afterwards.
    const Size s = scaledImageSize(image.size(), bounds.size, b.imageScaling());
    const bool hasTitle = !displayedTitle(b).isEmpty();
    const double pad = b.isBordered() ? kPadding : 0;
    // Starts centred on both axes. With a title, each placement below then replaces one
    // coordinate; without one the image stays centred whatever its position says.
    double x = bounds.midX() - s.width / 2;
    double y = bounds.midY() - s.height / 2;
    if (hasTitle) {
        switch (b.imagePosition()) {
        case ImagePosition::ImageLeft:
        case ImagePosition::ImageLeading:
            x = bounds.minX() + pad;
            break;
        case ImagePosition::ImageRight:
        case ImagePosition::ImageTrailing:
            x = bounds.maxX() - pad - s.width;
            break;
        case ImagePosition::ImageAbove:
            // y points up, so above means the high edge of the bounds.
            y = bounds.maxY() - pad - s.height;
            break;
        case ImagePosition::ImageBelow:
            y = bounds.minY() + pad;
            break;
        default:
            break;
        }
    }
    return Rect(x, y, s.width, s.height);
}

Rect ButtonCell::titleRectForBounds(const Rect& bounds, const Button& b) const
{
    Rect r = bounds;
    // A check box or radio title starts after the glyph and gap, whatever the image position: in
    // bounds 100 wide from 0 it starts at 18 and is 82 wide.
    if (isSwitchLike(b))
        return Rect(r.minX() + kGlyph + kGlyphGap, r.minY(), std::max(0.0, r.width() - kGlyph - kGlyphGap), r.height());
    // The border's padding is taken off the left and right only; the height stays full.
    if (b.isBordered())
        r = r.insetBy(kPadding, 0);
    const Rect image = imageRectForBounds(bounds, b);
    if (image.isEmpty())
        return r;
    switch (b.imagePosition()) {
    case ImagePosition::ImageOnly:
        return Rect();
    case ImagePosition::ImageLeft:
    case ImagePosition::ImageLeading:
        // With a border, bounds 0 to 100 and a 16-wide image, the image spans 6 to 22 and the
        // title runs from 26 to 94, 68 wide. The clamp at zero gives an empty rect when the image
        // leaves no room, and drawTitle skips that.
        return Rect(image.maxX() + kGlyphGap, r.minY(), std::max(0.0, r.maxX() - image.maxX() - kGlyphGap), r.height());
    case ImagePosition::ImageRight:
    case ImagePosition::ImageTrailing:
        return Rect(r.minX(), r.minY(), std::max(0.0, image.minX() - kGlyphGap - r.minX()), r.height());
    case ImagePosition::ImageAbove:
        // With y up, the title gets the strip from the bottom edge to the image's low edge.
        return Rect(r.minX(), r.minY(), r.width(), std::max(0.0, image.minY() - r.minY()));
    case ImagePosition::ImageBelow:
        return Rect(r.minX(), image.maxY(), r.width(), std::max(0.0, r.maxY() - image.maxY()));
    default:
        return r;
    }
}

Size ButtonCell::cellSize(const Button& b) const
{
    const AttributedString title = displayedTitle(b);
    const Size text = title.isEmpty() ? Size() : title.size();
    Size image;
    // Stays empty when no image will show, so it adds nothing to the sums below. The natural size
    // is used here, as there are no bounds yet to scale to.
    if (b.imagePosition() != ImagePosition::NoImage && displayedImage(b).isValid())
        image = displayedImage(b).size();
    if (isSwitchLike(b))
        return Size(std::ceil(kGlyph + kGlyphGap + text.width), std::ceil(std::max(kGlyph, text.height)));
    const double pad = b.isBordered() ? 2 * kPadding : 0;
    double w = text.width, h = text.height;
    switch (b.imagePosition()) {
    case ImagePosition::NoImage:
        break;
    case ImagePosition::ImageOnly:
    case ImagePosition::ImageOverlaps:
        // Image and title share the same space, so the larger of the two counts on each axis.
        w = std::max(w, image.width);
        h = std::max(h, image.height);
        break;
    case ImagePosition::ImageAbove:
    case ImagePosition::ImageBelow:
        w = std::max(w, image.width);
        h = text.height + image.height;
        break;
    default:
        // The gap counts only beside text. A bordered button with a 40x16 title and a 16x16 image
        // on the left needs 40 + 4 + 16 + 12 = 72 across, and titleRectForBounds gives back
        // exactly 40 for the title at that width.
        w = text.width + (text.width > 0 ? kGlyphGap : 0) + image.width;
        h = std::max(h, image.height);
        break;
    }
    // Rounded up so that a fractional text size is not cut short. Only bordered buttons have the
    // minimum height of 22.
    return Size(std::ceil(w + pad), std::ceil(std::max(h, b.isBordered() ? 22.0 : h)));
}

void ButtonCell::drawBezelWithFrame(GraphicsContext& context, const Rect& frame, Button& b)
{
    if (isSwitchLike(b)) {
        // The glyph sits at the left edge, centred vertically, in the 14 units that
        // titleRectForBounds leaves free.
        const Rect glyph(frame.minX(), frame.midY() - kGlyph / 2, kGlyph, kGlyph);
        QPainterPath path;
        if (b.buttonType() == ButtonType::Radio)
            path.addEllipse(glyph.toQt().adjusted(0.5, 0.5, -0.5, -0.5));
        else
            path.addRoundedRect(glyph.toQt().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // Mixed counts as on for the fill, so its white dash lies on the accent colour as the
        // white tick does.
        const bool on = b.state() != ControlStateValue::Off;
        context.fillPath(path, on ? Color::controlAccentColor() : Color::controlBackgroundColor());
        context.strokePath(path, Color::separatorColor(), 1);
        if (b.state() == ControlStateValue::On) {
            QPainterPath mark;
            if (b.buttonType() == ButtonType::Radio) {
                mark.addEllipse(glyph.toQt().center(), 3, 3);
                context.fillPath(mark, Color::white());
            } else {
                // y up: the tick's low point is its middle.
                mark.moveTo(glyph.minX() + 3.5, glyph.midY());
                mark.lineTo(glyph.minX() + 6, glyph.minY() + 4);
                mark.lineTo(glyph.maxX() - 3, glyph.maxY() - 3.5);
                context.strokePath(mark, Color::white(), 2);
            }
        } else if (b.state() == ControlStateValue::Mixed) {
            QPainterPath dash;
            dash.moveTo(glyph.minX() + 3.5, glyph.midY());
            dash.lineTo(glyph.maxX() - 3.5, glyph.midY());
            context.strokePath(dash, Color::white(), 2);
        }
        // Returns ahead of the border test, so the glyph is drawn even when the button is
        // borderless or transparent.
        return;
    }
    if (!b.isBordered() || b.isTransparent())
        return;
    QPainterPath path;
    const double radius = b.bezelStyle() == BezelStyle::Rounded ? 5 : 2;
    path.addRoundedRect(frame.toQt().adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // A MomentaryPushIn button looks pressed only while highlighted; for the other types that
    // reach this point, being on looks pressed too.
    const bool pressed
        = b.isHighlighted() || (b.state() == ControlStateValue::On && b.buttonType() != ButtonType::MomentaryPushIn);
    context.fillPath(path, pressed ? Color::selectedContentBackgroundColor() : Color::controlColor());
    context.strokePath(path, Color::separatorColor(), 1);
}

void ButtonCell::drawImage(GraphicsContext& context, const Image& image, const Rect& frame, Button& b)
{
    if (!image.isValid() || frame.isEmpty())
        return;
    // The tint applies to template images only; others keep their own colours.
    const Image shown = b.contentTintColor() && image.isTemplate() ? image.tinted(*b.contentTintColor()) : image;
    context.drawImage(shown, frame);
}

Rect ButtonCell::drawTitle(GraphicsContext& context, const AttributedString& title, const Rect& frame, Button&)
{
    if (title.isEmpty() || frame.isEmpty())
        return Rect();
    const Size s = title.boundingRect(Size(frame.width(), 0)).size;
    // Text taller than the frame is held to the frame's height. A title 16 high in a frame 24 high
    // from 0 gets y = 12 - 8 = 4.
    const double h = std::min(frame.height(), s.height);
    // Centred vertically: the title's rect, y up.
    const Rect r(frame.minX(), frame.midY() - h / 2, frame.width(), h);
    // The smoothing setting is made inside a save and restore so that it does not carry over to
    // later drawing.
    context.saveGraphicsState();
    context.setShouldSmoothFonts(m_smoothFonts);
    title.draw(context, r);
    context.restoreGraphicsState();
    return r;
}

void ButtonCell::drawWithFrame(GraphicsContext& context, const Rect& frame, Button& b)
{
    // Only the title and image dim. The opacity changes after the bezel is painted, is relative to
    // what the painter had (0.8 becomes 0.4), and is put back at the end for whoever draws next.
    const bool dim = !b.isEnabled() && m_dimsWhenDisabled;
    QPainter& painter = context.painter();
    const double oldOpacity = painter.opacity();
    drawBezelWithFrame(context, frame, b);
    if (dim)
        painter.setOpacity(oldOpacity * 0.5);
    const Image image = displayedImage(b);
    if (b.imagePosition() != ImagePosition::NoImage)
        drawImage(context, image, imageRectForBounds(frame, b), b);
    if (b.imagePosition() != ImagePosition::ImageOnly)
        drawTitle(context, displayedTitle(b), titleRectForBounds(frame, b), b);
    painter.setOpacity(oldOpacity);
}

} // namespace ui
