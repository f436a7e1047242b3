#pragma once

namespace ui {

class Application;

enum class TerminateReply { Cancel, Now, Later };

// What the application asks of its delegate. Every method has a default.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationWillFinishLaunching(Application&) {}
    virtual void applicationDidFinishLaunching(Application&) {}
    virtual void applicationDidBecomeActive(Application&) {}
    virtual void applicationDidResignActive(Application&) {}
    // Later: the delegate answers with Application::replyToApplicationShouldTerminate.
    virtual TerminateReply applicationShouldTerminate(Application&) { return TerminateReply::Now; }
    virtual void applicationWillTerminate(Application&) {}
    // Asked when the user starts the application again while it runs (a second launch).
    // True lets the application activate itself.
    virtual bool applicationShouldHandleReopen(Application&, bool hasVisibleWindows) { return true; }
};

} // namespace ui
