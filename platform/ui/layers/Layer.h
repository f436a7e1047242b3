#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/layers/LayerProperties.h"
#include "platform/ui/layers/LayerTransform.h"
#include "platform/ui/views/Geometry.h"

class QPainter;

namespace ui {

class Animation;

// A node of a layer tree painted by LayerRenderer. Its space is y-up (origin at the bottom-left of
// its bounds) unless geometryFlipped, which turns the space of its sublayers y-down. Properties
// set here are the model; presentationProperties() adds the running animations at the layer's
// current time. Setting an animatable property of a layer that has been drawn animates it
// implicitly, unless the current Transaction disables actions or the layer backs a view.
// Layers are shared: a superlayer holds its sublayers, the owner holds what it keeps.
// Main thread only.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    using Ptr = std::shared_ptr<Layer>;

    // Autoresizing of a layer inside its superlayer when the superlayer's size changes.
    enum AutoresizingMask : unsigned {
        NotSizable = 0,
        MinXMargin = 1,
        WidthSizable = 2,
        MaxXMargin = 4,
        MinYMargin = 8,
        HeightSizable = 16,
        MaxYMargin = 32,
    };
    // Sampling of the contents image when drawn smaller (minification) or larger (magnification).
    enum class Filter { Linear, Nearest, Trilinear };
    enum class ContentsGravity {
        Center,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        Resize,
        ResizeAspect,
        ResizeAspectFill,
    };

    static Ptr create() { return std::make_shared<Layer>(); }
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Geometry.
    Rect bounds() const { return m_model.bounds; }
    void setBounds(const Rect& bounds);
    Point position() const { return m_model.position; }
    void setPosition(Point position);
    Point anchorPoint() const { return m_model.anchorPoint; }
    void setAnchorPoint(Point anchor);
    // position − anchorPoint × size, as the bounding box of the transformed bounds.
    Rect frame() const;
    // Sets position and bounds size (the transform is not taken into account).
    void setFrame(const Rect& frame);
    double zPosition() const { return m_model.zPosition; }
    void setZPosition(double z);
    LayerTransform transform() const { return m_model.transform; }
    void setTransform(const LayerTransform& t);
    LayerTransform sublayerTransform() const { return m_model.sublayerTransform; }
    void setSublayerTransform(const LayerTransform& t);
    bool isGeometryFlipped() const { return m_geometryFlipped; }
    void setGeometryFlipped(bool flipped);
    unsigned autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_autoresizingMask = mask; }
    // Applies the autoresizing mask after the superlayer's size changed from oldSize.
    void resizeWithOldSuperlayerSize(Size oldSize);

    // Look. Colours are resolved when set (a dynamic colour keeps its current look).
    double opacity() const { return m_model.opacity; }
    void setOpacity(double opacity);
    bool isHidden() const { return m_model.hidden; }
    void setHidden(bool hidden);
    bool masksToBounds() const { return m_model.masksToBounds; }
    void setMasksToBounds(bool masks);
    Color backgroundColor() const { return Color::fromQColor(m_model.backgroundColor); }
    void setBackgroundColor(const Color& color);
    Color borderColor() const { return Color::fromQColor(m_model.borderColor); }
    void setBorderColor(const Color& color);
    double borderWidth() const { return m_model.borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return m_model.cornerRadius; }
    void setCornerRadius(double radius);

    // Shadow: offset is in the layer's space (y-up by default, so (0, −3) falls below).
    Color shadowColor() const { return Color::fromQColor(m_model.shadowColor); }
    void setShadowColor(const Color& color);
    double shadowOpacity() const { return m_model.shadowOpacity; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return m_model.shadowRadius; }
    void setShadowRadius(double radius);
    Size shadowOffset() const { return m_model.shadowOffset; }
    void setShadowOffset(Size offset);
    // Without a path the shadow follows the drawn layer's alpha.
    const std::optional<QPainterPath>& shadowPath() const { return m_model.shadowPath; }
    void setShadowPath(std::optional<QPainterPath> path);

    // Picture drawn in the bounds; its size in points is its pixel size / contentsScale.
    const QImage& contents() const { return m_model.contents; }
    void setContents(const QImage& image);
    ContentsGravity contentsGravity() const { return m_gravity; }
    void setContentsGravity(ContentsGravity gravity);
    double contentsScale() const { return m_model.contentsScale; }
    void setContentsScale(double scale);
    Filter minificationFilter() const { return m_minFilter; }
    void setMinificationFilter(Filter f)
    {
        m_minFilter = f;
        setNeedsDisplay();
    }
    Filter magnificationFilter() const { return m_magFilter; }
    void setMagnificationFilter(Filter f)
    {
        m_magFilter = f;
        setNeedsDisplay();
    }

    // The mask's alpha (its frame in this layer's space) cuts the layer, shadow included.
    const Ptr& mask() const { return m_mask; }
    void setMask(Ptr mask);

    // Tree.
    Layer* superlayer() const { return m_superlayer; }
    const std::vector<Ptr>& sublayers() const { return m_sublayers; }
    void addSublayer(const Ptr& layer);
    void insertSublayer(const Ptr& layer, int index);
    void insertSublayerBelow(const Ptr& layer, const Layer* sibling);
    void insertSublayerAbove(const Ptr& layer, const Layer* sibling);
    void replaceSublayer(const Layer* old, const Ptr& replacement);
    void setSublayers(const std::vector<Ptr>& layers);
    void removeFromSuperlayer();
    // The top of the tree this layer is in.
    Layer* rootLayer();

    // Time: local = (parent time − beginTime) × speed + timeOffset; the root's parent time is
    // the media time of AnimationClock. Speed 0 stops the clock of the layer and its sublayers.
    double beginTime() const { return m_beginTime; }
    void setBeginTime(double t);
    double speed() const { return m_speed; }
    void setSpeed(double s);
    double timeOffset() const { return m_timeOffset; }
    void setTimeOffset(double t);
    // A time of `from` (media time when null) in this layer's time.
    double convertTime(double t, const Layer* from) const;
    // This layer's time now.
    double currentTime() const;
    // This layer's local time for a media time.
    double localTimeForMediaTime(double mediaTime) const;

    // Animations, by key. The layer keeps a copy; an empty key can only be removed with all.
    // A beginTime of 0 becomes the layer's current time. The same key replaces (and stops) the
    // previous animation.
    void addAnimation(const Animation& animation, const QString& key);
    void removeAnimation(const QString& key);
    void removeAllAnimations();
    std::shared_ptr<Animation> animationForKey(const QString& key) const;
    QStringList animationKeys() const;
    bool hasAnimations() const { return !m_animations.empty(); }
    // Animations that can still change the picture (running, and the layer's clock moving).
    bool hasLiveAnimations() const;

    // Model values by key path ("opacity", "position.x", "transform.rotation.z", "frame", …).
    QVariant value(const QString& keyPath) const;
    void setValue(const QString& keyPath, const QVariant& value);
    const LayerProperties& modelProperties() const { return m_model; }
    // Model plus running animations at a media time (now when omitted).
    LayerProperties presentationProperties() const;
    LayerProperties presentationPropertiesAt(double mediaTime) const;
    QVariant presentationValue(const QString& keyPath) const;
    // A detached copy of this layer (no sublayers) holding the presentation values as its model.
    Ptr presentationLayer() const;

    // Hosting: the root's host repaints when anything in the tree changes.
    void setNeedsDisplay();
    void setDisplayInvalidator(std::function<void()> invalidate) { m_invalidate = std::move(invalidate); }
    // Extra drawing after the contents and before the sublayers (a view's own drawing), in the
    // layer's bounds coordinates: y-down when geometryFlipped, else y-up. It turns and scales
    // with the layer.
    using ContentsDrawer = std::function<void(QPainter&)>;
    void setContentsDrawer(ContentsDrawer drawer) { m_drawer = std::move(drawer); }
    const ContentsDrawer& contentsDrawer() const { return m_drawer; }
    // Layers that back views animate only inside an animation context that allows it.
    bool implicitAnimationsAllowed() const { return m_implicitAllowed; }
    void setImplicitAnimationsAllowed(bool allowed) { m_implicitAllowed = allowed; }
    bool hasBeenDrawn() const { return m_drawn; }
    void markDrawn() const { m_drawn = true; }

    // Paints the tree rooted here (see LayerRenderer::render).
    void render(QPainter& painter, double hostHeight);

    // Called by the clock: start and stop notices, removal of finished animations.
    void updateAnimations(double mediaTime);

    // Kind-specific drawing of the content, in the layer's own space (y-up unless the renderer
    // says otherwise); the base draws nothing.
    virtual void drawContent(QPainter& painter, const LayerProperties& properties) const {}

protected:
    // Changes a model property, adding an implicit animation for the key when one applies.
    template <typename Mutate>
    void change(const char* key, Mutate&& mutate)
    {
        auto token = willChange(key);
        std::forward<Mutate>(mutate)(m_model);
        didChange(key, token);
    }
    // Subclasses copy their own settings into a presentation layer.
    virtual Ptr makeEmptyCopy() const { return create(); }

private:
    struct ChangeToken {
        bool animate = false;
        QVariant old;
    };
    ChangeToken willChange(const char* key) const;
    void didChange(const char* key, const ChangeToken& token);
    void detachSublayer(Layer* layer);
    void adopt(const Ptr& layer);
    void resizeSublayers(Size oldSize);
    double parentTimeToLocal(double t) const { return (t - m_beginTime) * m_speed + m_timeOffset; }
    double localToParentTime(double t) const;
    void stopAnimation(std::shared_ptr<Animation> animation, bool finished);
    void updateRegistration();

    LayerProperties m_model;
    ContentsGravity m_gravity = ContentsGravity::Resize;
    Filter m_minFilter = Filter::Linear;
    Filter m_magFilter = Filter::Linear;
    bool m_geometryFlipped = false;
    unsigned m_autoresizingMask = NotSizable;
    Ptr m_mask;
    Layer* m_maskOwner = nullptr;
    Layer* m_superlayer = nullptr;
    std::vector<Ptr> m_sublayers;
    double m_beginTime = 0;
    double m_speed = 1;
    double m_timeOffset = 0;
    std::vector<std::pair<QString, std::shared_ptr<Animation>>> m_animations;
    std::function<void()> m_invalidate;
    ContentsDrawer m_drawer;
    bool m_implicitAllowed = true;
    mutable bool m_drawn = false;
};

} // namespace ui
