#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebHostProcess.h"
#include "platform/web/WebView.h"
#include "tests/platform/web/EngineProcesses.h"
#include "tests/support/WebPageInput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

using namespace ui;
using virelle::test::descendantsWith;
using virelle::test::engineMapped;
using virelle::test::parents;

// Gone or ended (a helper whose parent went first may wait as a zombie for whoever adopted it).
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

struct Recorder : WebViewNavigationDelegate, ScriptMessageHandler {
    QList<NavigationAction> actions;
    QList<QVariant> messages;
    NavigationActionPolicy decidePolicyForNavigationAction(WebView&, const NavigationAction& a) override
    {
        actions << a;
        // The page itself loads; where its script sends it is refused.
        return a.url.host() == QLatin1String("example.invalid") ? NavigationActionPolicy::Cancel
                                                                : NavigationActionPolicy::Allow;
    }
    void didReceiveScriptMessage(WebView&, const QString&, const QVariant& body) override { messages << body; }
    bool saw(const QString& path) const
    {
        return std::any_of(
            actions.begin(), actions.end(), [&](const NavigationAction& a) { return a.url.path() == path; });
    }
};

// A window with a web view that records what its page asks for.
struct PageWindow {
    std::unique_ptr<Window> window = std::make_unique<Window>(Rect(0, 0, 400, 300));
    WebView* view = new WebView(Rect(0, 0, 400, 300));
    Recorder recorder;
    bool finished = false;
    bool loadedOk = false;

    PageWindow()
    {
        window->contentView()->addSubview(view);
        view->setNavigationDelegate(&recorder);
        view->addScriptMessageHandler(&recorder, QStringLiteral("bridge"));
        QObject::connect(view, &WebView::loadFinished, view, [this](bool ok) {
            finished = true;
            loadedOk = ok;
        });
        window->orderFront();
    }
    bool load(const QString& html)
    {
        finished = false;
        view->loadHTMLString(html, QUrl(QStringLiteral("https://virelle.invalid/")));
        return QTest::qWaitFor([&] { return finished; }, 30000) && loadedOk;
    }
    QVariant evaluate(const QString& script, QString* error = nullptr)
    {
        QVariant out;
        bool done = false;
        view->evaluateJavaScript(script, [&](const QVariant& r, const QString& e) {
            out = r;
            if (error)
                *error = e;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 10000);
        return out;
    }
};

class WebHostProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        if (!QFile::exists(WebHostProcess::hostPath()))
            GTEST_SKIP() << "the build has no web host";
    }
    void TearDown() override { WebEngineLoader::setModulePathOverride({}); }
};

// The page runs in the host, a child of the program that maps the engine in its stead; its
// script message, the decision on where its script navigates, a script's result and its title
// all cross, and the host with its page processes is gone once the last view closed.
TEST_F(WebHostProcessTest, APageRunsInTheHostAndEverythingCrossesIt)
{
    PageWindow page;
    ASSERT_TRUE(page.load("<html><head><title>Hosted</title></head><body><script>"
                          "window.webkit.messageHandlers.bridge.postMessage({n: 7});"
                          "</script></body></html>"))
        << page.view->unavailableMessage().toStdString();
    const qint64 host = WebHostProcess::runningPid();
    ASSERT_NE(host, 0);
    EXPECT_NE(host, ::getpid());
    EXPECT_EQ(parents().value(int(host)), ::getpid());
    EXPECT_TRUE(engineMapped(host));
    EXPECT_FALSE(engineMapped());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.recorder.messages.isEmpty(); }, 10000));
    EXPECT_EQ(page.recorder.messages.first().toMap().value("n").toInt(), 7);
    page.evaluate("setTimeout(function () { location.href = 'https://example.invalid/script'; }, 0); true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.recorder.saw("/script"); }, 10000));
    QString error;
    EXPECT_EQ(page.evaluate("6 * 7", &error).toInt(), 42);
    EXPECT_TRUE(error.isEmpty());
    // Refused, the navigation left the page where it was.
    EXPECT_EQ(page.evaluate("location.host").toString(), QStringLiteral("virelle.invalid"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.view->title() == QLatin1String("Hosted"); }, 5000))
        << page.view->title().toStdString();
    EXPECT_EQ(page.view->url().host(), QStringLiteral("virelle.invalid"));

    // A second view shares the host; the host ends only with the last one.
    PageWindow second;
    ASSERT_TRUE(second.load("<html><body>second</body></html>"));
    EXPECT_EQ(WebHostProcess::runningPid(), host);
    page.view->close();
    QTest::qWait(500);
    EXPECT_TRUE(running(host));
    EXPECT_EQ(second.evaluate("1 + 1").toInt(), 2);
    // The engine's own processes: the pages' and, with the sandbox on, its zygotes.
    const QList<int> helpers = descendantsWith("QtWebEngineProcess");
    EXPECT_FALSE(helpers.isEmpty());
    second.view->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !running(host); }, 5000)) << "the host outlived the last view";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::none_of(helpers.begin(), helpers.end(), [](int pid) { return running(pid); }); }, 5000))
        << "an engine process outlived the host";
    EXPECT_EQ(WebHostProcess::runningPid(), 0);
}

// The view decides its own loads before they go: one its delegate refuses never reaches the
// host, and fails.
TEST_F(WebHostProcessTest, TheViewsOwnLoadIsItsDelegatesToRefuse)
{
    PageWindow page;
    ASSERT_TRUE(page.load("<html><body>first</body></html>"));
    page.finished = false;
    page.view->load(QUrl(QStringLiteral("https://example.invalid/own")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.finished; }, 10000));
    EXPECT_FALSE(page.loadedOk);
    ASSERT_TRUE(page.recorder.saw("/own"));
    EXPECT_EQ(page.recorder.actions.last().type, NavigationType::Typed);
    EXPECT_EQ(page.evaluate("document.body.textContent").toString(), QStringLiteral("first"));
}

// A key the page does not keep (Escape) reaches the view's window, which stayed the key window
// while the page had the keyboard.
TEST_F(WebHostProcessTest, EscapeInThePageReachesTheWindow)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    PageWindow page;
    page.window->makeKeyAndOrderFront();
    if (!QTest::qWaitFor([&] { return page.window->isKeyWindow(); }, 5000))
        GTEST_SKIP() << "the window did not become the key window here";
    ASSERT_TRUE(page.load("<html><body style='margin:0;height:300px'>page</body></html>"));
    struct EscapeSeen : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                ++count;
            return false;
        }
    } seen;
    page.window->windowHandle()->installEventFilter(&seen);
    // The page's window takes the keyboard on a click, as the host's Qt asks the X server.
    ASSERT_TRUE(virelle::test::clickInPage(*page.view, QPoint(200, 150)));
    QTest::qWait(300);
    EXPECT_TRUE(page.window->isKeyWindow());
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.count > 0; }, 5000));
}

// A host that dies takes the page with it: the view says so, and the next load starts a new
// host.
TEST_F(WebHostProcessTest, AHostThatEndsLeavesTheMessageAndTheNextLoadStartsAfresh)
{
    PageWindow page;
    ASSERT_TRUE(page.load("<html><body>hello</body></html>"));
    const qint64 host = WebHostProcess::runningPid();
    ASSERT_NE(host, 0);
    ::kill(pid_t(host), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.view->hasEngine(); }, 10000));
    EXPECT_FALSE(page.view->unavailableMessage().isEmpty());
    QString error;
    page.evaluate("1", &error);
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(page.load("<html><body>again</body></html>"));
    EXPECT_NE(WebHostProcess::runningPid(), 0);
    EXPECT_NE(WebHostProcess::runningPid(), host);
    EXPECT_TRUE(page.view->unavailableMessage().isEmpty());
}

// Without the host beside the module, pages run in the program, as the module is loaded there.
TEST_F(WebHostProcessTest, WithoutTheHostThePageRunsInTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString module = dir.filePath(QLatin1String(WebEngineLoader::kModuleFileName));
    // A copy: a module is never loaded through a link.
    ASSERT_TRUE(QFile::copy(WebEngineLoader::modulePath(), module));
    WebEngineLoader::setModulePathOverride(module);
    ASSERT_FALSE(QFile::exists(WebHostProcess::hostPath()));
    PageWindow page;
    ASSERT_TRUE(page.load("<html><body>here</body></html>")) << page.view->unavailableMessage().toStdString();
    EXPECT_EQ(WebHostProcess::runningPid(), 0);
    EXPECT_TRUE(engineMapped());
    EXPECT_EQ(page.evaluate("2 + 3").toInt(), 5);
}

} // namespace
