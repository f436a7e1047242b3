/*
 * Shows a web page inside a view by making an engine on the first load, embedding its widget and
 * passing its reports on to the delegate, the loadFinished signal and the script message handlers.
 * Both load methods go through ensureEngine, which tries the web host before the module in this
 * process and shows a text in the page's place when neither gives an engine. Scripts, handlers and
 * the background setting live in the view, so they outlast releaseEngine and serve the next
 * engine.
 */
#include "platform/web/WebView.h"

#include "platform/desktop/Workspace.h"
#include "platform/ui/controls/TextField.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostProcess.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcWebView, "virelle.webview")

namespace ui {

// An override replaces the default policy whole, the mailto hand-off included, unless it calls
// WebView::defaultPolicy itself.
NavigationActionPolicy WebViewNavigationDelegate::decidePolicyForNavigationAction(
    WebView&, const NavigationAction& action)
{
    return WebView::defaultPolicy(action);
}

QString WebView::bridgeScheme()
{
    return QStringLiteral("virelle-bridge");
}

WebView::WebView(const Rect& frame) : View(frame) {}

// The engine was given this view as its host, so it goes while the view is still whole. Left to
// member destruction it would go after m_handlers and m_scripts, since m_engine is declared before
// them.
WebView::~WebView()
{
    releaseEngine();
}

NavigationActionPolicy WebView::defaultPolicy(const NavigationAction& action)
{
    const QString scheme = action.url.scheme().toLower();
    static const QStringList loadable = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
        QStringLiteral("about"), QStringLiteral("data")};
    if (loadable.contains(scheme))
        return NavigationActionPolicy::Allow;
    // The view itself never loads mailto: a clicked link opens through the workspace and is still
    // cancelled here, while a script's redirect to mailto is only cancelled. A URL without a
    // scheme is cancelled too.
    if (scheme == QLatin1String("mailto") && action.isUserLinkClick())
        platform::Workspace::shared().openURL(action.url);
    return NavigationActionPolicy::Cancel;
}

bool WebView::decideNavigation(const NavigationAction& action)
{
    const NavigationActionPolicy policy
        = m_delegate ? m_delegate->decidePolicyForNavigationAction(*this, action) : defaultPolicy(action);
    return policy == NavigationActionPolicy::Allow;
}

void WebView::deliverScriptMessage(const QString& name, const QVariant& body)
{
    // Only names the host registered are heard.
    if (ScriptMessageHandler* h = m_handlers.value(name))
        h->didReceiveScriptMessage(*this, name, body);
}

void WebView::engineDidStartLoading()
{
    // Both flags change before the delegate is called, so isLoading() is already true inside
    // didStartNavigation.
    m_loading = true;
    m_loadRequested = false;
    if (m_delegate)
        m_delegate->didStartNavigation(*this);
}

void WebView::engineDidFinishLoading(bool ok)
{
    m_loading = false;
    m_loadRequested = false;
    if (m_delegate) {
        if (ok)
            m_delegate->didFinishNavigation(*this);
        else
            m_delegate->didFailNavigation(*this);
    }
    Q_EMIT loadFinished(ok);
}

// Works over two turns: the next one releases the engine and shows the reason, the one after
// reports the failed load, if there was one. Whether a load was under way is read now, because
// releaseEngine clears both flags.
void WebView::engineDidStop(const QString& reason)
{
    qCWarning(lcWebView) << "the page stopped:" << reason;
    // A load asked for and not begun fails too (a web host that cannot show pages says so
    // before any load began).
    const bool wasLoading = m_loading || m_loadRequested;
    // Not from inside the engine's own signal: the engine goes on the next turn.
    QPointer<WebView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, reason, wasLoading] {
            if (!self)
                return;
            self->releaseEngine();
            self->showUnavailable(reason);
            if (wasLoading)
                self->failLoadLater();
        },
        Qt::QueuedConnection);
}

bool WebView::ensureEngine()
{
    if (m_engine)
        return true;
    // In the web host where it can be; in this process, as the module is loaded here, otherwise.
    m_engine = WebHostProcess::createEngine(*this);
    QString reason;
    // The module is loaded into this process only when the web host gave no engine. The reason
    // comes from the loader when there is no factory, else from the factory.
    if (!m_engine) {
        WebEngineFactory* factory = WebEngineLoader::factory();
        reason = factory ? factory->unavailableReason() : WebEngineLoader::loadError();
        if (factory && reason.isEmpty()) {
            m_engine = factory->createEngine(*this);
            if (!m_engine)
                reason = QStringLiteral("the web engine could not start");
        }
    }
    if (!m_engine) {
        showUnavailable(reason);
        return false;
    }
    // m_message is a QPointer, so it turns null here and unavailableMessage() is empty again.
    delete m_message;
    // The engine's pages must be gone before the application object: it tears the engine down.
    connect(qApp, &QCoreApplication::aboutToQuit, m_engine->widget(), [this] { releaseEngine(); });
    // Scripts are set before the caller starts its load, so those added while there was no engine
    // are in place for the first page.
    applyScripts();
    m_engine->setDrawsBackground(m_drawsBackground);
    watchInput(m_engine->widget());
    m_host = embedWidget(m_engine->widget(), bounds());
    return true;
}

// Clears the loading flags without reporting a finish or failure; a caller that owes one, as
// engineDidStop does, sends it itself.
void WebView::releaseEngine()
{
    if (!m_engine)
        return;
    // The page widget goes with the engine (before its profile); then its empty host.
    m_engine.reset();
    delete m_host;
    m_loading = false;
    m_loadRequested = false;
}

void WebView::showUnavailable(const QString& reason)
{
    const QString text = tr("This page can't be shown here: %1.").arg(reason);
    if (!m_message) {
        m_message = TextField::wrappingLabelWithString(text);
        m_message->setAlignment(TextAlignment::Center);
        addSubview(m_message);
    }
    m_message->setStringValue(text);
    // Across the view, in its middle.
    const double margin = 16;
    // In a 400 by 300 view the text is 368 wide; if it wraps to a height of 40, it sits at y =
    // 130. The width must be set before the height is asked for, as wrapping depends on it. Views
    // narrower than the margins get 0, not a negative size.
    const double width = std::max(0.0, bounds().size.width - 2 * margin);
    m_message->setPreferredMaxLayoutWidth(width);
    const double height = m_message->intrinsicContentSize().height;
    m_message->setFrame(Rect(margin, std::max(0.0, (bounds().size.height - height) / 2), width, height));
    m_message->setAutoresizingMask(WidthSizable | MinYMargin | MaxYMargin);
    qCInfo(lcWebView) << "no page:" << reason;
}

QString WebView::unavailableMessage() const
{
    return m_message ? m_message->stringValue() : QString();
}

QWidget* WebView::engineWidget() const
{
    return m_engine ? m_engine->widget() : nullptr;
}

// Filters the whole widget tree as it stands; widgets added later come in through ChildAdded in
// eventFilter.
void WebView::watchInput(QObject* object)
{
    if (!object)
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            watchInput(child);
}

bool WebView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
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
    return View::eventFilter(watched, event);
}

bool WebView::hadRecentUserGesture() const
{
    // The timer is invalid until the first input. Each press, release or key restarts it, so a
    // long press counts from its release: 999 ms later is still recent, 1000 ms is not.
    return m_lastGesture.isValid() && m_lastGesture.elapsed() < 1000;
}

void WebView::applyScripts()
{
    if (m_engine)
        m_engine->setUserScripts(m_scripts);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseURL)
{
    if (ensureEngine()) {
        // Set before the call: if the engine reported the start from inside it, setting the flag
        // afterwards would leave it on for a load already begun.
        m_loadRequested = true;
        m_engine->setHtml(html, baseURL);
    } else {
        failLoadLater();
    }
}

void WebView::load(const QUrl& url)
{
    if (ensureEngine()) {
        m_loadRequested = true;
        m_engine->load(url);
    } else {
        failLoadLater();
    }
}

void WebView::failLoadLater()
{
    // As a load that failed would: on a later turn, after the caller connected its handlers.
    QPointer<WebView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            if (self->m_delegate)
                self->m_delegate->didFailNavigation(*self);
            Q_EMIT self->loadFinished(false);
        },
        Qt::QueuedConnection);
}

// Makes no engine: after close() or a stopped engine, only a new load brings a page back.
void WebView::reload()
{
    if (m_engine)
        m_engine->reload();
}

void WebView::stopLoading()
{
    if (m_engine)
        m_engine->stop();
}

QUrl WebView::url() const
{
    return m_engine ? m_engine->url() : QUrl();
}
QString WebView::title() const
{
    return m_engine ? m_engine->title() : QString();
}

void WebView::close()
{
    releaseEngine();
}

void WebView::addUserScript(const UserScript& script)
{
    m_scripts.push_back(script);
    applyScripts();
}

void WebView::removeAllUserScripts()
{
    m_scripts.clear();
    applyScripts();
}

// A second handler under the same name replaces the first; a null handler or an empty name changes
// nothing.
void WebView::addScriptMessageHandler(ScriptMessageHandler* handler, const QString& name)
{
    if (handler && !name.isEmpty())
        m_handlers.insert(name, handler);
}

void WebView::removeScriptMessageHandler(const QString& name)
{
    m_handlers.remove(name);
}

// Without an engine the completion runs at once, before this returns. With one, it gets the
// engine's result and an empty error text, and is dropped if the view is gone by then.
void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&, const QString&)> completion)
{
    if (!m_engine) {
        if (completion)
            completion(QVariant(), QStringLiteral("no page"));
        return;
    }
    QPointer<WebView> self(this);
    m_engine->runJavaScript(script, [self, completion](const QVariant& result) {
        if (self && completion)
            completion(result, QString());
    });
}

void WebView::setDrawsBackground(bool on)
{
    m_drawsBackground = on;
    if (m_engine)
        m_engine->setDrawsBackground(on);
}

} // namespace ui
