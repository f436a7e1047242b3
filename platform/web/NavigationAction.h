#pragma once

#include <QUrl>

namespace ui {

enum class NavigationType { LinkActivated, FormSubmitted, BackForward, Reload, Typed, Redirect, Other };
enum class NavigationActionPolicy { Cancel, Allow };

// One navigation a web view's page asks for.
struct NavigationAction {
    QUrl url;
    NavigationType type = NavigationType::Other;
    bool targetIsMainFrame = true;
    // The user clicked or pressed a key in the page just before; scripts, redirects and frames
    // that navigate on their own carry none.
    bool userGesture = false;

    // A link the user clicked in the page itself: the only navigation that may leave the view
    // for the desktop.
    bool isUserLinkClick() const { return type == NavigationType::LinkActivated && targetIsMainFrame && userGesture; }
};

} // namespace ui
