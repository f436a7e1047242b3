/*
 * Shows the instruction popup and carries its actions to the delegate together with the source
 * that opened it. Each showing stores source and completion first, puts the window up as a sheet
 * or on its own, then starts the access timer. Button, timer and drag events come back through
 * instructionPopupWC, where a close tears the showing down before the delegate hears of it.
 */
#include "diskaccess/windows/ZTDiskAccessInstructionPopupPresenterImpl.h"

#include "controls/windows/SheetPresenter.h"
#include "diskaccess/poll/ZTDiskAccessTimer.h"

using namespace controls;

namespace diskaccess {

ZTDiskAccessInstructionPopupPresenterImpl::ZTDiskAccessInstructionPopupPresenterImpl(
    const ZTDiskAccessInstructionPopupWC::Configurator& configurator)
    : ZTDiskAccessInstructionPopupPresenterImpl(std::make_unique<ZTDiskAccessInstructionPopupWC>())
{
    m_popupWC->setConfigurator(configurator);
}

ZTDiskAccessInstructionPopupPresenterImpl::ZTDiskAccessInstructionPopupPresenterImpl(
    std::unique_ptr<ZTDiskAccessInstructionPopupWC> popupWC)
    : m_popupWC(std::move(popupWC))
{
    m_popupWC->setDelegate(this);
}

ZTDiskAccessInstructionPopupPresenterImpl::~ZTDiskAccessInstructionPopupPresenterImpl()
{
    // The popup holds a raw pointer to this object and is destroyed after this body, so the
    // pointer is cleared first.
    m_popupWC->setDelegate(nullptr);
}

void ZTDiskAccessInstructionPopupPresenterImpl::present(
    ui::Window* parent, ZTDiskAccessInstructionPopupSource source, std::function<void()> completion)
{
    // With no window left, the caller still gets a full cycle: a close action, then the
    // completion. The source comes from the argument because m_source isn't set yet.
    if (!m_popupWC->window()) {
        if (m_delegate)
            m_delegate->instructionPopup(ZTDiskAccessInstructionPopupAction::close(
                                             false, ZTDiskAccessInstructionPopupCloseReason::closeBtnClicked),
                source);
        if (completion)
            completion();
        return;
    }
    if (!parent) {
        show(source, std::move(completion));
        return;
    }
    m_source = source;
    m_completion = std::move(completion);
    m_freeStanding = false;
    SheetPresenter::beginSheet(parent, m_popupWC->window());
    afterShowing();
}

void ZTDiskAccessInstructionPopupPresenterImpl::show(
    ZTDiskAccessInstructionPopupSource source, std::function<void()> completion)
{
    m_source = source;
    m_completion = std::move(completion);
    m_freeStanding = true;
    if (ui::Window* window = m_popupWC->window()) {
        window->setMovableByWindowBackground(true);
        window->center();
        window->makeKeyAndOrderFront();
    }
    afterShowing();
}

void ZTDiskAccessInstructionPopupPresenterImpl::afterShowing()
{
    m_popupWC->diskAccessTimer().start();
    // An alert source gets the bouncing logo at once and no firstShown action; other sources
    // report firstShown and bounce only after the settings button is pressed.
    if (m_source == ZTDiskAccessInstructionPopupSource::alert)
        m_popupWC->startLogoAnimationIfNeeded();
    else if (m_delegate)
        m_delegate->instructionPopup(ZTDiskAccessInstructionPopupAction::firstShown(), m_source);
}

void ZTDiskAccessInstructionPopupPresenterImpl::instructionPopupWC(const ZTDiskAccessInstructionPopupAction& action)
{
    if (action.kind == ZTDiskAccessInstructionPopupAction::Kind::close) {
        ui::Window* window = m_popupWC->window();
        if (!window)
            return;
        m_popupWC->diskAccessTimer().stop();
        // Ends a sheet on its parent, takes a waiting one out of its queue; then the window goes.
        SheetPresenter::endSheet(window);
        window->close();
        // The member is emptied before the call, so a completion that presents the popup again can
        // store a new one without it being wiped or run twice.
        if (auto completion = std::move(m_completion)) {
            m_completion = nullptr;
            completion();
        }
    }
    if (m_delegate)
        m_delegate->instructionPopup(action, m_source);
}

} // namespace diskaccess
