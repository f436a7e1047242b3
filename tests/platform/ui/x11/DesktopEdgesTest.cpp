#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

#include "platform/ui/app/DisplayServer.h"
#include "platform/ui/app/PointerPressMonitor.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/TrayHost.h"

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// A window of this test that sets a panel's strut along the bottom edge: the program reads it
// back as the panel's rectangle; without it, nothing.
TEST(DesktopEdges, APanelsStrutIsReadFromItsWindow)
{
    xcb_connection_t* c = connection();
    ASSERT_TRUE(c);
    QWidget panel;
    panel.setGeometry(0, 0, 200, 30);
    panel.show();
    const xcb_atom_t partial = ui::DisplayServer::atom(c, "_NET_WM_STRUT_PARTIAL", false);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int w = screen->width_in_pixels;
    const int h = screen->height_in_pixels;
    const std::uint32_t strut[12] = {0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 100, std::uint32_t(100 + 199)};
    xcb_change_property(
        c, XCB_PROP_MODE_REPLACE, xcb_window_t(panel.winId()), partial, XCB_ATOM_CARDINAL, 32, 12, strut);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const QRect kept(100, h - 30, 200, 30);
    ASSERT_GT(w, 300);
    std::vector<QRect> panels = ui::Screen::desktopPanels();
    EXPECT_NE(std::find(panels.begin(), panels.end(), kept), panels.end()) << "the strut of a mapped window";

    xcb_delete_property(c, xcb_window_t(panel.winId()), partial);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    panels = ui::Screen::desktopPanels();
    EXPECT_EQ(std::find(panels.begin(), panels.end(), kept), panels.end());
}

// An XEmbed tray is there while some client owns the tray selection of the screen.
TEST(DesktopEdges, AnXEmbedTrayIsThereWhileItsSelectionIsOwned)
{
    xcb_connection_t* c = connection();
    ASSERT_TRUE(c);
    if (ui::TrayHost::xembedTrayPresent())
        GTEST_SKIP() << "a tray runs on this display";
    QWidget owner;
    owner.winId();
    const xcb_atom_t selection = ui::DisplayServer::atom(
        c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(ui::DisplayServer::screenNumber(qgetenv("DISPLAY"))), false);
    xcb_set_selection_owner(c, xcb_window_t(owner.winId()), selection, XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_TRUE(ui::TrayHost::xembedTrayPresent());
    EXPECT_TRUE(ui::TrayHost::present());
    xcb_set_selection_owner(c, XCB_WINDOW_NONE, selection, XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_FALSE(ui::TrayHost::xembedTrayPresent());
}

// A press on the bare root window reaches the monitor, whose program owns no window there; once
// it stops listening, presses are no longer told.
TEST(DesktopEdges, APressOnTheBareDesktopIsTold)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    ui::PointerPressMonitor monitor;
    QSignalSpy presses(&monitor, &ui::PointerPressMonitor::pressed);
    monitor.start();
    ASSERT_TRUE(monitor.isListening());
    ASSERT_TRUE(xdotool({"mousemove", "5", "5"}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    ASSERT_TRUE(presses.wait(3000) || !presses.isEmpty());
    EXPECT_EQ(presses.first().first().toInt(), 1);

    monitor.stop();
    presses.clear();
    ASSERT_TRUE(xdotool({"click", "3"}));
    // A round trip after the click: any event of it has arrived by the time the answer has.
    free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    QCoreApplication::processEvents();
    EXPECT_TRUE(presses.isEmpty());
}

} // namespace
