/*
 * Passes level changes on to the panel through a QPointer, which becomes null when the panel is
 * destroyed; from then on the calls do nothing and the panel counts as not visible.
 */
#include "app/panel/PanelLevelAdapter.h"

#include "app/panel/PanelWindow.h"

namespace app {

PanelLevelAdapter::PanelLevelAdapter(PanelWindow* panel) : m_panel(panel) {}

void PanelLevelAdapter::lowerPanelToNormalLevel()
{
    if (m_panel)
        m_panel->setLevel(ui::WindowLevel::Normal);
}

void PanelLevelAdapter::raisePanelToFloatingLevel()
{
    if (m_panel)
        m_panel->setLevel(ui::WindowLevel::Floating);
}

bool PanelLevelAdapter::isPanelVisible() const
{
    return m_panel && m_panel->isVisible();
}

} // namespace app
