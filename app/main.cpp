// Entry point of Virelle: creates the application, the shell (memory loop, status item and
// panel) and enters the event loop.
#include <QApplication>
#include <QtGlobal>

#include "app/shell/Shell.h"
#include "platform/ui/app/Application.h"

int main(int argc, char** argv)
{
    // Windows must be placed next to the tray icon, which Wayland does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Virelle"));
    app.setQuitOnLastWindowClosed(false);
    // A tray utility: tool windows only, no taskbar entry.
    ui::Application::shared().setActivationPolicy(ui::ActivationPolicy::Accessory);
    Shell shell;
    shell.start();
    // Without a tray there is no other way in: show the panel at once.
    shell.showMainWindowAndMakeActive();
    return app.exec();
}
