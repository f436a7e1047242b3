// Entry point of Virelle: a bundle that still carries an older name is renamed and started
// again from its new place; otherwise the main objects (shell, main menu) are built and the
// application runs its launch sequence through its delegate.
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QPair>
#include <QtGlobal>

#include <cstdio>

#include "app/delegate/CommandLine.h"
#include "app/delegate/SystemLaunchSteps.h"
#include "app/delegate/ZTAppDelegate.h"
#include "app/panel/PanelPalette.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/DisplayServer.h"
#include "platform/ui/views/FocusRing.h"
#include "promo/mode/PromoModeManager.h"
#include "windows/rename/AppBundleRenameService.h"

using namespace windows;
using namespace promo;
using namespace app;

int main(int argc, char** argv)
{
    // Answered before any application object exists: these need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Reading reading = CommandLine::read(arguments);
    const QString program = arguments.value(0, QStringLiteral("virelle"));
    switch (reading.action) {
    case CommandLine::Action::Version:
        std::fputs(CommandLine::versionText(QStringLiteral(VIRELLE_VERSION)).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Help:
        std::fputs(CommandLine::helpText(program).toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Usage:
        std::fputs(CommandLine::usageText(program, reading.offending).toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // Settings for Qt alone: the programs Virelle starts (the file manager, a disk analyser, the
    // browser) must not inherit them, so they are given back once Qt has read them.
    QList<QPair<const char*, QByteArray>> ownSettings;
    const auto setForQt = [&ownSettings](const char* name, const QByteArray& value) {
        ownSettings.append({name, qgetenv(name)});
        qputenv(name, value);
    };
    // Windows must be placed next to the tray icon, which Wayland does not allow: a session
    // that asks Qt for Wayland (sway exports it) gets X11 through XWayland instead.
    const QString envPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString envPlatformUsed = CommandLine::platformToUse(envPlatform);
    if (envPlatformUsed != envPlatform)
        setForQt("QT_QPA_PLATFORM", envPlatformUsed.toLocal8Bit());
    // "-platform" on the command line wins over the environment in Qt, so it is mended too.
    static QByteArray argumentPlatform;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--" || arg == "--webEngineArgs")
            break;
        if (arg != "-platform" && arg != "--platform")
            continue;
        argumentPlatform = CommandLine::platformToUse(QString::fromLocal8Bit(argv[i + 1])).toLocal8Bit();
        argv[i + 1] = argumentPlatform.data();
        ++i;
    }
    // Repaints go to the X server as plain images: through shared memory, every frame of the
    // memory bar's animation would first wait for the server to finish reading the last one (a
    // round trip and a wake-up per frame), for a few kilobytes that are cheaper sent.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        setForQt("QT_XCB_NO_MITSHM", "1");
    // Qt's X11 plugin aborts (a core dump) when it has no display to open.
    const QString platformName = reading.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                                            : CommandLine::platformToUse(reading.platform);
    const QString display = reading.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : reading.display;
    if (CommandLine::lacksDisplay(platformName, display)) {
        std::fputs(CommandLine::noDisplayText().toLocal8Bit().constData(), stderr);
        return 1;
    }
    if (CommandLine::usesX11(platformName) && !ui::DisplayServer::canConnect(display.toLocal8Bit())) {
        std::fputs(CommandLine::unreachableDisplayText(display).toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication qtApp(argc, argv);
    for (const auto& [name, before] : std::as_const(ownSettings)) {
        if (before.isNull())
            qunsetenv(name);
        else
            qputenv(name, before);
    }
    // The arguments are known now, so a relaunch passes them on.
    if (AppBundleRenameService::relaunchIfRenamed())
        return 0;
    qtApp.setApplicationDisplayName(QStringLiteral("Virelle"));
    // Desktops match windows to the desktop entry by the X11 class, which Qt takes from the
    // application name: both carry the bundle identifier, as the entry's file name does.
    QString bundleId = platform::Bundle::main().bundleIdentifier();
    if (bundleId.isEmpty())
        bundleId = QStringLiteral(VIRELLE_BUNDLE_ID);
    qtApp.setApplicationName(bundleId);
    qtApp.setDesktopFileName(bundleId);

    ui::Application& app = ui::Application::shared();
    // The keyboard focus shows in the design's main blue, in the light and the dark look.
    ui::FocusRing::setColor(PanelPalette::color(styles::FigmaColor::button_main_state));
    SystemLaunchSteps steps(SystemLaunchSteps::optionsFromEnvironment());
    ZTAppDelegate::UpdateServices update;
    update.feedURL = [] { return PromoModeManager::shared().feedURLStirng(); };
    ZTAppDelegate delegate(steps, update);
    steps.setUpdaterDelegate(&delegate);
    app.setDelegate(&delegate);
    steps.loadMainObjects();
    const int status = app.run();
    app.setDelegate(nullptr);
    return status;
}
