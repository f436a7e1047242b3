#include "platform/web/host/HostedPage.h"

#include "platform/web/WebEngine.h"
#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebHostChannel.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

namespace {

// The keys that close the program's window (see ui::Window::keyPressEvent). The engine takes
// Escape's press itself, so these go to the program as they reach the page.
bool closesTheWindow(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers held
        = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return (e.key() == Qt::Key_Escape && held == Qt::NoModifier)
        || (e.key() == Qt::Key_W && held == Qt::ControlModifier);
}

// The page's top widget: keys the page does not take come here, and go back to the program.
class PageFrame : public QWidget {
public:
    explicit PageFrame(std::function<void(const QKeyEvent&)> forward) : m_forward(std::move(forward)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!closesTheWindow(*e))
            m_forward(*e);
    }
    void keyReleaseEvent(QKeyEvent* e) override { m_forward(*e); }

private:
    std::function<void(const QKeyEvent&)> m_forward;
};

} // namespace

HostedPage::HostedPage(int id, WebHostChannel& channel, WebEngineFactory& factory, QSize size)
    : m_id(id), m_channel(channel)
{
    m_frame = std::make_unique<PageFrame>([this](const QKeyEvent& key) { forwardKey(key); });
    // The program puts the frame's window into its view; until then, and whenever Qt makes it
    // again, it waits off the screen, never the window manager's.
    m_frame->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    m_frame->move(-20000, -20000);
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
    m_frame->show();
    reportFrame();
}

void HostedPage::reportFrame()
{
    const WId frame = m_frame->windowHandle() ? m_frame->winId() : 0;
    if (m_leaving || !frame || frame == m_reportedFrame)
        return;
    m_reportedFrame = frame;
    send(QStringLiteral("frame"), {qulonglong(frame)});
}

HostedPage::~HostedPage()
{
    leave();
    m_engine.reset();
    m_frame.reset();
}

void HostedPage::leave()
{
    if (m_leaving || !m_frame)
        return;
    m_leaving = true;
    m_frame->hide();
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
    if (command == QLatin1String("decided")) {
        decided(arg(0).toInt(), arg(1).toBool());
        return;
    }
    if (command == QLatin1String("html") || command == QLatin1String("load")) {
        // What the page asked for before is overtaken.
        m_waiting.reset();
        m_allowed.reset();
        m_programReloads = 0;
    }
    if (command == QLatin1String("html")) {
        m_engine->setHtml(arg(0).toString(), arg(1).toUrl());
    } else if (command == QLatin1String("load")) {
        m_engine->load(arg(0).toUrl());
    } else if (command == QLatin1String("reload")) {
        ++m_programReloads;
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
    }
}

namespace {

// A frame's navigation is decided here: blank and inline frames, and a local page's own files
// (the engine keeps those to the page's folder). Anything else a frame loads is refused.
bool subframePolicy(const NavigationAction& action)
{
    const QString scheme = action.url.scheme().toLower();
    return scheme == QLatin1String("about") || scheme == QLatin1String("file");
}

} // namespace

bool HostedPage::decideNavigation(const NavigationAction& action)
{
    if (!m_channel.isOpen())
        return false;
    if (!action.targetIsMainFrame) {
        // The program hears of it, and its answer does not count.
        ask(action);
        return subframePolicy(action);
    }
    // The program's own: it decided before it sent the command.
    if (action.type == NavigationType::Typed)
        return true;
    if (action.type == NavigationType::Reload && m_programReloads > 0) {
        --m_programReloads;
        return true;
    }
    if (m_allowed && *m_allowed == action.url) {
        m_allowed.reset();
        return true;
    }
    // Held back until the program answers, and asked for again then.
    m_waiting.emplace(ask(action), action);
    return false;
}

int HostedPage::ask(const NavigationAction& action)
{
    const int request = m_nextDecision++;
    send(QStringLiteral("decide"),
        {request, action.url, int(action.type), action.targetIsMainFrame, action.userGesture});
    return request;
}

void HostedPage::decided(int request, bool allow)
{
    if (!m_waiting || m_waiting->first != request)
        return;
    const NavigationAction action = std::move(m_waiting->second);
    m_waiting.reset();
    if (!allow || !m_engine)
        return;
    // The page asks for it again, as its own script would; the engine then lets it go.
    m_allowed = action.url;
    const QString url = QString::fromUtf8(
        QJsonDocument(QJsonArray{action.url.toString(QUrl::FullyEncoded)}).toJson(QJsonDocument::Compact));
    m_engine->runJavaScript(action.type == NavigationType::Reload ? QStringLiteral("location.reload()")
                                                                  : QStringLiteral("location.assign(%1[0])").arg(url),
        {});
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
        // Qt makes the frame's window again when the page first draws through GL: the
        // program embeds the new one, once Qt has finished making it.
        if (watched == m_frame.get() && !m_leaving)
            QMetaObject::invokeMethod(
                this, [this] { reportFrame(); }, Qt::QueuedConnection);
        break;
    case QEvent::MouseButtonPress:
        // Qt gives no keyboard to a window the manager does not handle: a click in the page
        // takes it, as it would in a window of the program's.
        if (QWindow* window = m_frame->windowHandle(); window && !window->isActive())
            window->requestActivate();
        m_lastGesture.start();
        break;
    case QEvent::KeyPress:
        if (watched != m_frame.get() && closesTheWindow(*static_cast<QKeyEvent*>(event))
            && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            forwardKey(*static_cast<QKeyEvent*>(event));
        m_lastGesture.start();
        break;
    case QEvent::MouseButtonRelease:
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
