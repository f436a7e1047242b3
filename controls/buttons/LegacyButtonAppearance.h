#pragma once

#include <QImage>
#include <QPointer>

#include <optional>
#include <unordered_map>
#include <variant>

#include "controls/buttons/HoverButtonAppearance.h"
#include "controls/views/NSUnsmoothableImageView.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ShapeLayer.h"

namespace controls {

// One picture per state in a layer, from a set of named images or drawn from a style, with a
// pill-shaped shadow and a 0.2 s cross-fade between normal and hovered.
class LegacyButtonAppearance : public HoverButtonAppearance {
public:
    LegacyButtonAppearance();
    ~LegacyButtonAppearance() override;

    void install(ui::View* button) override;
    void apply(const HoverButtonStyle& style) override;
    void update(HoverButtonState state, bool animated) override;
    void layout(const ui::Rect& bounds) override;
    float disabledStateOpacity() const override { return m_disabledStateOpacity; }
    void setDisabledStateOpacity(float opacity) override { m_disabledStateOpacity = opacity; }

    HoverButtonState currentState() const { return m_currentState; }
    const ui::Layer::Ptr& imageLayer() const { return m_imageLayer; }
    const ui::Layer::Ptr& shadowLayer() const { return m_shadowLayer; }
    const std::shared_ptr<ui::ShapeLayer>& shadowMask() const { return m_shadowMask; }
    NSUnsmoothableImageView* iconView() const { return m_iconView.data(); }

    // The image name of a state in a set of base name n.
    static QString imageName(const QString& baseName, HoverButtonState state);
    // Named images come from the application's own resources, then the controls library's.
    static ui::Image namedImage(const QString& name);

    std::optional<QImage> image(HoverButtonState state);

private:
    struct None {};
    using Content = std::variant<None, QString, LegacyDrawnStyle>;

    void render(HoverButtonState state, bool animated);
    std::optional<QImage> cachedImage(HoverButtonState state);
    std::optional<QImage> renderDrawnImage(HoverButtonState state, const LegacyDrawnStyle& style);
    void layoutShadow(const ui::Rect& bounds, const std::optional<LegacyDrawnStyle::Shadow>& shadow);
    ui::Size pictureSize() const;
    double backingScale() const;

    float m_disabledStateOpacity = 1.0f;
    Content m_content;
    HoverButtonState m_currentState = HoverButtonState::none;
    QPointer<ui::View> m_button;
    ui::Layer::Ptr m_imageLayer;
    QPointer<NSUnsmoothableImageView> m_iconView;
    ui::Layer::Ptr m_shadowLayer;
    std::shared_ptr<ui::ShapeLayer> m_shadowMask;
    std::unordered_map<HoverButtonState, QImage> m_renderCache;
    std::optional<ui::Appearance::Name> m_cachedAppearanceName;
    ui::Rect m_lastLayoutBounds;
};

} // namespace controls
