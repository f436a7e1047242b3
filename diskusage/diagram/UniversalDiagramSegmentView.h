#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "controls/views/ZTEventAnnouncerView.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "foundation/text/ByteCountFormatter.h"
#include "platform/ui/text/Font.h"

namespace ui {
class Popover;
class TextField;
} // namespace ui

// One coloured piece of the segmented bar. Its first size makes it loaded and visible; while
// the pointer rests on it a popover shows its category name and size (or the placeholder's
// hint). Only the outer ends of the bar are rounded.
class UniversalDiagramSegmentView : public ZTEventAnnouncerView {
    Q_OBJECT
public:
    explicit UniversalDiagramSegmentView(const ui::Rect& frame = ui::Rect());
    ~UniversalDiagramSegmentView() override;

    int categoryIndex() const { return m_categoryIndex; }
    void setCategory(int index, const QString& name, std::optional<ui::Color> color);
    QString categoryName() const { return m_categoryName; }

    std::optional<qint64> size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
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
    void setSizeCountStyle(ByteCountFormatter::CountStyle style) { m_countStyle = style; }

    // The popover's text now; none when it would show nothing.
    std::optional<QString> popoverText() const;
    bool isPopoverShown() const;
    // The label's look: font and colour of its text.
    void setPopoverLabelStyle(const ui::Font& font, const ui::Color& color);

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

    // The clip of a display type over a rectangle (the corner curves' control points both sit
    // on the corner).
    static QPainterPath clipPath(const QRectF& rect, double radius, DiagramLayout::DisplayType type);

private:
    void showInfoPopover();
    void hideInfoPopover();

    int m_categoryIndex = -1;
    QString m_categoryName;
    std::optional<qint64> m_size;
    bool m_isDummy = false;
    std::optional<QString> m_dummyHintText;
    DiagramLayout::DisplayType m_displayType = DiagramLayout::DisplayType::Center;
    double m_cornerRadius = 0;
    ByteCountFormatter::CountStyle m_countStyle = ByteCountFormatter::CountStyle::File;
    std::unique_ptr<ui::Popover> m_popover;
    ui::TextField* m_label = nullptr;
};
