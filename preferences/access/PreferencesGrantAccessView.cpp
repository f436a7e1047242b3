/*
 * Shows the grant-access screen as the tab's only content, replacing controller and view together
 * on each rebuild.
 */
#include "preferences/access/PreferencesGrantAccessView.h"

#include "preferences/access/GrantAccessFactory.h"

namespace preferences {

PreferencesGrantAccessView::PreferencesGrantAccessView(const ui::Rect& frame) : View(frame)
{
    rebuildContent();
}

PreferencesGrantAccessView::~PreferencesGrantAccessView() = default;

void PreferencesGrantAccessView::rebuildContent()
{
    // The old view leaves the tab before the assignment below destroys its controller.
    if (m_contentVC && m_contentVC->view())
        m_contentVC->view()->removeFromSuperview();
    m_contentVC = GrantAccessFactory::generateGrantAccessVC();
    ++m_rebuilds;
    if (ui::View* content = m_contentVC->view()) {
        addSubview(content);
        setNeedsLayout();
    }
}

void PreferencesGrantAccessView::layout()
{
    if (m_contentVC && m_contentVC->view()) {
        // The screen keeps its own size, centred in the tab.
        ui::View* content = m_contentVC->view();
        // A 600-wide screen in a 760-wide tab starts 80 from the left; one wider than the tab
        // starts at its left edge.
        const ui::Size size = content->frame().size;
        const ui::Rect b = bounds();
        content->setFrame(
            ui::Rect(b.minX() + std::max(0.0, (b.width() - size.width) / 2), b.minY() + 10, size.width, size.height));
    }
    View::layout();
}

} // namespace preferences
