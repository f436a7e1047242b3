/*
 * Runs the default page handler behind a real web view, to see that the engine tells a script's
 * click from a user's. A delegate passes each navigation to the handler and counts it, while
 * recorders replace the opening of addresses and the clipboard. Script clicks come first and must
 * leave the recorders empty; simulated mouse clicks on the same kinds of link must then fill them.
 * The test skips itself without an X display or when the page does not load.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Window.h"
#include "platform/web/WebView.h"
#include "promo/web/HTMLControllerHandlerImpBase.h"
#include "tests/support/WebPageInput.h"

using namespace promo;

namespace {

// A refused navigation leaves no other trace, so the count is how the test knows that a decision
// was made. The handler must be set before the view navigates, as it is used without a check.
struct HandlerDelegate : ui::WebViewNavigationDelegate {
    HTMLControllerHandlerImpBase* handler = nullptr;
    int seen = 0;
    ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView& view, const ui::NavigationAction& action) override
    {
        ++seen;
        return handler->decidePolicyForNavigationAction(view, action);
    }
};

} // namespace

// A news page whose script clicks its own links opens nothing and copies nothing; the user's click
// on the same kind of link acts.
TEST(DefaultPageHandlerPage, ScriptClicksDoNothingAndTheUsersClickActs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("pkg"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile page(folder + QStringLiteral("/news.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // With no margin and blocks 100 high, the copy link covers y 0 to 100 and the site link 100 to
    // 200. The mouse clicks below rely on these positions; the scripted links are found by id.
    page.write("<html><body style='margin:0'>"
               "<a id='copy' href='app://copy?key=by-click' style='display:block;height:100px'>copy</a>"
               "<a id='site' href='https://maker.example/click' style='display:block;height:100px'>site</a>"
               "<a id='scripted-site' href='https://maker.example/scripted'>s</a>"
               "<a id='scripted-copy' href='app://copy?key=by-script'>c</a>"
               "</body></html>");
    page.close();

    HTMLControllerHandlerImpBase handler;
    handler.setPageFolders({folder});
    QList<QUrl> opened;
    platform::Workspace workspace;
    workspace.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    handler.setWorkspace(&workspace);
    QStringList copied;
    handler.setClipboardWriter([&](const QString& text) { copied << text; });
    HandlerDelegate delegate;
    delegate.handler = &handler;

    ui::Window window(ui::Rect(0, 0, 400, 300));
    auto* view = new ui::WebView(ui::Rect(0, 0, 400, 300));
    window.contentView()->addSubview(view);
    window.orderFront();
    // Set before loading, so the page's own navigation also goes through the handler, which allows
    // it because the file lies in the page folder.
    view->setNavigationDelegate(&delegate);
    bool loaded = false;
    // A failed load leaves the flag false, so the wait below runs its full 30 seconds and then
    // skips the test.
    QObject::connect(view, &ui::WebView::loadFinished, view, [&](bool ok) { loaded = ok; });
    view->load(QUrl::fromLocalFile(page.fileName()));
    if (!QTest::qWaitFor([&] { return loaded; }, 30000))
        GTEST_SKIP() << "WebEngine could not start here";
    // The script's answer comes through a callback, so this keeps the event loop running until it
    // arrives, for at most 10 seconds.
    auto evaluate = [&](const QString& script) {
        bool done = false;
        view->evaluateJavaScript(script, [&](const QVariant&, const QString&) { done = true; });
        (void)QTest::qWaitFor([&] { return done; }, 10000);
    };

    for (const char* id : {"scripted-site", "scripted-copy"}) {
        // Taken before the click, because the navigation reaches the delegate some time after the
        // script returns. Without waiting for a higher count, the checks for empty recorders could
        // pass merely because nothing had arrived yet.
        const int before = delegate.seen;
        evaluate(QStringLiteral("document.getElementById('%1').click(); true").arg(QLatin1String(id)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.seen > before; }, 10000)) << id;
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.value(0).toString().toStdString();
    EXPECT_TRUE(copied.isEmpty()) << copied.join(u',').toStdString();

    ASSERT_TRUE(virelle::test::clickInPage(*view, QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !copied.isEmpty(); }, 10000));
    EXPECT_EQ(copied, QStringList{QStringLiteral("by-click")});
    ASSERT_TRUE(virelle::test::clickInPage(*view, QPoint(10, 150)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000));
    // Exactly one address also shows that the scripted link was not opened late.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().path(), QStringLiteral("/click"));
}
