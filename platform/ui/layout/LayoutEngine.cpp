/*
 * Solves the constraints of a whole view tree with one engine, kept as a child object of the root
 * view. Change notices only set a flag, and some also request a layout; the next layout pass calls
 * solve() if the flag is set. The solver is kept between passes, so solve() first drops what is
 * gone, then adds or replaces only what differs, and at the end writes the resulting frames.
 * Positions in the solver are measured from the root's top left corner with y growing downwards,
 * and are converted to and from each superview's own coordinates.
 */
#include "platform/ui/layout/LayoutEngine.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/ui/controls/StackView.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/views/View.h"

namespace ui {

namespace {

using Rel = SolverConstraint::Relation;

// 1000 and above is required, which the solver must meet exactly or reject; anything lower is a
// preference that can give way.
double strengthFor(double priority)
{
    return priority >= LayoutPriority::Required ? SolverConstraint::required
                                                : SolverConstraint::strengthForPriority(priority);
}

// A broken required constraint still pulls harder than any optional one.
const double brokenStrength = SolverConstraint::strengthForPriority(999.99);

// Removes rounding noise from solver results: 99.9999999 becomes 100, while 10.5 stays as it is.
double clean(double v)
{
    double r = std::round(v);
    return std::abs(v - r) < 1e-6 ? r : v;
}

// A stack view places its arranged views itself, after the constraints: placing them here too
// would make the two undo each other at every pass.
bool placedByStack(View* v)
{
    auto* stack = qobject_cast<StackView*>(v->superview());
    if (!stack)
        return false;
    const auto& arranged = stack->arrangedSubviews();
    return std::find(arranged.begin(), arranged.end(), v) != arranged.end();
}

// The frames of these views are input to the solver and are not written by solve(): the root,
// views that translate their autoresizing mask, and views arranged by a stack.
bool framedFromOutside(View* v, View* root)
{
    return v == root || v->translatesAutoresizingMaskIntoConstraints() || placedByStack(v);
}

int depthOf(const View* v)
{
    int d = 0;
    for (const View* s = v->superview(); s; s = s->superview())
        ++d;
    return d;
}

// Constraints made from a view's state, kept until that state changes.
template <size_t N>
struct KeyedConstraints {
    // The constraints exactly as the solver got them, since they are what has to be passed to
    // remove them again.
    std::vector<SolverConstraint> added;
    std::array<double, N> key{};
    bool present = false;

    // False when nothing changed; otherwise drops the old constraints and takes the new state.
    bool replace(Solver& solver, bool nowPresent, const std::array<double, N>& nowKey)
    {
        // While the state is absent before and after, the key does not matter.
        if (nowPresent == present && (!present || nowKey == key))
            return false;
        removeFrom(solver);
        present = nowPresent;
        key = nowKey;
        return true;
    }

    void removeFrom(Solver& solver)
    {
        for (const auto& c : added)
            solver.removeConstraint(c);
        added.clear();
    }
};

} // namespace

// A view's place as four solver variables in root coordinates. The other attributes are sums of
// these: with left 10 and width 40, right is 50 and centerX is 30.
struct LayoutEngine::Item {
    QPointer<View> view;
    SolverVariable left, top, width, height;
    KeyedConstraints<8> fixed;
    KeyedConstraints<6> intrinsic;

    SolverExpression attribute(LayoutAttribute a) const
    {
        switch (a) {
        case LayoutAttribute::Left:
        case LayoutAttribute::Leading:
            return SolverExpression(left);
        case LayoutAttribute::Right:
        case LayoutAttribute::Trailing:
            return SolverExpression(left) + SolverExpression(width);
        case LayoutAttribute::Top:
            return SolverExpression(top);
        case LayoutAttribute::Bottom:
        case LayoutAttribute::FirstBaseline:
        case LayoutAttribute::LastBaseline:
            return SolverExpression(top) + SolverExpression(height);
        case LayoutAttribute::Width:
            return SolverExpression(width);
        case LayoutAttribute::Height:
            return SolverExpression(height);
        case LayoutAttribute::CenterX:
            return SolverExpression(left) + SolverExpression(width, 0.5);
        case LayoutAttribute::CenterY:
            return SolverExpression(top) + SolverExpression(height, 0.5);
        case LayoutAttribute::NotAnAttribute:
            break;
        }
        return SolverExpression();
    }
};

// Records what the solver holds for a constraint. Only the constant and the priority are kept for
// comparison, because the items' attributes, the relation and the multiplier have no setters.
struct LayoutEngine::Entry {
    std::weak_ptr<Constraint> constraint;
    SolverConstraint added;
    double constant = 0;
    double priority = 0;
};

// The root is the parent object, so it owns the engine and deletes it.
LayoutEngine::LayoutEngine(View* root) : QObject(root), m_root(root) {}
LayoutEngine::~LayoutEngine() = default;

View* LayoutEngine::rootOf(View& view)
{
    View* v = &view;
    while (View* s = v->superview())
        v = s;
    return v;
}

LayoutEngine* LayoutEngine::engineFor(View& view)
{
    // The search stops at direct children so that an engine belonging to a view deeper in the tree
    // is not taken for this one. Null until the tree's first solve.
    return rootOf(view)->findChild<LayoutEngine*>(QString(), Qt::FindDirectChildrenOnly);
}

void LayoutEngine::constraintsChanged(View* view)
{
    if (!view)
        return;
    if (LayoutEngine* engine = engineFor(*view))
        engine->m_changed = true;
    // The layout is requested even without an engine, as layoutSubviews() creates one when it
    // finds the first constraint.
    rootOf(*view)->setNeedsLayout(true);
}

// Only marks the engine; requesting a layout is left to the caller.
void LayoutEngine::treeChanged(View& view)
{
    if (LayoutEngine* engine = engineFor(view))
        engine->m_changed = true;
}

void LayoutEngine::geometryChanged(View& view)
{
    LayoutEngine* engine = engineFor(view);
    // During solve() the frames come from the engine itself, and marking them as changes would
    // make every solve cause another. Views without an item take no part in the solution.
    if (engine && !engine->m_solving && engine->m_items.count(&view))
        engine->m_changed = true;
}

// Like geometryChanged(), but also requests a layout pass.
void LayoutEngine::viewMoved(View& view)
{
    LayoutEngine* engine = engineFor(view);
    if (engine && !engine->m_solving && engine->m_items.count(&view)) {
        engine->m_changed = true;
        rootOf(view)->setNeedsLayout(true);
    }
}

void LayoutEngine::layoutSubviews(View& view)
{
    View* root = rootOf(view);
    LayoutEngine* engine = root->findChild<LayoutEngine*>(QString(), Qt::FindDirectChildrenOnly);
    if (!engine) {
        // A tree without constraints gets no engine. The root is checked separately because
        // findChildren() does not include it.
        bool any = !root->constraints().empty();
        if (!any)
            for (View* v : root->findChildren<View*>())
                if (!v->constraints().empty()) {
                    any = true;
                    break;
                }
        if (!any)
            return;
        engine = new LayoutEngine(root);
    } else if (!engine->m_changed) {
        // No constraint, constrained frame or intrinsic size changed since the last solve: its
        // frames stand (a row that lays out again, a bar that sets its segments itself).
        return;
    }
    engine->solve();
}

LayoutEngine::Item& LayoutEngine::item(View* v)
{
    // Items are held by pointer, so references to them stay valid when more are added.
    auto& slot = m_items[v];
    if (!slot) {
        slot = std::make_unique<Item>();
        slot->view = v;
    }
    return *slot;
}

void LayoutEngine::solve()
{
    View* root = m_root.data();
    // Setting frames below can lead back here, and a nested call must not disturb the solve in
    // progress.
    if (m_solving || !root)
        return;
    m_solving = true;
    // Cleared before the work starts, so a constraint changed during the solve still marks the
    // engine for the next pass.
    m_changed = false;
    auto inTree = [&](View* v) { return v && rootOf(*v) == root; };

    // Active constraints of the tree, in the order they were installed.
    std::vector<std::shared_ptr<Constraint>> active;
    // A constraint is left out when its first item is gone or either item has moved to another
    // tree.
    auto collect = [&](View* v) {
        for (const auto& c : v->constraints())
            if (inTree(c->firstItem()) && (!c->m_second || inTree(c->secondItem())))
                active.push_back(c);
    };
    collect(root);
    for (View* v : root->findChildren<View*>())
        collect(v);
    // When required constraints added in the same pass conflict, the one added later is weakened,
    // so this order makes the outcome repeatable.
    std::stable_sort(
        active.begin(), active.end(), [](const auto& a, const auto& b) { return a->sequence() < b->sequence(); });

    // The views involved, with every ancestor up to the root.
    std::set<View*> involved;
    // The climb stops at a view already in the set, because its ancestors were inserted with it.
    for (const auto& c : active)
        for (View* v : {c->firstItem(), c->secondItem()})
            for (; v; v = v->superview())
                if (!involved.insert(v).second)
                    break;
    if (!active.empty())
        involved.insert(root);

    // Drop what is gone.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Entries are keyed by address, and a new constraint may reuse the address of a destroyed
        // one. The weak pointer tells them apart, so stale entries must go before the lookup
        // further down.
        auto c = it->second->constraint.lock();
        bool keep = c && std::find(active.begin(), active.end(), c) != active.end();
        if (!keep) {
            m_solver.removeConstraint(it->second->added);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_items.begin(); it != m_items.end();) {
        // The guarded pointer is tested first for the same reason: the key may be the address of a
        // destroyed view.
        if (!it->second->view || !involved.count(it->first)) {
            it->second->fixed.removeFrom(m_solver);
            it->second->intrinsic.removeFrom(m_solver);
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }

    std::vector<View*> ordered(involved.begin(), involved.end());
    // The set is ordered by address. Sorting by depth puts each superview before its subviews,
    // which the placing step at the end relies on.
    std::stable_sort(ordered.begin(), ordered.end(), [](View* a, View* b) { return depthOf(a) < depthOf(b); });
    for (View* v : ordered)
        item(v);

    // Adds a constraint and returns the one meant to be in the solver, either the original or its
    // weakened copy. Callers must store that result, since it is what they later remove. A
    // constraint object is reported once in its life; frames and intrinsic sizes have no owner and
    // are reported each time.
    auto addOrBreak = [&](const SolverConstraint& sc, Constraint* owner, const QString& what) {
        if (m_solver.addConstraint(sc) == Solver::Status::Ok)
            return sc;
        if (!owner || !owner->m_conflictLogged) {
            qWarning().noquote() << "Unable to satisfy the required constraints; breaking:" << what;
            if (owner)
                owner->m_conflictLogged = true;
        }
        SolverConstraint weaker(sc.expression(), sc.relation(), brokenStrength);
        m_solver.addConstraint(weaker);
        return weaker;
    };

    // Frames that stay as they are: the root's size, and views that translate their mask.
    for (View* v : ordered) {
        Item& it = item(v);
        View* s = v->superview();
        const bool fixedHere = framedFromOutside(v, root);
        // Holds everything the frame constraints depend on: the frame, a mark for the root, and
        // the superview's flip state and bounds origin. The root's own origin is left out, as it
        // is the zero point.
        std::array<double, 8> key{};
        if (fixedHere) {
            const Rect f = v->frame();
            if (v == root)
                key = {0, 0, f.size.width, f.size.height, 1, 0, 0, 0};
            else
                key = {f.origin.x, f.origin.y, f.size.width, f.size.height, 0, s->isFlipped() ? 1.0 : 0.0,
                    s->bounds().origin.x, s->bounds().origin.y};
        }
        // This must run for views that are not fixed as well, since it is what drops the old
        // constraints of a view that has stopped being fixed.
        if (!it.fixed.replace(m_solver, fixedHere, key))
            continue;
        if (!fixedHere)
            continue;
        const double x = key[0], y = key[1], w = key[2], h = key[3];
        std::vector<SolverConstraint> cs;
        if (v == root) {
            cs.push_back(SolverConstraint(SolverExpression(it.left), Rel::Equal));
            cs.push_back(SolverConstraint(SolverExpression(it.top), Rel::Equal));
        } else {
            const Item& p = item(s);
            const double bx = key[6], by = key[7];
            // A frame x of 20 in a superview whose bounds start at 5 puts the left edge 15 to the
            // right of the superview's left edge.
            cs.push_back(SolverConstraint::make(it.left, Rel::Equal, SolverExpression(p.left) + (x - bx)));
            // In an unflipped superview y counts up from the bottom, so the distance from the top
            // is height - y - h: with height 100, y 10 and h 30, the top lies 60 below the
            // superview's top. The height stays a variable because constraints may determine it.
            if (s->isFlipped())
                cs.push_back(SolverConstraint::make(it.top, Rel::Equal, SolverExpression(p.top) + (y - by)));
            else
                cs.push_back(SolverConstraint::make(
                    it.top, Rel::Equal, SolverExpression(p.top) + SolverExpression(p.height) + (-(y - by) - h)));
        }
        cs.push_back(SolverConstraint::make(it.width, Rel::Equal, w));
        cs.push_back(SolverConstraint::make(it.height, Rel::Equal, h));
        const QString what = QStringLiteral("the frame of %1").arg(QString::fromLatin1(v->metaObject()->className()));
        for (const auto& c : cs)
            it.fixed.added.push_back(addOrBreak(c, nullptr, what));
    }

    // The constraints themselves.
    for (const auto& c : active) {
        auto found = m_entries.find(c.get());
        if (found != m_entries.end()) {
            // An unchanged constraint stays in the solver. A changed constant or priority means
            // removing it and adding it anew.
            if (found->second->constant == c->constant() && found->second->priority == c->priority())
                continue;
            m_solver.removeConstraint(found->second->added);
            m_entries.erase(found);
        }
        const Item& a = item(c->firstItem());
        SolverExpression rhs(c->constant());
        // For example, a second width of 200 with multiplier 0.5 and constant 8 gives 108.
        if (View* second = c->secondItem())
            rhs = item(second).attribute(c->secondAttribute()) * c->multiplier() + c->constant();
        Rel rel = c->relation() == LayoutRelation::Equal       ? Rel::Equal
            : c->relation() == LayoutRelation::LessThanOrEqual ? Rel::LessOrEqual
                                                               : Rel::GreaterOrEqual;
        SolverConstraint sc
            = SolverConstraint::make(a.attribute(c->firstAttribute()), rel, rhs, strengthFor(c->priority()));
        auto e = std::make_unique<Entry>();
        e->constraint = c;
        e->constant = c->constant();
        e->priority = c->priority();
        // Only a required constraint can need weakening. The stored one is what the solver holds,
        // while the entry keeps the original priority, so a weakened constraint is not tried again
        // on each pass.
        e->added = sc.isRequired() ? addOrBreak(sc, c.get(), c->description()) : sc;
        if (!sc.isRequired())
            m_solver.addConstraint(sc);
        m_entries.emplace(c.get(), std::move(e));
    }

    // Intrinsic sizes: hugging keeps a view from growing past it, compression resistance from
    // shrinking below it.
    for (View* v : ordered) {
        Item& it = item(v);
        const bool applies = !framedFromOutside(v, root);
        // Views framed from outside are treated as having no intrinsic size, which also drops
        // constraints left from when they had one.
        const Size s = applies ? v->intrinsicContentSize() : Size(View::NoIntrinsicMetric, View::NoIntrinsicMetric);
        const bool has = s.width >= 0 || s.height >= 0;
        std::array<double, 6> key{};
        if (has)
            key = {s.width, s.height, v->contentHuggingPriority(LayoutOrientation::Horizontal),
                v->contentHuggingPriority(LayoutOrientation::Vertical),
                v->contentCompressionResistancePriority(LayoutOrientation::Horizontal),
                v->contentCompressionResistancePriority(LayoutOrientation::Vertical)};
        if (!it.intrinsic.replace(m_solver, has, key))
            continue;
        const QString what
            = QStringLiteral("the intrinsic size of %1").arg(QString::fromLatin1(v->metaObject()->className()));
        // With length 80, hugging 250 and resistance 750, the axis gets "at most 80" weakly and
        // "at least 80" more strongly. A required width of 120 then overrides only the hugging. A
        // negative length means no intrinsic size on that axis, so nothing is added.
        auto axis = [&](const SolverVariable& var, double length, double hug, double comp) {
            if (length < 0)
                return;
            SolverConstraint h = SolverConstraint::make(var, Rel::LessOrEqual, length, strengthFor(hug));
            SolverConstraint c = SolverConstraint::make(var, Rel::GreaterOrEqual, length, strengthFor(comp));
            for (const auto& sc : {h, c})
                it.intrinsic.added.push_back(
                    sc.isRequired() ? addOrBreak(sc, nullptr, what) : (m_solver.addConstraint(sc), sc));
        };
        axis(it.width, s.width, key[2], key[4]);
        axis(it.height, s.height, key[3], key[5]);
    }

    // The variables get their solved values here, so nothing above may read them.
    m_solver.updateVariables();

    // Place the views that constraints position, parents first.
    for (View* v : ordered) {
        if (framedFromOutside(v, root))
            continue;
        View* s = v->superview();
        const Item& it = item(v);
        const Item& p = item(s);
        // These values are root coordinates; the superview's are subtracted below to get a frame
        // in its own coordinates.
        const double L = clean(it.left.value()), T = clean(it.top.value());
        const double W = clean(it.width.value()), H = clean(it.height.value());
        const double Ls = clean(p.left.value()), Ts = clean(p.top.value()), Hs = clean(p.height.value());
        const Point bo = s->bounds().origin;
        // The reverse of the conversion used for fixed frames: in an unflipped superview of height
        // 100, a top 60 below its top and a height of 30 give y 10, plus the bounds origin.
        const double y = s->isFlipped() ? (T - Ts) + bo.y : (Hs - (T - Ts) - H) + bo.y;
        const Rect frame(L - Ls + bo.x, y, W, H);
        if (!(v->frame() == frame))
            v->setFrame(frame);
    }
    // Reset only after the frames are set, so that geometryChanged() and viewMoved() ignore the
    // engine's own moves.
    m_solving = false;
}

} // namespace ui

namespace ui {

// The constraint engine's part of every view's layout pass.
void View::layoutHook()
{
    // Any view solves its whole tree, so later views in the same pass return at once unless
    // something was marked in between.
    LayoutEngine::layoutSubviews(*this);
}

} // namespace ui
