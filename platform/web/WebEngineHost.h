#pragma once

#include "platform/web/NavigationAction.h"

#include <QString>
#include <QVariant>

namespace ui {

// What an engine reports to the web view it shows a page for.
class WebEngineHost {
public:
    virtual ~WebEngineHost() = default;
    // True lets the navigation go ahead.
    virtual bool decideNavigation(const NavigationAction& action) = 0;
    // A click or key press reached the page within the last second.
    virtual bool hadRecentUserGesture() const = 0;
    virtual void deliverScriptMessage(const QString& name, const QVariant& body) = 0;
    virtual void engineDidStartLoading() = 0;
    virtual void engineDidFinishLoading(bool ok) = 0;
    // The page is gone for good (its process ended or could not start).
    virtual void engineDidStop(const QString& reason) = 0;
};

} // namespace ui
