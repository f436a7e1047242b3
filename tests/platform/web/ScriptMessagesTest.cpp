#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

using namespace ui;

struct Heard : ScriptMessageHandler {
    QVariantList bodies;
    void didReceiveScriptMessage(WebView&, const QString&, const QVariant& body) override { bodies << body; }
    bool has(const QString& body) const { return bodies.contains(body); }
};

// A view whose page posts to the handler "bridge".
class ScriptMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        window = std::make_unique<Window>(Rect(0, 0, 400, 300));
        view = new WebView(Rect(0, 0, 400, 300));
        window->contentView()->addSubview(view);
        view->addScriptMessageHandler(&heard, QStringLiteral("bridge"));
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

    std::unique_ptr<Window> window;
    WebView* view = nullptr;
    Heard heard;
    bool finished = false;
    bool loadedOk = false;
};

// A page posting 2,000 messages a timer turn is heard at most at the cap, a burst of 40 then
// 20 a second: through the bridge, or straight to its scheme past the bridge's own script.
TEST_F(ScriptMessagesTest, AFloodingPageIsHeardAtMostAtTheCap)
{
    const struct {
        const char* how;
        const char* post;
    } cases[] = {
        {"through the bridge", "window.webkit.messageHandlers.bridge.postMessage(n++);"},
        {"straight to the scheme", "new Image().src = 'virelle-bridge://post/?name=bridge&body=' + (n++);"},
    };
    for (const auto& c : cases) {
        heard.bodies.clear();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(load(QStringLiteral("<html><body><script>"
                                        "var n = 0, turns = 0;"
                                        "function flood() {"
                                        "  for (var i = 0; i < 2000; ++i) %1"
                                        "  if (++turns < 3) setTimeout(flood, 0);"
                                        "}"
                                        "flood();"
                                        "</script></body></html>")
                             .arg(QLatin1String(c.post))))
            << view->unavailableMessage().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.bodies.isEmpty(); }, 10000)) << c.how;
        // Whatever still comes after the last turn comes within this while.
        QTest::qWait(1500);
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        EXPECT_LE(heard.bodies.size(), 40 + 20 * seconds) << c.how << ", in " << seconds << " s";
    }
}

// Only the page the view loaded is heard: a frame of its own origin is, a frame of no origin
// (a sandboxed one, as a frame of any other site) posting straight to the bridge is not.
TEST_F(ScriptMessagesTest, OnlyThePagesOwnOriginIsHeard)
{
    ASSERT_TRUE(load(
        "<html><body>"
        "<iframe srcdoc=\"<script>new Image().src = 'virelle-bridge://post/?name=bridge&amp;body=%22same%22';</script>\">"
        "</iframe>"
        "<iframe sandbox=\"allow-scripts\" "
        "srcdoc=\"<script>new Image().src = 'virelle-bridge://post/?name=bridge&amp;body=%22sandboxed%22';</script>\">"
        "</iframe>"
        "<script>window.webkit.messageHandlers.bridge.postMessage('main');"
        "setTimeout(function () { window.webkit.messageHandlers.bridge.postMessage('end'); }, 500);</script>"
        "</body></html>"))
        << view->unavailableMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.has("end"); }, 10000));
    QTest::qWait(300);
    const struct {
        const char* who;
        bool heard;
    } cases[] = {{"main", true}, {"same", true}, {"sandboxed", false}};
    for (const auto& c : cases)
        EXPECT_EQ(heard.has(c.who), c.heard) << c.who;
}

} // namespace
