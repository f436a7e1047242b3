#include "platform/web/HostedWebEngine.h"

#include "platform/web/WebEngineHost.h"
#include "platform/web/WebHostProcess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

HostedWebEngine::HostedWebEngine(WebEngineHost& host, WebHostProcess& process, int id)
    : m_host(host), m_process(&process), m_id(id), m_socket(new QWindow)
{
    // A plain native window the host's page window is put into.
    m_socket->setFlag(Qt::FramelessWindowHint);
    m_container = QWidget::createWindowContainer(m_socket);
    m_container->setAttribute(Qt::WA_DeleteOnClose, false);
    m_container->installEventFilter(this);
    const QSize size = m_container->size();
    send(QStringLiteral("create"), {qulonglong(m_socket->winId()), size.width(), size.height()});
}

HostedWebEngine::~HostedWebEngine()
{
    // The socket window leaves the container first: destroyed with it, it would take the
    // host's page window along before the host let go of it.
    if (m_socket) {
        m_socket->hide();
        m_socket->setParent(static_cast<QWindow*>(nullptr));
    }
    delete m_container.data();
    if (m_process)
        m_process->engineClosed(m_id, m_socket);
    else
        delete m_socket;
}

void HostedWebEngine::send(const QString& command, QVariantList args)
{
    if (!m_process || m_ended)
        return;
    args.prepend(m_id);
    args.prepend(command);
    m_process->send(args);
}

QWidget* HostedWebEngine::widget() const
{
    return m_container.data();
}

void HostedWebEngine::setHtml(const QString& html, const QUrl& baseURL)
{
    send(QStringLiteral("html"), {html, baseURL});
}

void HostedWebEngine::load(const QUrl& url)
{
    m_url = url;
    send(QStringLiteral("load"), {url});
}

void HostedWebEngine::reload()
{
    send(QStringLiteral("reload"));
}

void HostedWebEngine::stop()
{
    send(QStringLiteral("stop"));
}

QUrl HostedWebEngine::url() const
{
    return m_url;
}

QString HostedWebEngine::title() const
{
    return m_title;
}

void HostedWebEngine::setUserScripts(const std::vector<UserScript>& scripts)
{
    QVariantList list;
    for (const UserScript& s : scripts)
        list << QVariant(QVariantList{s.source, int(s.injectionTime), s.forMainFrameOnly});
    send(QStringLiteral("scripts"), {list});
}

void HostedWebEngine::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (!m_process || m_ended) {
        if (done)
            done(QVariant());
        return;
    }
    const int call = m_nextScript++;
    if (done)
        m_pendingScripts.insert(call, std::move(done));
    send(QStringLiteral("js"), {call, script});
}

void HostedWebEngine::setDrawsBackground(bool on)
{
    send(QStringLiteral("background"), {on});
}

void HostedWebEngine::sendSize()
{
    if (m_container)
        send(QStringLiteral("size"), {m_container->width(), m_container->height()});
}

bool HostedWebEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container) {
        switch (event->type()) {
        case QEvent::Resize:
            sendSize();
            break;
        case QEvent::Show:
            send(QStringLiteral("visible"), {true});
            break;
        case QEvent::Hide:
            send(QStringLiteral("visible"), {false});
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HostedWebEngine::received(const QString& command, const QVariantList& message)
{
    // message: command, id, arguments...
    const auto arg = [&](int i) { return message.value(2 + i); };
    if (command == QLatin1String("decide")) {
        NavigationAction action;
        action.url = arg(1).toUrl();
        action.type = NavigationType(qBound(0, arg(2).toInt(), int(NavigationType::Other)));
        action.targetIsMainFrame = arg(3).toBool();
        action.userGesture = arg(4).toBool();
        // The view may close this engine while it decides: the answer still goes.
        const QPointer<WebHostProcess> process = m_process;
        const QVariantList answer{QStringLiteral("decided"), m_id, arg(0)};
        const bool allow = m_host.decideNavigation(action);
        if (process)
            process->send(answer + QVariantList{allow});
    } else if (command == QLatin1String("message")) {
        m_host.deliverScriptMessage(arg(0).toString(), arg(1));
    } else if (command == QLatin1String("state")) {
        m_url = arg(0).toUrl();
        m_title = arg(1).toString();
    } else if (command == QLatin1String("started")) {
        m_host.engineDidStartLoading();
    } else if (command == QLatin1String("finished")) {
        m_host.engineDidFinishLoading(arg(0).toBool());
    } else if (command == QLatin1String("stopped")) {
        hostEnded(arg(0).toString());
    } else if (command == QLatin1String("result")) {
        if (auto done = m_pendingScripts.take(arg(0).toInt()))
            done(arg(1));
    } else if (command == QLatin1String("key")) {
        // A key the page did not take goes on through the view's own widgets, as from an
        // engine in this process.
        if (!m_container)
            return;
        const auto type = arg(0).toBool() ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent key(type, arg(1).toInt(), Qt::KeyboardModifiers(arg(2).toInt()), arg(3).toString(), arg(4).toBool());
        QCoreApplication::sendEvent(m_container, &key);
    }
}

void HostedWebEngine::hostEnded(const QString& reason)
{
    if (m_ended)
        return;
    m_ended = true;
    const auto pending = std::move(m_pendingScripts);
    m_pendingScripts.clear();
    // A completion may close the view, and this engine with it.
    const QPointer<HostedWebEngine> self(this);
    for (const auto& done : pending)
        done(QVariant());
    if (self)
        m_host.engineDidStop(reason);
}

} // namespace ui
