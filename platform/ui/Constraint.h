#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/LayoutAnchor.h"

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
                                            View* secondItem, Attribute secondAttribute, double multiplier = 1.0,
                                            double constant = 0.0);
    Constraint(Token, View* firstItem, Attribute firstAttribute, Relation relation, View* secondItem,
               Attribute secondAttribute, double multiplier, double constant);
    ~Constraint();

    View* firstItem() const;
    Attribute firstAttribute() const { return firstAttribute_; }
    Relation relation() const { return relation_; }
    View* secondItem() const;
    Attribute secondAttribute() const { return secondAttribute_; }
    double multiplier() const { return multiplier_; }

    double constant() const { return constant_; }
    void setConstant(double constant);
    // 1…1000 (values outside are clamped); 1000 is required.
    double priority() const { return priority_; }
    void setPriority(double priority);
    QString identifier() const { return identifier_; }
    void setIdentifier(const QString& identifier) { identifier_ = identifier; }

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
    std::uint64_t sequence() const { return sequence_; }
    QString description() const;

private:
    friend class View;
    friend class LayoutEngine;
    void changed();

    QPointer<View> first_;
    Attribute firstAttribute_;
    Relation relation_;
    QPointer<View> second_;
    Attribute secondAttribute_;
    double multiplier_;
    double constant_;
    double priority_ = LayoutPriority::Required;
    QString identifier_;
    QPointer<View> installedOn_;
    std::uint64_t sequence_ = 0;
    bool conflictLogged_ = false;
};

} // namespace ui
