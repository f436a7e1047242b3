#pragma once

#include <memory>
#include <optional>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/layers/GradientLayer.h"

namespace controls {

class ShimmerTextMaskLayer;

// A read-only label that can show a shimmer: a band of another colour sweeping again and again
// from left to right through its letters. While it runs the label's own drawing is off and only
// the gradient, cut to the letters, shows.
class ZTShimmerTextField : public ui::TextField {
    Q_OBJECT
public:
    explicit ZTShimmerTextField(const ui::Rect& frame = ui::Rect(0, 0, 120, 22));
    ~ZTShimmerTextField() override;

    // None: the text colour.
    std::optional<ui::Color> shimmerBaseColor() const { return m_shimmerBaseColor; }
    void setShimmerBaseColor(std::optional<ui::Color> color) { m_shimmerBaseColor = color; }
    // None: the base colour darkened by the darkening factor.
    std::optional<ui::Color> shimmerHighlightColor() const { return m_shimmerHighlightColor; }
    void setShimmerHighlightColor(std::optional<ui::Color> color) { m_shimmerHighlightColor = color; }
    double shimmerDarkeningFactor() const { return m_shimmerDarkeningFactor; }
    void setShimmerDarkeningFactor(double factor) { m_shimmerDarkeningFactor = factor; }
    double shimmerDuration() const { return m_shimmerDuration; }
    void setShimmerDuration(double seconds) { m_shimmerDuration = seconds; }

    void setShimmering(bool on);
    bool isShimmering() const { return m_isShimmering; }
    const std::shared_ptr<ui::GradientLayer>& shimmerLayer() const { return m_shimmerLayer; }
    // Replaces a running effect, so changed colours and duration take effect.
    virtual void startShimmering();
    virtual void stopShimmering();
    virtual std::shared_ptr<ShimmerTextMaskLayer> makeTextMaskLayer(const ui::Rect& frame);

    // The scale for the layers: the window's, else the main screen's, else 2.
    double layerContentsScale() const;
    // Call when the backing scale may have changed (screen change).
    void viewDidChangeBackingProperties();

    void setStringValue(const QString& value) override;
    void setAttributedStringValue(const ui::AttributedString& value);
    void layout() override;
    void drawRect(const ui::Rect& dirtyRect) override;

    // Test seam: the scale when the field has no window (default: the main screen's, else 2).
    static void setScreenScaleProviderForTesting(std::function<std::optional<double>()> provider);

private:
    void updateMaskString();

    std::optional<ui::Color> m_shimmerBaseColor;
    std::optional<ui::Color> m_shimmerHighlightColor;
    double m_shimmerDarkeningFactor = 0.35;
    double m_shimmerDuration = 1.3;
    std::shared_ptr<ui::GradientLayer> m_shimmerLayer;
    bool m_isShimmering = false;
};

} // namespace controls
