/*
 * Answers whether a status item would be seen, by two separate probes. The first asks the session
 * bus for a watcher and then for its host property; the second asks the X server who owns the tray
 * selection. A connection, service, atom or reply that is missing counts as no tray.
 */
#include "platform/ui/app/TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/ui/app/DisplayServer.h"

namespace ui {

bool TrayHost::statusNotifierHostPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher).value())
        return false;
    // A watcher alone shows nothing: some host must have said it draws the items.
    QDBusMessage call = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // The watcher's interface has the same name as its service, so one string serves as both
    // destination and first argument.
    call << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the caller for up to two seconds; a timeout or error leaves the reply invalid and
    // reads as no host.
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() && reply.value().variant().toBool();
}

bool TrayHost::xembedTrayPresent()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_atom_t selection = DisplayServer::atom(
        c, "_NET_SYSTEM_TRAY_S" + QByteArray::number(DisplayServer::screenNumber(qgetenv("DISPLAY"))), true);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // The selection can exist without an owner once a tray has quit, so the owner itself is
    // tested.
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    // Reached with a null reply as well, which free accepts.
    std::free(owner);
    return owned;
}

} // namespace ui
