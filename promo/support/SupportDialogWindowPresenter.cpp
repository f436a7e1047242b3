#include "promo/support/SupportDialogWindowPresenter.h"

#include "controls/windows/WindowPlacement.h"
#include "platform/ui/app/Window.h"
#include "promo/PromoManager.h"
#include "promo/support/ZTSupportDialogFactory.h"
#include "promo/support/ZTSupportDialogWC.h"

SupportDialogWindowPresenter& SupportDialogWindowPresenter::shared()
{
    static auto* presenter = new SupportDialogWindowPresenter(&ZTSupportDialogFactory::generateSupportDialog);
    return *presenter;
}

SupportDialogWindowPresenter::SupportDialogWindowPresenter(Factory factory) : m_vc(factory ? factory() : nullptr) {}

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
    WindowPlacement::positionWindowCenterOnActiveScreen(m_vc.get());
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
