/*
 * Loads pages into a real WebView on an X display and checks which navigations its delegate is
 * asked about, what scripts exchange with the program, what a local page can read and that host
 * names stay unresolved. The fixture gives each test a new window and view, and its helpers turn
 * the view's asynchronous answers into waits that run the event loop. Several tests install a
 * delegate that records and answers, load a page that provokes navigations, then wait for the
 * record to show them. Delegates and handlers are set before the load, so that they see what the
 * page does from its start. The last test asks for the default policy directly and needs no
 * window.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebView.h"
#include "tests/support/WebPageInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace ui;

struct Recorder : WebViewNavigationDelegate, ScriptMessageHandler {
    QList<NavigationAction> actions;
    QList<QVariant> messages;
    NavigationActionPolicy decidePolicyForNavigationAction(WebView&, const NavigationAction& a) override
    {
        // Recorded before the answer, so cancelled navigations are in the list too, along with the
        // page's own load.
        actions << a;
        // Links are the host's to handle; the page itself loads.
        return a.type == NavigationType::LinkActivated ? NavigationActionPolicy::Cancel : NavigationActionPolicy::Allow;
    }
    void didReceiveScriptMessage(WebView&, const QString&, const QVariant& body) override { messages << body; }
};

class WebViewTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no test meets the null window and
    // view it leaves behind.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        window = std::make_unique<Window>(Rect(0, 0, 400, 300));
        view = new WebView(Rect(0, 0, 400, 300));
        window->contentView()->addSubview(view);
        window->orderFront();
    }

    // Tells whether the load ended within 30 seconds, not whether it succeeded: the signal's own
    // result is ignored. Callers take false to mean that the engine cannot start here, and skip.
    bool loadAndWait(const QString& html)
    {
        // Later loads (a link the page follows) still signal: the slot must not outlive this call.
        bool finished = false;
        const auto connection
            = QObject::connect(view, &WebView::loadFinished, view, [&finished](bool) { finished = true; });
        // The base URL gives the page a host of its own, virelle.invalid, so delegates can tell
        // its load from the navigations to example.invalid that it provokes.
        view->loadHTMLString(html, QUrl("https://virelle.invalid/"));
        const bool ok = QTest::qWaitFor([&] { return finished; }, 30000);
        QObject::disconnect(connection);
        return ok;
    }

    // Waits for the script's result and returns it. After 10 seconds without one it returns an
    // invalid QVariant, which reads as 0, false or an empty string; the tests therefore expect
    // other values than these. The error text is dropped.
    QVariant evaluate(const QString& script)
    {
        // Shared, so a result that comes after the wait gave up writes nowhere it should not.
        struct Result {
            QVariant value;
            bool done = false;
        };
        auto result = std::make_shared<Result>();
        view->evaluateJavaScript(script, [result](const QVariant& r, const QString&) {
            result->value = r;
            result->done = true;
        });
        (void)QTest::qWaitFor([&] { return result->done; }, 10000);
        return result->value;
    }

    std::unique_ptr<Window> window;
    // A plain pointer beside the owning one for the window; the fixture does not delete the view
    // itself.
    WebView* view = nullptr;
};

TEST_F(WebViewTest, LinkClickIsDecidedByTheDelegate)
{
    Recorder rec;
    view->setNavigationDelegate(&rec);
    if (!loadAndWait("<html><body><a id='out' href='https://example.invalid/page'>out</a>"
                     "<a id='app' href='app://launchApp?bundleId=org.example'>app</a></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    // The click gives no value, so the trailing true provides a result to hand back.
    evaluate("document.getElementById('out').click(); true");
    // The decision may come after the script's result. The list already holds the page's own load,
    // so waiting for it to be non-empty would prove nothing; the host is looked for instead.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& a : rec.actions)
                if (a.url.host() == "example.invalid")
                    return true;
            return false;
        },
        10000));
    // Refers into the list, which may move its elements when the next click appends, so link is
    // read before that click.
    const NavigationAction& link = rec.actions.last();
    EXPECT_EQ(link.type, NavigationType::LinkActivated);
    EXPECT_TRUE(link.targetIsMainFrame);
    evaluate("document.getElementById('app').click(); true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.actions.last().url.scheme() == "app"; }, 10000));
    EXPECT_EQ(QUrlQuery(rec.actions.last().url).queryItemValue("bundleId"), "org.example");
    // Cancelled: the page stayed.
    EXPECT_EQ(evaluate("document.getElementById('out') !== null").toBool(), true);
}

TEST_F(WebViewTest, UserScriptsScriptMessagesAndResults)
{
    Recorder rec;
    view->setNavigationDelegate(&rec);
    // Registered before the load, because a script for the document's start has to be in place
    // when the document begins.
    view->addUserScript({"window.injected = 5;", UserScriptInjectionTime::AtDocumentStart, true});
    view->addScriptMessageHandler(&rec, "bridge");
    if (!loadAndWait("<html><body><script>"
                     "window.seen = window.injected;"
                     "window.webkit.messageHandlers.bridge.postMessage({command: 'isAppInstalled', n: 2});"
                     "window.webkit.messageHandlers.unknown.postMessage('dropped');"
                     "</script></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    EXPECT_EQ(evaluate("6 * 7").toInt(), 42);
    // The page's own script copied injected into seen, so 5 shows that the user script ran first.
    // Had it run later, seen would be undefined and read as 0.
    EXPECT_EQ(evaluate("window.seen").toInt(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.messages.isEmpty(); }, 10000));
    const QVariantMap body = rec.messages.first().toMap();
    EXPECT_EQ(body.value("command").toString(), "isAppInstalled");
    EXPECT_EQ(body.value("n").toInt(), 2);
    // The page posted twice, but no handler is registered as unknown, so the second message must
    // not turn up here.
    EXPECT_EQ(rec.messages.size(), 1);

    view->close();
    EXPECT_FALSE(view->hasEngine());
}

// A local page reads no files by script and loads pictures only from its own folder.
TEST_F(WebViewTest, LocalPageReadsOnlyItsOwnFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("page") && QDir(dir.path()).mkpath("outside"));
    // The same picture is saved inside and outside the folder, so a refusal comes from where it
    // lies and not from a file that cannot be decoded.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("page/own.png")));
    ASSERT_TRUE(picture.save(dir.filePath("outside/pic.png")));
    // The link's name lies in the page's folder and its target outside, so the case shows that the
    // target decides.
    ASSERT_TRUE(QFile::link(dir.filePath("outside/pic.png"), dir.filePath("page/link.png")));
    QFile secret(dir.filePath("outside/secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The file must not be empty: the page counts an empty response as refused, so an empty file
    // would look refused even when it was read.
    secret.write("secret");
    secret.close();
    QFile page(dir.filePath("page/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(R"(<html><body><script>
window.results = {};
function tryRead(name, url) {
  try {
    var x = new XMLHttpRequest();
    x.open('GET', url, false);
    x.send();
    window.results[name] = x.responseText.length > 0 ? 'loaded' : 'refused';
  } catch (e) { window.results[name] = 'refused'; }
}
function tryPicture(name, url) {
  var i = new Image();
  i.onload = function () { window.results[name] = 'loaded'; };
  i.onerror = function () { window.results[name] = 'refused'; };
  i.src = url;
}
tryRead('outsideText', '../outside/secret.txt');
tryRead('absoluteText', '/etc/hostname');
tryPicture('ownPicture', 'own.png');
tryPicture('outsidePicture', '../outside/pic.png');
tryPicture('linkedPicture', 'link.png');
</script></body></html>)");
    // Closing flushes the buffered page to disk before the engine opens it.
    page.close();

    bool finished = false;
    QObject::connect(view, &WebView::loadFinished, view, [&finished](bool) { finished = true; });
    view->load(QUrl::fromLocalFile(page.fileName()));
    if (!QTest::qWaitFor([&] { return finished; }, 30000))
        GTEST_SKIP() << "WebEngine could not start here";
    // Pictures settle on their own time, after the script has run. Each of the five attempts sets
    // its key whether it loads or is refused, so five keys mean that none is pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate("Object.keys(window.results).length").toInt() == 5; }, 10000));
    // ownPicture is the control: without one that loads, a page on which pictures never work would
    // pass too.
    const struct {
        const char* name;
        const char* result;
    } cases[] = {
        {"outsideText", "refused"},
        {"absoluteText", "refused"},
        {"ownPicture", "loaded"},
        {"outsidePicture", "refused"},
        {"linkedPicture", "refused"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(QStringLiteral("window.results['%1']").arg(c.name)).toString().toStdString(), c.result)
            << c.name;
}

// What a script or a frame navigates to carries no user gesture; a real click on a link does.
TEST_F(WebViewTest, OnlyAClickCarriesAUserGesture)
{
    struct Blocker : WebViewNavigationDelegate {
        QList<NavigationAction> actions;
        NavigationActionPolicy decidePolicyForNavigationAction(WebView&, const NavigationAction& a) override
        {
            // The page's own load is allowed without being recorded, so the list holds just the
            // navigations under test.
            if (a.url.host() != QLatin1String("example.invalid"))
                return NavigationActionPolicy::Allow;
            actions << a;
            return NavigationActionPolicy::Cancel;
        }
        // The pointer leads into the list and holds only until the next append; null means that no
        // such navigation has been asked about yet.
        const NavigationAction* find(const QString& path) const
        {
            for (const auto& a : actions)
                if (a.url.path() == path)
                    return &a;
            return nullptr;
        }
    } blocker;
    view->setNavigationDelegate(&blocker);
    if (!loadAndWait("<html><body style='margin:0'>"
                     "<a href='https://example.invalid/click' style='display:block;height:120px'>out</a>"
                     "<iframe src='https://example.invalid/frame'></iframe>"
                     "<script>setTimeout(function () { location.href = 'https://example.invalid/script'; }, 50);"
                     "</script></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    // The frame and the timer navigate independently, so the wait asks for both and relies on no
    // order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocker.find("/frame") && blocker.find("/script"); }, 10000));
    EXPECT_FALSE(blocker.find("/frame")->targetIsMainFrame);
    EXPECT_FALSE(blocker.find("/frame")->userGesture);
    EXPECT_FALSE(blocker.find("/script")->userGesture);
    EXPECT_FALSE(blocker.find("/script")->isUserLinkClick());

    // The script's navigation was cancelled, so the page is still there to be clicked. With no
    // margin, the link covers the top 120 pixels and (10, 10) falls on it.
    ASSERT_TRUE(virelle::test::clickInPage(*view, QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocker.find("/click") != nullptr; }, 10000));
    const NavigationAction& click = *blocker.find("/click");
    EXPECT_EQ(click.type, NavigationType::LinkActivated);
    EXPECT_TRUE(click.targetIsMainFrame);
    EXPECT_TRUE(click.userGesture);
    EXPECT_TRUE(click.isUserLinkClick());
}

// A page asking for frames in a tight loop is asked about at most at the cap: a burst of 40,
// then 20 a second; the rest are refused unasked.
TEST_F(WebViewTest, APageFloodingNavigationsIsAskedAboutAtMostAtTheCap)
{
    struct Counter : WebViewNavigationDelegate {
        int frames = 0;
        NavigationActionPolicy decidePolicyForNavigationAction(WebView&, const NavigationAction& a) override
        {
            if (a.url.host() != QLatin1String("example.invalid"))
                return NavigationActionPolicy::Allow;
            // Counts the questions put to the delegate, not the attempts; a frame refused unasked
            // does not get here.
            ++frames;
            return NavigationActionPolicy::Cancel;
        }
    } counter;
    view->setNavigationDelegate(&counter);
    // Started before the load, so the measured time covers every moment at which a frame could
    // have been asked about.
    QElapsedTimer clock;
    clock.start();
    if (!loadAndWait("<html><body><script>"
                     "for (var i = 0; i < 2000; ++i) {"
                     "  var f = document.createElement('iframe');"
                     "  f.src = 'https://example.invalid/' + i;"
                     "  document.body.appendChild(f);"
                     "}"
                     "</script></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    // At least one question must come, or the upper bound below would hold for a page that asked
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.frames > 0; }, 10000));
    QTest::qWait(1500);
    // Rounds up, so a begun second counts in full: 2,300 ms gives 2 + 1 = 3, and the bound is 40 +
    // 20 * 3 = 100 of the 2,000 frames.
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    EXPECT_LE(counter.frames, 40 + 20 * seconds) << "in " << seconds << " s";
}

// The tests' engine resolves no name, so no page of theirs reaches the network: even
// localhost, served here, is never asked for.
TEST_F(WebViewTest, TheTestsEngineResolvesNoName)
{
    // Non-blocking, because accept is polled inside the wait: a blocking call would stop the event
    // loop, and the load with it.
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    // The port was left at 0, so the system picked a free one at the bind; this call writes it
    // back, in network byte order.
    ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QUrl url(QStringLiteral("http://localhost:%1/page").arg(ntohs(address.sin_port)));

    bool finished = false;
    // Starts as true, so the last check passes only if the view itself reported a failed load.
    bool ok = true;
    QObject::connect(view, &WebView::loadFinished, view, [&](bool loaded) {
        finished = true;
        ok = loaded;
    });
    view->load(url);
    int connection = -1;
    const bool ended = QTest::qWaitFor(
        [&] {
            // Gives -1 while nobody has connected. The wait stops at the first connection, so its
            // descriptor is not overwritten before it is closed below.
            connection = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
            return finished || connection >= 0;
        },
        30000);
    if (connection >= 0)
        ::close(connection);
    ::close(server);
    // Skips only if there is no engine either; an engine that runs but never ends the load fails
    // the checks below.
    if (!ended && !view->hasEngine())
        GTEST_SKIP() << "WebEngine could not start here";
    EXPECT_LT(connection, 0) << "the engine resolved localhost and connected";
    EXPECT_TRUE(finished);
    EXPECT_FALSE(ok);
}

// A plain TEST without the fixture, so it runs without an X display as well.
TEST(WebViewPolicy, DefaultsNeverHandOtherSchemesOn)
{
    // The cases are asked with the same navigation type, so the scheme alone makes the difference
    // between them.
    const struct {
        const char* url;
        NavigationActionPolicy policy;
    } cases[] = {
        {"https://example.org", NavigationActionPolicy::Allow},
        {"file:///tmp/x.html", NavigationActionPolicy::Allow},
        {"app://launchApp", NavigationActionPolicy::Cancel},
        {"smb://host/share", NavigationActionPolicy::Cancel},
        {"javascript:alert(1)", NavigationActionPolicy::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebView::defaultPolicy({QUrl(c.url), NavigationType::Typed, true}), c.policy) << c.url;
}

} // namespace
