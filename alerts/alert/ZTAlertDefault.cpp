/*
 * Adapts a ui::Alert to the common alert interface. Texts, buttons and the check box are forwarded
 * straight to it, so no copy of them is kept here. A sheet takes a longer path: the alert is
 * wrapped in an AlertSheet and handed to SheetPresenter, which begins it on the parent window and
 * passes the response to the handler.
 */
#include "alerts/alert/ZTAlertDefault.h"

#include "controls/windows/SheetPresenter.h"
#include "controls/windows/SimplePresentableSheet.h"
#include "platform/ui/app/Alert.h"

using namespace controls;

namespace alerts {

namespace {

// A system-style alert begun as a sheet from the queue of its parent window.
class AlertSheet : public SimplePresentableSheet {
public:
    explicit AlertSheet(std::shared_ptr<ui::Alert> alert) : m_alert(std::move(alert)) {}
    // Runs when the presenter begins this sheet, which may be later than the request if the parent
    // has others queued.
    void begin(ui::Window* window, std::function<void(int)> completion) override
    {
        m_alert->beginSheetModalForWindow(window, std::move(completion));
    }

private:
    // Shared with ZTAlertDefault, so a waiting sheet keeps its alert even if that wrapper is
    // destroyed first.
    std::shared_ptr<ui::Alert> m_alert;
};

} // namespace

// The alert must not be null: the methods use it without a check.
ZTAlertDefault::ZTAlertDefault(std::shared_ptr<ui::Alert> alert) : m_alert(std::move(alert)) {}

ZTAlertDefault::~ZTAlertDefault() = default;

void ZTAlertDefault::addButtonWithTitle(const QString& title)
{
    m_alert->addButtonWithTitle(title);
}

void ZTAlertDefault::addButtons(const QStringList& titles)
{
    for (const QString& t : titles)
        m_alert->addButtonWithTitle(t);
}

QString ZTAlertDefault::messageText() const
{
    return m_alert->messageText();
}

void ZTAlertDefault::setMessageText(const QString& text)
{
    m_alert->setMessageText(text);
}

QString ZTAlertDefault::informativeText() const
{
    return m_alert->informativeText();
}

void ZTAlertDefault::setInformativeText(const QString& text)
{
    m_alert->setInformativeText(text);
}

bool ZTAlertDefault::showsSuppressionButton() const
{
    return m_alert->showsSuppressionButton();
}

void ZTAlertDefault::setShowsSuppressionButton(bool on)
{
    m_alert->setShowsSuppressionButton(on);
}

ui::Button* ZTAlertDefault::suppressionButton() const
{
    return m_alert->suppressionButton();
}

void ZTAlertDefault::beginSheetModalForWindow(ui::Window* window, Handler handler)
{
    if (!window) {
        // With no parent to attach to, the alert runs application-modal, so the handler is called
        // before this method returns.
        if (handler)
            handler(m_alert->runModal());
        return;
    }
    SheetPresenter::beginSheetModal(window, std::make_shared<AlertSheet>(m_alert), std::move(handler));
}

void ZTAlertDefault::beginSheetModalForWindow(ui::Window* window, Handler handler, Handler)
{
    beginSheetModalForWindow(window, std::move(handler));
}

void ZTAlertDefault::endSheetModal()
{
    SheetPresenter::endSheet(m_alert->window());
}

} // namespace alerts
