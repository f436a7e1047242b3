#include "platform/web/WebView.h"

#include "platform/desktop/Workspace.h"

#include <QChildEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

Q_LOGGING_CATEGORY(lcWebView, "virelle.webview")

namespace ui {

namespace {

// A function, not a global: registerSchemes may run from another static initializer.
QString bridgeSchemeName()
{
    return QStringLiteral("virelle-bridge");
}

QStringList& appSchemes()
{
    static QStringList schemes;
    return schemes;
}

NavigationType fromQt(QWebEnginePage::NavigationType t)
{
    switch (t) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return NavigationType::LinkActivated;
    case QWebEnginePage::NavigationTypeTyped:
        return NavigationType::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return NavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return NavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return NavigationType::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return NavigationType::Redirect;
    default:
        return NavigationType::Other;
    }
}

// Page scripts post with window.webkit.messageHandlers.<name>.postMessage(body); the message
// travels as an image request to the bridge scheme of this view's own profile.
QString bridgeScript()
{
    return QStringLiteral(R"JS((function () {
  if (window.webkit && window.webkit.messageHandlers) return;
  var post = function (name, body) {
    var img = new Image();
    img.src = '%1://post/?name=' + encodeURIComponent(name) + '&body=' +
              encodeURIComponent(JSON.stringify(body === undefined ? null : body));
  };
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = new Proxy({}, {
    get: function (target, name) { return { postMessage: function (body) { post(String(name), body); } }; }
  });
})();)JS")
        .arg(bridgeSchemeName());
}

class BridgeHandler : public QWebEngineUrlSchemeHandler {
public:
    BridgeHandler(WebView* view, QObject* parent) : QWebEngineUrlSchemeHandler(parent), m_view(view) {}
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrlQuery query(job->requestUrl());
        const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        const QByteArray json = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toUtf8();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]", &error);
        job->fail(QWebEngineUrlRequestJob::RequestAborted);
        if (!m_view || name.isEmpty() || error.error != QJsonParseError::NoError)
            return;
        m_view->deliverScriptMessage(name, doc.array().at(0).toVariant());
    }

private:
    QPointer<WebView> m_view;
};

// In-app schemes ("app") never load: their links are decided by the navigation delegate.
class RefusingHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

// Local files load only for a local page, and only from the page's own folder (links and ".."
// resolved); pages themselves are the navigation delegate's to decide.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!info.requestUrl().isLocalFile() || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        const QUrl page = info.firstPartyUrl();
        const QString folder = page.isLocalFile() ? QFileInfo(page.toLocalFile()).canonicalPath() : QString();
        const QString file = QFileInfo(info.requestUrl().toLocalFile()).canonicalFilePath();
        if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
            info.block(true);
    }
};

class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, WebView* view) : QWebEnginePage(profile, view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!m_view)
            return false;
        return m_view->decideNavigation({url, fromQt(type), isMainFrame, m_view->hadRecentUserGesture()});
    }

private:
    QPointer<WebView> m_view;
};

} // namespace

NavigationActionPolicy WebViewNavigationDelegate::decidePolicyForNavigationAction(
    WebView&, const NavigationAction& action)
{
    return WebView::defaultPolicy(action);
}

void WebView::registerSchemes(const QStringList& schemes)
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme bridge(bridgeSchemeName().toUtf8());
    bridge.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    bridge.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled
        | QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(bridge);
    for (const QString& s : schemes) {
        QWebEngineUrlScheme scheme(s.toUtf8());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        appSchemes() << s.toLower();
    }
}

QString WebView::bridgeScheme()
{
    return bridgeSchemeName();
}

WebView::WebView(const Rect& frame) : View(frame) {}

WebView::~WebView()
{
    close();
}

NavigationActionPolicy WebView::defaultPolicy(const NavigationAction& action)
{
    const QString scheme = action.url.scheme().toLower();
    static const QStringList loadable = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
        QStringLiteral("about"), QStringLiteral("data")};
    if (loadable.contains(scheme))
        return NavigationActionPolicy::Allow;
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

void WebView::ensureEngine()
{
    if (m_engine)
        return;
    m_profile = new QWebEngineProfile(this); // off the record
    // Schemes nobody handles are dropped by the engine, never passed to the desktop's opener.
    m_profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A cached page must not read the user's files: the guard keeps every local request of a
    // page inside the page's own folder. The engine's own switch cannot do that: turned off, it
    // refuses even the pictures beside the page.
    m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_profile->setUrlRequestInterceptor(new LocalFileGuard(m_profile));
    m_profile->installUrlSchemeHandler(bridgeSchemeName().toUtf8(), new BridgeHandler(this, m_profile));
    for (const QString& s : appSchemes())
        m_profile->installUrlSchemeHandler(s.toUtf8(), new RefusingHandler(m_profile));
    m_engine = new QWebEngineView;
    auto* page = new Page(m_profile, this);
    page->setParent(m_engine);
    m_engine->setPage(page);
    if (!m_drawsBackground)
        page->setBackgroundColor(Qt::transparent);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        if (m_delegate)
            m_delegate->didStartNavigation(*this);
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        if (m_delegate) {
            if (ok)
                m_delegate->didFinishNavigation(*this);
            else
                m_delegate->didFailNavigation(*this);
        }
        Q_EMIT loadFinished(ok);
    });
    applyScripts();
    watchInput(m_engine);
    m_host = embedWidget(m_engine, bounds());
}

void WebView::watchInput(QObject* object)
{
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
    return m_lastGesture.isValid() && m_lastGesture.elapsed() < 1000;
}

void WebView::applyScripts()
{
    if (!m_engine)
        return;
    QWebEngineScriptCollection& scripts = m_engine->page()->scripts();
    scripts.clear();
    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("virelle-bridge"));
    bridge.setSourceCode(bridgeScript());
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(false);
    scripts.insert(bridge);
    int n = 0;
    for (const UserScript& s : m_scripts) {
        QWebEngineScript script;
        script.setName(QStringLiteral("user-%1").arg(n++));
        script.setSourceCode(s.source);
        script.setInjectionPoint(s.injectionTime == UserScriptInjectionTime::AtDocumentStart
                ? QWebEngineScript::DocumentCreation
                : QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(!s.forMainFrameOnly);
        scripts.insert(script);
    }
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseURL)
{
    ensureEngine();
    m_engine->setHtml(html, baseURL);
}

void WebView::load(const QUrl& url)
{
    ensureEngine();
    m_engine->load(url);
}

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
    if (!m_engine)
        return;
    // The page goes before its profile.
    delete m_host;
    m_host = nullptr;
    m_engine = nullptr;
    delete m_profile;
    m_profile = nullptr;
    m_loading = false;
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

void WebView::addScriptMessageHandler(ScriptMessageHandler* handler, const QString& name)
{
    if (handler && !name.isEmpty())
        m_handlers.insert(name, handler);
}

void WebView::removeScriptMessageHandler(const QString& name)
{
    m_handlers.remove(name);
}

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&, const QString&)> completion)
{
    if (!m_engine) {
        if (completion)
            completion(QVariant(), QStringLiteral("no page"));
        return;
    }
    QPointer<WebView> self(this);
    m_engine->page()->runJavaScript(script, QWebEngineScript::MainWorld, [self, completion](const QVariant& result) {
        if (self && completion)
            completion(result, QString());
    });
}

void WebView::setDrawsBackground(bool on)
{
    m_drawsBackground = on;
    if (m_engine)
        m_engine->page()->setBackgroundColor(on ? Qt::white : Qt::transparent);
}

} // namespace ui
