/*
 * Keeps a tree of layers, each with a model of its properties and a list of animations played over
 * it. Most property setters go through change(): willChange() captures the shown value before the
 * write, and didChange() may turn the difference into an implicit animation. The model holds the
 * target value, while the presentation methods apply the animations to a copy of it at a given
 * time. A layer is registered with the animation clock while it has animations, and redraw
 * requests climb to the root's callback. Parents own sublayers; the links back are plain pointers
 * that must be cleared on detaching.
 */
#include "platform/ui/Layer.h"

#include <QSet>

#include <algorithm>

#include "platform/ui/Animation.h"
#include "platform/ui/AnimationClock.h"
#include "platform/ui/AnimationCompletionGroup.h"
#include "platform/ui/AnimationContext.h"
#include "platform/ui/AnimationValue.h"
#include "platform/ui/BasicAnimation.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/Transaction.h"

namespace ui {

namespace {

// Takes the first part of a key path, so a change to position.x is judged as position. Keys not
// listed, such as hidden, masksToBounds and contentsScale, change at once.
bool implicitlyAnimatable(const char* key)
{
    static const QSet<QString> keys = {
        "bounds", "position", "anchorPoint", "zPosition", "transform", "sublayerTransform", "opacity",
        "backgroundColor", "borderColor", "borderWidth", "cornerRadius", "shadowColor", "shadowOpacity",
        "shadowRadius", "shadowOffset", "shadowPath", "contents", "path", "fillColor", "strokeColor",
        "lineWidth", "colors", "locations", "startPoint", "endPoint",
    };
    return keys.contains(QLatin1String(key));
}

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
    // The clock was given a plain pointer to this layer, so it has to drop it before the object
    // goes.
    AnimationClock::shared().unregisterLayer(this);
    // Sublayers and the mask can live on through other owners, so their links back to this layer
    // are cleared.
    for (const Ptr& s : sublayers_)
        s->superlayer_ = nullptr;
    if (mask_)
        mask_->maskOwner_ = nullptr;
    // Groups waiting on our animations must not wait forever.
    for (auto& [key, a] : animations_)
        if (!a->installed().stopped) {
            // Marked before leaving, so that a later stopAnimation() on the same object cannot
            // leave the groups twice. Delegates hear nothing on this path.
            a->installed().stopped = true;
            for (auto& g : a->installed().groups)
                g->leave();
        }
}

// Must run before the write, since the value now on screen cannot be worked out from the model
// afterwards. A default token means the change is applied without animation.
Layer::ChangeToken Layer::willChange(const char* key) const
{
    ChangeToken token;
    if (!drawn_ || !implicitlyAnimatable(key) || Transaction::disableActions())
        return token;
    // A layer with implicit animation turned off still animates inside an AnimationContext group
    // that allows it.
    if (!implicitAllowed_ && !(AnimationContext::isGrouping() && AnimationContext::current().allowsImplicitAnimation()))
        return token;
    token.animate = true;
    // The presentation value lets a change in mid-flight start from what is visible: with opacity
    // on its way from 0 to 1 and now at 0.4, a new target of 0.2 runs from 0.4.
    token.old = presentationValue(QString::fromLatin1(key));
    return token;
}

void Layer::didChange(const char* key, const ChangeToken& token)
{
    if (token.animate) {
        const QString k = QString::fromLatin1(key);
        QVariant now = model_.value(k);
        // An unchanged value needs no animation, but contents count as changed whenever they are
        // set.
        if (!AnimationValue::equal(token.old, now) || k == QLatin1String("contents")) {
            BasicAnimation a(k);
            // Only the starting value is given, as the model already holds the target.
            a.setFromValue(token.old);
            // Duration and curve come from whichever setting let the change animate: the context
            // group for a layer with implicit animation off, the transaction otherwise.
            if (!implicitAllowed_ && AnimationContext::isGrouping()) {
                a.setDuration(AnimationContext::current().duration());
                a.setTimingFunction(AnimationContext::current().timingFunction());
            } else {
                a.setDuration(Transaction::animationDuration());
                a.setTimingFunction(Transaction::animationTimingFunction());
            }
            // Keyed by the property, so it takes the place of an animation already running under
            // that key.
            if (a.duration() > 0)
                addAnimation(a, k);
        }
    }
    setNeedsDisplay();
}

// Geometry

void Layer::setBounds(const Rect& bounds)
{
    // Only a change of size concerns the sublayers; moving the bounds origin alone leaves their
    // frames as they are.
    Size old = model_.bounds.size;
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

// Derived from position, the place of the anchor point in the superlayer. Position 100,50 with
// anchor 0.5,0.5 and size 40 by 20 gives the origin 80,40.
Rect Layer::frame() const
{
    const Rect& b = model_.bounds;
    const Point& a = model_.anchorPoint;
    if (model_.transform.isIdentity())
        return Rect(model_.position.x - a.x * b.size.width, model_.position.y - a.y * b.size.height, b.size.width,
                    b.size.height);
    // The transform acts about the anchor point, so the bounds are laid out with the anchor at
    // 0,0, mapped, and then moved to the position. The result is the enclosing rectangle, which
    // under rotation can be larger than the layer.
    QRectF local(-a.x * b.size.width, -a.y * b.size.height, b.size.width, b.size.height);
    QRectF mapped = model_.transform.toQTransform().mapRect(local);
    return Rect::fromQt(mapped.translated(model_.position.x, model_.position.y));
}

// Splits the frame into bounds size and position and keeps the bounds origin, so a frame change
// may animate as two properties. frame() gives the same rectangle back while the transform is the
// identity.
void Layer::setFrame(const Rect& frame)
{
    Rect f = frame.standardized();
    Rect b = model_.bounds;
    b.size = f.size;
    setBounds(b);
    setPosition(Point(f.origin.x + model_.anchorPoint.x * f.size.width,
                      f.origin.y + model_.anchorPoint.y * f.size.height));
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
    // Held outside the property model, so the change takes effect without animation.
    geometryFlipped_ = flipped;
    setNeedsDisplay();
}

void Layer::resizeWithOldSuperlayerSize(Size oldSize)
{
    if (!superlayer_ || autoresizingMask_ == NotSizable)
        return;
    // The new size is read from the superlayer, so its bounds must already have changed; only the
    // old size is passed in.
    const Size now = superlayer_->bounds().size;
    Rect f = frame();
    auto distribute = [](double delta, bool minMargin, bool sizable, bool maxMargin, double& origin, double& length) {
        // The change is shared equally among the flexible parts. If the superlayer widens from 100
        // to 130 and both margins and the width are flexible, each gets 10: x and width grow by
        // 10, and the far margin's 10 is what remains, so it needs no write.
        int parts = int(minMargin) + int(sizable) + int(maxMargin);
        if (parts == 0 || delta == 0)
            return;
        double share = delta / parts;
        if (minMargin)
            origin += share;
        if (sizable)
            length = std::max(0.0, length + share);
    };
    distribute(now.width - oldSize.width, autoresizingMask_ & MinXMargin, autoresizingMask_ & WidthSizable,
               autoresizingMask_ & MaxXMargin, f.origin.x, f.size.width);
    distribute(now.height - oldSize.height, autoresizingMask_ & MinYMargin, autoresizingMask_ & HeightSizable,
               autoresizingMask_ & MaxYMargin, f.origin.y, f.size.height);
    setFrame(f);
}

void Layer::resizeSublayers(Size oldSize)
{
    // The copy keeps the loop valid and the sublayers alive whatever a resize sets off.
    std::vector<Ptr> subs = sublayers_;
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
    gravity_ = gravity;
    setNeedsDisplay();
}

void Layer::setContentsScale(double scale)
{
    // Zero, negative and NaN scales become 1.
    change("contentsScale", [&](LayerProperties& p) { p.contentsScale = scale > 0 ? scale : 1.0; });
}

void Layer::setMask(Ptr mask)
{
    // The old link is cut before the new one is made, so setting the same mask again still ends
    // with the link in place.
    if (mask_)
        mask_->maskOwner_ = nullptr;
    if (mask) {
        // A mask sits in no sublayer list. maskOwner_ ties it to the tree instead, and rootLayer()
        // and the time methods follow that link.
        mask->removeFromSuperlayer();
        mask->maskOwner_ = this;
    }
    mask_ = std::move(mask);
    setNeedsDisplay();
}

// Tree

void Layer::adopt(const Ptr& layer)
{
    // Sets only the parent link; the caller puts the layer into sublayers_. The caller must also
    // hold its own reference, because detaching can drop the old parent's.
    if (layer->superlayer_)
        layer->superlayer_->detachSublayer(layer.get());
    layer->superlayer_ = this;
}

void Layer::detachSublayer(Layer* layer)
{
    // Erasing may destroy the layer, so callers that go on using it keep a reference. Asking for a
    // redraw is left to them as well.
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const Ptr& p) { return p.get() == layer; });
    if (it != sublayers_.end()) {
        (*it)->superlayer_ = nullptr;
        sublayers_.erase(it);
    }
}

void Layer::addSublayer(const Ptr& layer) { insertSublayer(layer, int(sublayers_.size())); }

void Layer::insertSublayer(const Ptr& layer, int index)
{
    if (!layer || layer.get() == this)
        return;
    // The argument may refer to an element of the list the layer is about to leave.
    Ptr keep = layer;
    adopt(keep);
    // Clamped after adopt(), because taking the layer out of this same list shortens it: with
    // three sublayers, moving one to index 3 puts it at 2.
    index = std::clamp(index, 0, int(sublayers_.size()));
    sublayers_.insert(sublayers_.begin() + index, keep);
    setNeedsDisplay();
}

void Layer::insertSublayerBelow(const Ptr& layer, const Layer* sibling)
{
    if (!layer)
        return;
    Ptr keep = layer;
    // Detached before the sibling is looked up, so the index fits the shortened list. In A, B, C,
    // moving A below C finds C at 1 and gives B, A, C.
    adopt(keep);
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const Ptr& p) { return p.get() == sibling; });
    // A sibling that is not in the list sends the layer to the bottom.
    insertSublayer(keep, it == sublayers_.end() ? 0 : int(it - sublayers_.begin()));
}

void Layer::insertSublayerAbove(const Ptr& layer, const Layer* sibling)
{
    if (!layer)
        return;
    Ptr keep = layer;
    adopt(keep);
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const Ptr& p) { return p.get() == sibling; });
    // A sibling that is not in the list sends the layer to the top.
    insertSublayer(keep, it == sublayers_.end() ? int(sublayers_.size()) : int(it - sublayers_.begin()) + 1);
}

void Layer::replaceSublayer(const Layer* old, const Ptr& replacement)
{
    auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const Ptr& p) { return p.get() == old; });
    // With nothing to replace, or no replacement, the tree stays as it is.
    if (it == sublayers_.end() || !replacement)
        return;
    int index = int(it - sublayers_.begin());
    Ptr keepOld = *it;
    detachSublayer(keepOld.get());
    insertSublayer(replacement, index);
}

void Layer::setSublayers(const std::vector<Ptr>& layers)
{
    std::vector<Ptr> old = sublayers_;
    // Detaching one by one clears the parent link of layers that are not in the new list.
    for (const Ptr& s : old)
        detachSublayer(s.get());
    for (const Ptr& s : layers)
        addSublayer(s);
    setNeedsDisplay();
}

void Layer::removeFromSuperlayer()
{
    if (!superlayer_)
        return;
    // The parent's list may hold the last reference; this one lasts until the method returns.
    Ptr keep = weak_from_this().lock();
    // Saved first, because detachSublayer() clears superlayer_.
    Layer* parent = superlayer_;
    parent->detachSublayer(this);
    parent->setNeedsDisplay();
}

// A mask has no superlayer, so the climb goes on through the layer it masks.
Layer* Layer::rootLayer()
{
    Layer* l = this;
    for (;;) {
        if (l->superlayer_)
            l = l->superlayer_;
        else if (l->maskOwner_)
            l = l->maskOwner_;
        else
            return l;
    }
}

// Time

void Layer::setBeginTime(double t)
{
    beginTime_ = t;
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

void Layer::setSpeed(double s)
{
    speed_ = s;
    // Moving away from speed 0 lets frozen animations run again, so the clock has to look at them
    // anew.
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

void Layer::setTimeOffset(double t)
{
    timeOffset_ = t;
    AnimationClock::shared().wake();
    setNeedsDisplay();
}

double Layer::localToParentTime(double t) const
{
    // With beginTime 10, speed 2 and timeOffset 3, local time 7 is parent time (7 - 3) / 2 + 10 =
    // 12. At speed 0 local time stands still and has no single parent time, so beginTime_ is used.
    return speed_ == 0 ? beginTime_ : (t - timeOffset_) / speed_ + beginTime_;
}

double Layer::localTimeForMediaTime(double mediaTime) const
{
    std::vector<const Layer*> chain;
    for (const Layer* l = this; l; l = l->superlayer_ ? l->superlayer_ : l->maskOwner_)
        chain.push_back(l);
    double t = mediaTime;
    // The chain was gathered from this layer upwards but is applied from the root down, since each
    // layer's time is worked out from its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        t = (*it)->parentTimeToLocal(t);
    return t;
}

double Layer::convertTime(double t, const Layer* from) const
{
    // Climbs from the source layer to media time, then comes down to this layer. A null source
    // means t is media time already.
    double media = t;
    for (const Layer* l = from; l; l = l->superlayer_ ? l->superlayer_ : l->maskOwner_)
        media = l->localToParentTime(media);
    return localTimeForMediaTime(media);
}

double Layer::currentTime() const { return localTimeForMediaTime(currentMediaTime()); }

// Animations

void Layer::addAnimation(const Animation& animation, const QString& key)
{
    // A stop notice may drop the last owner of this layer.
    Ptr keep = weak_from_this().lock();
    // The layer installs its own copy, so the caller can go on changing or reusing the animation.
    std::shared_ptr<Animation> copy = animation.clone();
    // A begin time of 0 stands for now and is fixed here in the layer's local time.
    if (copy->beginTime() == 0)
        copy->setBeginTime(currentTime());
    auto groups = Transaction::openGroups();
    for (auto& g : AnimationContext::openGroups())
        groups.push_back(g);
    // The new groups are entered before a replaced animation leaves its own. If both belong to one
    // open group, its count cannot fall to zero in between.
    for (auto& g : groups)
        g->enter();
    copy->installed().groups = std::move(groups);

    // An empty key replaces nothing, so unnamed animations run side by side.
    if (!key.isEmpty()) {
        auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.first == key; });
        if (it != animations_.end()) {
            auto old = it->second;
            // Taken out before the stop notice, so a delegate that looks up this key no longer
            // finds the old animation.
            animations_.erase(it);
            stopAnimation(old, false);
        }
    }
    animations_.emplace_back(key, copy);
    updateRegistration();
    setNeedsDisplay();
}

void Layer::removeAnimation(const QString& key)
{
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.first == key; });
    if (it == animations_.end())
        return;
    auto old = it->second;
    animations_.erase(it);
    updateRegistration();
    setNeedsDisplay();
    // Comes last because the delegate may release the layer; by now the list, the clock and the
    // redraw are settled.
    stopAnimation(old, false);
}

void Layer::removeAllAnimations()
{
    Ptr keep = weak_from_this().lock();
    // Emptied before any notice goes out, so an animation that a delegate adds in response lands
    // in the new list and survives.
    auto old = std::move(animations_);
    animations_.clear();
    updateRegistration();
    setNeedsDisplay();
    for (auto& [key, a] : old)
        stopAnimation(a, false);
}

std::shared_ptr<Animation> Layer::animationForKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& [k, a] : animations_)
        if (k == key)
            return a;
    return nullptr;
}

QStringList Layer::animationKeys() const
{
    QStringList keys;
    for (const auto& [k, a] : animations_)
        if (!k.isEmpty())
            keys.push_back(k);
    return keys;
}

// False when every animation has stopped, even if some are still in the list. A speed of 0 on this
// layer or anywhere above it freezes local time, so nothing moves then either.
bool Layer::hasLiveAnimations() const
{
    bool any = std::any_of(animations_.begin(), animations_.end(),
                           [](const auto& e) { return !e.second->installed().stopped; });
    if (!any)
        return false;
    for (const Layer* l = this; l; l = l->superlayer_ ? l->superlayer_ : l->maskOwner_)
        if (l->speed_ == 0)
            return false;
    return true;
}

// Ends an animation at most once. The pointer is taken by value so that the animation outlives its
// removal from the list.
void Layer::stopAnimation(std::shared_ptr<Animation> animation, bool finished)
{
    if (animation->installed().stopped)
        return;
    // Set before the delegate is called, so a removal from inside the notice returns at the check
    // above.
    animation->installed().stopped = true;
    if (!animation->installed().started) {
        animation->installed().started = true;
        // An animation that completes before its start was noticed still reports a start and then
        // a stop; one removed that early reports only the stop.
        if (finished && animation->delegate())
            animation->delegate()->animationDidStart(*animation);
    }
    if (auto d = animation->delegate())
        d->animationDidStop(*animation, finished);
    // Groups are left after the delegate's notice, so a completion set off by leaving follows that
    // notice.
    auto groups = std::move(animation->installed().groups);
    for (auto& g : groups)
        g->leave();
}

void Layer::updateAnimations(double mediaTime)
{
    // Delegates may drop the last owner of this layer while we work.
    Ptr keep = weak_from_this().lock();
    const double local = localTimeForMediaTime(mediaTime);
    // Delegates may add or remove animations during the loop. It walks the snapshot, so additions
    // wait for the next update.
    auto snapshot = animations_;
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
        // Stopped is tested again because the start notice just above may have removed the
        // animation.
        if (a->installed().started && !a->installed().stopped && a->isFinishedAt(local)) {
            // An animation that is not removed stays in the list marked as stopped, and
            // presentation values still take it into account.
            if (a->isRemovedOnCompletion()) {
                // Found by identity, as its key may be empty or may by now name a newer animation.
                auto it = std::find_if(animations_.begin(), animations_.end(),
                                       [&](const auto& e) { return e.second == a; });
                if (it != animations_.end())
                    animations_.erase(it);
            }
            stopAnimation(a, true);
        }
    }
    updateRegistration();
    if (changed)
        setNeedsDisplay();
}

void Layer::updateRegistration()
{
    // Brings the clock into line with animations_, so it has to follow each change of that list. A
    // layer already registered only wakes the clock.
    if (animations_.empty())
        AnimationClock::shared().unregisterLayer(this);
    else if (!AnimationClock::shared().isRegistered(this))
        AnimationClock::shared().registerLayer(this);
    else
        AnimationClock::shared().wake();
}

// Values

QVariant Layer::value(const QString& keyPath) const
{
    // The frame is not stored in the model, so it is handled apart here and in setValue().
    if (keyPath == QLatin1String("frame"))
        return QVariant::fromValue(frame());
    return model_.value(keyPath);
}

void Layer::setValue(const QString& keyPath, const QVariant& value)
{
    if (keyPath == QLatin1String("frame")) {
        QVariant v = AnimationValue::normalized(value);
        // A value that does not normalize to a rectangle is ignored.
        if (v.metaType() == QMetaType::fromType<Rect>())
            setFrame(v.value<Rect>());
        return;
    }
    if (!LayerProperties::isKnownKeyPath(keyPath))
        return;
    // A write to position.x is announced as position, so the implicit animation covers the whole
    // property.
    const QByteArray key = keyPath.section(QLatin1Char('.'), 0, 0).toLatin1();
    Size old = model_.bounds.size;
    change(key.constData(), [&](LayerProperties& p) { p.setValue(keyPath, value); });
    // This path does not go through setBounds(), so sublayers are resized here when the size has
    // changed.
    if (key == "bounds" && !(old == model_.bounds.size))
        resizeSublayers(old);
}

LayerProperties Layer::presentationProperties() const { return presentationPropertiesAt(currentMediaTime()); }

LayerProperties Layer::presentationPropertiesAt(double mediaTime) const
{
    LayerProperties p = model_;
    if (animations_.empty())
        return p;
    const double local = localTimeForMediaTime(mediaTime);
    // Applied in list order, so of two animations on one property the later one works on the
    // earlier one's result.
    for (const auto& [key, a] : animations_)
        a->apply(local, p);
    return p;
}

QVariant Layer::presentationValue(const QString& keyPath) const
{
    LayerProperties p = presentationProperties();
    if (keyPath == QLatin1String("frame")) {
        Rect b = p.bounds;
        return QVariant::fromValue(Rect(p.position.x - p.anchorPoint.x * b.size.width,
                                        p.position.y - p.anchorPoint.y * b.size.height, b.size.width,
                                        b.size.height));
    }
    return p.value(keyPath);
}

Layer::Ptr Layer::presentationLayer() const
{
    // A snapshot of the shown state: the animated values become the copy's model, and sublayers,
    // mask and animations are not carried over here.
    Ptr copy = makeEmptyCopy();
    copy->model_ = presentationProperties();
    copy->gravity_ = gravity_;
    copy->minFilter_ = minFilter_;
    copy->magFilter_ = magFilter_;
    copy->geometryFlipped_ = geometryFlipped_;
    copy->autoresizingMask_ = autoresizingMask_;
    copy->beginTime_ = beginTime_;
    copy->speed_ = speed_;
    copy->timeOffset_ = timeOffset_;
    return copy;
}

// Hosting

void Layer::setNeedsDisplay()
{
    Layer* root = rootLayer();
    // Only the root's callback is used; in a tree without one the request is dropped.
    if (root->invalidate_)
        root->invalidate_();
}

void Layer::render(QPainter& painter, double hostHeight) { LayerRenderer::render(painter, *this, hostHeight); }

} // namespace ui
