#pragma once

#include "controls/views/AdaptiveBlendViewController.h"
#include "platform/ui/views/View.h"

namespace controls {

// A view showing a translucent, blended backdrop: it owns an AdaptiveBlendViewController and,
// on awakeFromNib, pins the controller's view to its width, height, leading and top.
class AdaptiveBlendViewControllerContainer : public ui::View {
    Q_OBJECT
public:
    explicit AdaptiveBlendViewControllerContainer(const ui::Rect& frame = ui::Rect());

    AdaptiveBlendViewController& contentController() { return *m_contentController; }

    ui::Color oldOSBackgroundColor() const { return m_contentController->oldOSBackgroundColor(); }
    void setOldOSBackgroundColor(const ui::Color& color) { m_contentController->setOldOSBackgroundColor(color); }

    // The nib's last step (code that makes a container calls it too).
    virtual void awakeFromNib();

private:
    AdaptiveBlendViewController* m_contentController;
};

} // namespace controls
