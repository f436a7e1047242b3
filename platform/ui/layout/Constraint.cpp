/*
 * Holds the constraint objects and the part of View that installs them. Activation finds the
 * nearest common ancestor of the items and adds the constraint there; the view's list then shares
 * ownership, while the constraint keeps only a guarded pointer back. Changes to an installed
 * constraint, to a view's list or to its priorities are reported to
 * LayoutEngine::constraintsChanged(), which leaves the solving to a later layout pass.
 */
#include "platform/ui/layout/Constraint.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/ui/layout/ConstraintAnimator.h"
#include "platform/ui/layout/LayoutEngine.h"
#include "platform/ui/views/View.h"

namespace ui {

namespace {

// Numbers start at 1, so 0 marks a constraint that was never installed. The counter has no
// locking.
std::uint64_t nextSequence()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

const char* attributeName(LayoutAttribute a)
{
    switch (a) {
    case LayoutAttribute::Left:
        return "left";
    case LayoutAttribute::Right:
        return "right";
    case LayoutAttribute::Top:
        return "top";
    case LayoutAttribute::Bottom:
        return "bottom";
    case LayoutAttribute::Leading:
        return "leading";
    case LayoutAttribute::Trailing:
        return "trailing";
    case LayoutAttribute::Width:
        return "width";
    case LayoutAttribute::Height:
        return "height";
    case LayoutAttribute::CenterX:
        return "centerX";
    case LayoutAttribute::CenterY:
        return "centerY";
    case LayoutAttribute::FirstBaseline:
        return "firstBaseline";
    case LayoutAttribute::LastBaseline:
        return "lastBaseline";
    case LayoutAttribute::NotAnAttribute:
        break;
    }
    return "none";
}

QString itemName(const View* v)
{
    if (!v)
        return QStringLiteral("nil");
    // The identifier is preferred, then the object name, then the address in hexadecimal, so that
    // unnamed views can still be told apart.
    QString name = v->identifier().isEmpty() ? v->objectName() : v->identifier();
    return QStringLiteral("%1(%2)").arg(
        QString::fromLatin1(v->metaObject()->className()), name.isEmpty() ? QString::number(quintptr(v), 16) : name);
}

// The nearest view that holds both (either may be the other's ancestor).
View* commonAncestor(View* a, View* b)
{
    // With a single item, the constraint is installed on that item itself.
    if (!b)
        return a;
    std::set<View*> chain;
    for (View* v = a; v; v = v->superview())
        chain.insert(v);
    // Walking up from b meets the nearest shared view first. Views in separate trees share none,
    // which gives null.
    for (View* v = b; v; v = v->superview())
        if (chain.count(v))
            return v;
    return nullptr;
}

} // namespace

std::shared_ptr<Constraint> Constraint::make(View* firstItem, Attribute firstAttribute, Relation relation,
    View* secondItem, Attribute secondAttribute, double multiplier, double constant)
{
    // shared_from_this() in setActive() and animator() needs an object owned by a shared_ptr, so
    // constraints are created here. make_shared needs a public constructor, hence the private
    // Token parameter.
    return std::make_shared<Constraint>(
        Token{}, firstItem, firstAttribute, relation, secondItem, secondAttribute, multiplier, constant);
}

// Without a second item the second attribute is reset to NotAnAttribute, whatever the caller
// passed.
Constraint::Constraint(Token, View* firstItem, Attribute firstAttribute, Relation relation, View* secondItem,
    Attribute secondAttribute, double multiplier, double constant)
    : m_first(firstItem),
      m_firstAttribute(firstAttribute),
      m_relation(relation),
      m_second(secondItem),
      m_secondAttribute(secondItem ? secondAttribute : Attribute::NotAnAttribute),
      m_multiplier(multiplier),
      m_constant(constant)
{
}

Constraint::~Constraint() = default;

View* Constraint::firstItem() const
{
    return m_first.data();
}
View* Constraint::secondItem() const
{
    return m_second.data();
}
View* Constraint::installedOn() const
{
    return m_installedOn.data();
}

// An inactive constraint has no host, so there is no layout to mark.
void Constraint::changed()
{
    if (View* v = m_installedOn.data())
        LayoutEngine::constraintsChanged(v);
}

void Constraint::setConstant(double constant)
{
    if (m_constant == constant)
        return;
    m_constant = constant;
    changed();
}

void Constraint::setPriority(double priority)
{
    // Clamping comes before the comparison, so setting 1200 on a required constraint becomes 1000
    // and counts as no change.
    priority = std::clamp(priority, 1.0, 1000.0);
    if (m_priority == priority)
        return;
    m_priority = priority;
    changed();
}

bool Constraint::isActive() const
{
    // The pointer also turns null when the host view is destroyed, which makes the constraint
    // inactive without a call to setActive().
    return !m_installedOn.isNull();
}

void Constraint::setActive(bool active)
{
    if (active == isActive())
        return;
    // The view's list may hold the last other reference, so this one keeps the object alive while
    // it is being removed.
    auto self = shared_from_this();
    if (!active) {
        m_installedOn->removeConstraint(self);
        return;
    }
    View* host = m_first ? commonAncestor(m_first.data(), m_second.data()) : nullptr;
    if (!host) {
        qWarning().noquote() << "Constraint cannot be activated, its items have no common ancestor:" << description();
        return;
    }
    host->addConstraint(self);
}

void Constraint::activate(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    // Null entries are skipped, and a constraint that cannot be activated does not stop the ones
    // after it.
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

ConstraintAnimator Constraint::animator()
{
    return ConstraintAnimator(shared_from_this());
}

QString Constraint::description() const
{
    const char* rel = m_relation == Relation::Equal ? "==" : m_relation == Relation::LessThanOrEqual ? "<=" : ">=";
    QString rhs;
    // The attribute is tested too because the second item may have been destroyed since: the text
    // then says "nil.width" instead of looking like a plain constant.
    if (m_second || m_secondAttribute != Attribute::NotAnAttribute) {
        rhs = QStringLiteral("%1.%2").arg(itemName(m_second.data()), QLatin1String(attributeName(m_secondAttribute)));
        if (m_multiplier != 1.0)
            rhs += QStringLiteral(" * %1").arg(m_multiplier);
        if (m_constant != 0)
            rhs += QStringLiteral(" %1 %2").arg(m_constant < 0 ? "-" : "+").arg(std::abs(m_constant));
    } else {
        rhs = QString::number(m_constant);
    }
    // For example, width equal to half of another width, constant -8 and priority 750, reads
    // "A(x).width == B(y).width * 0.5 - 8 @750".
    QString text
        = QStringLiteral("%1.%2 %3 %4")
              .arg(itemName(m_first.data()), QLatin1String(attributeName(m_firstAttribute)), QLatin1String(rel), rhs);
    if (m_priority < LayoutPriority::Required)
        text += QStringLiteral(" @%1").arg(m_priority);
    if (!m_identifier.isEmpty())
        text = QStringLiteral("'%1' ").arg(m_identifier) + text;
    return text;
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
// The constraint side of View: installed constraints and the per-axis priorities.

namespace ui {

void View::addConstraint(const std::shared_ptr<Constraint>& constraint)
{
    if (!constraint)
        return;
    // A constraint is in one view's list at a time: adding it again to the same view changes
    // nothing, and adding it to another moves it.
    if (View* old = constraint->m_installedOn.data()) {
        if (old == this)
            return;
        old->removeConstraint(constraint);
    }
    constraint->m_installedOn = this;
    // Each installation takes a new number, so a constraint that is removed and added again goes
    // to the end of the solving order.
    constraint->m_sequence = nextSequence();
    m_constraints.push_back(constraint);
    LayoutEngine::constraintsChanged(this);
}

void View::addConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    for (const auto& c : constraints)
        addConstraint(c);
}

void View::removeConstraint(const std::shared_ptr<Constraint>& constraint)
{
    auto it = std::find(m_constraints.begin(), m_constraints.end(), constraint);
    if (it == m_constraints.end())
        return;
    // The argument may refer to the very element being erased, so a copy keeps the constraint
    // alive until its host pointer is cleared.
    auto keep = *it;
    m_constraints.erase(it);
    keep->m_installedOn = nullptr;
    LayoutEngine::constraintsChanged(this);
}

void View::removeConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints)
{
    for (const auto& c : constraints)
        removeConstraint(c);
}

void View::setContentHuggingPriority(double priority, LayoutOrientation orientation)
{
    // The orientation's value is the index: 0 for horizontal, 1 for vertical.
    m_hugging[int(orientation)] = std::clamp(priority, 1.0, 1000.0);
    LayoutEngine::constraintsChanged(this);
}

void View::setContentCompressionResistancePriority(double priority, LayoutOrientation orientation)
{
    m_compression[int(orientation)] = std::clamp(priority, 1.0, 1000.0);
    LayoutEngine::constraintsChanged(this);
}

} // namespace ui
