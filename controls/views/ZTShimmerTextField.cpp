/*
 * Shows a label whose letters are painted by a moving gradient while the shimmer runs. Starting it
 * puts a gradient layer over the label, masked by a layer holding the same text, and drawRect then
 * leaves out the label's normal drawing. Text, size and scale changes are passed on to the running
 * layers, while colours and duration are read only at the start. Stopping removes the layer and
 * lets the label draw itself again.
 */
#include "controls/views/ZTShimmerTextField.h"

#include "controls/colors/ColorDarkening.h"
#include "controls/views/ShimmerTextMaskLayer.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/BasicAnimation.h"

namespace controls {

namespace {
std::function<std::optional<double>()>& screenScaleProvider()
{
    // One provider shared by all fields, returned by reference so that the test setter can assign
    // through it.
    static std::function<std::optional<double>()> provider;
    return provider;
}
} // namespace

void ZTShimmerTextField::setScreenScaleProviderForTesting(std::function<std::optional<double>()> provider)
{
    screenScaleProvider() = std::move(provider);
}

ZTShimmerTextField::ZTShimmerTextField(const ui::Rect& frame) : ui::TextField(frame, Kind::label)
{
    setEditable(false);
    setSelectable(false);
    setBordered(false);
    setBezeled(false);
    setDrawsBackground(false);
    setWantsLayer(true);
}

ZTShimmerTextField::~ZTShimmerTextField() = default;

double ZTShimmerTextField::layerContentsScale() const
{
    if (ui::Window* w = window())
        return w->backingScaleFactor();
    std::optional<double> screen;
    // An installed provider replaces the main screen entirely: if it returns nullopt, the screen
    // is not asked and the result is 2.
    if (screenScaleProvider()) {
        screen = screenScaleProvider()();
    } else if (auto main = ui::Screen::mainScreen()) {
        screen = main->backingScaleFactor();
    }
    return screen.value_or(2.0);
}

void ZTShimmerTextField::setShimmering(bool on)
{
    if (on)
        startShimmering();
    else
        stopShimmering();
}

std::shared_ptr<ShimmerTextMaskLayer> ZTShimmerTextField::makeTextMaskLayer(const ui::Rect& frame)
{
    auto mask = ShimmerTextMaskLayer::create();
    mask->setContentsScale(layerContentsScale());
    mask->setFrame(frame);
    switch (alignment()) {
    case ui::TextAlignment::Left:
        mask->setAlignmentMode(ShimmerTextMaskLayer::AlignmentMode::Left);
        break;
    case ui::TextAlignment::Right:
        mask->setAlignmentMode(ShimmerTextMaskLayer::AlignmentMode::Right);
        break;
    case ui::TextAlignment::Center:
        mask->setAlignmentMode(ShimmerTextMaskLayer::AlignmentMode::Center);
        break;
    case ui::TextAlignment::Justified:
        mask->setAlignmentMode(ShimmerTextMaskLayer::AlignmentMode::Justified);
        break;
    default:
        mask->setAlignmentMode(ShimmerTextMaskLayer::AlignmentMode::Natural);
        break;
    }
    mask->setString(attributedStringValue());
    return mask;
}

void ZTShimmerTextField::startShimmering()
{
    m_isShimmering = true;
    setWantsLayer(true);
    // Settles pending layout first, so that the gradient and its mask are built from the final
    // bounds.
    layoutSubtreeIfNeeded();
    ui::Layer* host = layer();
    if (!host)
        return;
    if (m_shimmerLayer)
        m_shimmerLayer->removeFromSuperlayer();
    const ui::Color base = m_shimmerBaseColor.value_or(textColor());
    const ui::Color band = m_shimmerHighlightColor.value_or(ColorDarkening::darkened(base, m_shimmerDarkeningFactor));

    auto gradient = ui::GradientLayer::create();
    gradient->setFrame(host->bounds());
    gradient->setStartPoint(ui::Point(0, 0.5));
    gradient->setEndPoint(ui::Point(1, 0.5));
    gradient->setLocations({0.0, 0.2, 0.4});
    gradient->setColors({base, band, base});
    gradient->setMask(makeTextMaskLayer(host->bounds()));
    host->addSublayer(gradient);

    ui::BasicAnimation sweep(QStringLiteral("locations"));
    // Locations are fractions of the width. At the start the last stop is at 0 and at the end the
    // first stop is at 1, so both times the whole text has the base colour and the jump back on
    // repeat is not seen. Halfway the stops are 0, 0.5 and 1, with the band in the middle.
    sweep.setFromValue(QVariant::fromValue(QList<double>{-1.0, -0.5, 0.0}));
    sweep.setToValue(QVariant::fromValue(QList<double>{1.0, 1.5, 2.0}));
    sweep.setDuration(m_shimmerDuration);
    sweep.setRepeatCount(ui::Animation::infinity);
    sweep.setTimingFunction(ui::TimingFunction::easeInEaseOut());
    gradient->addAnimation(sweep, QStringLiteral("shimmer"));

    m_shimmerLayer = gradient;
    // Repaints so that drawRect can drop the label's own letters from under the gradient.
    setNeedsDisplay();
}

void ZTShimmerTextField::stopShimmering()
{
    m_isShimmering = false;
    if (m_shimmerLayer) {
        m_shimmerLayer->removeAllAnimations();
        m_shimmerLayer->removeFromSuperlayer();
    }
    m_shimmerLayer.reset();
    setNeedsDisplay();
}

void ZTShimmerTextField::updateMaskString()
{
    if (!m_shimmerLayer)
        return;
    // The mask holds its own string; without this the gradient would go on showing the old
    // letters.
    if (auto mask = std::dynamic_pointer_cast<ShimmerTextMaskLayer>(m_shimmerLayer->mask()))
        mask->setString(attributedStringValue());
}

void ZTShimmerTextField::setStringValue(const QString& value)
{
    // The base class must store the value first, because updateMaskString reads it back through
    // attributedStringValue.
    ui::TextField::setStringValue(value);
    updateMaskString();
}

void ZTShimmerTextField::setAttributedStringValue(const ui::AttributedString& value)
{
    ui::TextField::setAttributedStringValue(value);
    updateMaskString();
}

void ZTShimmerTextField::layout()
{
    ui::TextField::layout();
    if (!m_shimmerLayer)
        return;
    // The sweep needs no restart after a resize, since its stops are relative to the width.
    m_shimmerLayer->setFrame(bounds());
    if (auto mask = std::dynamic_pointer_cast<ShimmerTextMaskLayer>(m_shimmerLayer->mask()))
        mask->setTextFrame(bounds());
}

void ZTShimmerTextField::viewDidChangeBackingProperties()
{
    // Nothing to update when idle: the next start asks for the scale again when it builds the
    // mask.
    if (!m_shimmerLayer)
        return;
    const double scale = layerContentsScale();
    m_shimmerLayer->setContentsScale(scale);
    if (auto mask = std::dynamic_pointer_cast<ShimmerTextMaskLayer>(m_shimmerLayer->mask()))
        mask->setTextContentsScale(scale);
}

void ZTShimmerTextField::drawRect(const ui::Rect& dirtyRect)
{
    // Letters drawn here would show in the plain text colour together with the gradient's.
    if (m_isShimmering)
        return;
    ui::TextField::drawRect(dirtyRect);
}

} // namespace controls
