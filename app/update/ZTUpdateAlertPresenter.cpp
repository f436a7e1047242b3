/*
 * Builds the text and buttons of an update alert, then hands them to the injected runner or shows
 * a ZTAlert from the main queue. A shared generation counter ties each answer to its alert:
 * closing or replacing the alert moves the counter on, and a late answer no longer matches. The
 * counter is held weakly by the answer, so one that arrives after the presenter is gone is dropped
 * too.
 */
#include "app/update/ZTUpdateAlertPresenter.h"

#include "alerts/alert/ZTAlert.h"
#include "app/update/UpdateAlertLocalizable.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Window.h"

#include <QStringList>

using namespace alerts;

namespace app {

ZTUpdateAlertPresenter::ZTUpdateAlertPresenter(QString appName, Runner runner)
    : m_appName(std::move(appName)), m_runner(std::move(runner))
{
}

ZTUpdateAlertPresenter::~ZTUpdateAlertPresenter() = default;

void ZTUpdateAlertPresenter::presentUpdate(
    const platform::update::AppcastItem& item, const QString& currentVersion, std::function<void(bool)> done)
{
    closeExistingUpdateWindows();
    Request request;
    request.message = UpdateAlertLocalizable::updateAvailableMessage(m_appName);
    // The short version is preferred for display; the full version stands in when it is empty.
    const QString offered = item.shortVersion.isEmpty() ? item.version : item.shortVersion;
    request.informative = UpdateAlertLocalizable::updateAvailableInformative(m_appName, offered, currentVersion);
    // Without a page there is nothing to open: the alert only reminds.
    if (item.downloadPage.isValid())
        request.buttons << UpdateAlertLocalizable::downloadPageButtonTitle();
    request.buttons << UpdateAlertLocalizable::remindLaterButtonTitle();
    const bool hasPage = item.downloadPage.isValid();
    // Starting from 0, the close above makes the counter 1 and this makes it 2, which the answer
    // remembers. The next presentUpdate closes first, making it 3, so the old answer is stale.
    const int generation = ++*m_generation;
    std::weak_ptr<int> alive = m_generation;
    auto answer = [alive, generation, hasPage, done](int response) {
        const auto current = alive.lock();
        // A closed or replaced alert answers nothing.
        if (!current || *current != generation || response < 1000)
            return;
        // Button 1000 is the download page only if there is one. With a page, 1000 gives true and
        // 1001 false; without one, 1000 is "Remind later" and gives false.
        done(hasPage && response == 1000);
    };
    if (m_runner) {
        m_runner(request, answer);
        return;
    }
    auto alert = ZTAlert::make();
    alert->setMessageText(request.message);
    alert->setInformativeText(request.informative);
    alert->addButtons(request.buttons);
    // Only a weak reference: the queued block owns the alert and lets it go once the modal run is
    // over.
    m_open = alert;
    // Not inside the network reply: the modal run starts on the next turn.
    platform::dispatch::main().async([alert, answer] { answer(alert->runModal()); });
}

void ZTUpdateAlertPresenter::presentUpToDate(const QString& currentVersion)
{
    Request request;
    request.message = UpdateAlertLocalizable::upToDateMessage();
    request.informative = UpdateAlertLocalizable::upToDateInformative(m_appName, currentVersion);
    if (m_runner) {
        m_runner(request, [](int) {});
        return;
    }
    auto alert = ZTAlert::make();
    alert->setMessageText(request.message);
    alert->setInformativeText(request.informative);
    m_open = alert;
    platform::dispatch::main().async([alert] { alert->runModal(); });
}

void ZTUpdateAlertPresenter::closeExistingUpdateWindows()
{
    // Moved on before the window closes, so an answer set off by the closing is already stale.
    ++*m_generation;
    if (const auto alert = m_open.lock()) {
        if (ui::Window* window = alert->window())
            window->close();
    }
    m_open.reset();
}

bool ZTUpdateAlertPresenter::hasOpenAlert() const
{
    const auto alert = m_open.lock();
    return alert && alert->window() && alert->window()->isVisible();
}

} // namespace app
