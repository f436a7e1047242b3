#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace ui {

// Moves properties of views and constraints over time for the animator proxies (ViewAnimator,
// ConstraintAnimator): the current AnimationContext gives duration and timing, the animation
// clock the steps, and the context's completion waits for the move. A new move of the same
// property replaces the running one from wherever that one had got to. Main thread only.
class Animator {
public:
    struct Target {
        // Identity of the animated object, with the property's key.
        const void* identity = nullptr;
        // Whether the object still exists; a move of a gone object ends quietly.
        std::function<bool()> alive;
    };
    using Apply = std::function<void(const QVariant&)>;
    // Whether a step would draw the same as the value last applied; such a step is skipped.
    using DrawsTheSame = std::function<bool(const QVariant& shown, const QVariant& step)>;

    // Applies `to` at once when the duration is 0; otherwise steps from `from` to `to`, leaving
    // out the steps `same` calls unchanged (the last step always lands).
    static void animate(const Target& target, const QString& key, const QVariant& from, const QVariant& to, Apply apply,
        DrawsTheSame same = {});
    static bool isAnimating(const void* identity, const QString& key);
    // Stops a move where it is.
    static void cancel(const void* identity, const QString& key);
    // Geometry in points draws the same nearer than half a point: no pixel of the picture changes,
    // so a short move is drawn in a few steps instead of at every tick.
    static bool withinHalfAPoint(double a, double b) { return a > b - 0.5 && a < b + 0.5; }
    static bool sameNumberOnScreen(const QVariant& shown, const QVariant& step);
    static bool sameRectOnScreen(const QVariant& shown, const QVariant& step);
};

} // namespace ui
