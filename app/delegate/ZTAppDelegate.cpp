/*
 * Turns the application's life-cycle callbacks into an ordered launch and decides when the main
 * window is shown. The work itself is done by LaunchSteps; this class holds the order, the early
 * exits and the record of how launching ended, which didBecomeActive reads to stay quiet in a copy
 * that is ending. It also answers the updater's questions about the feed and about reminding
 * later, and builds the share mail. Clock, store and feed come from UpdateServices, with defaults
 * for the first two.
 */
#include "app/delegate/ZTAppDelegate.h"

#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/update/Updater.h"
#include "preferences/strings/StringTable.h"

#include <QDateTime>
#include <QLoggingCategory>

using namespace preferences;

namespace app {

// Has the same category name as lcLaunch in SystemLaunchSteps.cpp, so one logging rule switches
// both.
Q_LOGGING_CATEGORY(lcDelegate, "virelle.launch")

ZTAppDelegate::ZTAppDelegate(LaunchSteps& steps) : ZTAppDelegate(steps, UpdateServices()) {}

ZTAppDelegate::ZTAppDelegate(LaunchSteps& steps, UpdateServices update) : m_steps(steps), m_update(std::move(update))
{
    // Filling in the clock here lets the remind-later code call it without a check.
    if (!m_update.now)
        m_update.now = [] { return QDateTime::currentDateTimeUtc(); };
}

platform::UserDefaults& ZTAppDelegate::store() const
{
    return m_update.store ? *m_update.store : platform::UserDefaults::standard();
}

void ZTAppDelegate::applicationWillFinishLaunching(ui::Application&)
{
    willFinishLaunching();
}

void ZTAppDelegate::applicationDidFinishLaunching(ui::Application&)
{
    didFinishLaunching();
}

void ZTAppDelegate::applicationDidBecomeActive(ui::Application&)
{
    didBecomeActive();
}

bool ZTAppDelegate::applicationShouldHandleReopen(ui::Application&, bool)
{
    m_steps.showMainWindowAndMakeActive();
    return true;
}

void ZTAppDelegate::willFinishLaunching()
{
    m_steps.localizeMainMenu();
    m_steps.addPromoModeShortcuts();
    m_steps.becomeAccessory();
}

void ZTAppDelegate::didFinishLaunching()
{
    m_steps.fixTextStyleKerning();
    m_steps.setUpAnalyticsConsent();
    m_steps.applyAlertStyles();
    // The launcher takes its quit notice only from the owner of the application's bus name, so
    // the name is claimed before the notice goes out.
    if (m_steps.claimSingleInstance() == LaunchSteps::InstanceClaim::AnotherCopyRuns) {
        // Recorded before terminate(), so an activation that arrives while the application is
        // quitting does not bring the window up.
        m_end = LaunchEnd::AnotherCopyRuns;
        m_steps.terminate();
        return;
    }
    m_steps.checkAutolaunchedAndQuitLauncher();
    if (!m_steps.isSuiteMember()) {
        // No value means that nothing was copied, and launching simply goes on here.
        if (const auto copy = m_steps.offerMoveToApplications()) {
            if (m_steps.relaunchFrom(*copy)) {
                // Set first for the same reason as above: the window belongs to the new copy now.
                m_end = LaunchEnd::Relaunched;
                m_steps.endAfterRelaunch();
                return;
            }
            // This copy keeps running, so it starts in full.
            qCWarning(lcDelegate) << "the copy at" << *copy << "did not start; this one goes on";
        }
    }
    m_steps.setHelpDeskTitles();
    m_steps.copyApplications();
    m_steps.createUpdater();
    m_steps.processLaunchNotification();
    m_steps.startBundleWatcher();
    if (argumentsAskToShowWindow(m_steps.arguments()))
        m_steps.postShowWindowAfterStart();
    m_steps.removeMistakenFolders();
    m_end = LaunchEnd::Finished;
    // The controller's start-up activates the application; with no window focused yet no
    // activation arrives here, so that first one is handled now.
    if (!m_firstActivationHandled)
        didBecomeActive();
}

void ZTAppDelegate::didBecomeActive()
{
    if (m_end == LaunchEnd::AnotherCopyRuns || m_end == LaunchEnd::Relaunched)
        return;
    // Only the first activation is special: a copy started automatically at login stays in the
    // tray. The mark is set before that test, so the next activation shows the window.
    if (!m_firstActivationHandled) {
        m_firstActivationHandled = true;
        if (m_steps.wasAutolaunched())
            return;
    }
    m_steps.showMainWindowAndMakeActive();
}

bool ZTAppDelegate::argumentsAskToShowWindow(const QStringList& arguments)
{
    // The first argument is the program's path, never a request.
    return arguments.indexOf(QString::fromLatin1(kShowWindowAfterStartArgument), 1) > 0;
}

QString ZTAppDelegate::shareByEmailSubject()
{
    return StringTable(QStringLiteral("AppDelegateLocalizable"))
        .text(QStringLiteral("ShareSubject"), QStringLiteral("I recommend to try this app for your computer"));
}

QString ZTAppDelegate::shareByEmailBody(const QString& appDisplayName, const QString& productLink)
{
    return StringTable(QStringLiteral("AppDelegateLocalizable"))
        .format(QStringLiteral("ShareBody"),
            QStringLiteral("Hi,\nI've found a great application to free up RAM and speed up a computer. It's called "
                           "%1$@ and it's developed by Zeltrano.\nI thought you might like it.\nIt's free.\n\n"
                           "Here is more - %2$@"),
            {appDisplayName, productLink});
}

// Builds the link from three parts; an empty address gives "mailto:?SUBJECT=...", a message
// without a recipient.
QUrl ZTAppDelegate::mailtoLink(const QString& address, const QString& subject, const QString& body)
{
    // Every reserved character is escaped, "&" included, in each part: a subject with "&" in it
    // would otherwise cut the link short.
    const auto escaped = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // All three texts go into one arg() call, which replaces the places in a single pass. Escaped
    // text holds sequences such as "%20", which chained calls would take for places to fill.
    return QUrl(QStringLiteral("mailto:%1?SUBJECT=%2&BODY=%3").arg(escaped(address), escaped(subject), escaped(body)),
        QUrl::StrictMode);
}

std::optional<QString> ZTAppDelegate::feedURLStringForUpdater(platform::update::Updater&)
{
    // Without a feed function the updater is told that there is no feed.
    return m_update.feedURL ? m_update.feedURL() : std::nullopt;
}

bool ZTAppDelegate::updaterShouldShowUpdateAlertForScheduledUpdate(
    platform::update::Updater& updater, const platform::update::AppcastItem&)
{
    // With an interval of 86400 seconds, a dismissal at Monday 10:00 stores Tuesday 10:00. A check
    // on Monday at 18:00 stays silent; one on Tuesday at 10:01 removes the date and shows the
    // alert. If the clock is set back to Sunday, the date lies more than one interval ahead and is
    // dropped as well.
    const QString key = QString::fromLatin1(kRemindLaterKey);
    const auto later = store().dateForKey(key);
    if (!later)
        return true;
    // Set one interval ahead: farther ahead means the clock went back since.
    if (m_update.now() > *later
        || platform::StoredTime::isBeyondItsDelay(*later, m_update.now(), updater.updateCheckInterval())) {
        store().removeObject(key);
        return true;
    }
    return false;
}

void ZTAppDelegate::updaterDidDismissUpdateAlert(platform::update::Updater& updater, bool permanently)
{
    const QString key = QString::fromLatin1(kRemindLaterKey);
    // A permanent dismissal leaves no date behind, so the rule above holds nothing back
    // afterwards.
    if (permanently)
        store().removeObject(key);
    else
        store().setObject(m_update.now().addSecs(qint64(updater.updateCheckInterval())), key);
}

} // namespace app
