#pragma once

#include <memory>

namespace ui {

class Constraint;
class View;

// Raw values as the platform numbers them. A view's baselines are its bottom edge.
enum class LayoutAttribute {
    NotAnAttribute = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    Leading = 5,
    Trailing = 6,
    Width = 7,
    Height = 8,
    CenterX = 9,
    CenterY = 10,
    LastBaseline = 11,
    FirstBaseline = 12,
};
enum class LayoutRelation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };
enum class LayoutOrientation { Horizontal = 0, Vertical = 1 };

// Priorities 1…1000; 1000 is required.
namespace LayoutPriority {
constexpr double Required = 1000;
constexpr double DefaultHigh = 750;
constexpr double DragThatCanResizeWindow = 510;
constexpr double WindowSizeStayPut = 500;
constexpr double DragThatCannotResizeWindow = 490;
constexpr double DefaultLow = 250;
constexpr double FittingSizeCompression = 50;
} // namespace LayoutPriority

// One edge, centre or dimension of a view, to build constraints from. Top and bottom are the
// visual edges: a positive constant below a top anchor moves down, whichever way the views are
// flipped. The constraints made here are inactive.
class LayoutAnchor {
public:
    LayoutAnchor(View* view, LayoutAttribute attribute) : m_view(view), m_attribute(attribute) {}

    View* item() const { return m_view; }
    LayoutAttribute attribute() const { return m_attribute; }
    bool isDimension() const { return m_attribute == LayoutAttribute::Width || m_attribute == LayoutAttribute::Height; }

    // this = other + constant (and ≥, ≤)
    std::shared_ptr<Constraint> constraintEqualToAnchor(const LayoutAnchor& other, double constant = 0) const;
    std::shared_ptr<Constraint> constraintGreaterThanOrEqualToAnchor(
        const LayoutAnchor& other, double constant = 0) const;
    std::shared_ptr<Constraint> constraintLessThanOrEqualToAnchor(const LayoutAnchor& other, double constant = 0) const;

    // Dimension anchors: this = other × multiplier + constant, or a fixed length.
    std::shared_ptr<Constraint> constraintEqualToAnchor(
        const LayoutAnchor& other, double multiplier, double constant) const;
    std::shared_ptr<Constraint> constraintGreaterThanOrEqualToAnchor(
        const LayoutAnchor& other, double multiplier, double constant) const;
    std::shared_ptr<Constraint> constraintLessThanOrEqualToAnchor(
        const LayoutAnchor& other, double multiplier, double constant) const;
    std::shared_ptr<Constraint> constraintEqualToConstant(double constant) const;
    std::shared_ptr<Constraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    std::shared_ptr<Constraint> constraintLessThanOrEqualToConstant(double constant) const;

private:
    std::shared_ptr<Constraint> make(
        LayoutRelation r, const LayoutAnchor* other, double multiplier, double constant) const;

    View* m_view;
    LayoutAttribute m_attribute;
};

} // namespace ui
