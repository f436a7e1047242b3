#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/layout/Solver.h"

namespace ui {

class Constraint;
class View;

// Solves the constraints of one view tree and places its views. It lives as a child object of
// the tree's root view. The solver is kept between passes: constraints that appear, change or go
// are added to or removed from it. Views whose autoresizing mask is translated, and the arranged
// views of a StackView, keep their frames (as required constraints relative to their superview);
// the root keeps its size. Views placed by
// constraints get frames in their superview's coordinates (y-up unless the superview is flipped).
// A required constraint that cannot hold with the others is logged once and kept as the
// strongest optional one.
class LayoutEngine : public QObject {
    Q_OBJECT
public:
    explicit LayoutEngine(View* root);
    ~LayoutEngine() override;

    // The layout pass of a view: solves its tree when constraints are installed anywhere in it.
    static void layoutSubviews(View& view);
    // A constraint of this view (or a priority, or an intrinsic size) changed: lay out again.
    static void constraintsChanged(View* view);
    // A view moved: its tree is laid out again when the engine uses its frame.
    static void viewMoved(View& view);
    // A view joined or left a tree: the next pass solves again.
    static void treeChanged(View& view);
    // A view's size, bounds origin or intrinsic size changed: the next pass solves again when
    // the engine uses that view.
    static void geometryChanged(View& view);
    // The engine of the tree that holds the view, if it has one.
    static LayoutEngine* engineFor(View& view);
    static View* rootOf(View& view);

    // Solves and places the views now.
    void solve();

private:
    struct Item;
    struct Entry;

    Item& item(View* v);

    QPointer<View> m_root;
    Solver m_solver;
    std::map<View*, std::unique_ptr<Item>> m_items;
    std::map<const Constraint*, std::unique_ptr<Entry>> m_entries;
    bool m_solving = false;
    bool m_changed = true; // constraints or constrained frames changed since the last solve
};

} // namespace ui
