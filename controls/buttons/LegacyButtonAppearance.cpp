/*
 * Draws a button as a bitmap in an image layer, with an icon view above it and a masked shadow
 * layer below. apply() stores what to show, either a base name for image files or a drawn style,
 * and render() puts the picture for the current state into the layer. Drawn pictures are cached by
 * state alone, so a change of style, size or light and dark look has to empty the cache. layout()
 * places the icon and shadow, and redraws the picture when the bounds differ from the last ones.
 */
#include "controls/buttons/LegacyButtonAppearance.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "controls/buttons/ButtonBackgroundDrawer.h"
#include "controls/colors/CocoaPackageBundle.h"
#include "controls/views/NSUnsmoothableImageView.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Transaction.h"
#include "platform/ui/views/View.h"

namespace controls {

LegacyButtonAppearance::LegacyButtonAppearance()
    : m_imageLayer(ui::Layer::create()),
      m_iconView(new NSUnsmoothableImageView),
      m_shadowLayer(ui::Layer::create()),
      m_shadowMask(ui::ShapeLayer::create())
{
}

// A Qt parent deletes its children, so the icon view is deleted here only while it has no parent.
LegacyButtonAppearance::~LegacyButtonAppearance()
{
    if (m_iconView && !m_iconView->parent())
        delete m_iconView.data();
}

// Builds the stack from back to front: shadow at index 0, then picture, then icon. The layer has
// to be requested before it is fetched from the button.
void LegacyButtonAppearance::install(ui::View* button)
{
    m_button = button;
    if (!button)
        return;
    button->setWantsLayer(true);
    ui::Layer* host = button->layer();
    // The shadow reaches past the button's edges and would be cut off if the host clipped its
    // content.
    host->setMasksToBounds(false);
    m_imageLayer->setBounds(ui::Rect(0, 0, button->bounds().size.width, button->bounds().size.height));
    // With anchor and position both at the origin, the picture covers the host from its corner,
    // and the autoresizing mask keeps it filling the host as the button grows or shrinks.
    m_imageLayer->setAnchorPoint(ui::Point(0, 0));
    m_imageLayer->setPosition(ui::Point(0, 0));
    m_imageLayer->setAutoresizingMask(ui::Layer::WidthSizable | ui::Layer::HeightSizable);
    m_imageLayer->setMinificationFilter(ui::Layer::Filter::Trilinear);
    host->addSublayer(m_imageLayer);
    m_shadowMask->setFillRule(ui::ShapeLayer::FillRule::EvenOdd);
    m_shadowLayer->setMask(m_shadowMask);
    host->insertSublayer(m_shadowLayer, 0);
    m_iconView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_iconView->setHidden(!std::holds_alternative<LegacyDrawnStyle>(m_content));
    button->addSubview(m_iconView);
}

// Without a legacy part the content becomes None, for which image() gives nothing and the layer is
// emptied. A style without a glyph colour leaves the icon's earlier tint in place.
void LegacyButtonAppearance::apply(const HoverButtonStyle& style)
{
    if (!style.legacy)
        m_content = None{};
    else if (const QString* name = style.legacy->asImageSet())
        m_content = *name;
    else if (const LegacyDrawnStyle* drawn = style.legacy->asDrawn())
        m_content = *drawn;
    m_iconView->setHidden(!std::holds_alternative<LegacyDrawnStyle>(m_content));
    m_iconView->setImage(templateGlyph(style));
    if (style.glyphColor)
        m_iconView->setContentTintColor(*style.glyphColor);
    // The cache key holds no style, so pictures of the previous style would otherwise be found
    // again.
    m_renderCache.clear();
    // The icon's frame and the shadow are set in layout(), so a new glyph or shadow needs a layout
    // pass; the picture itself is redrawn right away below.
    if (m_button)
        m_button->setNeedsLayout(true);
    render(m_currentState, false);
}

void LegacyButtonAppearance::update(HoverButtonState state, bool animated)
{
    render(state, animated);
}

// Moves between normal and hovered fade over 0.2 s even when animated is false. Other changes,
// such as hovered to clicked, swap at once unless animation is asked for.
void LegacyButtonAppearance::render(HoverButtonState state, bool animated)
{
    // Dynamic colours resolve for the application's light or dark look.
    ui::ScopedDrawingAppearance scope(ui::Appearance::application());
    const HoverButtonState from = m_currentState;
    const bool crossFade = (from == HoverButtonState::none && state == HoverButtonState::isHovered)
        || (from == HoverButtonState::isHovered && state == HoverButtonState::none);
    const double opacity = state == HoverButtonState::disabled ? m_disabledStateOpacity : 1.0;
    // Implicit layer animations are switched off so the opacity jumps. The shadow takes the
    // picture's opacity, so both dim together when disabled.
    ui::Transaction::withoutActions([&] {
        m_imageLayer->setOpacity(opacity);
        m_shadowLayer->setOpacity(m_imageLayer->opacity());
    });
    m_currentState = state;
    // When a state has no picture, a null image is set, which clears the layer instead of leaving
    // the previous state's picture.
    const QImage picture = image(state).value_or(QImage());
    if (crossFade || animated) {
        auto fade = ui::BasicAnimation::make(QStringLiteral("contents"));
        fade->setDuration(0.2);
        // Read before the new contents are set; afterwards both ends of the fade would be the same
        // picture.
        fade->setFromValue(QVariant::fromValue(m_imageLayer->contents()));
        fade->setToValue(QVariant::fromValue(picture));
        ui::Transaction::withoutActions([&] { m_imageLayer->setContents(picture); });
        // The fixed key makes a new fade replace one still running, as when the pointer enters and
        // leaves quickly.
        m_imageLayer->addAnimation(*fade, QStringLiteral("updateImage"));
    } else {
        ui::Transaction::withoutActions([&] { m_imageLayer->setContents(picture); });
    }
}

// Only the disabled name is checked: if no such picture exists, the normal one is used and the
// lower opacity set in render() marks the state. Hover and click names are returned unchecked.
QString LegacyButtonAppearance::imageName(const QString& baseName, HoverButtonState state)
{
    switch (state) {
    case HoverButtonState::none:
        return baseName;
    case HoverButtonState::isHovered:
        return baseName + QStringLiteral("_hover");
    case HoverButtonState::clicked:
        return baseName + QStringLiteral("_click");
    case HoverButtonState::disabled: {
        const QString disabled = baseName + QStringLiteral("_disabled");
        return namedImage(disabled).isValid() ? disabled : baseName;
    }
    }
    return baseName;
}

// The main bundle is searched first, so a picture there takes precedence over one of the same name
// in the package bundle.
ui::Image LegacyButtonAppearance::namedImage(const QString& name)
{
    ui::Image image = ui::Image::named(name, platform::Bundle::main().resourcePath());
    if (!image.isValid() && CocoaPackageBundle::module().isValid())
        image = ui::Image::named(name, CocoaPackageBundle::module().resourcePath());
    return image;
}

// Before install there is no button to measure, so the image layer's own bounds serve.
ui::Size LegacyButtonAppearance::pictureSize() const
{
    if (m_button)
        return m_button->bounds().size;
    return m_imageLayer->bounds().size;
}

// Takes the window's scale, then the main screen's for a button outside a window, and 2 when there
// is no screen either.
double LegacyButtonAppearance::backingScale() const
{
    if (m_button)
        if (ui::Window* window = m_button->window())
            return window->backingScaleFactor();
    if (auto screen = ui::Screen::mainScreen())
        return screen->backingScaleFactor();
    return 2.0;
}

std::optional<QImage> LegacyButtonAppearance::image(HoverButtonState state)
{
    if (const QString* base = std::get_if<QString>(&m_content)) {
        const ui::Image named = namedImage(imageName(*base, state));
        if (!named.isValid())
            return std::nullopt;
        const double scale = backingScale();
        QImage bitmap = named.toQImage(scale, pictureSize());
        if (bitmap.isNull())
            return std::nullopt;
        // The bitmap is made at this scale, so the layer needs the same value to show it at the
        // button's size in points.
        m_imageLayer->setContentsScale(scale);
        return bitmap;
    }
    if (const LegacyDrawnStyle* drawn = std::get_if<LegacyDrawnStyle>(&m_content)) {
        if (auto cached = cachedImage(state))
            return cached;
        auto picture = renderDrawnImage(state, *drawn);
        if (picture)
            m_renderCache[state] = *picture;
        return picture;
    }
    return std::nullopt;
}

// Pictures are valid for a single appearance name, because their dynamic colours were resolved for
// it. An empty result tells image() to draw and store the picture.
std::optional<QImage> LegacyButtonAppearance::cachedImage(HoverButtonState state)
{
    const ui::Appearance::Name name = ui::Appearance::application().name();
    if (m_cachedAppearanceName == name) {
        auto it = m_renderCache.find(state);
        if (it != m_renderCache.end())
            return it->second;
        return std::nullopt;
    }
    // A switch between light and dark redraws every state once.
    m_cachedAppearanceName = name;
    m_renderCache.clear();
    return std::nullopt;
}

// Expects the drawing appearance to be set already, as render() does, so that dynamic colours
// resolve correctly. A size below one point in either direction gives no picture.
std::optional<QImage> LegacyButtonAppearance::renderDrawnImage(HoverButtonState state, const LegacyDrawnStyle& style)
{
    const ui::Size size = pictureSize();
    if (size.width < 1 || size.height < 1)
        return std::nullopt;
    const double scale = backingScale();
    // Drawn at twice the screen's resolution.
    const double factor = scale * 2;
    // For a 100 by 30 button on a screen of scale 2 the factor is 4, giving a bitmap of 400 by 120
    // pixels. The device pixel ratio set below lets the drawing code keep working in points.
    QImage bitmap(int(std::round(size.width * factor)), int(std::round(size.height * factor)),
        QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    bitmap.setDevicePixelRatio(factor);
    double borderWidth = style.borderWidth;
    // On a scale 1 screen a thinner border would be less than a pixel wide, so 0.5 is raised to 1.
    if (scale < 2)
        borderWidth = std::max(borderWidth, 1.0);
    std::optional<ButtonPaintStyle> fill = style.bg.state;
    // A state without a paint of its own falls back to the normal fill.
    auto orState = [&](const std::optional<ButtonPaintStyle>& paint) { return paint ? paint : style.bg.state; };
    if (state == HoverButtonState::isHovered)
        fill = orState(style.bg.hover);
    else if (state == HoverButtonState::clicked)
        fill = orState(style.bg.click);
    else if (state == HoverButtonState::disabled)
        fill = orState(style.bg.disabled);
    // A corner radius of half the height gives the pill its round ends.
    const ButtonBackgroundDrawer drawer{size.height / 2, borderWidth, fill, style.border};
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // y-up, as the drawer expects.
        painter.translate(0, size.height);
        painter.scale(1, -1);
        ui::GraphicsContext context(painter, false);
        drawer.draw(context, ui::Rect(0, 0, size.width, size.height));
    }
    // The layer must use the doubled factor, not the screen's scale, or the picture would appear
    // at twice its size.
    m_imageLayer->setContentsScale(factor);
    return bitmap;
}

void LegacyButtonAppearance::layout(const ui::Rect& bounds)
{
    ui::ScopedDrawingAppearance scope(ui::Appearance::application());
    const ui::Image icon = m_iconView->image();
    if (icon.isValid()) {
        const ui::Size s = icon.size();
        // The icon keeps its own size and is centred: 16 by 16 in a 100 by 30 button lands at x
        // 42, y 7.
        m_iconView->setFrame(
            ui::Rect((bounds.size.width - s.width) / 2, (bounds.size.height - s.height) / 2, s.width, s.height));
    }
    const LegacyDrawnStyle* drawn = std::get_if<LegacyDrawnStyle>(&m_content);
    layoutShadow(bounds, drawn ? drawn->shadow : std::nullopt);
    // Cached bitmaps have the old size, so they are dropped when the bounds change. With equal
    // bounds the picture is kept, which spares a redraw on each layout pass.
    if (!(bounds == m_lastLayoutBounds)) {
        m_lastLayoutBounds = bounds;
        m_renderCache.clear();
        render(m_currentState, false);
    }
}

void LegacyButtonAppearance::layoutShadow(const ui::Rect& bounds, const std::optional<LegacyDrawnStyle::Shadow>& shadow)
{
    const double w = bounds.size.width;
    const double h = bounds.size.height;
    if (!shadow || h <= 0) {
        // Zero opacity hides the shadow while its old path and mask stay; they are set anew when a
        // shadow is next laid out.
        ui::Transaction::withoutActions([&] { m_shadowLayer->setShadowOpacity(0); });
        return;
    }
    ui::Transaction::withoutActions([&] {
        const double r = h / 2;
        m_shadowLayer->setShadowColor(shadow->color);
        m_shadowLayer->setShadowOpacity(1.0);
        m_shadowLayer->setShadowRadius(shadow->blur / 2);
        // The style's vertical offset counts in the opposite direction to the layer's, hence the
        // changed sign.
        m_shadowLayer->setShadowOffset(ui::Size(shadow->offset.width, -shadow->offset.height));
        m_shadowLayer->setFrame(bounds);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(0, 0, w, h), r, r);
        m_shadowLayer->setShadowPath(pill);
        // Shows the shadow only outside the pill, never under a translucent fill.
        const double e = std::max(std::abs(shadow->offset.width), std::abs(shadow->offset.height)) + shadow->blur;
        // The mask extends past the pill by e on each side to leave room for blur and offset. With
        // offset (0, 2) and blur 8, e is 10, so a 100 by 30 button gets a 120 by 50 mask starting
        // at (-10, -10).
        m_shadowMask->setFrame(ui::Rect(-e, -e, w + 2 * e, h + 2 * e));
        QPainterPath mask;
        mask.addRect(QRectF(0, 0, w + 2 * e, h + 2 * e));
        // Shifted by e, this pill lies exactly over the button. Under the even-odd rule the area
        // inside both shapes is left unfilled, which cuts the hole in the mask.
        mask.addRoundedRect(QRectF(e, e, w, h), r, r);
        m_shadowMask->setPath(mask);
    });
}

} // namespace controls
