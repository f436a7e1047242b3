/*
 * Callback interface for opening preferences; PanelWindow stores it as a raw pointer.
 */
#pragma once

namespace app {

class PanelWindow;

class PanelWindowDelegate {
public:
    virtual ~PanelWindowDelegate() = default;
    virtual void panelWindowWantsToOpenPreferences(PanelWindow& panel) = 0;
};

} // namespace app
