// Linked into the web test binaries. Runs before the shared test main makes the QApplication:
// WebEngine needs its schemes and shared GL contexts first, an X display when there is one,
// and no sandbox when run as root.
#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

#include "platform/web/WebView.h"

namespace {

struct WebEnvironment {
    WebEnvironment()
    {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        ui::WebView::registerSchemes();
    }
} webEnvironment;

} // namespace
