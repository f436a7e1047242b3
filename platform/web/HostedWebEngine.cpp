#include "platform/web/HostedWebEngine.h"

#include "platform/web/WebEngineHost.h"
#include "platform/web/WebHostProcess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

HostedWebEngine::HostedWebEngine(WebEngineHost& host, WebHostProcess& process, int id)
    : m_host(host), m_process(&process), m_id(id), m_holder(new QWidget)
{
    // The view embeds the holder; the host's page window goes into it once the host says
    // which it is, and again whenever the host made it anew.
    auto* layout = new QHBoxLayout(m_holder);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSize size = m_holder->size();
    send(QStringLiteral("create"), {size.width(), size.height()});
}

HostedWebEngine::~HostedWebEngine()
{
    dropPageWindow();
    delete m_holder.data();
    if (m_process)
        m_process->engineClosed(m_id);
}

void HostedWebEngine::dropPageWindow()
{
    // Unmapped first: Qt gives a foreign window back to the root window when its container
    // goes, where it would show until the host closed it.
    if (m_pageWindow)
        m_pageWindow->hide();
    delete m_container.data();
    m_pageWindow = nullptr;
}

void HostedWebEngine::embedPageWindow(WId window)
{
    if (!m_holder)
        return;
    dropPageWindow();
    m_pageWindow = QWindow::fromWinId(window);
    if (!m_pageWindow)
        return;
    m_container = QWidget::createWindowContainer(m_pageWindow, m_holder);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_holder->layout()->addWidget(m_container);
    m_container->show();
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
    return m_holder.data();
}

bool HostedWebEngine::decideOwnLoad(const NavigationAction& action)
{
    // Decided here, as the engine would ask for it: the host takes the program's own loads
    // without asking. The delegate may close the view, and this engine with it.
    const QPointer<HostedWebEngine> self(this);
    const bool allow = m_host.decideNavigation(action);
    if (!self)
        return false;
    if (!allow) {
        // Refused, it fails as a refused load would: on a later turn.
        QMetaObject::invokeMethod(
            this, [this] { m_host.engineDidFinishLoading(false); }, Qt::QueuedConnection);
    }
    return allow;
}

void HostedWebEngine::setHtml(const QString& html, const QUrl& baseURL)
{
    // The engine shows the text as this address.
    const QUrl page(
        QStringLiteral("data:text/html;charset=UTF-8,") + QString::fromLatin1(QUrl::toPercentEncoding(html)));
    if (decideOwnLoad({page, NavigationType::Typed, true, false}))
        send(QStringLiteral("html"), {html, baseURL});
}

void HostedWebEngine::load(const QUrl& url)
{
    if (!decideOwnLoad({url, NavigationType::Typed, true, false}))
        return;
    m_url = url;
    send(QStringLiteral("load"), {url});
}

void HostedWebEngine::reload()
{
    if (decideOwnLoad({m_url, NavigationType::Reload, true, false}))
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
    } else if (command == QLatin1String("frame")) {
        embedPageWindow(WId(arg(0).toULongLong()));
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
        // A key the host's page window had goes to the view's window as a key typed there
        // would: its event monitors, then its focus widget and on up (no shortcut is tried).
        QWindow* window = m_holder ? m_holder->window()->windowHandle() : nullptr;
        if (!window)
            return;
        const auto type = arg(0).toBool() ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent key(type, arg(1).toInt(), Qt::KeyboardModifiers(arg(2).toInt()), arg(3).toString(), arg(4).toBool());
        QCoreApplication::sendEvent(window, &key);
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
