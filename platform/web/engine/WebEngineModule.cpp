#include "platform/web/engine/WebEngineModule.h"

#include "platform/web/engine/EnginePage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWebEngineUrlScheme>

#include <unistd.h>

// Exported by Qt GUI (declared in its private headers): the context every GL user of the
// application shares with. The application makes it at start only when asked to before it
// exists, which would cost every start a GL context.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

Q_LOGGING_CATEGORY(lcWebEngineModule, "virelle.webengine")

namespace ui {

namespace {

// Chromium ends the whole process when it is started as root with its sandbox on.
bool sandboxTurnedOff()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("--no-sandbox")))
        return true;
    return QCoreApplication::arguments().contains(QLatin1String("--no-sandbox"));
}

} // namespace

void WebEngineModule::prepare(const QString& bridgeScheme, const QStringList& appSchemes)
{
    if (m_prepared)
        return;
    m_prepared = true;
    m_bridgeScheme = bridgeScheme;
    // The engine takes schemes until its first profile starts it; no profile exists yet.
    QWebEngineUrlScheme bridge(bridgeScheme.toUtf8());
    bridge.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    bridge.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled
        | QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(bridge);
    // The zygote helpers exist to start sandboxed page processes, and stay for the life of the
    // process. With the sandbox off they serve nothing: each page's process then starts on its
    // own and ends with its page, so no helper is left once the last web window closed.
    if (sandboxTurnedOff()) {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.split(' ').contains("--no-zygote"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-zygote").trimmed());
    }
    for (const QString& s : appSchemes) {
        QWebEngineUrlScheme scheme(s.toUtf8());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        m_appSchemes << s.toLower();
    }

    // The engine draws through a context shared with the application's; without one it crashes
    // on its first page. Made as the application makes it, and kept for the process's life.
    if (QOpenGLContext::globalShareContext()) {
        m_hasGLContext = true;
        return;
    }
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    m_hasGLContext = context->create();
    if (!m_hasGLContext) {
        qCWarning(lcWebEngineModule) << "no OpenGL context: pages cannot be shown";
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
}

QString WebEngineModule::unavailableReason() const
{
    if (!m_prepared)
        return QStringLiteral("the web component was not prepared");
    if (!m_hasGLContext)
        return QStringLiteral("the web engine found no OpenGL");
    if (::geteuid() == 0 && !sandboxTurnedOff())
        return QStringLiteral("the web engine does not run as root");
    return {};
}

std::unique_ptr<WebEngine> WebEngineModule::createEngine(WebEngineHost& host)
{
    if (!unavailableReason().isEmpty())
        return nullptr;
    return std::make_unique<EnginePage>(host, m_bridgeScheme, m_appSchemes);
}

} // namespace ui
