/*
 * Checks how compositing is reported and how see-through windows look on an X display that runs no
 * compositor. One test takes the compositor selection itself and gives it back; the other stacks a
 * parent, a clear host and a rounded sheet, then compares pixels of a screen grab with the
 * expected colours. Both set the override of Compositing for a while and put it back to nullopt,
 * so that later tests ask the display again.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Compositing.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/Layer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace ui;

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist, so a name nobody has used yet
    // works too. xcb allocates the reply and the caller frees it.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A see-through window as sheets use: borderless, clear, no shadow.
std::unique_ptr<Window> clearWindow(const Rect& frame)
{
    auto w = std::make_unique<Window>(frame, WindowStyleMaskBorderless);
    w->setOpaque(false);
    w->setBackgroundColor(Color::clear());
    w->setHasShadow(false);
    return w;
}

bool isBlack(QColor c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool near(QColor a, QColor b)
{
    // Up to 23 steps off are allowed in each channel: for a red of 0x80, which is 128, values from
    // 105 to 151 pass.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
        && std::abs(a.blue() - b.blue()) < 24;
}

} // namespace

// The display answers: a compositing manager owns the screen's selection.
TEST(Compositing, FollowsTheOwnerOfTheCompositorSelection)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    xcb_connection_t* c = x11Connection();
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(Compositing::isActive()) << "the test display runs no compositor";
    const xcb_window_t owner = xcb_generate_id(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // A selection needs an owner window, not a visible one, so an input-only window that is never
    // mapped is enough.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    // The suffix is the screen number; the first screen of the setup, used above, is number 0.
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S0");
    xcb_set_selection_owner(c, owner, selection, XCB_CURRENT_TIME);
    // xcb only queues requests; the flush sends them off before isActive asks.
    xcb_flush(c);
    EXPECT_TRUE(Compositing::isActive());
    xcb_set_selection_owner(c, XCB_NONE, selection, XCB_CURRENT_TIME);
    xcb_destroy_window(c, owner);
    xcb_flush(c);
    EXPECT_FALSE(Compositing::isActive());

    // The override outranks the display: nobody owns the selection at this point, and the answer
    // is still true.
    Compositing::setOverride(true);
    EXPECT_TRUE(Compositing::isActive());
    Compositing::setOverride(std::nullopt);
}

// A sheet over a see-through host window the size of its parent: without a compositor the host
// must not black the parent out, and the rounded sheet shows opaque with the parent around it.
TEST(SheetWithoutCompositor, ParentStaysVisibleAroundAnOpaqueRoundedSheet)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    ASSERT_FALSE(Compositing::isActive());
    const QColor parentColor(0x80, 0xc0, 0xff);
    Window parent(Rect(100, 200, 400, 300), WindowStyleMaskBorderless);
    parent.setBackgroundColor(Color::fromRGBA(0x80 / 255.0, 0xc0 / 255.0, 1.0));
    parent.orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    // The host covers the parent exactly, so wherever the sheet is not, the parent can be seen
    // only through the host.
    auto host = clearWindow(parent.frame());
    parent.addChildWindow(host.get(), WindowOrderingMode::Above);
    auto sheet = clearWindow(Rect(0, 0, 200, 120));
    sheet->contentView()->setWantsLayer(true);
    Layer* card = sheet->contentView()->layer();
    ASSERT_NE(card, nullptr);
    card->setBackgroundColor(Color::white());
    card->setCornerRadius(16);
    card->setMasksToBounds(true);
    host->beginSheet(sheet.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    // Exposed means that a window may paint, not that its pixels are on the screen; the extra time
    // lets the last paints land before the grab.
    QTest::qWait(300);

    const QRect area = parent.frameGeometry();
    // Window 0 is the whole screen: a grab of one window would not show how the three are stacked.
    const QImage shot
        = parent.QWidget::screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    shot.save(dir + "/sheet-without-compositor.png");
    // The sample points are in window units, so they fit the grab only if it has one pixel for
    // each unit.
    ASSERT_EQ(shot.size(), area.size());

    const QRect s = sheet->frameGeometry().translated(-area.topLeft());
    // The parent around the sheet: below it, beside it, and in the sheet's cut-off corners.
    for (const QPoint p : {QPoint(20, area.height() - 20), QPoint(area.width() / 2, area.height() - 40), QPoint(10, 10),
             QPoint(s.left() - 10, s.top() + 10), QPoint(s.right() + 10, s.bottom() - 10), s.topLeft() + QPoint(1, 1),
             s.bottomRight() - QPoint(1, 1)}) {
        // The corner points are cut off by the radius: (1, 1) is 15 by 15 away from the arc's
        // centre at (16, 16), about 21, which is more than 16.
        const QColor c = shot.pixelColor(p);
        EXPECT_FALSE(isBlack(c)) << p.x() << "," << p.y();
        EXPECT_TRUE(near(c, parentColor)) << p.x() << "," << p.y() << " " << c.name().toStdString();
    }
    // The sheet itself: opaque white inside its rounded outline.
    for (const QPoint p : {s.center(), s.topLeft() + QPoint(16, 3), s.bottomRight() - QPoint(16, 3)}) {
        // At 16 in from the side the arc has ended, so a point 3 below the top edge is already on
        // the card.
        const QColor c = shot.pixelColor(p);
        EXPECT_TRUE(near(c, Qt::white)) << p.x() << "," << p.y() << " " << c.name().toStdString();
    }
    EXPECT_FALSE(sheet->mask().isEmpty());

    // Where a compositor runs, see-through windows are left whole.
    Compositing::setOverride(true);
    // Setting the same value again makes each window weigh its mask anew under the override.
    sheet->setOpaque(false);
    host->setOpaque(false);
    EXPECT_TRUE(sheet->mask().isEmpty());
    EXPECT_TRUE(host->mask().isEmpty());
    Compositing::setOverride(std::nullopt);
    // The sheet is ended while all windows are alive; after that the locals go in the order sheet,
    // host, parent.
    host->endSheet(sheet.get());
}
