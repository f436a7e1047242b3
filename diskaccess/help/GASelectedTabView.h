#pragma once

#include <QPointer>

#include "diskaccess/views/FlippedView.h"

namespace diskaccess {

// The tab strip's background, with the highlight under its last tab.
class GASelectedTabView : public FlippedView {
    Q_OBJECT
public:
    using FlippedView::FlippedView;

    ui::View* lastTab() const { return m_lastTab; }
    void setLastTab(ui::View* tab)
    {
        m_lastTab = tab;
        setNeedsDisplay();
    }
    // The highlight for a tab frame (x, y, w, h): (x + 3, y + 1, w + 8, h), rounded by 3 once
    // taller than 8.
    static ui::Rect highlightRect(const ui::Rect& tab)
    {
        return ui::Rect(tab.origin.x + 3, tab.origin.y + 1, tab.size.width + 8, tab.size.height);
    }
    static double highlightRadius(const ui::Rect& tab) { return tab.size.height > 8 ? 3 : 0; }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    QPointer<ui::View> m_lastTab;
};

} // namespace diskaccess
