/*
 * Keeps a tree of layers, each with model properties and a list of installed animations, and
 * derives what is on screen by applying the animations to a copy of the model. An edit is
 * bracketed by willChange(), which captures the value shown, and didChange(), which may install an
 * implicit animation from it to the new model value. The animation clock knows a layer while its
 * list is not empty; updateAnimations() then starts, ends and removes entries. Parents own
 * sublayers and masks through shared pointers, while the links back up are raw and must be cleared
 * on every detach. Delegates and completion groups can call back into the layer, so lists are
 * copied or updated before they are notified.
 */
#include "platform/ui/layers/Layer.h"

#include <QSet>

#include <algorithm>

#include "platform/ui/layers/Animation.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/AnimationCompletionGroup.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/AnimationValue.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/LayerRenderer.h"
#include "platform/ui/layers/Transaction.h"

namespace ui {

namespace {

// Keys outside the set, such as "hidden" or "masksToBounds", change at once. The names must match
// those the setters pass to change(), or the property silently stops animating.
bool implicitlyAnimatable(const char* key)
{
    static const QSet<QString> keys = {
        "bounds",
        "position",
        "anchorPoint",
        "zPosition",
        "transform",
        "sublayerTransform",
        "opacity",
        "backgroundColor",
        "borderColor",
        "borderWidth",
        "cornerRadius",
        "shadowColor",
        "shadowOpacity",
        "shadowRadius",
        "shadowOffset",
        "shadowPath",
        "contents",
        "path",
        "fillColor",
        "strokeColor",
        "lineWidth",
        "colors",
        "locations",
        "startPoint",
        "endPoint",
    };
    return keys.contains(QLatin1String(key));
}

// Any fully transparent colour becomes the same invalid QColor, whatever its hue; interpolation
// later reads that as transparent black.
QColor resolvedColor(const Color& c)
{
    QColor q = c.toQColor();
    // Clear stands for "no colour", as a null colour reference does.
    return q.alpha() == 0 ? QColor() : q;
}

} // namespace

Layer::Layer() = default;

Layer::~Layer()
{
    // The clock is registered with a raw pointer, so it has to forget this layer before anything
    // else goes.
    AnimationClock::shared().unregisterLayer(this);
    // Sublayers and the mask may have other owners and outlive this layer; their raw links up
    // would then dangle.
    for (const Ptr& s : m_sublayers)
        s->m_superlayer = nullptr;
    if (m_mask)
        m_mask->m_maskOwner = nullptr;
    // Groups waiting on our animations must not wait forever.
    for (auto& [key, a] : m_animations)
        if (!a->installed().stopped) {
            // Only the groups are released here; delegates are not notified. Animations already
            // stopped have left their groups before.
            a->installed().stopped = true;
            for (auto& g : a->installed().groups)
                g->leave();
        }
}

// Must run before the model is edited. An empty token means no implicit animation: the layer has
// not been drawn yet, the key is not animatable, actions are disabled, or a layer without implicit
// animations is outside a context that allows them.
Layer::ChangeToken Layer::willChange(const char* key) const
{
    ChangeToken token;
    if (!m_drawn || !implicitlyAnimatable(key) || Transaction::disableActions())
        return token;
    if (!m_implicitAllowed
        && !(AnimationContext::isGrouping() && AnimationContext::current().allowsImplicitAnimation()))
        return token;
    token.animate = true;
    // Takes the value on screen, not the model's. If opacity has reached 0.4 on its way to 1 and
    // is set to 0, the new animation starts at 0.4 without a jump.
    token.old = presentationValue(QString::fromLatin1(key));
    return token;
}

// Runs after the edit with the token from willChange(). A redraw is requested in every case,
// animated or not.
void Layer::didChange(const char* key, const ChangeToken& token)
{
    if (token.animate) {
        const QString k = QString::fromLatin1(key);
        QVariant now = m_model.value(k);
        if (!AnimationValue::equal(token.old, now) || k == QLatin1String("contents")) {
            BasicAnimation a(k);
            // Only the start is set, so the end is whatever the model holds when the animation is
            // applied.
            a.setFromValue(token.old);
            // Layers that animate only by permission of the context take its timing; the others
            // follow the transaction.
            if (!m_implicitAllowed && AnimationContext::isGrouping()) {
                a.setDuration(AnimationContext::current().duration());
                a.setTimingFunction(AnimationContext::current().timingFunction());
            } else {
                a.setDuration(Transaction::animationDuration());
                a.setTimingFunction(Transaction::animationTimingFunction());
            }
            // The property name serves as the key, so a new change replaces the implicit animation
            // still running for that property.
            if (a.duration() > 0)
                addAnimation(a, k);
        }
    }
    setNeedsDisplay();
}

// Geometry

void Layer::setBounds(const Rect& bounds)
{
    // Read before the edit, because sublayers need the old size to work out the difference. Moving
    // only the bounds origin leaves them alone.
    Size old = m_model.bounds.size;
    change("bounds", [&](LayerProperties& p) { p.bounds = bounds; });
    if (!(old == bounds.size))
        resizeSublayers(old);
}

void Layer::setPosition(Point position)
{
    change("position", [&](LayerProperties& p) { p.position = position; });
}

void Layer::setAnchorPoint(Point anchor)
{
    change("anchorPoint", [&](LayerProperties& p) { p.anchorPoint = anchor; });
}

// Derived from position, anchor point, bounds size and transform. Bounds of 100 by 50 centred on
// position (200, 100) give origin (150, 75); after a quarter turn the result is the enclosing box,
// 50 by 100 at (175, 50).
Rect Layer::frame() const
{
    const Rect& b = m_model.bounds;
    const Point& a = m_model.anchorPoint;
    if (m_model.transform.isIdentity())
        return Rect(m_model.position.x - a.x * b.size.width, m_model.position.y - a.y * b.size.height, b.size.width,
            b.size.height);
    QRectF local(-a.x * b.size.width, -a.y * b.size.height, b.size.width, b.size.height);
    QRectF mapped = m_model.transform.toQTransform().mapRect(local);
    return Rect::fromQt(mapped.translated(m_model.position.x, m_model.position.y));
}

// Keeps the bounds origin and the transform and places the anchor inside the given rectangle: (10,
// 20, 100, 50) with anchor (0.5, 0.5) puts the position at (60, 45).
void Layer::setFrame(const Rect& frame)
{
    Rect f = frame.standardized();
    Rect b = m_model.bounds;
    b.size = f.size;
    setBounds(b);
    setPosition(
        Point(f.origin.x + m_model.anchorPoint.x * f.size.width, f.origin.y + m_model.anchorPoint.y * f.size.height));
}

void Layer::setZPosition(double z)
{
    change("zPosition", [&](LayerProperties& p) { p.zPosition = z; });
}

void Layer::setTransform(const LayerTransform& t)
{
    change("transform", [&](LayerProperties& p) { p.transform = t; });
}

void Layer::setSublayerTransform(const LayerTransform& t)
{
    change("sublayerTransform", [&](LayerProperties& p) { p.sublayerTransform = t; });
}

void Layer::setGeometryFlipped(bool flipped)
{
    m_geometryFlipped = flipped;
    setNeedsDisplay();
}

// Expects the superlayer to have its new size already. The setFrame() at the end resizes this
// layer's own sublayers in turn, so the change travels down the tree.
void Layer::resizeWithOldSuperlayerSize(Size oldSize)
{
    if (!m_superlayer || m_autoresizingMask == NotSizable)
        return;
    const Size now = m_superlayer->bounds().size;
    Rect f = frame();
    auto distribute = [](double delta, bool minMargin, bool sizable, bool maxMargin, double& origin, double& length) {
        int parts = int(minMargin) + int(sizable) + int(maxMargin);
        if (parts == 0 || delta == 0)
            return;
        // Flexible parts share the difference equally, whatever their size. If the superlayer
        // grows from 100 to 130 with a flexible left margin and width, each gets 15. A flexible
        // far margin takes its share too, though nothing is stored for it.
        double share = delta / parts;
        if (minMargin)
            origin += share;
        if (sizable)
            length = std::max(0.0, length + share);
    };
    distribute(now.width - oldSize.width, m_autoresizingMask & MinXMargin, m_autoresizingMask & WidthSizable,
        m_autoresizingMask & MaxXMargin, f.origin.x, f.size.width);
    distribute(now.height - oldSize.height, m_autoresizingMask & MinYMargin, m_autoresizingMask & HeightSizable,
        m_autoresizingMask & MaxYMargin, f.origin.y, f.size.height);
    setFrame(f);
}

void Layer::resizeSublayers(Size oldSize)
{
    // The copy keeps the loop valid and the sublayers alive if resizing one of them alters the
    // list.
    std::vector<Ptr> subs = m_sublayers;
    for (const Ptr& s : subs)
        s->resizeWithOldSuperlayerSize(oldSize);
}

// Look

void Layer::setOpacity(double opacity)
{
    change("opacity", [&](LayerProperties& p) { p.opacity = opacity; });
}

void Layer::setHidden(bool hidden)
{
    change("hidden", [&](LayerProperties& p) { p.hidden = hidden; });
}

void Layer::setMasksToBounds(bool masks)
{
    change("masksToBounds", [&](LayerProperties& p) { p.masksToBounds = masks; });
}

void Layer::setBackgroundColor(const Color& color)
{
    QColor c = resolvedColor(color);
    change("backgroundColor", [&](LayerProperties& p) { p.backgroundColor = c; });
}

void Layer::setBorderColor(const Color& color)
{
    QColor c = resolvedColor(color);
    change("borderColor", [&](LayerProperties& p) { p.borderColor = c; });
}

void Layer::setBorderWidth(double width)
{
    change("borderWidth", [&](LayerProperties& p) { p.borderWidth = width; });
}

void Layer::setCornerRadius(double radius)
{
    change("cornerRadius", [&](LayerProperties& p) { p.cornerRadius = radius; });
}

void Layer::setShadowColor(const Color& color)
{
    QColor c = resolvedColor(color);
    change("shadowColor", [&](LayerProperties& p) { p.shadowColor = c; });
}

void Layer::setShadowOpacity(double opacity)
{
    change("shadowOpacity", [&](LayerProperties& p) { p.shadowOpacity = opacity; });
}

void Layer::setShadowRadius(double radius)
{
    change("shadowRadius", [&](LayerProperties& p) { p.shadowRadius = radius; });
}

void Layer::setShadowOffset(Size offset)
{
    change("shadowOffset", [&](LayerProperties& p) { p.shadowOffset = offset; });
}

void Layer::setShadowPath(std::optional<QPainterPath> path)
{
    change("shadowPath", [&](LayerProperties& p) { p.shadowPath = std::move(path); });
}

void Layer::setContents(const QImage& image)
{
    change("contents", [&](LayerProperties& p) { p.contents = image; });
}

void Layer::setContentsGravity(ContentsGravity gravity)
{
    m_gravity = gravity;
    setNeedsDisplay();
}

void Layer::setContentsScale(double scale)
{
    // Zero and negative scales are replaced by 1, so the stored scale is not one that a division
    // would fail on.
    change("contentsScale", [&](LayerProperties& p) { p.contentsScale = scale > 0 ? scale : 1.0; });
}

void Layer::setMask(Ptr mask)
{
    if (m_mask)
        m_mask->m_maskOwner = nullptr;
    if (mask) {
        // A mask hangs from its owner and not from a superlayer, so it leaves its old parent
        // before the link is set.
        mask->removeFromSuperlayer();
        mask->m_maskOwner = this;
    }
    m_mask = std::move(mask);
    setNeedsDisplay();
}

// Tree

void Layer::adopt(const Ptr& layer)
{
    if (layer->m_superlayer)
        layer->m_superlayer->detachSublayer(layer.get());
    layer->m_superlayer = this;
}

// Does nothing if the layer is not in the list. The link is cleared before the erase, which may
// destroy the layer. Redrawing is left to the caller.
void Layer::detachSublayer(Layer* layer)
{
    auto it = std::find_if(m_sublayers.begin(), m_sublayers.end(), [&](const Ptr& p) { return p.get() == layer; });
    if (it != m_sublayers.end()) {
        (*it)->m_superlayer = nullptr;
        m_sublayers.erase(it);
    }
}

void Layer::addSublayer(const Ptr& layer)
{
    insertSublayer(layer, int(m_sublayers.size()));
}

void Layer::insertSublayer(const Ptr& layer, int index)
{
    if (!layer || layer.get() == this)
        return;
    // The argument may refer to an element of the very list that adopt() erases from, so a copy of
    // the pointer holds the layer.
    Ptr keep = layer;
    adopt(keep);
    // Clamped after adopt(), since moving a layer within its own parent shortens the list:
    // re-adding A to [A, B, C] asks for index 3 and gets 2.
    index = std::clamp(index, 0, int(m_sublayers.size()));
    m_sublayers.insert(m_sublayers.begin() + index, keep);
    setNeedsDisplay();
}

void Layer::insertSublayerBelow(const Ptr& layer, const Layer* sibling)
{
    if (!layer)
        return;
    Ptr keep = layer;
    // Detach first, then look for the sibling. To put A below C in [A, B, C], C is found at 1 in
    // [B, C], giving [B, A, C]; the index from before would land A above C. An unknown sibling
    // puts the layer at the bottom.
    adopt(keep);
    auto it = std::find_if(m_sublayers.begin(), m_sublayers.end(), [&](const Ptr& p) { return p.get() == sibling; });
    insertSublayer(keep, it == m_sublayers.end() ? 0 : int(it - m_sublayers.begin()));
}

void Layer::insertSublayerAbove(const Ptr& layer, const Layer* sibling)
{
    if (!layer)
        return;
    Ptr keep = layer;
    // The same order as for inserting below; an unknown sibling puts the layer on top.
    adopt(keep);
    auto it = std::find_if(m_sublayers.begin(), m_sublayers.end(), [&](const Ptr& p) { return p.get() == sibling; });
    insertSublayer(keep, it == m_sublayers.end() ? int(m_sublayers.size()) : int(it - m_sublayers.begin()) + 1);
}

void Layer::replaceSublayer(const Layer* old, const Ptr& replacement)
{
    auto it = std::find_if(m_sublayers.begin(), m_sublayers.end(), [&](const Ptr& p) { return p.get() == old; });
    if (it == m_sublayers.end() || !replacement)
        return;
    int index = int(it - m_sublayers.begin());
    Ptr keepOld = *it;
    detachSublayer(keepOld.get());
    insertSublayer(replacement, index);
}

void Layer::setSublayers(const std::vector<Ptr>& layers)
{
    // detachSublayer() erases from m_sublayers, so the loop has to walk a copy.
    std::vector<Ptr> old = m_sublayers;
    for (const Ptr& s : old)
        detachSublayer(s.get());
    for (const Ptr& s : layers)
        addSublayer(s);
    setNeedsDisplay();
}

void Layer::removeFromSuperlayer()
{
    if (!m_superlayer)
        return;
    // The parent may hold the last reference, and the layer must outlive this call.
    Ptr keep = weak_from_this().lock();
    Layer* parent = m_superlayer;
    parent->detachSublayer(this);
    // The parent asks for the redraw, as this layer no longer has a path to the root that hosts
    // the callback.
    parent->setNeedsDisplay();
}

// Climbs through mask owners as well as superlayers, so a change inside a mask still reaches the
// host.
Layer* Layer::rootLayer()
{
    Layer* l = this;
    for (;;) {
        if (l->m_superlayer)
            l = l->m_superlayer;
        else if (l->m_maskOwner)
            l = l->m_maskOwner;
        else
            return l;
    }
}

// Time

void Layer::setBeginTime(double t)
{
    m_beginTime = t;
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

void Layer::setSpeed(double s)
{
    m_speed = s;
    // At speed 0 hasLiveAnimations() answers no, so the clock has to look again once the speed
    // changes.
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

void Layer::setTimeOffset(double t)
{
    m_timeOffset = t;
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

// With speed 2, begin time 10 and no offset, local time 4 is parent time 12. A stopped layer has
// no inverse, so its begin time stands in and the division by zero is avoided.
double Layer::localToParentTime(double t) const
{
    return m_speed == 0 ? m_beginTime : (t - m_timeOffset) / m_speed + m_beginTime;
}

double Layer::localTimeForMediaTime(double mediaTime) const
{
    std::vector<const Layer*> chain;
    for (const Layer* l = this; l; l = l->m_superlayer ? l->m_superlayer : l->m_maskOwner)
        chain.push_back(l);
    double t = mediaTime;
    // The chain was collected from this layer upwards but is applied from the root down, because
    // each layer's time is defined in terms of its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        t = (*it)->parentTimeToLocal(t);
    return t;
}

// Goes up from `from` to media time, then down to this layer. A null `from` means that t is media
// time already.
double Layer::convertTime(double t, const Layer* from) const
{
    double media = t;
    for (const Layer* l = from; l; l = l->m_superlayer ? l->m_superlayer : l->m_maskOwner)
        media = l->localToParentTime(media);
    return localTimeForMediaTime(media);
}

double Layer::currentTime() const
{
    return localTimeForMediaTime(currentMediaTime());
}

// Animations

void Layer::addAnimation(const Animation& animation, const QString& key)
{
    // A stop notice may drop the last owner of this layer.
    Ptr keep = weak_from_this().lock();
    // The layer keeps its own copy, so later edits to the caller's object have no effect. A begin
    // time of 0 stands for "now" in this layer's time.
    std::shared_ptr<Animation> copy = animation.clone();
    if (copy->beginTime() == 0)
        copy->setBeginTime(currentTime());
    auto groups = Transaction::openGroups();
    for (auto& g : AnimationContext::openGroups())
        groups.push_back(g);
    // The new animation enters its groups before the old one leaves, so a group shared by both is
    // not emptied during the exchange.
    for (auto& g : groups)
        g->enter();
    copy->installed().groups = std::move(groups);

    // An empty key replaces nothing, so any number of unnamed animations can run side by side.
    if (!key.isEmpty()) {
        auto it = std::find_if(m_animations.begin(), m_animations.end(), [&](const auto& e) { return e.first == key; });
        if (it != m_animations.end()) {
            auto old = it->second;
            m_animations.erase(it);
            stopAnimation(old, false);
        }
    }
    m_animations.emplace_back(key, copy);
    updateRegistration();
    setNeedsDisplay();
}

void Layer::removeAnimation(const QString& key)
{
    auto it = std::find_if(m_animations.begin(), m_animations.end(), [&](const auto& e) { return e.first == key; });
    if (it == m_animations.end())
        return;
    auto old = it->second;
    m_animations.erase(it);
    updateRegistration();
    setNeedsDisplay();
    // Comes last, with no member used after it, because the delegate may drop the last owner of
    // this layer.
    stopAnimation(old, false);
}

void Layer::removeAllAnimations()
{
    Ptr keep = weak_from_this().lock();
    // Delegates notified below may add animations; those go into the emptied list and are not
    // stopped with the old ones.
    auto old = std::move(m_animations);
    m_animations.clear();
    updateRegistration();
    setNeedsDisplay();
    for (auto& [key, a] : old)
        stopAnimation(a, false);
}

// Returns the installed copy, not the object given to addAnimation(). Unnamed animations cannot be
// looked up.
std::shared_ptr<Animation> Layer::animationForKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& [k, a] : m_animations)
        if (k == key)
            return a;
    return nullptr;
}

QStringList Layer::animationKeys() const
{
    QStringList keys;
    for (const auto& [k, a] : m_animations)
        if (!k.isEmpty())
            keys.push_back(k);
    return keys;
}

bool Layer::hasLiveAnimations() const
{
    bool any = std::any_of(
        m_animations.begin(), m_animations.end(), [](const auto& e) { return !e.second->installed().stopped; });
    if (!any)
        return false;
    // A speed of 0 here or anywhere above freezes local time, so the animations have nothing to
    // advance.
    for (const Layer* l = this; l; l = l->m_superlayer ? l->m_superlayer : l->m_maskOwner)
        if (l->m_speed == 0)
            return false;
    return true;
}

// Takes the pointer by value, since the list entry is often gone already and the delegate may drop
// the rest. The flag is set before any callback, so a nested call returns at once and each
// animation stops once.
void Layer::stopAnimation(std::shared_ptr<Animation> animation, bool finished)
{
    if (animation->installed().stopped)
        return;
    animation->installed().stopped = true;
    if (!animation->installed().started) {
        animation->installed().started = true;
        // A finished animation is announced as started before it is announced as stopped; one
        // cancelled before its start gets only the stop notice.
        if (finished && animation->delegate())
            animation->delegate()->animationDidStart(*animation);
    }
    if (auto d = animation->delegate())
        d->animationDidStop(*animation, finished);
    // Groups are left after the delegate has been told, so its handler runs before this animation
    // releases them.
    auto groups = std::move(animation->installed().groups);
    for (auto& g : groups)
        g->leave();
}

void Layer::updateAnimations(double mediaTime)
{
    // Delegates may drop the last owner of this layer while we work.
    Ptr keep = weak_from_this().lock();
    const double local = localTimeForMediaTime(mediaTime);
    // Delegates may add or remove animations during the loop. The stopped check then passes over
    // entries that an earlier delegate removed in this same pass.
    auto snapshot = m_animations;
    bool changed = false;
    for (auto& [key, a] : snapshot) {
        if (a->installed().stopped)
            continue;
        changed = true;
        if (!a->installed().started && local >= a->beginTime()) {
            a->installed().started = true;
            if (auto d = a->delegate())
                d->animationDidStart(*a);
        }
        // Checks the stopped flag again, because animationDidStart() may have removed the
        // animation.
        if (a->installed().started && !a->installed().stopped && a->isFinishedAt(local)) {
            // Searched anew by pointer, as callbacks may have shifted the list, and erased before
            // the stop notice so that the delegate can reuse the key. An animation that is not
            // removed stays listed and is still applied to the presentation.
            if (a->isRemovedOnCompletion()) {
                auto it = std::find_if(
                    m_animations.begin(), m_animations.end(), [&](const auto& e) { return e.second == a; });
                if (it != m_animations.end())
                    m_animations.erase(it);
            }
            stopAnimation(a, true);
        }
    }
    updateRegistration();
    if (changed)
        setNeedsDisplay();
}

// Call after every change to the list. Registration depends on the list being non-empty, so
// stopped animations that remain keep the layer registered.
void Layer::updateRegistration()
{
    if (m_animations.empty())
        AnimationClock::shared().unregisterLayer(this);
    else if (!AnimationClock::shared().isRegistered(this))
        AnimationClock::shared().registerLayer(this);
    else
        AnimationClock::shared().wake();
}

// Values

QVariant Layer::value(const QString& keyPath) const
{
    if (keyPath == QLatin1String("frame"))
        return QVariant::fromValue(frame());
    return m_model.value(keyPath);
}

void Layer::setValue(const QString& keyPath, const QVariant& value)
{
    // The frame is not stored, so it is split into bounds and position. Values that do not
    // normalize to a Rect are ignored.
    if (keyPath == QLatin1String("frame")) {
        QVariant v = AnimationValue::normalized(value);
        if (v.metaType() == QMetaType::fromType<Rect>())
            setFrame(v.value<Rect>());
        return;
    }
    if (!LayerProperties::isKnownKeyPath(keyPath))
        return;
    // A path such as "transform.rotation" is reported under "transform", so the implicit animation
    // covers the whole property.
    const QByteArray key = keyPath.section(QLatin1Char('.'), 0, 0).toLatin1();
    Size old = m_model.bounds.size;
    change(key.constData(), [&](LayerProperties& p) { p.setValue(keyPath, value); });
    // This path does not go through setBounds(), so sublayers have to be resized here as well.
    if (key == "bounds" && !(old == m_model.bounds.size))
        resizeSublayers(old);
}

LayerProperties Layer::presentationProperties() const
{
    return presentationPropertiesAt(currentMediaTime());
}

// Animations apply in the order they were installed, each seeing the results of those before it;
// for the same key path the later one has the last word.
LayerProperties Layer::presentationPropertiesAt(double mediaTime) const
{
    LayerProperties p = m_model;
    if (m_animations.empty())
        return p;
    const double local = localTimeForMediaTime(mediaTime);
    for (const auto& [key, a] : m_animations)
        a->apply(local, p);
    return p;
}

QVariant Layer::presentationValue(const QString& keyPath) const
{
    LayerProperties p = presentationProperties();
    if (keyPath == QLatin1String("frame")) {
        Rect b = p.bounds;
        return QVariant::fromValue(Rect(p.position.x - p.anchorPoint.x * b.size.width,
            p.position.y - p.anchorPoint.y * b.size.height, b.size.width, b.size.height));
    }
    return p.value(keyPath);
}

// A detached snapshot whose model holds the values on screen. Sublayers, mask and animations are
// not copied; makeEmptyCopy() lets a subclass supply its own type.
Layer::Ptr Layer::presentationLayer() const
{
    Ptr copy = makeEmptyCopy();
    copy->m_model = presentationProperties();
    copy->m_gravity = m_gravity;
    copy->m_minFilter = m_minFilter;
    copy->m_magFilter = m_magFilter;
    copy->m_geometryFlipped = m_geometryFlipped;
    copy->m_autoresizingMask = m_autoresizingMask;
    copy->m_beginTime = m_beginTime;
    copy->m_speed = m_speed;
    copy->m_timeOffset = m_timeOffset;
    return copy;
}

// Hosting

void Layer::setNeedsDisplay()
{
    Layer* root = rootLayer();
    if (root->m_invalidate)
        root->m_invalidate();
}

void Layer::render(QPainter& painter, double hostHeight)
{
    LayerRenderer::render(painter, *this, hostHeight);
}

} // namespace ui
