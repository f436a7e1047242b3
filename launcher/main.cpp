// Entry point of VirelleLauncher.
#include "AppDelegate.h"

#include "platform/core/Bundle.h"

#include <QCoreApplication>
#include <QDBusConnection>

using namespace launcher;

// Only the Waiting outcome reaches the event loop. The others return their exit code directly,
// because quit() has no effect before exec() runs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const platform::Bundle own = platform::Bundle::main();
    QString mainId = own.infoValue(QStringLiteral("VirelleMainBundleIdentifier")).toString();
    // The identifier set at build time stands in when the bundle names none.
    if (mainId.isEmpty())
        mainId = QStringLiteral(VIRELLE_MAIN_BUNDLE_ID);
    QString ownId = own.bundleIdentifier();
    // Derived from the main one: "org.x" gives "org.x.launcher".
    if (ownId.isEmpty())
        ownId = mainId + QStringLiteral(".launcher");

    AppDelegate delegate(QDBusConnection::sessionBus(), mainId, ownId, own.bundlePath());
    switch (delegate.applicationDidFinishLaunching()) {
    case AppDelegate::Outcome::MainAlreadyRunning:
        return 0;
    case AppDelegate::Outcome::NameTaken:
    case AppDelegate::Outcome::NoBus:
        return 1;
    case AppDelegate::Outcome::Waiting:
        break;
    }
    return app.exec();
}
