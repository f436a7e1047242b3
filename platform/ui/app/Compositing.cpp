/*
 * Answers whether see-through windows work by looking for an owner of the X11 compositing
 * selection. A set override wins over the display; without one, each call asks the server anew.
 * Where Qt has no X11 connection the answer is true.
 */
#include "platform/ui/app/Compositing.h"

#include "platform/ui/app/DisplayServer.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

namespace {

std::optional<bool>& overridden()
{
    static std::optional<bool> value;
    return value;
}

bool x11SelectionHasOwner(xcb_connection_t* connection, const QByteArray& name)
{
    // Only looks the atom up, so asking does not create the name on the server.
    const xcb_atom_t selection = DisplayServer::atom(connection, name, true);
    if (selection == XCB_ATOM_NONE)
        return false; // never interned: nobody ever owned it
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool Compositing::isActive()
{
    if (overridden())
        return *overridden();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    // For ":0.1" the selection asked for is _NET_WM_CM_S1.
    return x11SelectionHasOwner(
        x11->connection(), "_NET_WM_CM_S" + QByteArray::number(DisplayServer::screenNumber(qgetenv("DISPLAY"))));
}

void Compositing::setOverride(std::optional<bool> active)
{
    overridden() = active;
}

} // namespace ui
