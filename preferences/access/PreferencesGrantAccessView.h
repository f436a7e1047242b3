#pragma once

#include <memory>

#include "controls/views/ColoredView.h"
#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/views/UnreadableFoldersView.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "diskaccess/views/ZTDiskAccessVC.h"
#include "platform/ui/views/View.h"
#include "preferences/window/PreferencesViewProtocol.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

namespace preferences {

// The access tab: hosts a grant-access screen, built afresh from the access state whenever the
// tab is shown or refreshed.
class PreferencesGrantAccessView : public ui::View, public PreferencesViewProtocol {
    Q_OBJECT
public:
    explicit PreferencesGrantAccessView(const ui::Rect& frame = ui::Rect(0, 0, 760, 400));
    ~PreferencesGrantAccessView() override;

    bool isFlipped() const override { return true; }
    diskaccess::ZTDiskAccessVC* contentVC() const { return m_contentVC.get(); }
    // How many screens were built so far.
    int rebuilds() const { return m_rebuilds; }

    void rebuildContent();
    void refresh() { updateData(); }
    void loadDefaultInformation() override {}
    void updateData() override { rebuildContent(); }
    void layout() override;

private:
    std::unique_ptr<diskaccess::ZTDiskAccessVC> m_contentVC;
    int m_rebuilds = 0;
};

} // namespace preferences
