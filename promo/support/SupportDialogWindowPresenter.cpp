/*
 * Shows the support dialog and reads or sets the level of its window. The dialog comes from the
 * factory in the constructor and is held for the presenter's lifetime, so each showing reuses the
 * same controller. A factory that is empty or returns null leaves m_vc null, and the methods that
 * use it check for that.
 */
#include "promo/support/SupportDialogWindowPresenter.h"

#include "controls/windows/WindowPlacement.h"
#include "platform/ui/app/Window.h"
#include "promo/PromoManager.h"
#include "promo/support/ZTSupportDialogFactory.h"
#include "promo/support/ZTSupportDialogWC.h"

using namespace controls;

namespace promo {

SupportDialogWindowPresenter& SupportDialogWindowPresenter::shared()
{
    static auto* presenter = new SupportDialogWindowPresenter(&ZTSupportDialogFactory::generateSupportDialog);
    return *presenter;
}

SupportDialogWindowPresenter::SupportDialogWindowPresenter(Factory factory) : m_vc(factory ? factory() : nullptr) {}

// Defined here because the header only forward-declares ZTSupportDialogWC, and unique_ptr needs
// the full type to delete it.
SupportDialogWindowPresenter::~SupportDialogWindowPresenter() = default;

bool SupportDialogWindowPresenter::isAvailable()
{
    return PromoManager::canSendSupportMail();
}

void SupportDialogWindowPresenter::showWindow()
{
    if (!m_vc)
        return;
    WindowPlacement::present(m_vc.get());
    // Centred at every showing: the dialog is already on screen from its making, where the
    // placement of a visible window would leave it.
    ui::Window* window = m_vc->isWindowLoaded() ? m_vc->window() : nullptr;
    const auto screen = WindowPlacement::activeScreen();
    if (!window || !screen)
        return;
    // A 480 by 400 frame on a 1440 by 900 visible area at (0, 0) goes to (480, 250).
    const ui::Rect v = screen->visibleFrame();
    const ui::Rect f = window->frame();
    window->setFrameOrigin(ui::Point(v.x() + (v.width() - f.width()) * 0.5, v.y() + (v.height() - f.height()) * 0.5));
}

int SupportDialogWindowPresenter::level() const
{
    if (!m_vc || !m_vc->isWindowLoaded())
        return static_cast<int>(ui::WindowLevel::Floating);
    return static_cast<int>(m_vc->window()->level());
}

void SupportDialogWindowPresenter::setLevel(int level)
{
    if (m_vc && m_vc->isWindowLoaded())
        m_vc->window()->setLevel(static_cast<ui::WindowLevel>(level));
}

} // namespace promo
