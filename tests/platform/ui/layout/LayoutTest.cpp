/*
 * Checks the constraint layout by building small view trees, activating constraints, running
 * layoutSubtreeIfNeeded and comparing the frames. Changing a constant, a priority, an intrinsic
 * size or a frame takes effect at the next layout pass, so the tests run one before they read
 * frames again. Anchors measure down from the top, while frames are y-up unless the superview is
 * flipped, which is why many expected origins are subtracted from the root's height. WarningLog
 * catches the warnings that the layout code reports for conflicts and refused constraints.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/ui/controls/StackView.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/layout/ConstraintAnimator.h"
#include "platform/ui/views/View.h"
#include "tests/platform/ui/LayerTestSupport.h"

using ui::Constraint;
using ui::LayoutOrientation;
using ui::Rect;
using ui::Size;
using ui::View;

namespace {

// Its subviews have their origin at the top left, so a distance from the top is directly their y.
class FlippedView : public View {
public:
    using View::View;
    bool isFlipped() const override { return true; }
};

// Has a size of its own that the layout can use in place of width and height constraints. Mask
// translation is switched off in the constructor, because otherwise its empty starting frame would
// count as an input.
class LabelView : public View {
public:
    explicit LabelView(Size intrinsic) : m_intrinsic(intrinsic) { setTranslatesAutoresizingMaskIntoConstraints(false); }
    Size intrinsicContentSize() const override { return m_intrinsic; }
    // The new size has to be announced, or the next layout pass would have no reason to solve
    // again.
    void setIntrinsic(Size s)
    {
        m_intrinsic = s;
        invalidateIntrinsicContentSize();
    }

private:
    Size m_intrinsic;
};

// Adds a view without a frame whose place is left entirely to constraints. A test has to fix
// position and size on both axes before it can expect a definite frame.
View* child(View& parent)
{
    auto* v = new View();
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(v);
    return v;
}

// Compares with a small tolerance, since solved values such as 280 / 3 are not exact.
void expectFrame(const View* v, const Rect& r, const char* what)
{
    const Rect f = v->frame();
    EXPECT_NEAR(f.origin.x, r.origin.x, 1e-6) << what;
    EXPECT_NEAR(f.origin.y, r.origin.y, 1e-6) << what;
    EXPECT_NEAR(f.size.width, r.size.width, 1e-6) << what;
    EXPECT_NEAR(f.size.height, r.size.height, 1e-6) << what;
}

// Collects warnings for the length of a test.
struct WarningLog {
    // The message list is static and outlives the object, so it is emptied here to keep warnings
    // of an earlier test out of the counts.
    WarningLog()
    {
        messages().clear();
        // Qt takes a plain function pointer, so the lambda cannot capture and has to reach the
        // list through a static function. Messages of other kinds are dropped while this handler
        // is installed.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg)
                messages().push_back(m);
        });
    }
    // Puts back the handler that was active before, so later tests print their messages as usual.
    ~WarningLog() { qInstallMessageHandler(previous); }
    static std::vector<QString>& messages()
    {
        static std::vector<QString> m;
        return m;
    }
    // Counts the messages that contain the text; a message containing it twice still counts once.
    int count(const QString& part) const
    {
        int n = 0;
        for (const auto& m : messages())
            n += m.contains(part);
        return n;
    }
    QtMessageHandler previous;
};

} // namespace

TEST(Layout, RowOfThreeWithSpacingAndEqualWidths)
{
    for (bool flipped : {false, true}) {
        std::unique_ptr<View> root(flipped ? new FlippedView(Rect(0, 0, 320, 100)) : new View(Rect(0, 0, 320, 100)));
        View* a = child(*root);
        View* b = child(*root);
        View* c = child(*root);
        // Four gaps of 10 and two equal-width rules leave one unknown width w: 10 + w + 10 + w +
        // 10 + w + 10 = 320. The last gap is given as −10 because the trailing edge lies before
        // the root's.
        Constraint::activate({
            a->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 10),
            b->leadingAnchor().constraintEqualToAnchor(a->trailingAnchor(), 10),
            c->leadingAnchor().constraintEqualToAnchor(b->trailingAnchor(), 10),
            c->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -10),
            b->widthAnchor().constraintEqualToAnchor(a->widthAnchor()),
            c->widthAnchor().constraintEqualToAnchor(a->widthAnchor()),
        });
        for (View* v : {a, b, c})
            Constraint::activate({v->topAnchor().constraintEqualToAnchor(root->topAnchor(), 10),
                v->heightAnchor().constraintEqualToConstant(30)});
        root->layoutSubtreeIfNeeded();
        const double w = 280.0 / 3;
        // 10 below the top: y-up puts the origin at 100 − 10 − 30.
        const double y = flipped ? 10 : 60;
        expectFrame(a, Rect(10, y, w, 30), "a");
        expectFrame(b, Rect(20 + w, y, w, 30), "b");
        expectFrame(c, Rect(30 + 2 * w, y, w, 30), "c");

        // The root's size is an input: a wider root re-solves.
        root->setFrame(Rect(0, 0, 440, 100));
        // The same four gaps now leave 440 − 40 = 400 for the three views.
        root->layoutSubtreeIfNeeded();
        expectFrame(c, Rect(30 + 2 * 400.0 / 3, y, 400.0 / 3, 30), "c wider");
    }
}

TEST(Layout, RequiredBeatsLowerPriorityAndConflictsAreLoggedOnce)
{
    View root(Rect(0, 0, 300, 100));
    View* a = child(root);
    Constraint::activate({a->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()),
        a->topAnchor().constraintEqualToAnchor(root.topAnchor()), a->heightAnchor().constraintEqualToConstant(20)});
    auto required = a->widthAnchor().constraintEqualToConstant(100);
    auto wish = a->widthAnchor().constraintEqualToConstant(200);
    // The wish comes first in the activation list below, so the result of 100 shows that priority
    // decides and not order.
    wish->setPriority(ui::LayoutPriority::DefaultHigh);
    Constraint::activate({wish, required});
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 100, 1e-6);

    // Lowering the required one below the wish flips the outcome.
    required->setPriority(700);
    // Both constraints are active while the priority changes, so the new order has to be picked up
    // without activating them again.
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 200, 1e-6);
    // Back at required, the width of 100 wins again, which the clash below relies on.
    required->setPriority(ui::LayoutPriority::Required);

    // Two required constraints that disagree: the later one is broken, and said so once.
    WarningLog log;
    auto clash = a->widthAnchor().constraintEqualToConstant(150);
    // The identifier appears in the warning, which lets the log be searched for this one
    // constraint.
    clash->setIdentifier("clash");
    clash->setActive(true);
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 100, 1e-6);
    // The new frame and the new constant each cause another solve with the conflict still in
    // place. The count of 1 below therefore shows that solving again does not repeat the warning.
    root.setFrame(Rect(0, 0, 310, 100));
    root.layoutSubtreeIfNeeded();
    clash->setConstant(160);
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(a->frame().size.width, 100, 1e-6);
    EXPECT_EQ(log.count("clash"), 1);
    clash->setActive(false);
    EXPECT_FALSE(clash->isActive());
}

TEST(Layout, ChangingANamedConstantResolvesAlsoThroughTheAnimator)
{
    layertest::ManualClock clock(10);
    View root(Rect(0, 0, 200, 50));
    View* knob = child(root);
    auto leading = knob->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 2);
    leading->setIdentifier("knobLeading");
    Constraint::activate({leading, knob->centerYAnchor().constraintEqualToAnchor(root.centerYAnchor()),
        knob->heightAnchor().constraintEqualToAnchor(root.heightAnchor(), 1, -4),
        knob->widthAnchor().constraintEqualToAnchor(knob->heightAnchor(), 1.5, 0)});
    root.layoutSubtreeIfNeeded();
    // The height is 50 − 4 = 46, centring leaves (50 − 46) / 2 = 2 below it, and the width is 46 ×
    // 1.5 = 69.
    expectFrame(knob, Rect(2, 2, 69, 46), "start");
    // The three constraints between knob and root are held by the root, their common ancestor; the
    // one tying width to height concerns the knob alone.
    EXPECT_EQ(root.constraints().size(), 3u);
    EXPECT_EQ(knob->constraints().size(), 1u) << "a constraint on one view lives on that view";

    leading->setConstant(20);
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(knob->frame().origin.x, 20, 1e-6);

    int completions = 0;
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& ctx) {
            ctx.setDuration(1);
            ctx.setTimingFunction(ui::TimingFunction::linear());
            // The animation starts from the constant's present value of 20, not from the 2 it was
            // created with.
            leading->animator().setConstant(120);
        },
        [&] { ++completions; });
    // Half of the one-second duration has passed, so the constant is 20 + 100 × 0.5 = 70. The
    // clock moves only the constant; the frame follows in the layout pass.
    clock.set(10.5);
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(leading->constant(), 70, 1e-9);
    EXPECT_NEAR(knob->frame().origin.x, 70, 1e-6);
    EXPECT_EQ(completions, 0);
    // The animation ends at 11, so this tick is past the end. It must land on 120 without
    // overshooting and run the completion once.
    clock.set(11.2);
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(knob->frame().origin.x, 120, 1e-6);
    EXPECT_EQ(completions, 1);
}

TEST(Layout, IntrinsicSizeWithHuggingAndCompressionResistance)
{
    struct Case {
        const char* name;
        double rootWidth;
        double hug1, hug2, comp1, comp2;
        double expected1, expected2;
    } cases[] = {
        // Wider than needed: the view that hugs less stretches.
        {"second stretches", 300, 251, 250, 750, 750, 100, 200},
        {"first stretches", 300, 250, 251, 750, 750, 200, 100},
        // Narrower than needed: the view that resists less is squeezed.
        {"second squeezed", 150, 250, 250, 750, 500, 100, 50},
        {"first squeezed", 150, 250, 250, 500, 750, 50, 100},
    };
    for (const Case& c : cases) {
        View root(Rect(0, 0, c.rootWidth, 40));
        auto* one = new LabelView(Size(100, 20));
        auto* two = new LabelView(Size(100, 20));
        root.addSubview(one);
        root.addSubview(two);
        // Two labels of 100 need 200. At a root width of 300 the spare 100 goes to the view with
        // the lower hugging priority; at 150 the missing 50 comes from the one with the lower
        // compression resistance. In the second pair hugging is equal, so it cannot influence the
        // result.
        one->setContentHuggingPriority(c.hug1, LayoutOrientation::Horizontal);
        two->setContentHuggingPriority(c.hug2, LayoutOrientation::Horizontal);
        one->setContentCompressionResistancePriority(c.comp1, LayoutOrientation::Horizontal);
        two->setContentCompressionResistancePriority(c.comp2, LayoutOrientation::Horizontal);
        Constraint::activate({one->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()),
            two->leadingAnchor().constraintEqualToAnchor(one->trailingAnchor()),
            two->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor()),
            one->topAnchor().constraintEqualToAnchor(root.topAnchor()),
            two->topAnchor().constraintEqualToAnchor(root.topAnchor())});
        root.layoutSubtreeIfNeeded();
        EXPECT_NEAR(one->frame().size.width, c.expected1, 1e-6) << c.name;
        EXPECT_NEAR(two->frame().size.width, c.expected2, 1e-6) << c.name;
        // Heights come from the intrinsic size alone.
        EXPECT_NEAR(one->frame().size.height, 20, 1e-6) << c.name;
    }

    // A new intrinsic size is picked up at the next pass.
    View root(Rect(0, 0, 300, 40));
    // Only leading and top are constrained, so the width can come from nothing but the intrinsic
    // size.
    auto* label = new LabelView(Size(80, 20));
    root.addSubview(label);
    Constraint::activate({label->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 5),
        label->topAnchor().constraintEqualToAnchor(root.topAnchor())});
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(label->frame().size.width, 80, 1e-6);
    label->setIntrinsic(Size(120, 20));
    root.layoutSubtreeIfNeeded();
    EXPECT_NEAR(label->frame().size.width, 120, 1e-6);
}

TEST(Layout, ViewsThatTranslateTheirMaskKeepTheirFramesAndAnchorOthers)
{
    View root(Rect(0, 0, 200, 100));
    auto* fixed = new View(Rect(10, 50, 40, 20)); // y-up: its top is 30 below the root's
    // This view still translates its mask, so its frame is an input to the solver and others can
    // be anchored to it.
    root.addSubview(fixed);
    View* placed = child(root);
    Constraint::activate({placed->leadingAnchor().constraintEqualToAnchor(fixed->trailingAnchor(), 5),
        placed->topAnchor().constraintEqualToAnchor(fixed->bottomAnchor(), 2),
        placed->widthAnchor().constraintEqualToConstant(30), placed->heightAnchor().constraintEqualToConstant(10)});
    root.layoutSubtreeIfNeeded();
    expectFrame(fixed, Rect(10, 50, 40, 20), "fixed");
    // Top at 30 + 20 + 2 = 52 from the root's top: y-up origin 100 − 52 − 10.
    expectFrame(placed, Rect(55, 38, 30, 10), "placed");
    // Moving the fixed view moves what hangs on it.
    fixed->setFrameOrigin(ui::Point(20, 50));
    root.layoutSubtreeIfNeeded();
    // The leading edge is now 20 + 40 + 5 = 65. The vertical place stays, because only x of the
    // fixed view changed.
    expectFrame(placed, Rect(65, 38, 30, 10), "placed after the move");

    // Nested: a constrained container's constrained child sits in the container's coordinates.
    View* box = child(root);
    auto* inner = new View();
    inner->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->addSubview(inner);
    Constraint::activate({box->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 100),
        box->topAnchor().constraintEqualToAnchor(root.topAnchor(), 10),
        box->widthAnchor().constraintEqualToConstant(80), box->heightAnchor().constraintEqualToConstant(60),
        inner->centerXAnchor().constraintEqualToAnchor(box->centerXAnchor()),
        inner->bottomAnchor().constraintEqualToAnchor(box->bottomAnchor(), -5),
        inner->widthAnchor().constraintEqualToConstant(20), inner->heightAnchor().constraintEqualToConstant(10)});
    root.layoutSubtreeIfNeeded();
    // The box's origin is 100 − 10 − 60 = 30 above the root's bottom.
    expectFrame(box, Rect(100, 30, 80, 60), "box");
    // Centring gives (80 − 20) / 2 = 30. The −5 moves the bottom edge upwards, because anchors
    // measure downwards, so the y-up origin is 5 inside the box.
    expectFrame(inner, Rect(30, 5, 20, 10), "inner");
}

TEST(Layout, ItemsWithoutACommonAncestorCannotBeActivated)
{
    WarningLog log;
    // Both views are roots of their own, so there is no view that could hold a constraint between
    // them.
    View one(Rect(0, 0, 10, 10)), two(Rect(0, 0, 10, 10));
    auto c = one.widthAnchor().constraintEqualToAnchor(two.widthAnchor());
    // Activation is refused with a warning, and the constraint simply stays inactive.
    c->setActive(true);
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(log.count("common ancestor"), 1);
}

TEST(Layout, ArrangedViewsOfAStackKeepTheStacksFrames)
{
    View root(Rect(0, 0, 300, 60));
    auto* stack = new ui::StackView(Rect(0, 0, 300, 60));
    root.addSubview(stack);
    auto* first = new View(Rect(0, 0, 50, 20));
    auto* second = new View(Rect(0, 0, 70, 20));
    // Only the first view turns mask translation off while the second keeps it, so both kinds are
    // covered as arranged views.
    first->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->addArrangedSubview(first);
    stack->addArrangedSubview(second);
    // A follower placed after the stack's second view.
    View* follower = child(root);
    // The follower hangs on a view whose frame comes from the stack and not from a constraint. It
    // ends up in the right place only if the solver takes over the frame that the stack assigned.
    Constraint::activate({follower->leadingAnchor().constraintEqualToAnchor(second->trailingAnchor(), 4),
        follower->topAnchor().constraintEqualToAnchor(root.topAnchor()),
        follower->widthAnchor().constraintEqualToConstant(10), follower->heightAnchor().constraintEqualToConstant(10),
        first->heightAnchor().constraintEqualToConstant(20)});
    root.layoutSubtreeIfNeeded();
    const Rect placed = first->frame();
    // The expected place is computed from the second view's actual frame, so the test does not
    // depend on how the stack spaces its views.
    EXPECT_NEAR(follower->frame().origin.x, second->frame().origin.x + second->frame().size.width + 4, 1e-6);
    // Another pass changes nothing and asks for no further pass.
    root.layoutSubtreeIfNeeded();
    // If the solver and the stack disagreed about the first view, the frame would shift again in
    // this second pass.
    EXPECT_EQ(first->frame(), placed);
    EXPECT_FALSE(first->needsLayout() && root.needsLayout());
}
