#pragma once

namespace preferences {

// The application's panel as the preferences window sees it: lowered to the normal level while
// the preferences are open, so they can come above it, and raised again when they close. The
// shell hands one in; the preferences hold it weakly.
class PanelLevelController {
public:
    virtual ~PanelLevelController() = default;
    virtual void lowerPanelToNormalLevel() = 0;
    virtual void raisePanelToFloatingLevel() = 0;
    virtual bool isPanelVisible() const = 0;
};

} // namespace preferences
