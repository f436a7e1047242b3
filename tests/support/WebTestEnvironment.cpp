// Linked into the web test binaries. Runs before the shared test main makes the QApplication:
// the engine needs an X display when there is one, and no sandbox when run as root. Everything
// else the engine needs the web-engine module does itself when the first page loads.
#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

struct WebEnvironment {
    WebEnvironment()
    {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
} webEnvironment;

} // namespace
