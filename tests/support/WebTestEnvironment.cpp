// Linked into the web test binaries. Runs before the shared test main makes the QApplication:
// the engine needs an X display when there is one, no sandbox when run as root, and no name
// resolved, so that tests never reach the network. Everything else the engine needs the
// web-engine module does itself when the first page loads.
#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

constexpr char kNoNetwork[] = "\"--host-resolver-rules=MAP * ~NOTFOUND\"";

struct WebEnvironment {
    WebEnvironment()
    {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        // The engine splits the flags at spaces outside quotes; the web host inherits them.
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " " + kNoNetwork).trimmed());
    }
} webEnvironment;

} // namespace
