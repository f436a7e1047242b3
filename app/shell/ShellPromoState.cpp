/*
 * Answers promotion's reads from a ShellDefaults object of its own and passes the request for the
 * panel to the callback given at construction; with an empty callback that request does nothing.
 */
#include "app/shell/ShellPromoState.h"

#include "preferences/state/ShellDefaults.h"

using namespace preferences;

namespace app {

ShellPromoState::ShellPromoState(std::function<void()> showPanel)
    : m_defaults(std::make_unique<ShellDefaults>()), m_showPanel(std::move(showPanel))
{
}

ShellPromoState::~ShellPromoState() = default;

quint64 ShellPromoState::cleanedSize() const
{
    return m_defaults->cleanedSize();
}

bool ShellPromoState::isNeedShowNewsAutomatically() const
{
    return m_defaults->isNeedShowNewsAutomatically();
}

void ShellPromoState::showMainWindowAndMakeActive()
{
    if (m_showPanel)
        m_showPanel();
}

} // namespace app
