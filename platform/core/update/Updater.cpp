/*
 * Checks an update feed on a timer or on request and offers a newer release through a delegate and
 * an alert presenter. Both kinds of check go through check(), which stores the time and sends the
 * request, and finished(), which parses the answer, compares versions and reports the outcome. The
 * byUser flag travels along to decide who hears of it. m_checking lets one request run at a time,
 * and the stored time of the last check sets the wait for the next.
 */
#include "platform/core/update/Updater.h"

#include "platform/core/Bundle.h"
#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/net/NetworkHttpClient.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcUpdater, "virelle.updater")

namespace platform::update {

Updater::Updater(QObject* parent) : Updater(Services(), parent) {}

Updater::Updater(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        checkForUpdatesInBackground();
        resetUpdateCycle();
    });
}

Updater::~Updater() = default;

Updater& Updater::shared()
{
    // Created on first use and never deleted, so its timer is not torn down during static
    // destruction.
    static Updater* updater = new Updater;
    return *updater;
}

std::optional<QUrl> Updater::feedURL()
{
    QString text;
    if (m_delegate) {
        if (const auto fromDelegate = m_delegate->feedURLStringForUpdater(*this))
            text = *fromDelegate;
    }
    // An empty string from the delegate counts as no answer and falls back to the defaults.
    if (text.isEmpty())
        text = m_services.defaultFeedURL.isEmpty() ? Bundle::main().infoValue(QStringLiteral("SUFeedURL")).toString()
                                                   : m_services.defaultFeedURL;
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void Updater::setAutomaticallyChecksForUpdates(bool on)
{
    m_automatic = on;
    if (on)
        resetUpdateCycle();
    else
        m_timer.stop();
}

void Updater::setUpdateCheckInterval(double seconds)
{
    // From an hour to 30 days: 60 becomes 3600. A timer already running keeps its wait until
    // resetUpdateCycle() is called.
    m_interval = std::clamp(seconds, 3600.0, 30.0 * 86400.0);
}

std::optional<QDateTime> Updater::lastUpdateCheckDate() const
{
    UserDefaults& store = m_services.store ? *m_services.store : UserDefaults::standard();
    return store.dateForKey(QString::fromLatin1(kLastCheckKey));
}

void Updater::resetUpdateCycle()
{
    m_timer.stop();
    if (!m_automatic)
        return;
    // Zero, meaning at once, stands when there is no usable last check. With an interval of 86400
    // and a check 80000 seconds ago the wait is 6400 seconds; 100000 seconds ago gives -13600,
    // raised to 0.
    double wait = 0;
    // A last check ahead of the clock: the clock went back, and a check is due now.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (const auto last = lastUpdateCheckDate(); last && !StoredTime::isAhead(*last, now))
        wait = std::max(0.0, m_interval - StoredTime::secondsSince(*last, now));
    // QTimer takes milliseconds in an int.
    m_timer.start(static_cast<int>(std::min(wait, 24.0 * 86400.0) * 1000));
}

std::optional<int> Updater::msecsToNextCheck() const
{
    return m_timer.isActive() ? std::optional<int>(m_timer.remainingTime()) : std::nullopt;
}

void Updater::checkForUpdates()
{
    check(true);
}

void Updater::checkForUpdatesInBackground()
{
    check(false);
}

void Updater::check(bool byUser)
{
    if (m_checking)
        return;
    const auto feed = feedURL();
    if (!feed)
        return;
    if (m_delegate && !m_delegate->updaterMayCheckForUpdates(*this))
        return;
    // Set before send(), as a client may run the completion inside it and finished() clears the
    // flag; set afterwards, it would stay true and block later checks.
    m_checking = true;
    UserDefaults& store = m_services.store ? *m_services.store : UserDefaults::standard();
    // Stored before the answer is known, so a failed check counts as the last one too.
    store.setObject(QDateTime::currentDateTimeUtc(), QString::fromLatin1(kLastCheckKey));
    net::HttpRequest request;
    request.url = *feed;
    request.maxBodyBytes = 1024 * 1024;
    request.timeoutMs = 30000;
    net::HttpClient* client = m_services.client ? m_services.client : &net::NetworkHttpClient::shared();
    // The client is not owned and may answer after this object is gone.
    QPointer<Updater> self(this);
    client->send(request, [self, byUser](const net::HttpResponse& response) {
        if (!self)
            return;
        // finished() takes an empty error as success, so a failure without a message gets one from
        // its status, such as "HTTP 404".
        self->finished(byUser, response.ok() ? response.body : QByteArray(),
            response.ok()
                ? QString()
                : (response.message.isEmpty() ? QStringLiteral("HTTP %1").arg(response.status) : response.message));
    });
}

void Updater::finished(bool byUser, const QByteArray& body, const QString& error)
{
    // Cleared first, so a delegate or a slot called below may start another check.
    m_checking = false;
    if (!error.isEmpty()) {
        qCInfo(lcUpdater) << "update feed not read:" << error;
        if (m_delegate)
            m_delegate->updaterDidAbortWithError(*this, error);
        return;
    }
    QString parseError;
    const auto appcast = Appcast::parse(body, &parseError);
    if (!appcast) {
        qCInfo(lcUpdater) << "update feed not understood:" << parseError;
        if (m_delegate)
            m_delegate->updaterDidAbortWithError(*this, parseError);
        return;
    }
    if (m_delegate)
        m_delegate->updaterDidFinishLoadingAppcast(*this);
    const QString current = m_services.currentVersion.isEmpty()
        ? Bundle::main().infoValue(QStringLiteral("CFBundleVersion")).toString()
        : m_services.currentVersion;
    const auto item = appcast->bestItemNewerThan(current);
    if (!item) {
        if (m_delegate)
            m_delegate->updaterDidNotFindUpdate(*this);
        if (byUser)
            Q_EMIT userCheckFoundNothing(current);
        return;
    }
    if (m_delegate)
        m_delegate->updaterDidFindValidUpdate(*this, *item);
    // A check the user asked for skips this question; the delegate has been told of the update by
    // now either way.
    if (!byUser && m_delegate && !m_delegate->updaterShouldShowUpdateAlertForScheduledUpdate(*this, *item))
        return;
    if (!m_presenter)
        return;
    QPointer<Updater> self(this);
    // The presenter may answer after this method has returned, so the callback holds its own copy
    // of the item.
    const AppcastItem offered = *item;
    m_presenter->presentUpdate(offered, current, [self, offered](bool openPage) {
        if (!self)
            return;
        if (openPage) {
            if (self->m_services.openPage)
                self->m_services.openPage(offered.downloadPage);
        }
        if (self->m_delegate)
            self->m_delegate->updaterDidDismissUpdateAlert(*self, openPage);
    });
}

} // namespace platform::update
