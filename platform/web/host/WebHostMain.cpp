// The web host: runs the program's web pages in a process of their own (see WebHostProcess).
// Started by the program with one end of a socketpair; ends when the program closes it.
#include "platform/web/host/WebHostServer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

int main(int argc, char* argv[])
{
    int channel = -1;
    const char* module = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--channel") == 0)
            channel = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--module") == 0)
            module = argv[++i];
    }
    // Only a socket the program handed down is taken.
    struct stat st {};
    if (channel < 3 || !module || ::fstat(channel, &st) != 0 || !S_ISSOCK(st.st_mode)) {
        std::fprintf(stderr, "VirelleWebHost: started by Virelle only\n");
        return 2;
    }
    ::fcntl(channel, F_SETFD, FD_CLOEXEC);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::WebHostServer server(channel, QString::fromLocal8Bit(module));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &server, [&server] { server.closeAll(); });
    return app.exec();
}
