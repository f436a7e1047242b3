#include "platform/web/engine/EnginePage.h"

#include "platform/web/WebEngineHost.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace ui {

namespace {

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
// travels as an image request to the bridge scheme of this page's own profile. What goes over
// the cap is dropped here already, before it costs a request (the handler enforces it).
QString bridgeScript(const QString& scheme, int perSecond, int burst)
{
    return QStringLiteral(R"JS((function () {
  if (window.webkit && window.webkit.messageHandlers) return;
  var now = performance.now.bind(performance);
  var tokens = %3, last = now();
  var post = function (name, body) {
    var t = now();
    tokens = Math.min(%3, tokens + (t - last) * %2 / 1000);
    last = t;
    if (tokens < 1) return;
    tokens -= 1;
    var img = new Image();
    img.src = '%1://post/?name=' + encodeURIComponent(name) + '&body=' +
              encodeURIComponent(JSON.stringify(body === undefined ? null : body));
  };
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = new Proxy({}, {
    get: function (target, name) { return { postMessage: function (body) { post(String(name), body); } }; }
  });
})();)JS")
        .arg(scheme)
        .arg(perSecond)
        .arg(burst);
}

class BridgeHandler : public QWebEngineUrlSchemeHandler {
public:
    BridgeHandler(WebEngineHost& host, std::function<bool(const QUrl&)> takes, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), m_host(host), m_takes(std::move(takes))
    {
    }
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        job->fail(QWebEngineUrlRequestJob::RequestAborted);
        // Any frame may request the scheme, without the script: who sent it is asked before
        // anything is read.
        if (!m_takes(job->initiator()))
            return;
        const QUrlQuery query(job->requestUrl());
        const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        const QByteArray json = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toUtf8();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]", &error);
        if (name.isEmpty() || error.error != QJsonParseError::NoError)
            return;
        m_host.deliverScriptMessage(name, doc.array().at(0).toVariant());
    }

private:
    // The profile that owns the handler goes before the host and the page.
    WebEngineHost& m_host;
    std::function<bool(const QUrl&)> m_takes;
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
    Page(QWebEngineProfile* profile, WebEngineHost& host, std::function<bool()> mayAsk, QObject* parent)
        : QWebEnginePage(profile, parent), m_host(host), m_mayAsk(std::move(mayAsk))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // Only the program loads a page as typed; what the page asks for beyond the limit is
        // refused without asking.
        if (!(type == NavigationTypeTyped && isMainFrame) && !m_mayAsk())
            return false;
        return m_host.decideNavigation({url, fromQt(type), isMainFrame, m_host.hadRecentUserGesture()});
    }

private:
    WebEngineHost& m_host;
    std::function<bool()> m_mayAsk;
};

// Scheme, host and port; a local file's is "file://"; none for a page of no origin (data:,
// about:, a sandboxed frame).
QString originOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return QStringLiteral("file://");
    if (!url.isValid() || scheme.isEmpty() || url.host().isEmpty())
        return {};
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':')
        + QString::number(url.port(defaultPort));
}

QString terminationText(QWebEnginePage::RenderProcessTerminationStatus status, int code)
{
    switch (status) {
    case QWebEnginePage::CrashedTerminationStatus:
        return QStringLiteral("the page's process crashed");
    case QWebEnginePage::KilledTerminationStatus:
        return QStringLiteral("the page's process was ended");
    default:
        return QStringLiteral("the page's process ended (%1)").arg(code);
    }
}

} // namespace

EnginePage::EnginePage(WebEngineHost& host, const QString& bridgeScheme, const QStringList& appSchemes)
    : m_host(host), m_bridgeScheme(bridgeScheme), m_profile(std::make_unique<QWebEngineProfile>()) // off the record
{
    QWebEngineProfile* profile = m_profile.get();
    // Schemes nobody handles are dropped by the engine, never passed to the desktop's opener.
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A cached page must not read the user's files: the guard keeps every local request of a
    // page inside the page's own folder. The engine's own switch cannot do that: turned off, it
    // refuses even the pictures beside the page.
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
    m_clock.start();
    profile->installUrlSchemeHandler(bridgeScheme.toUtf8(),
        new BridgeHandler(
            host, [this](const QUrl& sender) { return takesMessageFrom(sender); }, profile));
    for (const QString& s : appSchemes)
        profile->installUrlSchemeHandler(s.toUtf8(), new RefusingHandler(profile));

    m_view = new QWebEngineView;
    auto* page = new Page(
        profile, host, [this] { return m_decisions.take(m_clock.elapsed()); }, m_view);
    m_view->setPage(page);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_host.engineDidStartLoading(); });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) { m_host.engineDidFinishLoading(ok); });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
        [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
            if (status != QWebEnginePage::NormalTerminationStatus)
                m_host.engineDidStop(terminationText(status, code));
        });
    setUserScripts({});
}

EnginePage::~EnginePage()
{
    // The page goes before its profile.
    delete m_view.data();
}

QWidget* EnginePage::widget() const
{
    return m_view.data();
}

void EnginePage::setUserScripts(const std::vector<UserScript>& userScripts)
{
    if (!m_view)
        return;
    QWebEngineScriptCollection& scripts = m_view->page()->scripts();
    scripts.clear();
    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("virelle-bridge"));
    bridge.setSourceCode(bridgeScript(m_bridgeScheme, kPerSecond, kBurst));
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(false);
    scripts.insert(bridge);
    int n = 0;
    for (const UserScript& s : userScripts) {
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

bool EnginePage::takesMessageFrom(const QUrl& sender)
{
    // Only the program's own page speaks to it (not a frame or page of another origin it may
    // hold or go to), and not faster than the program can listen.
    const QString origin = originOf(sender);
    return !origin.isEmpty() && origin == m_ownOrigin && m_messages.take(m_clock.elapsed());
}

void EnginePage::setHtml(const QString& html, const QUrl& baseURL)
{
    m_ownOrigin = originOf(baseURL);
    if (m_view)
        m_view->setHtml(html, baseURL);
}

void EnginePage::load(const QUrl& url)
{
    m_ownOrigin = originOf(url);
    if (m_view)
        m_view->load(url);
}

void EnginePage::reload()
{
    if (m_view)
        m_view->reload();
}

void EnginePage::stop()
{
    if (m_view)
        m_view->stop();
}

QUrl EnginePage::url() const
{
    return m_view ? m_view->url() : QUrl();
}

QString EnginePage::title() const
{
    return m_view ? m_view->title() : QString();
}

void EnginePage::runJavaScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (!m_view) {
        if (done)
            done(QVariant());
        return;
    }
    m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld, [done](const QVariant& result) {
        if (done)
            done(result);
    });
}

void EnginePage::setDrawsBackground(bool on)
{
    if (m_view)
        m_view->page()->setBackgroundColor(on ? Qt::white : Qt::transparent);
}

} // namespace ui
