/*
 * Detects appearance changes of one view from two triggers, the application-wide monitor and
 * events on the view itself. Both lead to a check that compares the current appearance with the
 * last one seen, so the handlers run only on a real change. Observation ends when the owner says
 * so or the view is gone.
 */
#include "controls/fx/AppearanceObserver.h"

#include <QEvent>

#include "platform/ui/views/View.h"

namespace controls {

AppearanceObserver::AppearanceObserver(ui::View* view) : m_view(view)
{
    // Without a view the observer stays idle: handlers can be stored, but no trigger is connected.
    if (!m_view)
        return;
    m_observing = true;
    // The starting appearance is the baseline, so the first check does not report it as a change.
    m_lastSeen = m_view->effectiveAppearance();
    // The application's look reaches every view; a view's own appearance shows in its redraw.
    m_connection = connect(&ui::AppearanceMonitor::instance(), &ui::AppearanceMonitor::appearanceChanged, this,
        [this] { checkAppearance(); });
    m_view->installEventFilter(this);
}

void AppearanceObserver::addApearanceUpdateHandlerFor(const QString& name, std::function<void()> handler)
{
    apearanceUpdateHandlers.insert(name, std::move(handler));
}

void AppearanceObserver::onDeinitParentController()
{
    if (!m_view || !m_observing)
        return;
    m_observing = false;
    disconnect(m_connection);
    m_view->removeEventFilter(this);
}

void AppearanceObserver::observeValueForKeyPath(const QString& keyPath)
{
    // A direct call with this key path runs the handlers without comparing appearances; their
    // order is unspecified, as they sit in a hash.
    if (keyPath != QLatin1String("effectiveAppearance"))
        return;
    // Copied first: a handler may add or replace handlers.
    const auto handlers = apearanceUpdateHandlers;
    for (const auto& handler : handlers)
        if (handler)
            handler();
}

bool AppearanceObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view.data()) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::ParentChange:
        case QEvent::Show:
            checkAppearance();
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the view still receives the event.
    return QObject::eventFilter(watched, event);
}

void AppearanceObserver::checkAppearance()
{
    if (!m_view || !m_observing)
        return;
    const ui::Appearance now = m_view->effectiveAppearance();
    if (m_lastSeen && *m_lastSeen == now)
        return;
    // Stored before the handlers run, so a repaint they trigger finds no difference and does not
    // run them again.
    m_lastSeen = now;
    observeValueForKeyPath(QStringLiteral("effectiveAppearance"));
}

} // namespace controls
