#pragma once

#include "platform/desktop/ActivationPolicy.h"
#include "platform/ui/app/ApplicationDelegate.h"
#include "platform/ui/app/Menu.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

namespace ui {

class Window;

using platform::ActivationPolicy;

// Responses of modal sessions and sheets.
namespace ModalResponse {
constexpr int Cancel = 0;
constexpr int OK = 1;
constexpr int Stop = -1000;
constexpr int Abort = -1001;
constexpr int Continue = -1002;
constexpr int FirstButton = 1000;
} // namespace ModalResponse

// Notice names the application posts on platform::NotificationCenter::defaultCenter(), with the
// application as object.
inline const QString ApplicationWillFinishLaunchingNotification
    = QStringLiteral("NSApplicationWillFinishLaunchingNotification");
inline const QString ApplicationDidFinishLaunchingNotification
    = QStringLiteral("NSApplicationDidFinishLaunchingNotification");
inline const QString ApplicationDidBecomeActiveNotification
    = QStringLiteral("NSApplicationDidBecomeActiveNotification");
inline const QString ApplicationDidResignActiveNotification
    = QStringLiteral("NSApplicationDidResignActiveNotification");
inline const QString ApplicationWillTerminateNotification = QStringLiteral("NSApplicationWillTerminateNotification");

// The running application over QApplication: lifecycle and delegate, activation policy, the
// windows, modal sessions, the main-menu model whose key equivalents work in our windows, and
// the session-bus name that marks the running instance.
class Application : public QObject {
    Q_OBJECT
public:
    // Created on first use; needs the QApplication to exist. Lives until the QApplication goes.
    static Application& shared();
    static bool exists();

    ApplicationDelegate* delegate() const { return m_delegate; }
    void setDelegate(ApplicationDelegate* delegate) { m_delegate = delegate; } // not owned

    // Posts will-finish, then (inside the loop) did-finish, and runs the event loop.
    int run();
    // Both launch notices at once, for code that does not call run(). Runs once.
    void finishLaunching();
    // Keeps run() from posting did-finish until as many resumeLaunching() calls: the objects
    // that exist before launching finishes are still being built.
    void holdLaunching() { ++m_launchHolds; }
    void resumeLaunching();
    bool isRunning() const { return m_didFinish; }

    // Asks the delegate, posts will-terminate, then leaves the loop.
    void terminate(QObject* sender = nullptr);
    void replyToApplicationShouldTerminate(bool shouldTerminate);

    ActivationPolicy activationPolicy() const { return m_policy; }
    // Accessory: tool windows without a taskbar entry; the last window closing does not quit.
    bool setActivationPolicy(ActivationPolicy policy);
    void activate(bool ignoringOtherApps = true);
    bool isActive() const;

    // --- windows ------------------------------------------------------------------------
    QList<Window*> windows() const;
    Window* keyWindow() const;
    Window* mainWindow() const;
    // Called by the window on its creation and destruction.
    void registerWindow(Window* window);
    void unregisterWindow(Window* window);

    // --- modal sessions ------------------------------------------------------------------
    // Shows the window application-modal and waits for stopModal*/abortModal. Closing the
    // window also ends the session (Abort), so a session can never be left waiting.
    int runModalForWindow(Window* window);
    void stopModal() { stopModalWithCode(ModalResponse::Stop); }
    void stopModalWithCode(int code);
    void abortModal() { stopModalWithCode(ModalResponse::Abort); }
    Window* modalWindow() const;

    // --- main menu ----------------------------------------------------------------------
    Menu* mainMenu() const { return m_mainMenu.get(); }
    void setMainMenu(std::unique_ptr<Menu> menu) { m_mainMenu = std::move(menu); }
    Menu* helpMenu() const { return m_helpMenu; }
    void setHelpMenu(Menu* menu) { m_helpMenu = menu; }

    // Runs an action for a sender; false when there is none.
    bool sendAction(const Action& action, QObject* sender);

    // The bundle's own icon (Contents/Resources/AppIcon.svg); null where the bundle has none.
    static QIcon bundleIcon();
    QIcon applicationIconImage() const;
    void setApplicationIconImage(const QIcon& icon);
    QStringList arguments() const;

    // --- the running instance ------------------------------------------------------------
    // Takes the session-bus name (the bundle identifier; the launcher uses identifier
    // + ".launcher") unless another process holds it. True when this process owns it now.
    bool claimInstanceName(const QString& name);
    QString instanceName() const { return m_instanceName; }
    // True when another process owns the name.
    static bool isInstanceNameOwnedByAnother(const QString& name);
    // Asks the instance that owns the name to reopen (the second-launch request).
    static bool requestReopen(const QString& name);
    // What a reopen request does here: asks the delegate, then activates.
    void handleReopen();

Q_SIGNALS:
    void didFinishLaunching();
    void willTerminate();
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Application();
    ~Application() override;
    void postNotice(const QString& name);
    void announceWillFinishLaunching();
    void postFinishLaunching();
    void announceWillTerminate();
    void doTerminate();
    void applyPolicyToWindows();

    ApplicationDelegate* m_delegate = nullptr;
    ActivationPolicy m_policy = ActivationPolicy::Regular;
    bool m_willFinish = false;
    bool m_didFinish = false;
    int m_launchHolds = 0;
    bool m_loopStarted = false;
    bool m_terminating = false;
    bool m_willTerminatePosted = false;
    std::vector<Window*> m_windows;
    std::unique_ptr<Menu> m_mainMenu;
    QPointer<Menu> m_helpMenu;
    QString m_instanceName;
    QObject* m_busObject = nullptr;

    struct ModalSession;
    std::vector<ModalSession*> m_modalSessions;
};

} // namespace ui
