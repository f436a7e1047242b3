/*
 * Relays the consent window's decision to the completion: the constructor registers this object as
 * the window controller's delegate, and a decision closes the window before the completion runs.
 */
#include "windows/consent/ZTPrivacyPolicyPresenterImpl.h"

#include "platform/ui/app/Window.h"
#include "windows/windowclasses/WindowEndSheet.h"

namespace windows {

ZTPrivacyPolicyPresenterImpl::ZTPrivacyPolicyPresenterImpl(const ZTPrivacyPolicyWC::Configurator& configurator)
    : m_privacyPolicyWC(std::make_unique<ZTPrivacyPolicyWC>())
{
    m_privacyPolicyWC->setConfigurator(configurator);
    m_privacyPolicyWC->setDelegate(this);
}

ZTPrivacyPolicyPresenterImpl::~ZTPrivacyPolicyPresenterImpl()
{
    // The controller is destroyed after this body, so it is detached first and cannot call a
    // half-destroyed delegate.
    m_privacyPolicyWC->setDelegate(nullptr);
}

void ZTPrivacyPolicyPresenterImpl::show()
{
    m_privacyPolicyWC->showWindow();
    if (ui::Window* w = m_privacyPolicyWC->window())
        w->setMovableByWindowBackground(true);
}

void ZTPrivacyPolicyPresenterImpl::privacyPolicyWindowUserDidDecisionTo(bool decision, ZTPrivacyPolicyWC& wc)
{
    // The window pointer is taken before closing because zt_endSheet() needs it afterwards; with
    // no window the decision is dropped and the completion does not run.
    ui::Window* window = wc.isWindowLoaded() ? wc.window() : nullptr;
    if (!window)
        return;
    m_privacyPolicyWC->close();
    zt_endSheet(window);
    // Runs last, once the window is closed, and may be unset.
    if (m_completion)
        m_completion(decision);
}

} // namespace windows
