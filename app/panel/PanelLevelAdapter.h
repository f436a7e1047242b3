#pragma once

#include "preferences/window/PanelLevelController.h"

#include <QPointer>

namespace app {

class PanelWindow;

// Lets the preferences window lower the panel to the normal level while it is open.
class PanelLevelAdapter final : public preferences::PanelLevelController {
public:
    explicit PanelLevelAdapter(PanelWindow* panel);
    void lowerPanelToNormalLevel() override;
    void raisePanelToFloatingLevel() override;
    bool isPanelVisible() const override;

private:
    QPointer<PanelWindow> m_panel;
};

} // namespace app
