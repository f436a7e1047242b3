// Entry point of Virelle: creates the application and enters the event loop.
#include <QApplication>
#include <QtGlobal>

int main(int argc, char** argv)
{
    // Windows must be placed next to the tray icon, which Wayland does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return app.exec();
}
