#pragma once

#include <functional>
#include <memory>

#include "controls/views/ColoredView.h"
#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/poll/SandboxInfo.h"
#include "diskaccess/views/UnreadableFoldersView.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "diskaccess/views/ZTDiskAccessVC.h"
#include "foundation/system/AccessProbe.h"
#include "platform/core/dispatch/Queue.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

namespace preferences {

// Builds the access tab's screen with the application's texts, styles and pictures, from what
// the access probe finds now: its granted face when every folder the disk searchers read can be
// listed, else the unreadable folders, and in a sandbox the command that grants home access.
class GrantAccessFactory {
public:
    // What the screen is built from; tests script them.
    struct Inputs {
        foundation::AccessProbe::Report report;
        // The folders the last disk scan could not read (deeper than the probed folders).
        QStringList scanUnreadable;
        diskaccess::SandboxInfo sandbox;
        // Opens a folder where the user can mend access; default: the workspace (file URLs only).
        std::function<void(const QUrl&)> openUrl;
        QUrl settingsUrl;
        // Where the action's short delay runs; default: the main queue.
        platform::dispatch::Queue* queue = nullptr;

        static Inputs current();
    };

    static diskaccess::ZTDiskAccessVC::Configurator configurator(const Inputs& inputs);
    static std::unique_ptr<diskaccess::ZTDiskAccessVC> generateGrantAccessVC();
    static std::unique_ptr<diskaccess::ZTDiskAccessVC> generateGrantAccessVC(const Inputs& inputs);

    // Tests put a scripted probe in place (none = the real one).
    static void setInputsProviderForTesting(std::function<Inputs()> provider);
};

} // namespace preferences
