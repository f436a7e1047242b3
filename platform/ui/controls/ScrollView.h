#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

class QScrollArea;

namespace ui {

enum class BorderType { NoBorder, LineBorder, BezelBorder, GrooveBorder };

// Scrolls a document view inside a QScrollArea. The document keeps its own frame; the
// scroll view follows its size. A width-sizable document is kept as wide as the visible area.
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(const Rect& frame = Rect());
    ~ScrollView() override;

    View* documentView() const { return m_document; }
    // Takes ownership; the previous document view is deleted.
    void setDocumentView(View* view);

    bool hasVerticalScroller() const { return m_vertical; }
    void setHasVerticalScroller(bool on);
    bool hasHorizontalScroller() const { return m_horizontal; }
    void setHasHorizontalScroller(bool on);
    bool autohidesScrollers() const { return m_autohides; }
    void setAutohidesScrollers(bool on);
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool on);
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(const Color& color);
    BorderType borderType() const { return m_border; }
    void setBorderType(BorderType type);

    // The size of the visible area.
    Size contentSize() const;
    // The visible part of the document, in the document's coordinates.
    Rect documentVisibleRect() const;
    // Scrolls so that the visible rect's origin (document coordinates) is at point.
    void scrollToPoint(Point point);
    void scrollRectToVisible(const Rect& rect);
    void scrollToTop();

    QScrollArea* scrollArea() const { return m_area; }

    // The scroll view a view sits in, if any.
    static ScrollView* enclosingScrollView(const QWidget* view);

Q_SIGNALS:
    void didScroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updatePolicies();
    void syncHostSize();

    QScrollArea* m_area;
    View* m_host;
    QPointer<View> m_document;
    bool m_vertical = true;
    bool m_horizontal = false;
    bool m_autohides = true;
    bool m_drawsBackground = true;
    Color m_background = Color::controlBackgroundColor();
    BorderType m_border = BorderType::NoBorder;
};

} // namespace ui
