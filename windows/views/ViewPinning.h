#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/ui/layout/LayoutAnchor.h"

namespace ui {
class Constraint;
class View;
} // namespace ui

namespace windows {

// Adds the subview on top of the container's subviews, at the container's bounds, and pins the
// given attributes of it to the container's (height, width, left and top; any other attribute
// is ignored). Answers the activated constraints.
std::vector<std::shared_ptr<ui::Constraint>> addPinnedSubview(
    ui::View* container, ui::View* subview, std::initializer_list<ui::LayoutAttribute> attributes);

// The pins every caller uses: the subview fills the container.
std::vector<std::shared_ptr<ui::Constraint>> addPinnedSubview(ui::View* container, ui::View* subview);

} // namespace windows
