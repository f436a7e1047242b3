/*
 * Implements linear layout relations between view attributes, together with the part of View that
 * stores them. Activating a constraint finds the nearest common ancestor of its items and hands
 * the constraint to that view, which owns it through a shared pointer while the constraint keeps
 * only a QPointer back. That back pointer is what isActive() reads, and here View's add and remove
 * methods alone set and clear it. Changes to an installed constraint or to a view's priorities end
 * in LayoutEngine::constraintsChanged.
 */
#include "platform/ui/Constraint.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/ui/ConstraintAnimator.h"
#include "platform/ui/LayoutEngine.h"
#include "platform/ui/View.h"

namespace ui {

namespace {

// Numbers start at 1, so a sequence of 0 marks a constraint that was never installed.
std::uint64_t nextSequence()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

const char* attributeName(LayoutAttribute a)
{
    switch (a) {
    case LayoutAttribute::Left: return "left";
    case LayoutAttribute::Right: return "right";
    case LayoutAttribute::Top: return "top";
    case LayoutAttribute::Bottom: return "bottom";
    case LayoutAttribute::Leading: return "leading";
    case LayoutAttribute::Trailing: return "trailing";
    case LayoutAttribute::Width: return "width";
    case LayoutAttribute::Height: return "height";
    case LayoutAttribute::CenterX: return "centerX";
    case LayoutAttribute::CenterY: return "centerY";
    case LayoutAttribute::FirstBaseline: return "firstBaseline";
    case LayoutAttribute::LastBaseline: return "lastBaseline";
    case LayoutAttribute::NotAnAttribute: break;
    }
    return "none";
}

QString itemName(const View* v)
{
    if (!v)
        return QStringLiteral("nil");
    // The identifier wins over the Qt object name; with both empty, the address in hex tells
    // instances apart.
    QString name = v->identifier().isEmpty() ? v->objectName() : v->identifier();
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(v->metaObject()->className()),
                                        name.isEmpty() ? QString::number(quintptr(v), 16) : name);
}

// The nearest view that holds both (either may be the other's ancestor).
View* commonAncestor(View* a, View* b)
{
    // With no second item the first view is its own host, so a fixed width is installed on the
    // view it sizes.
    if (!b)
        return a;
    std::set<View*> chain;
    for (View* v = a; v; v = v->superview())
        chain.insert(v);
    // Walking up from b, the first view found in a's chain is the deepest one they share. The
    // chain includes a itself, so for a parent and its child the parent is returned.
    for (View* v = b; v; v = v->superview())
        if (chain.count(v))
            return v;
    return nullptr;
}

} // namespace

std::shared_ptr<Constraint> Constraint::make(View* firstItem, Attribute firstAttribute, Relation relation,
                                             View* secondItem, Attribute secondAttribute, double multiplier,
                                             double constant)
{
    // The private Token keeps the public constructor, which make_shared requires, out of ordinary
    // use. Objects made here are shared from the start, as shared_from_this() in setActive() and
    // animator() demands.
    return std::make_shared<Constraint>(Token{}, firstItem, firstAttribute, relation, secondItem, secondAttribute,
                                        multiplier, constant);
}

// Without a second item the second attribute becomes NotAnAttribute whatever the caller passed, so
// description() can tell a constant-only constraint.
Constraint::Constraint(Token, View* firstItem, Attribute firstAttribute, Relation relation, View* secondItem,
                       Attribute secondAttribute, double multiplier, double constant)
    : first_(firstItem), firstAttribute_(firstAttribute), relation_(relation), second_(secondItem),
      secondAttribute_(secondItem ? secondAttribute : Attribute::NotAnAttribute), multiplier_(multiplier),
      constant_(constant)
{
}

Constraint::~Constraint() = default;

View* Constraint::firstItem() const { return first_.data(); }
View* Constraint::secondItem() const { return second_.data(); }
View* Constraint::installedOn() const { return installedOn_.data(); }

void Constraint::changed()
{
    // An inactive constraint takes no part in layout, so nobody is told; addConstraint() notifies
    // the engine once it is installed.
    if (View* v = installedOn_.data())
        LayoutEngine::constraintsChanged(v);
}

void Constraint::setConstant(double constant)
{
    if (constant_ == constant)
        return;
    constant_ = constant;
    changed();
}

void Constraint::setPriority(double priority)
{
    // Clamped before the comparison, so setting 5000 on a constraint already at 1000 counts as no
    // change.
    priority = std::clamp(priority, 1.0, 1000.0);
    if (priority_ == priority)
        return;
    priority_ = priority;
    changed();
}

// The QPointer clears itself when the host view is destroyed, and the constraint then reads as
// inactive.
bool Constraint::isActive() const { return !installedOn_.isNull(); }

void Constraint::setActive(bool active)
{
    if (active == isActive())
        return;
    // The host's list may hold the last other reference; self keeps this object alive until the
    // call is over.
    auto self = shared_from_this();
    if (!active) {
        installedOn_->removeConstraint(self);
        return;
    }
    // A destroyed first item reads as null here and ends in the warning below.
    View* host = first_ ? commonAncestor(first_.data(), second_.data()) : nullptr;
    if (!host) {
        qWarning().noquote() << "Constraint cannot be activated, its items have no common ancestor:" << description();
        return;
    }
    host->addConstraint(self);
}

void Constraint::activate(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    // Null entries are skipped. Constraints are installed one by one, so one that cannot be
    // activated leaves the others in force.
    for (const auto& c : constraints)
        if (c)
            c->setActive(true);
}

void Constraint::deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    for (const auto& c : constraints)
        if (c)
            c->setActive(false);
}

ConstraintAnimator Constraint::animator() { return ConstraintAnimator(shared_from_this()); }

// Builds a log text such as 'gap' ui::View(ok).left == ui::View(title).right + 8 @750. A
// multiplier of 1, a constant of 0 beside a second item, a required priority and an empty
// identifier are left out.
QString Constraint::description() const
{
    const char* rel = relation_ == Relation::Equal ? "==" : relation_ == Relation::LessThanOrEqual ? "<=" : ">=";
    QString rhs;
    // The attribute is tested as well as the pointer, because a destroyed second item leaves a
    // null QPointer. The text then shows nil.right instead of passing for a constant-only
    // constraint.
    if (second_ || secondAttribute_ != Attribute::NotAnAttribute) {
        rhs = QStringLiteral("%1.%2").arg(itemName(second_.data()), QLatin1String(attributeName(secondAttribute_)));
        if (multiplier_ != 1.0)
            rhs += QStringLiteral(" * %1").arg(multiplier_);
        if (constant_ != 0)
            rhs += QStringLiteral(" %1 %2").arg(constant_ < 0 ? "-" : "+").arg(std::abs(constant_));
    } else {
        rhs = QString::number(constant_);
    }
    QString text = QStringLiteral("%1.%2 %3 %4").arg(itemName(first_.data()), QLatin1String(attributeName(firstAttribute_)),
                                                   QLatin1String(rel), rhs);
    if (priority_ < LayoutPriority::Required)
        text += QStringLiteral(" @%1").arg(priority_);
    if (!identifier_.isEmpty())
        text = QStringLiteral("'%1' ").arg(identifier_) + text;
    return text;
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
// The constraint side of View: installed constraints and the per-axis priorities.

namespace ui {

// Installs the constraint here, taking it from another view first, since installedOn_ can name
// only one host. Adding it again to the same view changes nothing, not even its sequence number.
void View::addConstraint(const std::shared_ptr<Constraint>& constraint)
{
    if (!constraint)
        return;
    if (View* old = constraint->installedOn_.data()) {
        if (old == this)
            return;
        old->removeConstraint(constraint);
    }
    constraint->installedOn_ = this;
    // Taken anew at each installation, so a constraint that is switched off and on again ranks
    // behind those installed meanwhile.
    constraint->sequence_ = nextSequence();
    constraints_.push_back(constraint);
    LayoutEngine::constraintsChanged(this);
}

void View::addConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    for (const auto& c : constraints)
        addConstraint(c);
}

void View::removeConstraint(const std::shared_ptr<Constraint>& constraint)
{
    auto it = std::find(constraints_.begin(), constraints_.end(), constraint);
    // Not in this list: installedOn_ must stay as it is, because another view may hold the
    // constraint.
    if (it == constraints_.end())
        return;
    // The parameter may refer to the very element being erased; this copy keeps the constraint
    // alive until installedOn_ is cleared.
    auto keep = *it;
    constraints_.erase(it);
    keep->installedOn_ = nullptr;
    LayoutEngine::constraintsChanged(this);
}

void View::removeConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    for (const auto& c : constraints)
        removeConstraint(c);
}

void View::setContentHuggingPriority(double priority, LayoutOrientation orientation)
{
    // One value per axis, indexed by the orientation's enum value and held to the same range as
    // constraint priorities.
    hugging_[int(orientation)] = std::clamp(priority, 1.0, 1000.0);
    LayoutEngine::constraintsChanged(this);
}

void View::setContentCompressionResistancePriority(double priority, LayoutOrientation orientation)
{
    compression_[int(orientation)] = std::clamp(priority, 1.0, 1000.0);
    LayoutEngine::constraintsChanged(this);
}

} // namespace ui
