#include "platform/web/WebEngineLoader.h"

#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"
#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebView.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWebEngineLoader, "virelle.webengine")

namespace ui {

namespace {

struct LoaderState {
    QString pathOverride;
    // Per module path: the factory (none after a failed try) and why it failed.
    QHash<QString, WebEngineFactory*> factories;
    QHash<QString, QString> errors;
    QString lastError;
};

// Never freed, like the loaded module.
LoaderState& state()
{
    static auto* s = new LoaderState;
    return *s;
}

// The engine warns when it is loaded after the application object exists: the module then does
// what the warning asks for itself (see WebEngineModule::prepare), so that one line is dropped.
QtMessageHandler s_previousHandler = nullptr;

void dropLateLoadWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
        return;
    // Never none: Qt hands back its default handler.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

QString WebEngineLoader::modulePath()
{
    if (!state().pathOverride.isEmpty())
        return state().pathOverride;
    const QString contents = platform::Bundle::main().contentsPath();
    if (contents.isEmpty())
        return {};
    return QDir(contents).filePath(QStringLiteral("PlugIns/") + QLatin1String(kModuleFileName));
}

void WebEngineLoader::setModulePathOverride(const QString& path)
{
    state().pathOverride = path;
}

WebEngineFactory* WebEngineLoader::factory()
{
    LoaderState& s = state();
    const QString path = modulePath();
    if (s.factories.contains(path)) {
        s.lastError = s.errors.value(path);
        return s.factories.value(path);
    }
    WebEngineFactory* factory = nullptr;
    QString error;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        error = QStringLiteral("the web component is not installed");
    } else {
        // Loaded as every module of the bundle is, once checked; the plugin's own instance
        // function gives the root object (a plugin loader would find the file again by its name).
        QString why;
        QObject* root = nullptr;
        s_previousHandler = qInstallMessageHandler(dropLateLoadWarning);
        if (QLibrary* library = platform::BundleModule::load(path, &why)) {
            using Instance = QObject* (*)();
            if (const auto instance = reinterpret_cast<Instance>(library->resolve("qt_plugin_instance")))
                root = instance();
            else
                why = QStringLiteral("not a plugin");
        }
        qInstallMessageHandler(s_previousHandler);
        factory = qobject_cast<WebEngineFactory*>(root);
        if (!factory) {
            // The user reads the plain words; the log keeps the loader's details.
            error = root ? QStringLiteral("the web component is not this program's")
                         : QStringLiteral("the web component cannot be loaded");
            qCWarning(lcWebEngineLoader) << "cannot load" << path << ":" << (root ? error : why);
        } else {
            // Before the first engine: the engine takes schemes only until it starts.
            factory->prepare(WebView::bridgeScheme(), {QStringLiteral("app")});
        }
    }
    s.factories.insert(path, factory);
    s.errors.insert(path, error);
    s.lastError = error;
    return factory;
}

QString WebEngineLoader::loadError()
{
    return state().lastError;
}

} // namespace ui
