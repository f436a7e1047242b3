#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "alerts/alert/ZTAlertButton.h"
#include "alerts/alert/ZTAlertProtocol.h"
#include "alerts/alert/ZTCustomAlertWindow.h"
#include "alerts/cells/ZTCustomAlertSuppressionButton.h"
#include "platform/ui/text/AttributedString.h"

namespace alerts {

// The application's alert: the system alert's shape (message, informative text, buttons answered
// by 1000 + their index, a suppression check box, a modal run or a sheet) in the custom alert
// window. make() registers the alert with the shared ZTAlertsManager, which keeps it alive until
// its run or sheet ends. Main thread only.
class ZTAlert : public ZTAlertProtocol, public std::enable_shared_from_this<ZTAlert> {
    struct Token {};

public:
    static std::shared_ptr<ZTAlert> make();
    explicit ZTAlert(Token);
    ~ZTAlert() override;

    ZTCustomAlertWindow& customAlertWindow() const { return *m_customAlertWindow; }

    QString messageText() const override { return m_messageText; }
    void setMessageText(const QString& text) override { m_messageText = text; }
    QString informativeText() const override { return m_informativeText; }
    void setInformativeText(const QString& text) override { m_informativeText = text; }
    const std::optional<ui::AttributedString>& attributedMessageText() const { return m_attributedMessageText; }
    void setAttributedMessageText(std::optional<ui::AttributedString> text)
    {
        m_attributedMessageText = std::move(text);
    }
    const std::optional<ui::AttributedString>& attributedInformativeText() const { return m_attributedInformativeText; }
    void setAttributedInformativeText(std::optional<ui::AttributedString> text)
    {
        m_attributedInformativeText = std::move(text);
    }
    const std::vector<ZTAlertButton>& buttons() const { return m_buttons; }
    void setButtons(std::vector<ZTAlertButton> buttons) { m_buttons = std::move(buttons); }

    bool isResponseAlternated(int response) const override;
    void addButtonWithTitle(const QString& title) override;
    void addButtonWithTitle(const QString& title, const QString& alternateTitle, unsigned keyEquivalentModifierMask);
    void addButtons(const QStringList& titles) override;

    bool showsSuppressionButton() const override { return m_showsSuppressionButton; }
    void setShowsSuppressionButton(bool on) override;
    // The window's check box: give it a title before the run, read its state after it.
    ZTCustomAlertSuppressionButton* suppressionButton() const override;

    const std::optional<QString>& linkButtonTitle() const { return m_linkButtonTitle; }
    void setLinkButtonTitle(std::optional<QString> title);
    const std::function<void()>& linkButtonAction() const { return m_linkButtonAction; }
    void setLinkButtonAction(std::function<void()> action);

    ui::Window* window() const;

    // Application-modal: the code of the pressed button, 0 without a window.
    int runModal();
    void beginSheetModalForWindow(ui::Window* window, Handler handler) override;
    // A response chosen while its alternate title showed goes to the alternate handler; with no
    // alternate handler it goes to the plain one, so no answer is lost.
    void beginSheetModalForWindow(ui::Window* window, Handler handler, Handler alternateHandler) override;
    // Ends the sheet without a response; no handler runs.
    void endSheetModal() override;

private:
    std::vector<ZTAlertButton> presentedButtons() const;
    void applyContent();
    void deliverSheetResponse(
        ZTAlertButtonType::Response response, bool alternated, const Handler& handler, const Handler& alternateHandler);
    // Leaves the registry; the last reference goes only once the current event is over.
    void release();

    std::unique_ptr<ZTCustomAlertWindow> m_customAlertWindow;
    QString m_messageText;
    QString m_informativeText;
    std::optional<ui::AttributedString> m_attributedMessageText;
    std::optional<ui::AttributedString> m_attributedInformativeText;
    std::vector<ZTAlertButton> m_buttons;
    bool m_showsSuppressionButton = false;
    std::optional<QString> m_linkButtonTitle;
    std::function<void()> m_linkButtonAction;
    // Whether the current sheet has answered (or was ended by the caller).
    bool m_sheetFinished = true;
};

} // namespace alerts
