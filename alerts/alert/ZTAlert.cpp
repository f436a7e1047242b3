/*
 * Builds an alert, shows it as a modal run or a sheet, and turns the window's completion into one
 * answer for the caller. Texts and buttons stay in the alert until applyContent() passes them on
 * at the start of a presentation, while link and suppression settings go to the window at once.
 * When a shown alert ends, its completion is cleared and release() takes it out of the manager.
 * m_sheetFinished is shared by the three ways a sheet can end, so only the first of them can call
 * a handler.
 */
#include "alerts/alert/ZTAlert.h"

#include <QObject>

#include "alerts/alert/ZTAlertsManager.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/cells/ZTCustomAlertSuppressionButton.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "controls/windows/SheetPresenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"

using namespace controls;

namespace alerts {

namespace {

// Holds an alert until the event loop comes round; one the loop never reaches again is left
// alone at exit rather than torn down inside the application's own teardown.
class AlertKeeper : public QObject {
public:
    explicit AlertKeeper(std::shared_ptr<ZTAlert> alert) : m_alert(std::move(alert)) {}

private:
    std::shared_ptr<ZTAlert> m_alert;
};

} // namespace

std::shared_ptr<ZTAlert> ZTAlert::make()
{
    auto alert = std::make_shared<ZTAlert>(Token{});
    ZTAlertsManager::shared().addAlert(alert);
    if (const auto& styles = ZTAlertsManager::shared().styles())
        alert->m_customAlertWindow->apply(*styles);
    // Comes after the styles, so the window starts with the check box hidden, in step with
    // m_showsSuppressionButton, which starts as false.
    alert->m_customAlertWindow->setShowsSuppressionButton(false);
    return alert;
}

ZTAlert::ZTAlert(Token) : m_customAlertWindow(std::make_unique<ZTCustomAlertWindowImpl>()) {}

ZTAlert::~ZTAlert() = default;

bool ZTAlert::isResponseAlternated(int response) const
{
    return m_customAlertWindow->isResponseAlternated(response);
}

void ZTAlert::addButtonWithTitle(const QString& title)
{
    m_buttons.push_back(ZTAlertButton{title, std::nullopt, 0});
}

void ZTAlert::addButtonWithTitle(const QString& title, const QString& alternateTitle, unsigned mask)
{
    m_buttons.push_back(ZTAlertButton{title, alternateTitle, mask});
}

void ZTAlert::addButtons(const QStringList& titles)
{
    for (const QString& t : titles)
        addButtonWithTitle(t);
}

void ZTAlert::setShowsSuppressionButton(bool on)
{
    m_showsSuppressionButton = on;
    m_customAlertWindow->setShowsSuppressionButton(on);
}

ZTCustomAlertSuppressionButton* ZTAlert::suppressionButton() const
{
    return m_customAlertWindow->suppressionButton();
}

void ZTAlert::setLinkButtonTitle(std::optional<QString> title)
{
    m_linkButtonTitle = title;
    m_customAlertWindow->setLinkButtonTitle(std::move(title));
}

void ZTAlert::setLinkButtonAction(std::function<void()> action)
{
    m_linkButtonAction = action;
    m_customAlertWindow->setLinkButtonAction(std::move(action));
}

ui::Window* ZTAlert::window() const
{
    return m_customAlertWindow->window();
}

// An alert without buttons is shown with a single OK button, which answers 1000 like any first
// button. m_buttons itself stays empty, so buttons() does not report it.
std::vector<ZTAlertButton> ZTAlert::presentedButtons() const
{
    if (m_buttons.empty())
        return {ZTAlertButton{ZTCustomAlertWindowLocalizable::okButtonTitle(), std::nullopt, 0}};
    return m_buttons;
}

// Attributed informative text wins over the plain one when both are set. The first button is the
// main one in either case.
void ZTAlert::applyContent()
{
    const auto first = ZTAlertButtonType::Response::first;
    if (m_attributedInformativeText)
        m_customAlertWindow->applyContent(m_messageText, *m_attributedInformativeText, presentedButtons(), first);
    else
        m_customAlertWindow->applyContent(m_messageText, m_informativeText, presentedButtons(), first);
}

// Needs the alert to be owned by a shared_ptr, as make() arranges, because shared_from_this()
// throws otherwise. The keeper must take its reference before removeAlert(), which may drop the
// last other one and destroy the alert while this method is still running.
void ZTAlert::release()
{
    // The alert may be deep inside its own button's click: keep it until that has unwound.
    auto* keeper = new AlertKeeper(shared_from_this());
    ZTAlertsManager::shared().removeAlert(this);
    keeper->deleteLater();
}

int ZTAlert::runModal()
{
    applyContent();
    ui::Window* w = window();
    if (!w) {
        release();
        return 0;
    }
    w->setMovableByWindowBackground(true);
    ZTCustomAlertWindow* customWindow = m_customAlertWindow.get();
    // The raw window pointer is enough here: the alert owns the window, keep holds the alert
    // during the run, and the completion is cleared before release().
    m_customAlertWindow->setCompletion([customWindow](ZTAlertButtonType::Response response, bool) {
        // Stopped first: closing a modal window would end its session without the code.
        ui::Application::shared().stopModalWithCode(ZTAlertButtonType::responseCode(response));
        customWindow->close();
    });
    // The manager's reference can go during the nested event loop, for example through
    // setAlerts(), so the run holds one of its own.
    std::shared_ptr<ZTAlert> keep = shared_from_this();
    const int code = ui::Application::shared().runModalForWindow(w);
    m_customAlertWindow->setCompletion(nullptr);
    release();
    return code;
}

void ZTAlert::beginSheetModalForWindow(ui::Window* parent, Handler handler)
{
    beginSheetModalForWindow(parent, std::move(handler), nullptr);
}

void ZTAlert::beginSheetModalForWindow(ui::Window* parent, Handler handler, Handler alternateHandler)
{
    applyContent();
    ui::Window* w = window();
    if (!w || !parent) {
        // Nothing to show it on: answered at once, so the caller is never left waiting.
        release();
        if (handler)
            handler(0);
        return;
    }
    w->setMovableByWindowBackground(false);
    // Reset for each presentation; left true from an earlier sheet, it would make both callbacks
    // below return without answering.
    m_sheetFinished = false;
    // The alert owns the window, which holds the completion. A shared_ptr captured there would
    // make a cycle and keep the alert alive for as long as the completion stayed set.
    std::weak_ptr<ZTAlert> weak = weak_from_this();
    m_customAlertWindow->setCompletion(
        [weak, handler, alternateHandler](ZTAlertButtonType::Response response, bool alternated) {
            if (auto self = weak.lock())
                self->deliverSheetResponse(response, alternated, handler, alternateHandler);
        });
    // A sheet that leaves its queue unanswered (its parent went away while it waited) still
    // answers, with 0.
    SheetPresenter::beginSheet(parent, w, [weak, handler] {
        auto self = weak.lock();
        // After a normal answer or endSheetModal() the flag is already set, so this callback adds
        // no second answer of 0.
        if (!self || self->m_sheetFinished)
            return;
        self->m_sheetFinished = true;
        self->m_customAlertWindow->setCompletion(nullptr);
        self->release();
        if (handler)
            handler(0);
    });
}

void ZTAlert::deliverSheetResponse(
    ZTAlertButtonType::Response response, bool alternated, const Handler& handler, const Handler& alternateHandler)
{
    if (m_sheetFinished)
        return;
    // Set before endSheet(), so that the callback given to beginSheet() finds the sheet answered
    // if it runs from there.
    m_sheetFinished = true;
    // Copies: the window's completion, which holds the handlers, is dropped below.
    const Handler plain = handler;
    const Handler alternate = alternateHandler;
    SheetPresenter::endSheet(window());
    m_customAlertWindow->setCompletion(nullptr);
    release();
    // The handlers run last, with the sheet ended and the alert out of the registry. The keeper
    // still holds the alert, so a handler can read the suppression button. The second button gives
    // code 1001, sent to alternate if its alternate title showed and such a handler exists, else
    // to plain.
    const int code = ZTAlertButtonType::responseCode(response);
    if (alternated && alternate)
        alternate(code);
    else if (plain)
        plain(code);
}

void ZTAlert::endSheetModal()
{
    ui::Window* w = window();
    if (!w)
        return;
    // Marking the sheet finished first is what keeps the caller's handler silent when the
    // presenter reports the end.
    m_sheetFinished = true;
    m_customAlertWindow->setCompletion(nullptr);
    SheetPresenter::endSheet(w);
    release();
}

} // namespace alerts
