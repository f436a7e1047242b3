/*
 * Adapts the icon toolbar to the interface the preferences shell works with. Calls from the shell
 * go down to the owned controller, and selection changes come back up through
 * toolBarDidSelectItemAt to the shell's delegate.
 */
#include "preferences/toolbar/SignedIconsShellToolBar.h"

#include "preferences/toolbar/PreferencesToolBarGenerator.h"

using namespace windows;

namespace preferences {

SignedIconsShellToolBar::SignedIconsShellToolBar(std::unique_ptr<SignedIconsToolBarViewController> toolBar)
    : m_toolBar(std::move(toolBar))
{
    // Passed twice: first as the QObject whose lifetime guards the callback, then as the interface
    // to call.
    m_toolBar->setDelegate(this, this);
}

SignedIconsShellToolBar::~SignedIconsShellToolBar() = default;

PreferencesShellToolBar::Tab SignedIconsShellToolBar::tab(int index) const
{
    Tab t;
    // An index out of range, negative ones included, yields a Tab with its defaults.
    if (index >= 0 && index < int(m_toolBar->items().size()))
        t.tabView = m_toolBar->items()[size_t(index)].tabView;
    return t;
}

void SignedIconsShellToolBar::setItemConfigurator(const std::any& configurator)
{
    using Ptr = std::shared_ptr<SignedIconsToolBarItemStateConfigurator>;
    using AppPtr = std::shared_ptr<PreferencesToolBarGenerator::Configurator>;
    // any_cast matches the exact stored type, so a pointer to the derived configurator fails here
    // and needs its own attempt below.
    if (const Ptr* c = std::any_cast<Ptr>(&configurator))
        m_toolBar->setItemConfigurator(*c);
    else if (const AppPtr* app = std::any_cast<AppPtr>(&configurator))
        m_toolBar->setItemConfigurator(*app);
}

void SignedIconsShellToolBar::toolBarDidSelectItemAt(SignedIconsToolBarViewController&, std::optional<int> index)
{
    if (m_delegate)
        m_delegate->toolBarDidSelectItemAt(*this, index);
}

} // namespace preferences
