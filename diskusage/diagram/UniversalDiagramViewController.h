#pragma once

#include <QPointer>

#include <map>
#include <memory>
#include <optional>

#include "controls/views/ColoredView.h"
#include "diskusage/diagram/DiagramCategory.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "diskusage/diagram/UniversalDiagramSegmentView.h"

// The bar that holds the segments, side by side with 2 points between loaded ones, and lays
// them out whenever its width or a size changes.
class DiagramBarView : public ColoredView {
    Q_OBJECT
public:
    static constexpr double kSpacing = 2;

    explicit DiagramBarView(const ui::Rect& frame = ui::Rect());

    void addSegment(UniversalDiagramSegmentView* segment);
    const std::vector<UniversalDiagramSegmentView*>& segments() const { return m_segments; }
    // The placeholder, shown after the segments while fewer than two are visible.
    void setDummy(UniversalDiagramSegmentView* dummy);
    UniversalDiagramSegmentView* dummy() const { return m_dummy; }
    bool isDummyShown() const { return m_dummyShown; }
    void setDummyShown(bool shown);
    double cornerRadiusForSegments() const { return m_segmentRadius; }
    void setCornerRadiusForSegments(double radius);
    double availableWidth() const;
    int layoutPasses() const { return m_layoutPasses; }

    void layout() override;
    void setFrame(const ui::Rect& frame) override;

private:
    std::vector<UniversalDiagramSegmentView*> m_segments;
    UniversalDiagramSegmentView* m_dummy = nullptr;
    bool m_dummyShown = false;
    double m_segmentRadius = 4;
    int m_layoutPasses = 0;
};

// The looks a user of the diagram hands in.
struct DiagramUIConfigurator {
    std::optional<ui::Color> borderColor;
    double borderWidth = 0;
    double cornerRadius = 4;
    bool isDummyTextExist = false;
    bool isHoveredCursor = true;
    std::optional<ui::Font> popoverLabelFont;
    std::optional<ui::Color> popoverLabelColor;
    std::optional<ui::Color> dummySegmentBackgroundColor;
    // Sizes in the popover in units of 1,024 (memory) instead of 1,000 (files).
    bool memorySizes = false;
};

// A horizontal bar with one segment per case of T, each as wide as its share of the total. The
// users feed sizes; the bar lays itself out. Main thread.
template <typename T>
class UniversalDiagramViewController {
public:
    UniversalDiagramViewController()
    {
        m_view = new DiagramBarView();
        int index = 0;
        for (const T& c : DiagramCategory<T>::allCases()) {
            auto* segment = new UniversalDiagramSegmentView();
            segment->setCategory(index++, DiagramCategory<T>::name(c), DiagramCategory<T>::color(c));
            m_segments[c] = segment;
            m_view->addSegment(segment);
        }
        auto* dummy = new UniversalDiagramSegmentView();
        dummy->setSize(0);
        dummy->setIsDummy(true);
        dummy->setCategory(-1, QString(), std::nullopt);
        m_view->setDummy(dummy);
    }
    ~UniversalDiagramViewController()
    {
        if (m_view && !m_view->parent())
            delete m_view.data();
    }
    UniversalDiagramViewController(const UniversalDiagramViewController&) = delete;
    UniversalDiagramViewController& operator=(const UniversalDiagramViewController&) = delete;

    // Owned by the container it is put into (or by the controller until then).
    DiagramBarView* view() const { return m_view.data(); }

    const std::optional<DiagramUIConfigurator>& styleConfigurator() const { return m_style; }
    void setStyleConfigurator(DiagramUIConfigurator style)
    {
        m_style = std::move(style);
        m_view->setBorderWidth(m_style->borderWidth);
        m_view->setBorderColor(m_style->borderColor);
        m_view->setCornerRadius(m_style->cornerRadius);
        m_view->setCornerRadiusForSegments(m_style->cornerRadius);
        for (auto& [c, segment] : m_segments) {
            segment->setHoveredCursor(
                m_style->isHoveredCursor ? std::optional<ui::Cursor>(ui::Cursor::pointingHand()) : std::nullopt);
            if (m_style->memorySizes)
                segment->setSizeCountStyle(ByteCountFormatter::CountStyle::Memory);
            if (m_style->popoverLabelFont && m_style->popoverLabelColor)
                segment->setPopoverLabelStyle(*m_style->popoverLabelFont, *m_style->popoverLabelColor);
        }
        if (m_style->dummySegmentBackgroundColor)
            dummySegment()->setBackgroundColor(m_style->dummySegmentBackgroundColor);
        dummySegment()->setDummyHintText(
            m_style->isDummyTextExist ? std::optional<QString>(QStringLiteral("Click to start scan")) : std::nullopt);
    }

    bool isDummy() const { return m_isDummy; }
    void setIsDummy(bool on)
    {
        if (on == m_isDummy)
            return;
        m_isDummy = on;
        if (!on) {
            m_view->setDummyShown(false);
            return;
        }
        int visible = 0;
        for (auto& [c, segment] : m_segments)
            visible += segment->isHidden() ? 0 : 1;
        if (visible < 2)
            m_view->setDummyShown(true);
    }

    // The one way sizes come in; the same size again starts no layout.
    void updateCategorySize(T category, qint64 size)
    {
        setIsDummy(false);
        auto it = m_segments.find(category);
        if (it == m_segments.end())
            return;
        UniversalDiagramSegmentView* segment = it->second;
        if (segment->size() && *segment->size() == size)
            return;
        const bool first = !segment->isLoaded();
        segment->setSize(size);
        if (first)
            segment->setHidden(false);
        m_view->setNeedsLayout();
        m_view->layout();
    }

    UniversalDiagramSegmentView* segment(T category) const
    {
        auto it = m_segments.find(category);
        return it == m_segments.end() ? nullptr : it->second;
    }
    UniversalDiagramSegmentView* dummySegment() const { return m_view->dummy(); }
    qint64 overallSize() const
    {
        qint64 sum = 0;
        for (auto& [c, segment] : m_segments)
            sum += segment->size().value_or(0);
        return sum;
    }
    int amountOfLoadedSegments() const
    {
        int n = 0;
        for (auto& [c, segment] : m_segments)
            n += segment->isLoaded() ? 1 : 0;
        return n;
    }

private:
    QPointer<DiagramBarView> m_view;
    std::map<T, UniversalDiagramSegmentView*> m_segments;
    std::optional<DiagramUIConfigurator> m_style;
    bool m_isDummy = false;
};
