#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "diskaccess/sequence/ConsentPresenter.h"
#include "diskaccess/windows/ZTDiskAccessAlertAction.h"
#include "diskaccess/windows/ZTDiskAccessAlertWC.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupAction.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupWC.h"

namespace ui {
class Window;
}

namespace diskaccess {

class DiskAccessCheck;
class ZTDiskAccessAlertPresenterImpl;
class ZTDiskAccessInstructionPopupPresenterImpl;

// The screens a host shows around its first start: the consent window, then the access-missing
// alert (which can hand over to the instruction popup and get it back), or the popup alone. An
// access screen is skipped, and the completion runs at once, while access is there or no record
// is set. The user's steps go to the host's analytics callback.
class ZTInitialAlertsManager final : public ZTDiskAccessAlertDelegate, public ZTDiskAccessInstructionPopupDelegate {
public:
    using TrackEventAction = std::function<void(const QString& event, const std::optional<QString>& label)>;
    // The screens' presenters; tests give their own.
    using AlertFactory
        = std::function<std::shared_ptr<ZTDiskAccessAlertPresenterImpl>(const ZTDiskAccessAlertWC::Configurator&)>;
    using PopupFactory = std::function<std::shared_ptr<ZTDiskAccessInstructionPopupPresenterImpl>(
        const ZTDiskAccessInstructionPopupWC::Configurator&)>;

    explicit ZTInitialAlertsManager(TrackEventAction trackEventAction = {},
        diskaccess::ConsentPresenterFactory consentFactory = {}, std::shared_ptr<DiskAccessCheck> check = {},
        AlertFactory alertFactory = {}, PopupFactory popupFactory = {});
    ~ZTInitialAlertsManager() override;

    void showPrivacyPolicy(const diskaccess::ConsentConfigurator& configurator, std::function<void(bool)> completion);
    void showInstructionPopup(
        const ZTDiskAccessInstructionPopupWC::Configurator& config, std::function<void()> completion);
    void showAccessAlert(const ZTDiskAccessAlertWC::Configurator& alertConfig,
        const ZTDiskAccessInstructionPopupWC::Configurator& popupConfig, ui::Window* parentWindow,
        std::function<void()> completion);

    void presentInstructionPopupIfNeeded(ui::Window* parentWindow, ZTDiskAccessInstructionPopupSource source);
    void presentAccessAlertIfNeeded(ui::Window* parentWindow);

    void diskAccessAlert(const ZTDiskAccessAlertAction& action) override;
    void instructionPopup(
        const ZTDiskAccessInstructionPopupAction& action, ZTDiskAccessInstructionPopupSource source) override;

    ZTDiskAccessAlertPresenterImpl* diskAccessAlert() const { return m_alert.get(); }
    ZTDiskAccessInstructionPopupPresenterImpl* diskAccessInstructionPopup() const { return m_popup.get(); }
    diskaccess::ConsentPresenter* privacyPolicyPopup() const { return m_consent.get(); }

    static QString alertLabel(const ZTDiskAccessAlertAction& action);
    static QString popupLabel(const ZTDiskAccessInstructionPopupAction& action);

private:
    bool accessMissing() const;
    void runCompletion();
    // Presenters leave once the current event is over: they may be in the middle of a callback.
    template <typename T>
    static void release(std::shared_ptr<T>& presenter);

    TrackEventAction m_trackEventAction;
    diskaccess::ConsentPresenterFactory m_consentFactory;
    std::shared_ptr<DiskAccessCheck> m_check;
    AlertFactory m_alertFactory;
    PopupFactory m_popupFactory;
    std::unique_ptr<diskaccess::ConsentPresenter> m_consent;
    std::shared_ptr<ZTDiskAccessInstructionPopupPresenterImpl> m_popup;
    std::shared_ptr<ZTDiskAccessAlertPresenterImpl> m_alert;
    std::optional<ZTDiskAccessInstructionPopupWC::Configurator> m_popupConfig;
    std::optional<ZTDiskAccessAlertWC::Configurator> m_alertConfig;
    std::function<void()> m_diskAccessCompletion;
    QPointer<ui::Window> m_parentWindow;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace diskaccess
