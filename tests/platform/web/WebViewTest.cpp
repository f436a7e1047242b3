#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

#include <unistd.h>

namespace {

using namespace ui;

struct Recorder : WebViewNavigationDelegate, ScriptMessageHandler {
    QList<NavigationAction> actions;
    QList<QVariant> messages;
    NavigationActionPolicy decidePolicyForNavigationAction(WebView&, const NavigationAction& a) override
    {
        actions << a;
        // Links are the host's to handle; the page itself loads.
        return a.type == NavigationType::LinkActivated ? NavigationActionPolicy::Cancel : NavigationActionPolicy::Allow;
    }
    void didReceiveScriptMessage(WebView&, const QString&, const QVariant& body) override { messages << body; }
};

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        window = std::make_unique<Window>(Rect(0, 0, 400, 300));
        view = new WebView(Rect(0, 0, 400, 300));
        window->contentView()->addSubview(view);
        window->orderFront();
    }

    bool loadAndWait(const QString& html)
    {
        bool finished = false;
        QObject::connect(view, &WebView::loadFinished, view, [&finished](bool) { finished = true; });
        view->loadHTMLString(html, QUrl("https://virelle.invalid/"));
        return QTest::qWaitFor([&] { return finished; }, 30000);
    }

    QVariant evaluate(const QString& script)
    {
        QVariant out;
        bool done = false;
        view->evaluateJavaScript(script, [&](const QVariant& r, const QString&) {
            out = r;
            done = true;
        });
        QTest::qWaitFor([&] { return done; }, 10000);
        return out;
    }

    std::unique_ptr<Window> window;
    WebView* view = nullptr;
};

TEST_F(WebViewTest, LinkClickIsDecidedByTheDelegate)
{
    Recorder rec;
    view->setNavigationDelegate(&rec);
    if (!loadAndWait("<html><body><a id='out' href='https://example.invalid/page'>out</a>"
                     "<a id='app' href='app://launchApp?bundleId=org.example'>app</a></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    evaluate("document.getElementById('out').click(); true");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& a : rec.actions)
                if (a.url.host() == "example.invalid")
                    return true;
            return false;
        },
        10000));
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
    view->addUserScript({"window.injected = 5;", UserScriptInjectionTime::AtDocumentStart, true});
    view->addScriptMessageHandler(&rec, "bridge");
    if (!loadAndWait("<html><body><script>"
                     "window.seen = window.injected;"
                     "window.webkit.messageHandlers.bridge.postMessage({command: 'isAppInstalled', n: 2});"
                     "window.webkit.messageHandlers.unknown.postMessage('dropped');"
                     "</script></body></html>"))
        GTEST_SKIP() << "WebEngine could not start here";
    EXPECT_EQ(evaluate("6 * 7").toInt(), 42);
    EXPECT_EQ(evaluate("window.seen").toInt(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.messages.isEmpty(); }, 10000));
    const QVariantMap body = rec.messages.first().toMap();
    EXPECT_EQ(body.value("command").toString(), "isAppInstalled");
    EXPECT_EQ(body.value("n").toInt(), 2);
    EXPECT_EQ(rec.messages.size(), 1);

    view->close();
    EXPECT_FALSE(view->hasEngine());
}

TEST(WebViewPolicy, DefaultsNeverHandOtherSchemesOn)
{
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
