#include "platform/web/WebHostProcess.h"

#include "platform/web/HostedWebEngine.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostChannel.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

Q_LOGGING_CATEGORY(lcWebHost, "virelle.webhost")

namespace ui {

namespace {

// The host that takes new engines; one that is ending takes none.
QPointer<WebHostProcess> s_current;
// Why pages run in this process instead, said once.
bool s_saidWhy = false;
bool s_failedToStart = false;

void sayOnce(const QString& why)
{
    if (s_saidWhy)
        return;
    s_saidWhy = true;
    qCInfo(lcWebHost) << "pages run in this process:" << why;
}

// A host told to end gets this long before it is made to.
constexpr int kEndGraceMs = 3000;

// A click in a hosted page gives the keyboard to the host's window, inside ours: for the X
// server that is focus going into a child window, and Qt would take it for the window losing
// focus. The window stays the key window instead, as it would with the page in this process;
// focus leaving it for another window still reaches Qt.
class KeepKeyWindowFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_FOCUS_OUT)
            return false;
        const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
        return focus->detail == XCB_NOTIFY_DETAIL_INFERIOR && WebHostProcess::showsPageIn(WId(focus->event));
    }
};

} // namespace

QString WebHostProcess::hostPath()
{
    const QString module = WebEngineLoader::modulePath();
    if (module.isEmpty())
        return {};
    return QFileInfo(module).dir().filePath(QLatin1String(kHostFileName));
}

std::unique_ptr<WebEngine> WebHostProcess::createEngine(WebEngineHost& host)
{
    // The page is a window of the host's shown inside ours: that takes X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        sayOnce(QStringLiteral("no X11 display to show the web host's pages in"));
        return nullptr;
    }
    if (s_failedToStart) {
        sayOnce(QStringLiteral("the web host could not start"));
        return nullptr;
    }
    const QFileInfo hostFile(hostPath());
    if (!hostFile.isExecutable() || !QFileInfo(WebEngineLoader::modulePath()).isFile()) {
        sayOnce(QStringLiteral("no web host beside the web component"));
        return nullptr;
    }
    if (!s_current) {
        auto* process = new WebHostProcess;
        if (!process->start()) {
            delete process;
            s_failedToStart = true;
            sayOnce(QStringLiteral("the web host could not start"));
            return nullptr;
        }
        s_current = process;
    }
    const int id = s_current->m_nextId++;
    auto engine = std::make_unique<HostedWebEngine>(host, *s_current, id);
    s_current->m_engines.insert(id, engine.get());
    return engine;
}

bool WebHostProcess::showsPageIn(WId window)
{
    if (!s_current)
        return false;
    for (HostedWebEngine* engine : std::as_const(s_current->m_engines)) {
        QWidget* widget = engine->widget();
        QWindow* top = widget ? widget->window()->windowHandle() : nullptr;
        if (top && top->handle() && top->winId() == window)
            return true;
    }
    return false;
}

qint64 WebHostProcess::runningPid()
{
    return s_current && s_current->m_process ? s_current->m_process->processId() : 0;
}

WebHostProcess::WebHostProcess() : QObject(QCoreApplication::instance())
{
    // Once for the program's life, like the hosts it serves.
    static auto* filter = [] {
        auto* f = new KeepKeyWindowFilter;
        QCoreApplication::instance()->installNativeEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

WebHostProcess::~WebHostProcess()
{
    for (HostedWebEngine* engine : std::as_const(m_engines))
        engine->hostEnded(QStringLiteral("the program is ending"));
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

bool WebHostProcess::start()
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    const int childEnd = fds[1];
    m_channel = new WebHostChannel(fds[0], this);
    connect(m_channel, &WebHostChannel::messageReceived, this, &WebHostProcess::received);
    connect(m_channel, &WebHostChannel::disconnected, this, [this] { ended(QStringLiteral("the web host ended")); });

    m_process = new QProcess(this);
    m_process->setProgram(hostPath());
    m_process->setArguments({QStringLiteral("--channel"), QString::number(childEnd), QStringLiteral("--module"),
        WebEngineLoader::modulePath()});
    // The host's own end of the socket is the only descriptor it inherits beyond the usual.
    m_process->setChildProcessModifier([childEnd] { ::fcntl(childEnd, F_SETFD, 0); });
    // Its page window goes inside one of ours, so it uses the program's windowing system whatever
    // the session's default is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            s_failedToStart = true;
            ended(QStringLiteral("the web host could not start"));
        }
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (!m_ending)
            qCWarning(lcWebHost) << "the web host ended:" << (status == QProcess::CrashExit ? "crashed" : "exit")
                                 << code;
        ended(QStringLiteral("the web host ended"));
        deleteLater();
    });
    m_process->start();
    ::close(childEnd);
    return m_process->state() != QProcess::NotRunning;
}

void WebHostProcess::send(const QVariantList& message)
{
    if (m_channel)
        m_channel->send(message);
}

void WebHostProcess::received(const QVariantList& message)
{
    const QString command = message.value(0).toString();
    if (command == QLatin1String("ready")) {
        const QString reason = message.value(1).toString();
        if (!reason.isEmpty())
            ended(reason);
        return;
    }
    const int id = message.value(1).toInt();
    if (command == QLatin1String("closed")) {
        m_closing.remove(id);
        finishWhenIdle();
        return;
    }
    if (HostedWebEngine* engine = m_engines.value(id))
        engine->received(command, message);
    else if (command == QLatin1String("decide"))
        // A page whose view closed meanwhile goes nowhere.
        send({QStringLiteral("decided"), id, message.value(2), false});
}

void WebHostProcess::engineClosed(int id)
{
    if (!m_engines.remove(id))
        return;
    if (m_channel && m_channel->isOpen()) {
        m_closing.insert(id);
        send({QStringLiteral("close"), id});
    }
    finishWhenIdle();
}

void WebHostProcess::ended(const QString& reason)
{
    // No new view comes here any more.
    if (s_current == this)
        s_current = nullptr;
    const auto engines = m_engines;
    m_engines.clear();
    for (HostedWebEngine* engine : engines)
        engine->hostEnded(reason);
    finishWhenIdle();
}

void WebHostProcess::finishWhenIdle()
{
    if (!m_engines.isEmpty() || m_ending)
        return;
    // Pages still closing are let go of first, unless the host is gone.
    if (!m_closing.isEmpty() && m_channel && m_channel->isOpen())
        return;
    m_ending = true;
    if (s_current == this)
        s_current = nullptr;
    m_closing.clear();
    // The host ends when its end of the socket closes; its page processes end with it.
    if (m_channel)
        m_channel->close();
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        deleteLater();
        return;
    }
    QTimer::singleShot(kEndGraceMs, m_process, [process = m_process] { process->terminate(); });
    QTimer::singleShot(2 * kEndGraceMs, m_process, [process = m_process] { process->kill(); });
}

} // namespace ui
