#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "controls/views/ZTEventAnnouncerView.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "diskusage/diagram/DiagramSegmentInfoPopoverVC.h"
#include "diskusage/diagram/DiagramSegmentUIConfigurator.h"
#include "foundation/text/ByteCountFormatter.h"
#include "platform/ui/app/Popover.h"
#include "platform/ui/drawing/Shadow.h"

namespace controls {
class ColoredView;
}

namespace diskusage {

// One coloured piece of the segmented bar. Its first size makes it loaded and visible; while
// the pointer rests on it a popover shows its category name and size (or the placeholder's
// hint). Only the outer ends of the bar are rounded.
class UniversalDiagramSegmentView : public controls::ZTEventAnnouncerView {
    Q_OBJECT
public:
    static constexpr double kShadowStripHeight = 10;

    explicit UniversalDiagramSegmentView(const ui::Rect& frame = ui::Rect());
    ~UniversalDiagramSegmentView() override;

    int categoryIndex() const { return m_categoryIndex; }
    void setCategory(int index, const QString& name, std::optional<ui::Color> color);
    QString categoryName() const { return m_categoryName; }

    std::optional<qint64> size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    // The size is a lower bound: the popover says "at least".
    bool isPartial() const { return m_partial; }
    void setPartial(bool on) { m_partial = on; }
    bool isLoaded() const { return m_size.has_value(); }

    bool isDummy() const { return m_isDummy; }
    void setIsDummy(bool on) { m_isDummy = on; }
    std::optional<QString> dummyHintText() const { return m_dummyHintText; }
    void setDummyHintText(std::optional<QString> text) { m_dummyHintText = std::move(text); }

    DiagramLayout::DisplayType displayType() const { return m_displayType; }
    void setDisplayType(DiagramLayout::DisplayType type);
    double customCornerRadius() const { return m_cornerRadius; }
    void setCustomCornerRadius(double radius);

    // The unit base of the popover's size (file sizes by default).
    void setSizeCountStyle(foundation::ByteCountFormatter::CountStyle style) { m_countStyle = style; }

    // Cursor and shadow of the segment.
    template <typename T>
    void setStyleConfigurator(const DiagramSegmentUIConfigurator<T>& style)
    {
        applyStyle(style.isHoveredCursor, style.shadow);
    }
    bool hasStyleConfigurator() const { return m_styled; }
    // The strip just above the segment's top edge that carries the configured shadow; the
    // segment paints the part of that shadow that falls on it.
    controls::ColoredView* shadowView() const { return m_shadowView; }
    std::optional<ui::Shadow> shadow() const { return m_shadow; }

    DiagramSegmentInfoPopoverVC* popoverVC() const { return m_popoverVC.get(); }
    ui::Popover* segmentInfoPopover() const { return m_popover.get(); }
    // The popover opens above the bar unless it would cover this view there; then below.
    void setPopoverAvoidedView(ui::View* view) { setPopoverAvoidedViews({view}); }
    // Texts the popover never covers: it stands below the bar when above would cover one.
    void setPopoverAvoidedViews(const QList<ui::View*>& views)
    {
        m_avoided.clear();
        for (ui::View* v : views)
            m_avoided.append(QPointer<ui::View>(v));
    }

    // The popover's text now; none when it would show nothing.
    std::optional<QString> popoverText() const;
    bool isPopoverShown() const;
    // The edge of the segment the popover opened beyond (MaxY above, MinY below).
    ui::RectEdge popoverEdge() const { return m_popoverEdge; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void setFrame(const ui::Rect& frame) override;
    // Its one subview, the shadow strip, is placed with the frame; a segment's layout pass
    // (one per step while it moves) must not lay the whole window out again.
    void layout() override {}

    // The clip of a display type over a rectangle (the corner curves' control points both sit
    // on the corner).
    static QPainterPath clipPath(const QRectF& rect, double radius, DiagramLayout::DisplayType type);

    void showInfoPopover();
    void hideInfoPopover();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void applyStyle(bool hoveredCursor, std::optional<ui::Shadow> shadow);
    void drawShadow();

    int m_categoryIndex = -1;
    QString m_categoryName;
    std::optional<qint64> m_size;
    bool m_isDummy = false;
    bool m_partial = false;
    std::optional<QString> m_dummyHintText;
    DiagramLayout::DisplayType m_displayType = DiagramLayout::DisplayType::Center;
    double m_cornerRadius = 0;
    foundation::ByteCountFormatter::CountStyle m_countStyle = foundation::ByteCountFormatter::CountStyle::File;
    controls::ColoredView* m_shadowView = nullptr;
    std::optional<ui::Shadow> m_shadow;
    bool m_styled = false;
    std::unique_ptr<DiagramSegmentInfoPopoverVC> m_popoverVC;
    std::unique_ptr<ui::Popover> m_popover;
    QPointer<ui::View> m_popoverFrame;
    QList<QPointer<ui::View>> m_avoided;
    ui::RectEdge m_popoverEdge = ui::RectEdge::MaxY;
};

} // namespace diskusage
