#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebEngineFactory.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostProcess.h"
#include "platform/web/WebView.h"
#include "tests/platform/web/EngineProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ui;
using virelle::test::descendantsWith;
using virelle::test::engineMapped;

struct Messages : ScriptMessageHandler {
    QList<QVariant> bodies;
    void didReceiveScriptMessage(WebView&, const QString&, const QVariant& body) override { bodies << body; }
};

class WebEngineModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Window>(Rect(0, 0, 400, 300));
        view = new WebView(Rect(0, 0, 400, 300));
        window->contentView()->addSubview(view);
        QObject::connect(view, &WebView::loadFinished, view, [this](bool ok) {
            finished = true;
            loadedOk = ok;
        });
    }
    void TearDown() override { WebEngineLoader::setModulePathOverride({}); }

    bool loadAndWait(const QString& html)
    {
        finished = false;
        view->loadHTMLString(html, QUrl("https://virelle.invalid/"));
        return QTest::qWaitFor([&] { return finished; }, 30000);
    }

    std::unique_ptr<Window> window;
    WebView* view = nullptr;
    bool finished = false;
    bool loadedOk = false;
};

// The program never maps the engine: the first page starts the web host from the bundle, and
// the host maps the module; the module registers the bridge's scheme although the host's
// application object exists already, so page scripts reach the view.
TEST_F(WebEngineModuleTest, FirstPageLoadsTheModuleFromTheBundle)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(engineMapped());
    EXPECT_TRUE(WebEngineLoader::modulePath().endsWith(
        QStringLiteral("/Virelle.app/Contents/PlugIns/") + QLatin1String(WebEngineLoader::kModuleFileName)));
    ASSERT_TRUE(QFile::exists(WebEngineLoader::modulePath())) << "the build puts the module into the bundle";

    window->orderFront();
    Messages messages;
    view->addScriptMessageHandler(&messages, "bridge");
    ASSERT_TRUE(loadAndWait("<html><body><script>"
                            "window.webkit.messageHandlers.bridge.postMessage({n: 7});"
                            "</script></body></html>"));
    ASSERT_TRUE(loadedOk) << view->unavailableMessage().toStdString();
    const qint64 host = WebHostProcess::runningPid();
    ASSERT_NE(host, 0) << "the page runs in the web host";
    EXPECT_TRUE(QFile::exists(WebHostProcess::hostPath()));
    EXPECT_TRUE(engineMapped(host));
    EXPECT_FALSE(engineMapped());
    EXPECT_TRUE(view->hasEngine());
    EXPECT_TRUE(view->unavailableMessage().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.bodies.isEmpty(); }, 10000));
    EXPECT_EQ(messages.bodies.first().toMap().value("n").toInt(), 7);
}

// No module, or a file that is not ours: the view says so in plain words and the program goes on.
TEST_F(WebEngineModuleTest, WithoutTheModuleTheViewShowsAPlainMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile junk(dir.filePath("junk.so"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    const QString cases[] = {dir.filePath("missing.so"), junk.fileName()};
    for (const QString& path : cases) {
        WebEngineLoader::setModulePathOverride(path);
        EXPECT_EQ(WebEngineLoader::factory(), nullptr) << path.toStdString();
        ASSERT_TRUE(loadAndWait("<html><body>hello</body></html>")) << path.toStdString();
        EXPECT_FALSE(loadedOk);
        EXPECT_FALSE(view->hasEngine());
        EXPECT_EQ(view->engineWidget(), nullptr);
        EXPECT_TRUE(view->unavailableMessage().startsWith(QStringLiteral("This page can't be shown here")))
            << view->unavailableMessage().toStdString();
        QString error;
        view->evaluateJavaScript("1", [&](const QVariant&, const QString& e) { error = e; });
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(engineMapped());
}

// A module that another user could have put there or changed is never mapped: not from a folder
// or as a file others may write, nor through a link.
TEST_F(WebEngineModuleTest, AModuleOthersCouldHaveChangedIsNotLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        bool link;
    } cases[] = {
        {"folder writable by its group", 0775, 0755, false},
        {"file writable by all", 0755, 0757, false},
        {"a link to the bundle's module", 0755, 0755, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(index++));
        const QString module = folder + u'/' + QLatin1String(WebEngineLoader::kModuleFileName);
        ASSERT_TRUE(QDir().mkdir(folder)) << c.name;
        ASSERT_TRUE(c.link ? QFile::link(WebEngineLoader::modulePath(), module)
                           : QFile::copy(WebEngineLoader::modulePath(), module))
            << c.name;
        if (!c.link) {
            ASSERT_EQ(::chmod(QFile::encodeName(module).constData(), c.fileMode), 0) << c.name;
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0) << c.name;
        WebEngineLoader::setModulePathOverride(module);
        EXPECT_EQ(WebEngineLoader::factory(), nullptr) << c.name;
        EXPECT_EQ(WebEngineLoader::loadError(), QStringLiteral("the web component cannot be loaded")) << c.name;
        EXPECT_FALSE(engineMapped()) << c.name;
    }
}

// Chromium ends the whole process when started as root with its sandbox: the module refuses
// first, and the view says why.
TEST_F(WebEngineModuleTest, AsRootWithTheSandboxTheViewShowsAPlainMessage)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    window->orderFront();
    const bool done = loadAndWait("<html><body>hello</body></html>");
    WebEngineFactory* factory = WebEngineLoader::factory();
    const QString reason = factory ? factory->unavailableReason() : QString();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(done);
    EXPECT_FALSE(loadedOk);
    EXPECT_FALSE(view->hasEngine());
    EXPECT_TRUE(reason.contains(QStringLiteral("root"))) << reason.toStdString();
    EXPECT_TRUE(view->unavailableMessage().contains(reason));
    // Turned off on purpose, the engine runs.
    EXPECT_TRUE(factory->unavailableReason().isEmpty());
}

// Without the sandbox no helper outlives the last page: its process ends with it, and no
// zygote stays for the rest of the session.
TEST_F(WebEngineModuleTest, WithoutTheSandboxClosingTheLastViewLeavesNoHelper)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        GTEST_SKIP() << "the sandboxed engine keeps its zygote helpers";
    window->orderFront();
    ASSERT_TRUE(loadAndWait("<html><body>hello</body></html>"));
    ASSERT_TRUE(loadedOk);
    ASSERT_TRUE(QTest::qWaitFor([] { return !descendantsWith("QtWebEngineProcess").isEmpty(); }, 10000));
    view->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return descendantsWith("QtWebEngineProcess").isEmpty(); }, 5000))
        << descendantsWith("QtWebEngineProcess").size() << " helpers left";
}

// A page whose process ends leaves the message, not an empty view.
TEST_F(WebEngineModuleTest, APageWhoseProcessEndsLeavesTheMessage)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    window->orderFront();
    ASSERT_TRUE(loadAndWait("<html><body>hello</body></html>"));
    ASSERT_TRUE(loadedOk);
    QList<int> renderers;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            renderers = descendantsWith("--type=renderer");
            return !renderers.isEmpty();
        },
        10000));
    for (int pid : renderers)
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->hasEngine(); }, 15000));
    EXPECT_FALSE(view->unavailableMessage().isEmpty());
    // The next load starts afresh.
    ASSERT_TRUE(loadAndWait("<html><body>again</body></html>"));
    EXPECT_TRUE(loadedOk);
    EXPECT_TRUE(view->hasEngine());
    EXPECT_TRUE(view->unavailableMessage().isEmpty());
}

} // namespace

namespace {

// The engine is torn down with the application object: no page may outlive the main loop.
TEST_F(WebEngineModuleTest, LeavingTheMainLoopReleasesThePage)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    window->orderFront();
    ASSERT_TRUE(loadAndWait("<html><body>hello</body></html>"));
    ASSERT_TRUE(loadedOk);
    ASSERT_TRUE(view->hasEngine());
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(view->hasEngine());
}

} // namespace
