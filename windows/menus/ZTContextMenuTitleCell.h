#pragma once

#include "platform/ui/views/View.h"
#include "windows/menus/ZTConfigurableTableCell.h"

namespace windows {

// The ready row cell: the title (or the alternative title while Shift is held), the shortcut's
// key on the right, a sub-menu arrow and the selection mark. Hover highlights the row.
class ZTContextMenuTitleCell : public ui::View, public ZTConfigurableTableCell {
    Q_OBJECT
public:
    explicit ZTContextMenuTitleCell(const ui::Rect& frame = ui::Rect());

    void configure(const ZTContextMenuDisplayItem& item, bool isAlternative) override;
    QString shownTitle() const { return m_title; }
    QString shownShortcut() const { return m_shortcut; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void updateTrackingAreas() override;

    // The width a row needs for this title and shortcut text.
    static double preferredWidth(const QString& title, const QString& shortcut);

private:
    QString m_title;
    QString m_shortcut;
    bool m_selected = false;
    bool m_arrow = false;
    bool m_enabled = true;
    bool m_hovered = false;
};

} // namespace windows
