/*
 * Drives the first-start screens as a small state machine: a show call stores its records and
 * completion, a present step checks access and either shows a presenter or runs the completion,
 * and the presenters' delegate calls decide what comes next. Alert and popup can alternate until
 * access is there or the alert is closed, and then the completion runs. Both access screens share
 * the records, the completion and the parent window, so a new show call changes them for a chain
 * still open. The consent step stands apart with its own completion.
 */
#include "diskaccess/sequence/ZTInitialAlertsManager.h"

#include "diskaccess/poll/DiskAccessCheck.h"
#include "diskaccess/sequence/PrivacyPolicyConsentPresenter.h"
#include "diskaccess/windows/ZTDiskAccessAlertPresenterImpl.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupPresenterImpl.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Window.h"

namespace diskaccess {

ZTInitialAlertsManager::ZTInitialAlertsManager(TrackEventAction trackEventAction,
    diskaccess::ConsentPresenterFactory consentFactory, std::shared_ptr<DiskAccessCheck> check,
    AlertFactory alertFactory, PopupFactory popupFactory)
    : m_trackEventAction(std::move(trackEventAction)),
      m_consentFactory(std::move(consentFactory)),
      m_check(check ? std::move(check) : DiskAccessCheck::shared()),
      m_alertFactory(std::move(alertFactory)),
      m_popupFactory(std::move(popupFactory))
{
    if (!m_consentFactory)
        m_consentFactory
            = [](const diskaccess::ConsentConfigurator& c) -> std::unique_ptr<diskaccess::ConsentPresenter> {
            return std::make_unique<diskaccess::PrivacyPolicyConsentPresenter>(c);
        };
    if (!m_alertFactory)
        m_alertFactory = [](const ZTDiskAccessAlertWC::Configurator& c) {
            return std::make_shared<ZTDiskAccessAlertPresenterImpl>(c);
        };
    if (!m_popupFactory)
        m_popupFactory = [](const ZTDiskAccessInstructionPopupWC::Configurator& c) {
            return std::make_shared<ZTDiskAccessInstructionPopupPresenterImpl>(c);
        };
}

// The presenters are shared, so another holder may keep one alive past the manager; its delegate
// pointer back here must be cleared first.
ZTInitialAlertsManager::~ZTInitialAlertsManager()
{
    if (m_alert)
        m_alert->setDelegate(nullptr);
    if (m_popup)
        m_popup->setDelegate(nullptr);
}

template <typename T>
void ZTInitialAlertsManager::release(std::shared_ptr<T>& presenter)
{
    if (!presenter)
        return;
    presenter->setDelegate(nullptr);
    std::shared_ptr<T> leaving = std::move(presenter);
    presenter = nullptr;
    // The empty block only holds a reference: called on the main thread, the presenter lives until
    // the main queue drops the block, after the callback that is running now.
    platform::dispatch::main().async([leaving] {});
}

bool ZTInitialAlertsManager::accessMissing() const
{
    return !m_check->hasAccess(DiskAccessCheck::kMainThreadLimit);
}

void ZTInitialAlertsManager::runCompletion()
{
    if (m_diskAccessCompletion)
        m_diskAccessCompletion();
}

void ZTInitialAlertsManager::showPrivacyPolicy(
    const diskaccess::ConsentConfigurator& configurator, std::function<void(bool)> completion)
{
    m_consent = m_consentFactory(configurator);
    // No presenter means nobody was asked, which is reported as a refusal.
    if (!m_consent) {
        if (completion)
            completion(false);
        return;
    }
    // The answer may come after the manager is gone. The token then keeps the block off its
    // members, while the caller's completion still runs.
    std::weak_ptr<bool> alive = m_alive;
    m_consent->show([this, alive, completion](bool accepted) {
        // Tracked before the completion, which is free to destroy the manager.
        if (accepted && alive.lock() && m_trackEventAction)
            m_trackEventAction(QStringLiteral("AcceptPrivacyPolicy"), std::nullopt);
        if (completion)
            completion(accepted);
    });
}

void ZTInitialAlertsManager::showInstructionPopup(
    const ZTDiskAccessInstructionPopupWC::Configurator& config, std::function<void()> completion)
{
    m_popupConfig = config;
    m_diskAccessCompletion = std::move(completion);
    // No parent and the application source: the popup stands alone, and closing it ends in the
    // completion instead of the alert.
    presentInstructionPopupIfNeeded(nullptr, ZTDiskAccessInstructionPopupSource::application);
}

void ZTInitialAlertsManager::showAccessAlert(const ZTDiskAccessAlertWC::Configurator& alertConfig,
    const ZTDiskAccessInstructionPopupWC::Configurator& popupConfig, ui::Window* parentWindow,
    std::function<void()> completion)
{
    // Everything is stored before presenting, because the present step may run the completion at
    // once and the popup step needs its record later.
    m_alertConfig = alertConfig;
    m_popupConfig = popupConfig;
    m_diskAccessCompletion = std::move(completion);
    m_parentWindow = parentWindow;
    presentAccessAlertIfNeeded(parentWindow);
}

void ZTInitialAlertsManager::presentInstructionPopupIfNeeded(
    ui::Window* parentWindow, ZTDiskAccessInstructionPopupSource source)
{
    // Access is checked again at every hand-over: a grant made while the alert was open ends the
    // chain here without a popup.
    if (!m_popupConfig || !accessMissing()) {
        runCompletion();
        return;
    }
    release(m_popup);
    m_popup = m_popupFactory(*m_popupConfig);
    m_popup->setDelegate(this);
    // m_parentWindow is a QPointer and turns null when its window is destroyed, so a hand-over
    // from the alert may land in the free-standing branch.
    if (parentWindow) {
        m_parentWindow = parentWindow;
        m_popup->present(parentWindow, source);
    } else {
        m_popup->show(source);
    }
}

void ZTInitialAlertsManager::presentAccessAlertIfNeeded(ui::Window* parentWindow)
{
    if (!m_alertConfig || !accessMissing()) {
        runCompletion();
        return;
    }
    release(m_alert);
    m_alert = m_alertFactory(*m_alertConfig);
    m_alert->setDelegate(this);
    // A parent that went away shows the alert on its own rather than nowhere.
    m_alert->present(parentWindow);
}

QString ZTInitialAlertsManager::alertLabel(const ZTDiskAccessAlertAction& action)
{
    using K = ZTDiskAccessAlertAction::Kind;
    switch (action.kind) {
    case K::close:
        switch (action.reason) {
        case ZTDiskAccessAlertCloseReason::accessReceived:
            return QStringLiteral("CloseWithFDA");
        case ZTDiskAccessAlertCloseReason::closeBtnClicked:
            return QStringLiteral("CloseWithRoundBtn");
        case ZTDiskAccessAlertCloseReason::closeLabelClicked:
            return QStringLiteral("CloseWithLabelBtn");
        }
        break;
    case K::shown:
        return QStringLiteral("Shown");
    case K::readMore:
        return QStringLiteral("ReadMoreBtn");
    case K::openSettings:
        return QStringLiteral("OpenSettingsBtn");
    }
    return {};
}

QString ZTInitialAlertsManager::popupLabel(const ZTDiskAccessInstructionPopupAction& action)
{
    using K = ZTDiskAccessInstructionPopupAction::Kind;
    // Tells steps taken after the settings button from those before it: closeLabelClicked gives
    // "CloseWithLabelBtn" before and "CloseWithLabelBtnAfterOpenSettings" after. Cases that do not
    // append it, such as accessReceived, keep one label.
    const QString after = action.didClickOpenSettings ? QStringLiteral("AfterOpenSettings") : QString();
    switch (action.kind) {
    case K::dragIcon:
        return QStringLiteral("DragIcon") + after;
    case K::close:
        switch (action.reason) {
        case ZTDiskAccessInstructionPopupCloseReason::accessReceived:
            return QStringLiteral("CloseWithFDA");
        case ZTDiskAccessInstructionPopupCloseReason::closeBtnClicked:
            return QStringLiteral("CloseWithRoundBtn") + after;
        case ZTDiskAccessInstructionPopupCloseReason::closeLabelClicked:
            return QStringLiteral("CloseWithLabelBtn") + after;
        }
        break;
    case K::firstShown:
        return QStringLiteral("Shown");
    case K::readMore:
        return QStringLiteral("ReadMoreBtn");
    case K::openSettings:
        return QStringLiteral("OpenSettingsBtn");
    }
    return {};
}

void ZTInitialAlertsManager::diskAccessAlert(const ZTDiskAccessAlertAction& action)
{
    if (m_trackEventAction)
        m_trackEventAction(QStringLiteral("WarningAlertFDA"), alertLabel(action));
    switch (action.kind) {
    case ZTDiskAccessAlertAction::Kind::shown:
    case ZTDiskAccessAlertAction::Kind::readMore:
        return;
    case ZTDiskAccessAlertAction::Kind::openSettings:
        // The alert leaves before the popup comes; its record stays, so closing the popup can
        // build a new alert.
        release(m_alert);
        presentInstructionPopupIfNeeded(m_parentWindow, ZTDiskAccessInstructionPopupSource::alert);
        return;
    case ZTDiskAccessAlertAction::Kind::close:
        release(m_alert);
        runCompletion();
        return;
    }
}

void ZTInitialAlertsManager::instructionPopup(
    const ZTDiskAccessInstructionPopupAction& action, ZTDiskAccessInstructionPopupSource source)
{
    if (m_trackEventAction)
        m_trackEventAction(QStringLiteral("InstructionPopupFDA"), popupLabel(action));
    if (action.kind != ZTDiskAccessInstructionPopupAction::Kind::close)
        return;
    release(m_popup);
    // With source alert, a close goes back to the alert step, which checks access once more: if it
    // is there, as after accessReceived, the completion runs, else a new alert is shown.
    if (source == ZTDiskAccessInstructionPopupSource::alert)
        presentAccessAlertIfNeeded(m_parentWindow);
    else
        runCompletion();
}

} // namespace diskaccess
