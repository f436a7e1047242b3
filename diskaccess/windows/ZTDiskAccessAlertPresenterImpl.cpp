/*
 * Sits between the alert's window controller and the host's delegate. present() shows the window,
 * reports it as shown and then starts the access poll. Actions come back through
 * diskAccessAlertWC(), which closes the window first for those that end the alert and then
 * forwards them.
 */
#include "diskaccess/windows/ZTDiskAccessAlertPresenterImpl.h"

#include "controls/windows/SheetPresenter.h"
#include "diskaccess/poll/ZTDiskAccessTimer.h"

using namespace controls;

namespace diskaccess {

ZTDiskAccessAlertPresenterImpl::ZTDiskAccessAlertPresenterImpl(const ZTDiskAccessAlertWC::Configurator& configurator)
    : ZTDiskAccessAlertPresenterImpl(std::make_unique<ZTDiskAccessAlertWC>())
{
    m_alertWC->setConfigurator(configurator);
}

ZTDiskAccessAlertPresenterImpl::ZTDiskAccessAlertPresenterImpl(std::unique_ptr<ZTDiskAccessAlertWC> alertWC)
    : m_alertWC(std::move(alertWC))
{
    m_alertWC->setDelegate(this);
}

ZTDiskAccessAlertPresenterImpl::~ZTDiskAccessAlertPresenterImpl()
{
    // The body runs before m_alertWC is destroyed, so the controller cannot report to a
    // half-destroyed presenter.
    m_alertWC->setDelegate(nullptr);
}

void ZTDiskAccessAlertPresenterImpl::present(ui::Window* parent)
{
    ui::Window* window = m_alertWC->window();
    if (!window) {
        // With no window to show, the host still hears an end, without a shown before it.
        if (m_delegate)
            m_delegate->diskAccessAlert(ZTDiskAccessAlertAction::close(ZTDiskAccessAlertCloseReason::closeBtnClicked));
        return;
    }
    if (parent) {
        SheetPresenter::beginSheet(parent, window);
    } else {
        m_freeStanding = true;
        window->setMovableByWindowBackground(true);
        window->center();
        window->makeKeyAndOrderFront();
    }
    if (m_delegate)
        m_delegate->diskAccessAlert(ZTDiskAccessAlertAction::shown());
    // Started last, so that shown reaches the delegate before the poll can report access.
    m_alertWC->diskAccessTimer().start();
}

void ZTDiskAccessAlertPresenterImpl::closeAlert()
{
    ui::Window* window = m_alertWC->window();
    if (!window)
        return;
    m_alertWC->diskAccessTimer().stop();
    if (m_freeStanding)
        window->close();
    else
        SheetPresenter::endSheet(window);
}

void ZTDiskAccessAlertPresenterImpl::diskAccessAlertWC(const ZTDiskAccessAlertAction& action)
{
    if (action.kind == ZTDiskAccessAlertAction::Kind::close
        || action.kind == ZTDiskAccessAlertAction::Kind::openSettings) {
        // Once the window is gone, a further close or openSettings is dropped instead of being
        // reported.
        if (!m_alertWC->window())
            return;
        closeAlert();
    }
    if (m_delegate)
        m_delegate->diskAccessAlert(action);
}

} // namespace diskaccess
