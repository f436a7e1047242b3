#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/layout/LayoutAnchor.h"

namespace ui {

class ConstraintAnimator;
class View;

// A linear relation between two attributes of views:
//   first.attribute (relation) second.attribute × multiplier + constant
// or, without a second item, first.attribute (relation) constant. An active constraint is
// installed on the nearest common ancestor of its items; the tree's layout pass solves it.
// The constant and the priority may change at any time (a change re-solves the layout).
class Constraint : public std::enable_shared_from_this<Constraint> {
    struct Token {};

public:
    using Attribute = LayoutAttribute;
    using Relation = LayoutRelation;

    static std::shared_ptr<Constraint> make(View* firstItem, Attribute firstAttribute, Relation relation,
        View* secondItem, Attribute secondAttribute, double multiplier = 1.0, double constant = 0.0);
    Constraint(Token, View* firstItem, Attribute firstAttribute, Relation relation, View* secondItem,
        Attribute secondAttribute, double multiplier, double constant);
    ~Constraint();

    View* firstItem() const;
    Attribute firstAttribute() const { return m_firstAttribute; }
    Relation relation() const { return m_relation; }
    View* secondItem() const;
    Attribute secondAttribute() const { return m_secondAttribute; }
    double multiplier() const { return m_multiplier; }

    double constant() const { return m_constant; }
    void setConstant(double constant);
    // 1…1000 (values outside are clamped); 1000 is required.
    double priority() const { return m_priority; }
    void setPriority(double priority);
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier) { m_identifier = identifier; }

    bool isActive() const;
    // Installs on (or removes from) the nearest common ancestor of the items. Items without a
    // common ancestor cannot be activated: that is logged and the constraint stays inactive.
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<Constraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints);

    // Changes made through the animator move over the current animation context's duration.
    ConstraintAnimator animator();

    // The view the constraint is installed on, or none.
    View* installedOn() const;
    // Order of installation, for a stable solving order.
    std::uint64_t sequence() const { return m_sequence; }
    QString description() const;

private:
    friend class View;
    friend class LayoutEngine;
    void changed();

    QPointer<View> m_first;
    Attribute m_firstAttribute;
    Relation m_relation;
    QPointer<View> m_second;
    Attribute m_secondAttribute;
    double m_multiplier;
    double m_constant;
    double m_priority = LayoutPriority::Required;
    QString m_identifier;
    QPointer<View> m_installedOn;
    std::uint64_t m_sequence = 0;
    bool m_conflictLogged = false;
};

} // namespace ui
