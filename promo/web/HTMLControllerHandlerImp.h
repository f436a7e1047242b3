#pragma once

#include "promo/web/HTMLControllerHandler.h"

#include <QString>

#include <memory>

namespace controls {
class ZTCocoaPackageHTMLControllerHandlerImp;
}

namespace promo {

// The application's page handler: the web-page bridge decides and carries out the pages'
// commands, under the identifier of the window ("news", "tools").
class HTMLControllerHandlerImp : public HTMLControllerHandler {
public:
    explicit HTMLControllerHandlerImp(QString identifier = {});
    ~HTMLControllerHandlerImp() override;

    const QString& identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier);
    controls::ZTCocoaPackageHTMLControllerHandlerImp& htmlControllerHandler();

    ui::NavigationActionPolicy decidePolicyForNavigationAction(
        ui::WebView& view, const ui::NavigationAction& action) override;
    void didFinishLoad(ui::WebView& view) override;
    void setCloseBlock(std::function<void()> block) override;
    std::optional<bool> analyticsConsent() const override;
    void setPageFolders(QStringList folders) override;

private:
    QString m_identifier;
    std::unique_ptr<controls::ZTCocoaPackageHTMLControllerHandlerImp> m_bridge;
};

} // namespace promo
