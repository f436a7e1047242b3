#pragma once

#include <QPointer>

#include "platform/ui/views/View.h"

namespace controls {
class ColoredView;
}

namespace app {

// The panel's content under its header when the screen is too short for all of it: a clip of
// the document view, scrolled by the wheel, with a thin indicator while something is hidden.
class PanelScrollView : public ui::View {
    Q_OBJECT
public:
    explicit PanelScrollView(const ui::Rect& frame = ui::Rect());

    ui::View* documentView() const { return m_document.data(); }
    // Lays the document out at its full height within the clip, keeping the offset in range.
    void setDocumentHeight(double height);
    double documentHeight() const { return m_documentHeight; }
    // How far the document is scrolled up; 0 shows its top.
    double scrollOffset() const { return m_offset; }
    void setScrollOffset(double offset);
    double maxScrollOffset() const;
    bool isScrollable() const { return maxScrollOffset() > 0.5; }

    void scrollWheel(const ui::Event& event) override;
    void resizeSubviewsWithOldSize(ui::Size oldSize) override;

private:
    void layoutDocument();

    QPointer<ui::View> m_document;
    QPointer<controls::ColoredView> m_indicator;
    double m_documentHeight = 0;
    double m_offset = 0;
};

} // namespace app
