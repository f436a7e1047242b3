// The application's launch sequence with its real single-copy claim and launcher notice, and
// nothing else: the delegate runs the steps in its order, the other steps do nothing. The first
// argument is the bundle it plays. Writes "<pid> autolaunched=<0|1>" to $VIRELLE_TEST_MARKER and
// runs until it is terminated.
#include "app/delegate/SystemLaunchSteps.h"
#include "app/delegate/ZTAppDelegate.h"
#include "platform/core/Bundle.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <unistd.h>

using namespace app;

namespace {

class ClaimAndLauncherSteps : public SystemLaunchSteps {
public:
    void localizeMainMenu() override {}
    void addPromoModeShortcuts() override {}
    void becomeAccessory() override {}
    void fixTextStyleKerning() override {}
    void setUpAnalyticsConsent() override {}
    void applyAlertStyles() override {}
    bool isSuiteMember() override { return true; }
    std::optional<QString> offerMoveToApplications() override { return std::nullopt; }
    bool relaunchFrom(const QString&) override { return false; }
    void setHelpDeskTitles() override {}
    void copyApplications() override {}
    void createUpdater() override {}
    void processLaunchNotification() override {}
    void startBundleWatcher() override {}
    void postShowWindowAfterStart() override {}
    void removeMistakenFolders() override {}
    QStringList arguments() override { return QCoreApplication::arguments(); }
    void showMainWindowAndMakeActive() override {}
    void terminate() override { QCoreApplication::exit(3); }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        platform::Bundle::setMainBundleOverride(QString::fromLocal8Bit(argv[1]));
    std::signal(SIGTERM, [](int) { ::_exit(0); });
    ClaimAndLauncherSteps steps;
    ZTAppDelegate delegate(steps);
    delegate.didFinishLaunching();
    QFile marker(qEnvironmentVariable("VIRELLE_TEST_MARKER"));
    if (marker.open(QIODevice::Append)) {
        marker.write(QByteArray::number(::getpid()) + " autolaunched=" + (steps.wasAutolaunched() ? "1" : "0") + "\n");
        marker.close();
    }
    return app.exec();
}
