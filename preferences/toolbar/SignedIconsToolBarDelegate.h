#pragma once

#include <optional>

namespace preferences {

class SignedIconsToolBarViewController;

// Told of the toolbar's selection changes and of clicks on its items.
class SignedIconsToolBarDelegate {
public:
    virtual ~SignedIconsToolBarDelegate() = default;
    virtual void toolBarDidSelectItemAt(SignedIconsToolBarViewController& toolBar, std::optional<int> index) = 0;
    virtual void toolBarDidClickItemAt(SignedIconsToolBarViewController&, std::optional<int>) {}
};

} // namespace preferences
