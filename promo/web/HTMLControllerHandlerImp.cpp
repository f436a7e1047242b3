/*
 * Connects a promo web view to a ZTCocoaPackageHTMLControllerHandlerImp, the bridge, which gets
 * the navigation, load, close and page folder calls. The bridge is made by the first call that
 * goes through htmlControllerHandler, and is then kept.
 */
#include "promo/web/HTMLControllerHandlerImp.h"

#include "controls/web/ZTCocoaPackageHTMLControllerHandlerImp.h"

#include <QPointer>

using namespace controls;

namespace promo {

HTMLControllerHandlerImp::HTMLControllerHandlerImp(QString identifier) : m_identifier(std::move(identifier)) {}

HTMLControllerHandlerImp::~HTMLControllerHandlerImp() = default;

ZTCocoaPackageHTMLControllerHandlerImp& HTMLControllerHandlerImp::htmlControllerHandler()
{
    if (!m_bridge) {
        m_bridge = std::make_unique<ZTCocoaPackageHTMLControllerHandlerImp>();
        m_bridge->setIdentifier(m_identifier);
    }
    return *m_bridge;
}

void HTMLControllerHandlerImp::setIdentifier(const QString& identifier)
{
    // Kept even without a bridge, which is given it when it is made.
    m_identifier = identifier;
    if (m_bridge)
        m_bridge->setIdentifier(identifier);
}

ui::NavigationActionPolicy HTMLControllerHandlerImp::decidePolicyForNavigationAction(
    ui::WebView&, const ui::NavigationAction& action)
{
    if (action.url.isEmpty())
        return ui::NavigationActionPolicy::Cancel;
    // Both blocks write to this local, so they must run before webViewWithLoad returns; if neither
    // runs, the load is cancelled.
    ui::NavigationActionPolicy policy = ui::NavigationActionPolicy::Cancel;
    htmlControllerHandler().webViewWithLoad(
        action.url, [&policy] { policy = ui::NavigationActionPolicy::Allow; },
        [&policy] { policy = ui::NavigationActionPolicy::Cancel; });
    return policy;
}

void HTMLControllerHandlerImp::didFinishLoad(ui::WebView& view)
{
    // The script block may outlive the view; with the guard, a script that comes too late is
    // dropped.
    QPointer<ui::WebView> guard(&view);
    htmlControllerHandler().webViewOnLoadWithPerformJSBlock([guard](const QString& script) {
        if (guard)
            guard->evaluateJavaScript(script);
    });
}

void HTMLControllerHandlerImp::setCloseBlock(std::function<void()> block)
{
    htmlControllerHandler().setCloseWithBlock(std::move(block));
}

std::optional<bool> HTMLControllerHandlerImp::analyticsConsent() const
{
    // A const method cannot make and keep the bridge through htmlControllerHandler, so a temporary
    // one answers.
    if (!m_bridge)
        return ZTCocoaPackageHTMLControllerHandlerImp().analyticsConsent();
    return m_bridge->analyticsConsent();
}

void HTMLControllerHandlerImp::setPageFolders(QStringList folders)
{
    htmlControllerHandler().setViewPageFolders(std::move(folders));
}

} // namespace promo
