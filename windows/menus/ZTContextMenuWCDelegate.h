#pragma once

namespace windows {

// Told when a menu window will close.
class ZTContextMenuWCDelegate {
public:
    virtual ~ZTContextMenuWCDelegate() = default;
    virtual void contextMenuWillClose() = 0;
};

} // namespace windows
