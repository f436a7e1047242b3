#include "platform/ui/app/PointerPressMonitor.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdint>
#include <cstring>

namespace ui {

namespace {

// The XInput extension as the server names it; only this request and one event of it are used,
// so they are written out here rather than linking the whole binding.
xcb_extension_t xinputExtension = {"XInputExtension", 0};
constexpr std::uint8_t kXISelectEvents = 46;
constexpr std::uint16_t kXIAllMasterDevices = 1;
constexpr std::uint16_t kXIRawButtonPress = 15;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

PointerPressMonitor::PointerPressMonitor(QObject* parent) : QObject(parent) {}

PointerPressMonitor::~PointerPressMonitor()
{
    stop();
}

void PointerPressMonitor::start()
{
    if (m_listening)
        return;
    if (!select(true))
        return;
    m_listening = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void PointerPressMonitor::stop()
{
    if (!m_listening)
        return;
    m_listening = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    select(false);
}

bool PointerPressMonitor::select(bool on)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xinputExtension);
    if (!ext || !ext->present)
        return false;
    m_opcode = ext->major_opcode;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    // XISelectEvents on the root: one mask for the master devices; an empty mask takes it back.
    // The device id keeps it apart from Qt's own selection on the root (all devices).
    struct {
        std::uint8_t majorOpcode;
        std::uint8_t minorOpcode;
        std::uint16_t length;
        std::uint32_t window;
        std::uint16_t numMasks;
        std::uint8_t pad[2];
    } request = {0, 0, 0, screen->root, 1, {0, 0}};
    struct {
        std::uint16_t deviceId;
        std::uint16_t maskLength; // in 4-byte units
        std::uint32_t mask;
    } mask = {kXIAllMasterDevices, 1, on ? std::uint32_t(1u << kXIRawButtonPress) : 0u};
    static const xcb_protocol_request_t kind = {2, &xinputExtension, kXISelectEvents, 1};
    struct iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(request);
    parts[3].iov_base = &mask;
    parts[3].iov_len = sizeof(mask);
    xcb_send_request(c, 0, parts + 2, &kind);
    xcb_flush(c);
    return true;
}

bool PointerPressMonitor::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_listening || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
        return false;
    const auto* ge = static_cast<const xcb_ge_generic_event_t*>(message);
    if (ge->extension != m_opcode || ge->event_type != kXIRawButtonPress)
        return false;
    // A raw event: evtype, deviceid, time, then the button (detail) at byte 16.
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    std::uint32_t detail = 0;
    std::memcpy(&detail, bytes + 16, sizeof(detail));
    Q_EMIT pressed(int(detail));
    return false;
}

} // namespace ui
