// Writes Virelle's application desktop entry, for a user's own data folder (make run) and for
// an install prefix (cmake --install):
//   virelle-desktop-entry PROGRAM IDENTIFIER OUTPUT
// PROGRAM is the path the entry starts, as it will be on the system that runs it.
#include "platform/desktop/DesktopEntryWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM IDENTIFIER OUTPUT\n", argv[0]);
        return 2;
    }
    const QString program = args[1], id = args[2], output = args[3];
    // The identifier names files in data folders: dot-separated words, no path characters.
    static const QRegularExpression plainId(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*$"));
    if (!plainId.match(id).hasMatch()) {
        std::fprintf(stderr, "%s: unusable identifier: %s\n", argv[0], qPrintable(id));
        return 2;
    }
    platform::DesktopEntryContent entry;
    entry.name = QStringLiteral("Virelle");
    entry.comment = QStringLiteral("Shows memory use in the tray and frees RAM");
    entry.program = program;
    entry.tryExec = true;
    entry.icon = id;
    entry.categories = {QStringLiteral("System"), QStringLiteral("Monitor")};
    entry.startupWMClass = id;
    entry.startupNotify = false;
    entry.extraKeys = {{QStringLiteral("Keywords"), QStringLiteral("memory;RAM;free;tray;monitor;swap;")}};
    const platform::Status status = platform::DesktopEntryWriter::write(output, entry);
    if (!status) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(status.error()));
        return 2;
    }
    return 0;
}
