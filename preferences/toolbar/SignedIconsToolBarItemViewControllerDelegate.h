#pragma once

namespace preferences {

class SignedIconsToolBarItemViewController;

// The toolbar that owns an item controller.
class SignedIconsToolBarItemViewControllerDelegate {
public:
    virtual ~SignedIconsToolBarItemViewControllerDelegate() = default;
    virtual void itemViewControllerDidSelect(SignedIconsToolBarItemViewController& item) = 0;
    virtual void itemViewControllerDidClick(SignedIconsToolBarItemViewController& item) = 0;
};

} // namespace preferences
