/*
 * Loads a real page from a temporary folder into a web view and checks what happens to its links.
 * A navigation passes from the view to the delegate, which records the URL and asks the handler
 * for a policy; links the handler sends on to the workspace end in a lambda that collects them, so
 * no real browser starts. Answers go the other way, as script the handler hands to a block that
 * runs it in the page. The page folders and the attribution configuration are static state, so
 * they are set before the load and put back at the end. Without an X display or a working web
 * engine the test skips.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

#include "controls/services/LinkAttribution.h"
#include "controls/web/ZTCocoaPackageHTMLControllerHandlerImp.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Window.h"
#include "platform/web/WebView.h"
#include "tests/support/WebPageInput.h"

using namespace controls;

namespace {

// The host's part: every navigation goes to the bridge, which answers through one of two blocks.
struct BridgeDelegate : ui::WebViewNavigationDelegate {
    // Not owned, and used without a null check, so it must be set before the view starts to load.
    ZTCocoaPackageHTMLControllerHandlerImp* handler = nullptr;
    QList<QUrl> seen;
    ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView&, const ui::NavigationAction& action) override
    {
        seen << action.url;
        // Cancel is the starting value, so a navigation for which the handler calls neither block
        // is refused. Both blocks write to this local by reference, so the answer has to come
        // before webViewWithLoad returns.
        ui::NavigationActionPolicy policy = ui::NavigationActionPolicy::Cancel;
        handler->webViewWithLoad(
            action, [&] { policy = ui::NavigationActionPolicy::Allow; },
            [&] { policy = ui::NavigationActionPolicy::Cancel; });
        return policy;
    }
};

} // namespace

TEST(WebBridgePageTest, LinkClicksInACachedPageAreDecidedByTheBridge)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cache = dir.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cache));
    QFile page(cache + QStringLiteral("/news.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The first link is a block 120 pixels high in a body without margin, so the later click at
    // (10, 10) lands on it. The script keeps each answer as text in the form key=value, where the
    // test can read it back.
    page.write("<html><body style='margin:0'>"
               "<a id='maker' href='https://maker.example/offer' style='display:block;height:120px'>offer</a>"
               "<a id='scripted' href='https://maker.example/scripted'>scripted</a>"
               "<a id='get' href='app://getValue?key=k'>get</a>"
               "<script>window.answers = [];"
               "function onAppNotifyValueForKey(k, v) { window.answers.push(k + '=' + v); }</script>"
               "</body></html>");
    page.close();

    const LinkAttributionConfiguration previous = LinkAttribution::configuration();
    LinkAttributionConfiguration config;
    config.makerWebHost = QStringLiteral("maker.example");
    LinkAttribution::setConfiguration(config);
    ZTCocoaPackageHTMLControllerHandlerImp::setPageFolders({cache});

    QList<QUrl> opened;
    platform::Workspace workspace;
    workspace.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Locals are destroyed in reverse order, so the window declared further down goes before the
    // delegate, handler and workspace whose raw pointers are handed out here.
    ZTCocoaPackageHTMLControllerHandlerImp handler;
    handler.setIdentifier(QStringLiteral("news"));
    handler.setWorkspace(&workspace);
    BridgeDelegate delegate;
    delegate.handler = &handler;

    ui::Window window(ui::Rect(0, 0, 400, 300));
    auto* view = new ui::WebView(ui::Rect(0, 0, 400, 300));
    window.contentView()->addSubview(view);
    window.orderFront();
    view->setNavigationDelegate(&delegate);
    handler.installConsentOn(view);
    // Connected before load() so the signal cannot be missed. A load that reports failure leaves
    // the flag false, and so ends in the same skip as a timeout.
    bool loaded = false;
    QObject::connect(view, &ui::WebView::loadFinished, view, [&](bool ok) { loaded = ok; });
    view->load(QUrl::fromLocalFile(page.fileName()));
    if (!QTest::qWaitFor([&] { return loaded; }, 30000))
        GTEST_SKIP() << "WebEngine could not start here";
    handler.webViewOnLoadWithPerformJSBlock([view](const QString& script) { view->evaluateJavaScript(script); });

    // Makes the asynchronous evaluation look synchronous by running the event loop until the
    // callback arrives. After 10 seconds without one it returns an invalid QVariant, which reads
    // as false, 0 or an empty string in the checks below.
    auto evaluate = [&](const QString& script) {
        QVariant out;
        bool done = false;
        view->evaluateJavaScript(script, [&](const QVariant& r, const QString&) {
            out = r;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 10000);
        return out;
    };
    EXPECT_EQ(evaluate(QStringLiteral("window.__ztAnalyticsConsent")).toBool(), true);

    // A click made by the page's script opens nothing; the user's click does.
    const int before = delegate.seen.size();
    // Growth of the seen list proves that the scripted click reached the delegate, so the empty
    // opened list shows a refusal and not a click still on its way.
    evaluate(QStringLiteral("document.getElementById('scripted').click(); true"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.seen.size() > before; }, 10000));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(virelle::test::clickInPage(*view, QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().host(), QStringLiteral("maker.example"));
    // The medium is the identifier given to the handler above.
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue(QStringLiteral("utm_medium")), QStringLiteral("news"));
    EXPECT_FALSE(QUrlQuery(opened.first()).queryItemValue(QStringLiteral("utm_source")).isEmpty());

    // The answer arrives through the page's own onAppNotifyValueForKey, some time after the click,
    // hence the polling. No value for k is set in this test, so the page receives undefined and
    // joins it into the text "k=undefined".
    evaluate(QStringLiteral("document.getElementById('get').click(); true"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate(QStringLiteral("window.answers.length")).toInt() > 0; }, 10000));
    EXPECT_EQ(evaluate(QStringLiteral("window.answers[0]")).toString(), QStringLiteral("k=undefined"));
    // The page stayed where it was.
    EXPECT_TRUE(view->url().isLocalFile());

    view->close();
    ZTCocoaPackageHTMLControllerHandlerImp::setPageFolders({});
    LinkAttribution::setConfiguration(previous);
}
