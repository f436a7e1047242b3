// Runs before the shared test main makes the QApplication: the real X server when there is a
// display, and a session bus of this binary's own, so a status-notifier watcher or notification
// service elsewhere never changes what the tests see.
#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/types.h>

namespace {

pid_t g_busPid = 0;

void stopBus()
{
    if (g_busPid > 0)
        ::kill(g_busPid, SIGTERM);
}

struct X11Environment {
    X11Environment()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
        FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out)
            return;
        char address[1024] = {0};
        char pid[64] = {0};
        const bool ok = std::fgets(address, sizeof address, out) && std::fgets(pid, sizeof pid, out);
        ::pclose(out);
        if (!ok)
            return;
        address[std::strcspn(address, "\n")] = 0;
        g_busPid = pid_t(std::atol(pid));
        if (address[0] && g_busPid > 0) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address));
            std::atexit(stopBus);
        }
    }
} x11Environment;

} // namespace
