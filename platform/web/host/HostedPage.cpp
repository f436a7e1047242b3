#include "platform/web/host/HostedPage.h"

#include "platform/web/WebEngine.h"
#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebHostChannel.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

namespace {

// The page's top widget: keys the page does not take come here, and go back to the program.
class PageFrame : public QWidget {
public:
    explicit PageFrame(std::function<void(const QKeyEvent&)> forward) : m_forward(std::move(forward)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override { m_forward(*e); }
    void keyReleaseEvent(QKeyEvent* e) override { m_forward(*e); }

private:
    std::function<void(const QKeyEvent&)> m_forward;
};

} // namespace

HostedPage::HostedPage(int id, WebHostChannel& channel, WebEngineFactory& factory, WId socket, QSize size)
    : m_id(id), m_channel(channel), m_socket(QWindow::fromWinId(socket))
{
    m_frame = std::make_unique<PageFrame>([this](const QKeyEvent& key) { forwardKey(key); });
    m_frame->setWindowFlag(Qt::FramelessWindowHint);
    m_engine = factory.createEngine(*this);
    if (!m_engine) {
        m_stopped = true;
        send(QStringLiteral("stopped"), {QStringLiteral("the web engine could not start")});
        return;
    }
    auto* layout = new QHBoxLayout(m_frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_engine->widget());
    watchInput(m_frame.get());
    QWidget* page = m_engine->widget();
    connect(page, SIGNAL(urlChanged(QUrl)), this, SLOT(reportState()));
    connect(page, SIGNAL(titleChanged(QString)), this, SLOT(reportState()));
    m_frame->resize(std::max(1, size.width()), std::max(1, size.height()));
    embed();
    m_frame->show();
}

void HostedPage::embed()
{
    // A child of the program's window from the start: never a window of its own that the
    // window manager would take. Qt makes the frame's window again when the page first draws
    // through GL; the new one goes in too.
    m_frame->winId();
    QWindow* window = m_frame->windowHandle();
    if (window && window->parent() != m_socket.get()) {
        window->setParent(m_socket.get());
        window->setPosition(0, 0);
    }
}

HostedPage::~HostedPage()
{
    leaveSocket();
    m_engine.reset();
    m_frame.reset();
}

void HostedPage::leaveSocket()
{
    if (!m_frame || !m_frame->windowHandle() || m_frame->windowHandle()->parent() != m_socket.get())
        return;
    m_leaving = true;
    m_frame->hide();
    m_frame->windowHandle()->setParent(nullptr);
}

void HostedPage::send(const QString& command, QVariantList args)
{
    args.prepend(m_id);
    args.prepend(command);
    m_channel.send(args);
}

void HostedPage::received(const QString& command, const QVariantList& message)
{
    const auto arg = [&](int i) { return message.value(2 + i); };
    if (!m_engine) {
        if (command == QLatin1String("js"))
            send(QStringLiteral("result"), {arg(0), QVariant()});
        return;
    }
    if (command == QLatin1String("html")) {
        m_engine->setHtml(arg(0).toString(), arg(1).toUrl());
    } else if (command == QLatin1String("load")) {
        m_engine->load(arg(0).toUrl());
    } else if (command == QLatin1String("reload")) {
        m_engine->reload();
    } else if (command == QLatin1String("stop")) {
        m_engine->stop();
    } else if (command == QLatin1String("scripts")) {
        std::vector<UserScript> scripts;
        for (const QVariant& v : arg(0).toList()) {
            const QVariantList s = v.toList();
            scripts.push_back({s.value(0).toString(),
                s.value(1).toInt() == int(UserScriptInjectionTime::AtDocumentEnd)
                    ? UserScriptInjectionTime::AtDocumentEnd
                    : UserScriptInjectionTime::AtDocumentStart,
                s.value(2).toBool()});
        }
        m_engine->setUserScripts(scripts);
    } else if (command == QLatin1String("js")) {
        const QVariant call = arg(0);
        QPointer<HostedPage> self(this);
        m_engine->runJavaScript(arg(1).toString(), [self, call](const QVariant& result) {
            if (self)
                self->send(QStringLiteral("result"), {call, result});
        });
    } else if (command == QLatin1String("background")) {
        m_engine->setDrawsBackground(arg(0).toBool());
    } else if (command == QLatin1String("size")) {
        m_frame->resize(std::max(1, arg(0).toInt()), std::max(1, arg(1).toInt()));
    } else if (command == QLatin1String("visible")) {
        m_frame->setVisible(arg(0).toBool());
    }
}

bool HostedPage::decideNavigation(const NavigationAction& action)
{
    if (!m_channel.isOpen())
        return false;
    const int request = m_nextDecision++;
    send(QStringLiteral("decide"),
        {request, action.url, int(action.type), action.targetIsMainFrame, action.userGesture});
    const int id = m_id;
    const auto answer = m_channel.waitFor(
        [id, request](const QVariantList& m) {
            return m.value(0).toString() == QLatin1String("decided") && m.value(1).toInt() == id
                && m.value(2).toInt() == request;
        },
        kDecisionTimeoutMs);
    return answer && answer->value(3).toBool();
}

bool HostedPage::hadRecentUserGesture() const
{
    return m_lastGesture.isValid() && m_lastGesture.elapsed() < 1000;
}

void HostedPage::deliverScriptMessage(const QString& name, const QVariant& body)
{
    send(QStringLiteral("message"), {name, body});
}

void HostedPage::engineDidStartLoading()
{
    reportState();
    send(QStringLiteral("started"));
}

void HostedPage::engineDidFinishLoading(bool ok)
{
    reportState();
    send(QStringLiteral("finished"), {ok});
}

void HostedPage::engineDidStop(const QString& reason)
{
    if (m_stopped)
        return;
    m_stopped = true;
    send(QStringLiteral("stopped"), {reason});
}

void HostedPage::reportState()
{
    if (m_engine)
        send(QStringLiteral("state"), {m_engine->url(), m_engine->title()});
}

void HostedPage::forwardKey(const QKeyEvent& key)
{
    send(QStringLiteral("key"),
        {key.type() == QEvent::KeyPress, key.key(), int(key.modifiers()), key.text(), key.isAutoRepeat()});
}

void HostedPage::watchInput(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            watchInput(child);
}

bool HostedPage::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WinIdChange:
        if (watched == m_frame.get() && !m_leaving)
            embed();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        m_lastGesture.start();
        break;
    case QEvent::ChildAdded:
        // The engine adds the widget that takes its input once it renders.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
            watchInput(child);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
