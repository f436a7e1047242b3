#pragma once

#include <memory>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"
#include "preferences/toolbar/SignedIconsToolBarItemState.h"

namespace preferences {

// Every look of a toolbar item: colours per state, insets, the icon's size, the gap below it,
// the corner radius, the border and the title's style.
class SignedIconsToolBarItemStateConfigurator {
public:
    virtual ~SignedIconsToolBarItemStateConfigurator() = default;
    virtual ui::Color titleColor(const SignedIconsToolBarItemState& state) const = 0;
    virtual ui::Color iconColor(const SignedIconsToolBarItemState& state) const = 0;
    virtual ui::Color backgroundColor(const SignedIconsToolBarItemState& state) const = 0;
    virtual ui::Color borderColor(const SignedIconsToolBarItemState& state) const = 0;
    virtual double borderWidth() const = 0;
    virtual ui::EdgeInsets itemInsets() const = 0;
    virtual ui::Size iconFrameSize() const = 0;
    virtual double iconTitleOffset() const = 0;
    virtual double cornerRadius() const = 0;
    virtual std::shared_ptr<foundation::AttributedStringGenerator> titleStyle(const ui::Color& color) const = 0;
};

} // namespace preferences
