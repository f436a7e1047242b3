#pragma once

namespace ui {
class View;
}

namespace app {

// What sits in the panel's bottom slot (the disk section): a view of a fixed height and the
// two commands the panel passes on.
class PanelBottomSection {
public:
    virtual ~PanelBottomSection() = default;
    // Owned by the section until the panel adds it.
    virtual ui::View* view() = 0;
    virtual double height() const = 0;
    virtual void startScanOpenApp() {}
    virtual void rescan() {}
};

} // namespace app
