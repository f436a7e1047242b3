/*
 * Checks the parts of the promo windows that need no loaded page: where a window goes, how its
 * saved frame is written and read back, when a press becomes a drag, and which navigations a page
 * may make. The navigation test gives the handler a page folder, a workspace that records opened
 * addresses, a clipboard writer and a close callback. It then asks for one decision after another
 * and compares both the returned policy and the side effects.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Workspace.h"
#include "promo/web/HTMLControllerHandlerImpBase.h"
#include "promo/web/PageDragTracker.h"
#include "promo/web/PromoWindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace promo;

namespace {

TEST(PromoWindowPlacement, BesideTheMainWindowOrInsideTheScreensRightEdge)
{
    const ui::Rect visible(0, 0, 1440, 875);
    // Room on the right: 20 points right of the main window, top-aligned with it.
    EXPECT_EQ(
        PromoWindowPlacement::placementOrigin(visible, ui::Rect(100, 300, 400, 500), 380, 349), ui::Point(520, 451));
    // No room on the right (a panel under a tray at the right): on its left, its header free.
    EXPECT_EQ(
        PromoWindowPlacement::placementOrigin(visible, ui::Rect(900, 300, 400, 500), 380, 349), ui::Point(500, 451));
    // The main window's top is the screen's top, so y = 875 - 349 = 526.
    EXPECT_EQ(
        PromoWindowPlacement::placementOrigin(visible, ui::Rect(900, 500, 400, 375), 380, 349), ui::Point(500, 526));
    // Room on neither side: 20 points inside the screen's right edge, raised 20 points, kept
    // below the top.
    const ui::Rect narrow(0, 0, 1024, 875);
    // The right side would end at 1100, past 1024, and the left would start at -100. So x = 1024 -
    // 380 - 20 = 624 and y = 451 + 20 = 471.
    EXPECT_EQ(
        PromoWindowPlacement::placementOrigin(narrow, ui::Rect(300, 300, 400, 500), 380, 349), ui::Point(624, 471));
    // Raised by 20 the window would start at 546 and end at 895, above the top of 875, so it stays
    // at 526.
    EXPECT_EQ(
        PromoWindowPlacement::placementOrigin(narrow, ui::Rect(300, 500, 400, 375), 380, 349), ui::Point(624, 526));
}

TEST(PromoWindowPlacement, SavedFrameBelongsToItsScreenSize)
{
    const QString text = PromoWindowPlacement::savedText(ui::Size(1440, 875), ui::Rect(10, 20, 380, 349));
    EXPECT_EQ(text, QStringLiteral("{1440, 875}:{{10, 20}, {380, 349}}"));
    EXPECT_EQ(PromoWindowPlacement::savedFrame(text, ui::Size(1440, 875)), ui::Rect(10, 20, 380, 349));
    // A frame saved for another screen size is refused, not scaled.
    EXPECT_FALSE(PromoWindowPlacement::savedFrame(text, ui::Size(1920, 1080)).has_value());
    // Text that does not parse as a whole gives no value, rather than a frame partly filled with
    // zeros.
    for (const char* bad : {"", "{1440, 875}", "{1440, 875}:{{a, 20}, {380, 349}}", "x:y:z"})
        EXPECT_FALSE(PromoWindowPlacement::savedFrame(QString::fromLatin1(bad), ui::Size(1440, 875)).has_value())
            << bad;
}

TEST(PromoWindowPlacement, DragStartsAtFivePoints)
{
    PageDragTracker drag;
    drag.mouseDown(ui::Point(10, 10));
    // Moving 4 across and 3 up is 5 points in a straight line, yet it starts no drag, while 5
    // along one axis does. The straight-line distance is therefore not what counts.
    EXPECT_FALSE(drag.mouseDragged(ui::Point(14, 13)));
    EXPECT_TRUE(drag.mouseDragged(ui::Point(10, 15)));
    // The start is reported once for each press, however far the pointer goes on.
    EXPECT_FALSE(drag.mouseDragged(ui::Point(40, 40)));
}

// Replaces the opening of addresses with a list, so no browser starts, and returns true to report
// success. The opener captures this object's address, so the object must stay in place.
class RecordingWorkspace : public platform::Workspace {
public:
    RecordingWorkspace()
    {
        setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    QList<QUrl> opened;
};

TEST(DefaultPageHandler, DecidesEveryNavigation)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("pkg")));
    QFile page(dir.filePath(QStringLiteral("pkg/news.html")));
    page.open(QIODevice::WriteOnly);
    page.close();
    // This file exists but lies beside the page folder, so its refusal comes from its place and
    // not from a missing file.
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    secret.open(QIODevice::WriteOnly);
    secret.close();

    HTMLControllerHandlerImpBase handler;
    handler.setPageFolders({dir.filePath(QStringLiteral("pkg"))});
    RecordingWorkspace workspace;
    handler.setWorkspace(&workspace);
    QString copied;
    handler.setClipboardWriter([&](const QString& text) { copied = text; });
    int closes = 0;
    handler.setCloseBlock([&] { ++closes; });

    using T = ui::NavigationType;
    using P = ui::NavigationActionPolicy;
    // The last column counts addresses passed on to the workspace. Web and mail addresses are
    // cancelled in the view in every row and opened outside only for a link activation with a
    // gesture. The smb row shows that a gesture does not open every scheme.
    const struct {
        QString url;
        T type;
        bool gesture;
        P policy;
        int opens;
    } cases[] = {
        {QStringLiteral("about:blank"), T::Other, false, P::Allow, 0},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("pkg/news.html"))).toString(), T::Other, false, P::Allow, 0},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("secret.txt"))).toString(), T::LinkActivated, true, P::Cancel,
            0},
        {QStringLiteral("file:///etc/passwd"), T::Other, false, P::Cancel, 0},
        {QStringLiteral("https://example.org/"), T::Redirect, false, P::Cancel, 0},
        {QStringLiteral("https://example.org/"), T::LinkActivated, true, P::Cancel, 1},
        // A script's element.click() is a link activation without the user's gesture.
        {QStringLiteral("https://example.org/"), T::LinkActivated, false, P::Cancel, 0},
        {QStringLiteral("mailto:a@example.org"), T::LinkActivated, true, P::Cancel, 1},
        {QStringLiteral("mailto:a@example.org"), T::LinkActivated, false, P::Cancel, 0},
        {QStringLiteral("smb://server/share"), T::LinkActivated, true, P::Cancel, 0},
        {QStringLiteral("app://copy?key=abc"), T::Other, false, P::Cancel, 0},
        {QStringLiteral("app://copy?key=abc"), T::LinkActivated, false, P::Cancel, 0},
    };
    ui::WebView view;
    for (const auto& c : cases) {
        // Emptied so that the count belongs to this row alone.
        workspace.opened.clear();
        ui::NavigationAction action{QUrl(c.url), c.type, true, c.gesture};
        EXPECT_EQ(handler.decidePolicyForNavigationAction(view, action), c.policy) << c.url.toStdString();
        EXPECT_EQ(workspace.opened.size(), c.opens) << c.url.toStdString() << " gesture " << c.gesture;
    }
    // Both copy rows in the table lacked the gesture, so the clipboard writer must not have
    // received any text.
    EXPECT_TRUE(copied.isEmpty());
    handler.decidePolicyForNavigationAction(
        view, {QUrl(QStringLiteral("app://copy?key=abc")), T::LinkActivated, true, true});
    EXPECT_EQ(copied, QStringLiteral("abc"));
    // A copy link without a key leaves the earlier text in place instead of clearing it.
    handler.decidePolicyForNavigationAction(view, {QUrl(QStringLiteral("app://copy")), T::LinkActivated, true, true});
    EXPECT_EQ(copied, QStringLiteral("abc"));
    // Unlike copy, close is obeyed even when the navigation is not a link activation.
    handler.decidePolicyForNavigationAction(view, {QUrl(QStringLiteral("app://close")), T::Other, true});
    EXPECT_EQ(closes, 1);
}

} // namespace
