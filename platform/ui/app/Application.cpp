#include "platform/ui/app/Application.h"

#include "platform/core/Bundle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/Window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcApplication, "virelle.application")

namespace ui {

namespace {

Application* g_instance = nullptr;
const QString kInstancePath = QStringLiteral("/Instance");
const QString kInstanceInterface = QStringLiteral("app.virelle.Instance");

} // namespace

// What the running instance offers on the session bus: a second launch asks it to reopen.
class InstanceBusObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.virelle.Instance")
public:
    explicit InstanceBusObject(Application* app) : QObject(app), m_app(app) {}
public Q_SLOTS:
    Q_SCRIPTABLE void Reopen()
    {
        QPointer<Application> app(m_app);
        // Answer the caller first; the reopen runs on the next turn.
        QTimer::singleShot(0, m_app, [app] {
            if (app)
                app->handleReopen();
        });
    }

private:
    Application* m_app;
};

struct Application::ModalSession {
    QPointer<Window> window;
    QEventLoop loop;
    int response = ModalResponse::Abort;
    bool stopped = false;
};

Application::Application() : QObject(qApp)
{
    Q_ASSERT(qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's raster engine splits every large fill over the global pool and waits for it: with a
    // thread per core, one repaint wakes them all to contend for the pool's lock. One helper
    // thread draws as fast for windows of this size and wakes once.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qApp->installEventFilter(this);
    // Every window takes it: task bars, overviews and window switchers show it.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(bundleIcon());
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        postNotice(active ? ApplicationDidBecomeActiveNotification : ApplicationDidResignActiveNotification);
        if (m_delegate) {
            if (active)
                m_delegate->applicationDidBecomeActive(*this);
            else
                m_delegate->applicationDidResignActive(*this);
        }
        Q_EMIT activeChanged(active);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Quit from elsewhere (session end, signal) still tells everyone once.
        announceWillTerminate();
    });
}

Application::~Application()
{
    g_instance = nullptr;
}

Application& Application::shared()
{
    if (!g_instance)
        g_instance = new Application;
    return *g_instance;
}

bool Application::exists()
{
    return g_instance != nullptr;
}

void Application::postNotice(const QString& name)
{
    platform::NotificationCenter::defaultCenter().post(name, this);
}

// Once: the notice and the delegate call before launching finishes.
void Application::announceWillFinishLaunching()
{
    if (m_willFinish)
        return;
    m_willFinish = true;
    postNotice(ApplicationWillFinishLaunchingNotification);
    if (m_delegate)
        m_delegate->applicationWillFinishLaunching(*this);
}

// Once, however the quit comes.
void Application::announceWillTerminate()
{
    if (m_willTerminatePosted)
        return;
    m_willTerminatePosted = true;
    postNotice(ApplicationWillTerminateNotification);
    if (m_delegate)
        m_delegate->applicationWillTerminate(*this);
    Q_EMIT willTerminate();
}

int Application::run()
{
    announceWillFinishLaunching();
    m_loopStarted = true;
    if (m_launchHolds == 0)
        postFinishLaunching();
    return QApplication::exec();
}

void Application::resumeLaunching()
{
    if (m_launchHolds == 0 || --m_launchHolds > 0)
        return;
    if (m_loopStarted)
        postFinishLaunching();
}

void Application::postFinishLaunching()
{
    // The tray icon's first picture is drawn before the launch's last steps.
    QPointer<Application> self(this);
    platform::dispatch::main().asyncAfterWaitingEvents([self] {
        if (self)
            self->finishLaunching();
    });
}

void Application::finishLaunching()
{
    announceWillFinishLaunching();
    if (m_didFinish)
        return;
    m_didFinish = true;
    postNotice(ApplicationDidFinishLaunchingNotification);
    if (m_delegate)
        m_delegate->applicationDidFinishLaunching(*this);
    Q_EMIT didFinishLaunching();
}

void Application::terminate(QObject*)
{
    if (m_terminating)
        return;
    const TerminateReply reply = m_delegate ? m_delegate->applicationShouldTerminate(*this) : TerminateReply::Now;
    if (reply == TerminateReply::Cancel)
        return;
    m_terminating = true;
    if (reply == TerminateReply::Now)
        doTerminate();
}

void Application::replyToApplicationShouldTerminate(bool shouldTerminate)
{
    if (!m_terminating)
        return;
    if (shouldTerminate)
        doTerminate();
    else
        m_terminating = false;
}

void Application::doTerminate()
{
    // Modal loops end first, so quit reaches the main loop.
    for (ModalSession* s : m_modalSessions) {
        s->stopped = true;
        s->loop.exit();
    }
    announceWillTerminate();
    // Not quit(): that asks every visible window to close first, and a window whose close
    // goes through its delegate turns the question down, so the program would keep running.
    QCoreApplication::exit(0);
}

bool Application::setActivationPolicy(ActivationPolicy policy)
{
    m_policy = policy;
    applyPolicyToWindows();
    return true;
}

void Application::applyPolicyToWindows()
{
    for (Window* w : m_windows)
        w->updateWindowFlags();
}

void Application::activate(bool)
{
    Window* target = keyWindow();
    if (!target) {
        for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
            if ((*it)->isVisible() && (*it)->canBecomeKeyWindow()) {
                target = *it;
                break;
            }
    }
    if (target) {
        target->raise();
        target->activateWindow();
    }
}

bool Application::isActive() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QList<Window*> Application::windows() const
{
    return QList<Window*>(m_windows.begin(), m_windows.end());
}

Window* Application::keyWindow() const
{
    QWidget* active = QApplication::activeWindow();
    for (Window* w : m_windows)
        if (w == active)
            return w;
    return nullptr;
}

Window* Application::mainWindow() const
{
    Window* key = keyWindow();
    if (key && key->canBecomeMainWindow())
        return key;
    // The key window may be a panel or a sheet: the main window is then its parent.
    if (key && key->sheetParent())
        return key->sheetParent();
    return nullptr;
}

void Application::registerWindow(Window* window)
{
    if (std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
        m_windows.push_back(window);
}

void Application::unregisterWindow(Window* window)
{
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
    for (ModalSession* s : m_modalSessions)
        if (s->window == window || !s->window) {
            s->stopped = true;
            s->loop.exit();
        }
}

// --- modal sessions -----------------------------------------------------------------------

int Application::runModalForWindow(Window* window)
{
    if (!window)
        return ModalResponse::Abort;
    ModalSession session;
    session.window = window;
    m_modalSessions.push_back(&session);
    const Qt::WindowModality oldModality = window->windowModality();
    const WindowLevel oldLevel = window->level();
    // A window not yet shown is centred first; a shown one keeps its place.
    const bool wasVisible = window->isVisible();
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    // Above the floating windows (the tray's panel), as a modal panel stands on the desktop.
    if (int(oldLevel) < int(WindowLevel::ModalPanel))
        window->setLevel(WindowLevel::ModalPanel);
    if (!wasVisible)
        window->center();
    window->makeKeyAndOrderFront();
    // A session whose window is closed ends with Abort instead of waiting for ever.
    QMetaObject::Connection closed = connect(window, &Window::willClose, this, [&session] {
        if (!session.stopped) {
            session.stopped = true;
            session.response = ModalResponse::Abort;
            session.loop.exit();
        }
    });
    if (!session.stopped)
        session.loop.exec(QEventLoop::DialogExec);
    disconnect(closed);
    m_modalSessions.erase(std::remove(m_modalSessions.begin(), m_modalSessions.end(), &session), m_modalSessions.end());
    if (session.window) {
        const bool visible = session.window->isVisible();
        session.window->hide();
        session.window->setWindowModality(oldModality);
        session.window->setLevel(oldLevel);
        if (visible)
            session.window->show();
    }
    return session.response;
}

void Application::stopModalWithCode(int code)
{
    if (m_modalSessions.empty())
        return;
    ModalSession* s = m_modalSessions.back();
    if (s->stopped)
        return;
    s->stopped = true;
    s->response = code;
    s->loop.exit();
}

Window* Application::modalWindow() const
{
    return m_modalSessions.empty() ? nullptr : m_modalSessions.back()->window.data();
}

// --- actions, icon, arguments -------------------------------------------------------------

bool Application::sendAction(const Action& action, QObject* sender)
{
    if (!action)
        return false;
    action(sender);
    return true;
}

QIcon Application::bundleIcon()
{
    QSvgRenderer svg(platform::Bundle::main().resourcePath() + QStringLiteral("/AppIcon.svg"));
    QIcon icon;
    if (!svg.isValid())
        return icon;
    // Drawn here rather than by an icon plugin the system may lack.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        svg.render(&p, QRectF(0, 0, side, side));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon Application::applicationIconImage() const
{
    return QApplication::windowIcon();
}
void Application::setApplicationIconImage(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}
QStringList Application::arguments() const
{
    return QCoreApplication::arguments();
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* top = widget ? widget->window() : nullptr;
        auto* key = static_cast<QKeyEvent*>(event);
        // Menus and popups handle their own keys. The main menu goes first, then the window's
        // buttons, as key equivalents do.
        if (top && top->windowType() != Qt::Popup && !qobject_cast<QMenu*>(top)) {
            if (m_mainMenu && m_mainMenu->performKeyEquivalent(key))
                return true;
            Window* window = nullptr;
            for (Window* w : m_windows)
                if (w == top)
                    window = w;
            // Once per key press: at its first receiver.
            QWidget* focus = QApplication::focusWidget();
            const bool first = widget == focus || (!focus && widget == top);
            if (window && first && window->performKeyEquivalent(key))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- the running instance -------------------------------------------------------------------

bool Application::claimInstanceName(const QString& name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || name.isEmpty()) {
        qCWarning(lcApplication) << "no session bus: cannot claim" << name;
        return false;
    }
    const auto reply = bus.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    m_instanceName = name;
    if (!m_busObject) {
        m_busObject = new InstanceBusObject(this);
        bus.registerObject(kInstancePath, m_busObject, QDBusConnection::ExportScriptableSlots);
    }
    return true;
}

bool Application::isInstanceNameOwnedByAnother(const QString& name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(name))
        return false;
    const auto pid = bus.interface()->servicePid(name);
    return !pid.isValid() || pid.value() != uint(::getpid());
}

bool Application::requestReopen(const QString& name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(name, kInstancePath, kInstanceInterface, QStringLiteral("Reopen"));
    // Waits with events running, so the call also works when the owner is this process.
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void Application::handleReopen()
{
    bool hasVisible = false;
    for (Window* w : m_windows)
        hasVisible = hasVisible || w->isVisible();
    if (!m_delegate || m_delegate->applicationShouldHandleReopen(*this, hasVisible))
        activate(true);
}

} // namespace ui

#include "Application.moc"
