/*
 * Decides whether the application looks light or dark and tells its views when that changes.
 * AppearanceMonitor takes a test override first, then the desktop portal's preference, then the
 * palette. Portal answers, palette events and refreshes all end in apply(), which publishes the
 * result to an atomic flag before announcing it. Threads other than the main one read that flag
 * through application(), and a drawing appearance set on the calling thread takes precedence in
 * current().
 */
#include "platform/ui/drawing/Appearance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEvent>
#include <QPalette>
#include <QThread>
#include <QWidget>

#include "platform/ui/views/View.h"

#include <atomic>

namespace ui {

namespace {

const char* const kPortalService = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";
const char* const kPortalInterface = "org.freedesktop.portal.Settings";
const char* const kAppearanceNamespace = "org.freedesktop.appearance";
const char* const kColorSchemeKey = "color-scheme";

// One slot per thread, so a drawing appearance set while painting on one thread does not affect
// colours resolved on another.
thread_local std::optional<Appearance> t_drawingAppearance;

// The application's appearance as other threads may read it; the monitor lives on the main thread.
std::atomic<bool> g_dark{false};

void publish(Appearance a)
{
    // Relaxed order is enough because the flag stands alone: no other data is read on the strength
    // of it.
    g_dark.store(a.isDark(), std::memory_order_relaxed);
}

// Every view of every top-level widget learns the change and redraws.
void notifyViews()
{
    if (!qApp)
        return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // findChildren searches all descendants but leaves out the widget itself, so a top-level
        // View needs its own call.
        if (auto* v = qobject_cast<View*>(top))
            v->effectiveAppearanceChanged();
        for (View* v : top->findChildren<View*>())
            v->effectiveAppearanceChanged();
    }
}

} // namespace

Appearance Appearance::application()
{
    if (!qApp)
        return Appearance();
    // The monitor's fields have no lock, so other threads must not reach instance(), which could
    // even construct the monitor on the wrong thread. Until the monitor has been built, the flag
    // reads as light.
    if (QThread::currentThread() != qApp->thread())
        return g_dark.load(std::memory_order_relaxed) ? Appearance::darkAqua() : Appearance::aqua();
    return AppearanceMonitor::instance().appearance();
}

Appearance Appearance::current()
{
    if (t_drawingAppearance)
        return *t_drawingAppearance;
    return application();
}

std::optional<Appearance> Appearance::currentDrawingAppearance()
{
    return t_drawingAppearance;
}

std::optional<Appearance> Appearance::setCurrentDrawingAppearance(std::optional<Appearance> appearance)
{
    auto previous = t_drawingAppearance;
    t_drawingAppearance = appearance;
    return previous;
}

void Appearance::setOverrideForTesting(std::optional<Appearance> appearance)
{
    auto& monitor = AppearanceMonitor::instance();
    const Appearance before = monitor.appearance();
    monitor.m_override = appearance;
    publish(monitor.appearance());
    // Effective values are compared, so pinning dark while the application is already dark
    // announces nothing.
    if (!(before == monitor.appearance())) {
        notifyViews();
        Q_EMIT monitor.appearanceChanged(monitor.appearance());
    }
}

AppearanceMonitor& AppearanceMonitor::instance()
{
    // Allocated once and never deleted, so its destructor does not run during static teardown,
    // when the QApplication may be gone.
    static AppearanceMonitor* monitor = new AppearanceMonitor();
    return *monitor;
}

AppearanceMonitor::AppearanceMonitor()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // QtDBus only connects slots whose argument types it knows.
        qRegisterMetaType<QDBusVariant>();
        // Subscribing comes before asking, so a change made between the two steps still arrives as
        // a signal.
        bus.connect(kPortalService, kPortalPath, kPortalInterface, "SettingChanged", this,
            SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
        askPortal();
    }
    if (qApp)
        qApp->installEventFilter(this);
    m_appearance = m_portal ? *m_portal : fromPalette();
    // Publishes directly instead of going through apply(): nothing is announced while instance()
    // is still initialising its static, which a view asking for the appearance would enter again.
    publish(m_appearance);
}

Appearance AppearanceMonitor::appearance() const
{
    return m_override ? *m_override : m_appearance;
}

void AppearanceMonitor::refresh()
{
    apply(m_portal ? *m_portal : fromPalette());
}

void AppearanceMonitor::reloadFromDesktop()
{
    if (QDBusConnection::sessionBus().isConnected())
        askPortal();
    refresh();
}

// Both sides of the comparison go through appearance(), override included. While an override is
// set, a desktop change is therefore stored but not announced, and it takes effect once the
// override is removed.
void AppearanceMonitor::apply(Appearance appearance)
{
    Appearance before = this->appearance();
    m_appearance = appearance;
    Appearance after = this->appearance();
    publish(after);
    if (before == after)
        return;
    notifyViews();
    Q_EMIT appearanceChanged(after);
}

void AppearanceMonitor::portalSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value)
{
    if (ns != QLatin1String(kAppearanceNamespace) || key != QLatin1String(kColorSchemeKey))
        return;
    // A change is newer than any answer still on its way.
    ++m_portalQuestion;
    // A value of 0 empties m_portal, which hands the decision back to the palette in refresh().
    m_portal = fromPortalValue(value.variant());
    refresh();
}

bool AppearanceMonitor::eventFilter(QObject* watched, QEvent* event)
{
    // Once the portal has given a preference, the palette has no say and its changes are skipped.
    // Returning false lets the event travel on to its other receivers.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !m_portal)
        refresh();
    return false;
}

// 1 = prefers dark, 2 = prefers light, 0 = no preference (then the palette decides).
std::optional<Appearance> AppearanceMonitor::fromPortalValue(const QVariant& value)
{
    QVariant v = value;
    // A value may arrive wrapped in several variant layers, so they are peeled off until a plain
    // value is left.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (scheme == 1)
        return Appearance::darkAqua();
    if (scheme == 2)
        return Appearance::aqua();
    return std::nullopt;
}

void AppearanceMonitor::askPortal()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, "Read");
    call << QString::fromLatin1(kAppearanceNamespace) << QString::fromLatin1(kColorSchemeKey);
    // Asked without waiting: at the first start of a session the portal is still being started,
    // and the tray's own colours serve until it answers.
    const quint64 question = ++m_portalQuestion;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, question] {
        watcher->deleteLater();
        // Only the latest question counts. If question 1 is pending and a SettingChanged signal
        // raises the counter to 2, the answer to question 1 is dropped and cannot overwrite the
        // newer value.
        if (question != m_portalQuestion)
            return;
        const QDBusMessage reply = watcher->reply();
        // An error or an empty reply leaves m_portal as it was, so the last known preference stays
        // in force.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        m_portal = fromPortalValue(reply.arguments().constFirst());
        refresh();
    });
}

Appearance AppearanceMonitor::fromPalette()
{
    if (!qApp)
        return Appearance();
    const QPalette palette = QApplication::palette();
    // Text lighter than its background means dark: a window at 0.2 with text at 0.9 is dark. Equal
    // lightness counts as light.
    bool dark = palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
    return dark ? Appearance::darkAqua() : Appearance::aqua();
}

} // namespace ui
