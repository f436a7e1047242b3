#pragma once

#include <QPointer>

#include <map>
#include <memory>
#include <optional>

#include "controls/fx/AppearanceObserver.h"
#include "controls/views/ColoredView.h"
#include "diskusage/diagram/DiagramCategory.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "diskusage/diagram/DiagramSegmentUIConfigurator.h"
#include "diskusage/diagram/UniversalDiagramSegmentView.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "platform/ui/views/KeptBackdrop.h"

namespace diskusage {

// The bar that holds the segments, side by side with 2 points between loaded ones, and lays
// them out whenever its width or a size changes. A layout after a size change moves the
// segments over 0.5 s; one after a change of the bar's own width is immediate. The bar keeps its
// own picture over what is behind it, so a frame of a move redraws the bar's rectangle only: that
// picture and the segments.
class DiagramBarView : public controls::ColoredView {
    Q_OBJECT
public:
    static constexpr double kSpacing = 2;
    static constexpr double kSizeChangeAnimationDuration = 0.5;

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
    // The frame a segment is laid out to (where its animation ends).
    std::optional<ui::Rect> targetFrame(const UniversalDiagramSegmentView* segment) const;

    // Lays the segments out again after a size change, moving them over 0.5 s while the bar is
    // on screen (at once otherwise).
    void updateDisplaying();
    void layout() override;
    void setFrame(const ui::Rect& frame) override;
    const ui::KeptBackdrop& backdrop() const { return *m_backdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutSegments(bool animated);

    ui::KeptBackdrop* m_backdrop; // child object
    double m_keptAlpha = 1;

    std::vector<UniversalDiagramSegmentView*> m_segments;
    std::map<const UniversalDiagramSegmentView*, ui::Rect> m_targets;
    UniversalDiagramSegmentView* m_dummy = nullptr;
    bool m_dummyShown = false;
    double m_segmentRadius = 4;
    int m_layoutPasses = 0;
};

// A horizontal bar with one segment per case of T, each as wide as its share of the total. The
// users feed sizes; the bar lays itself out. Main thread.
template <typename T>
class UniversalDiagramViewController {
public:
    // The looks a user of the diagram hands in.
    struct DiagramUIConfigurator {
        std::optional<ui::Color> borderColor;
        double borderWidth = 0;
        double cornerRadius = 4;
        bool isDummyTextExist = false;
        std::optional<DiagramSegmentUIConfigurator<T>> segmentsUIConfigurator;
        std::optional<DiagramSegmentInfoPopoverVC::DiagramSegmentPopoverUIConfigurator> segmentPopoverUIConfigurator;
        std::optional<ui::Color> dummySegmentBackgroundColor;
        // Sizes in the popover in units of 1,024 (memory) instead of 1,000 (files).
        bool memorySizes = false;
    };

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
        // The border colour is resolved for the appearance it is drawn in, again on each change.
        m_appearanceObserver = std::make_unique<controls::AppearanceObserver>(m_view.data());
        m_appearanceObserver->addApearanceUpdateHandlerFor(
            QStringLiteral("callOnAppearanceUpdateBlocks"), [this] { applyBorderColor(); });
    }
    ~UniversalDiagramViewController()
    {
        if (m_appearanceObserver)
            m_appearanceObserver->onDeinitParentController();
        m_appearanceObserver.reset();
        if (m_view && !m_view->parent())
            delete m_view.data();
    }
    UniversalDiagramViewController(const UniversalDiagramViewController&) = delete;
    UniversalDiagramViewController& operator=(const UniversalDiagramViewController&) = delete;

    // Owned by the container it is put into (or by the controller until then).
    DiagramBarView* view() const { return m_view.data(); }
    controls::AppearanceObserver* appearanceObserver() const { return m_appearanceObserver.get(); }

    const std::optional<DiagramUIConfigurator>& styleConfigurator() const { return m_style; }
    void setStyleConfigurator(DiagramUIConfigurator style)
    {
        m_style = std::move(style);
        m_view->setBorderWidth(m_style->borderWidth);
        applyBorderColor();
        m_view->setCornerRadius(m_style->cornerRadius);
        m_view->setCornerRadiusForSegments(m_style->cornerRadius);
        if (m_style->memorySizes) {
            for (auto& [c, segment] : m_segments)
                segment->setSizeCountStyle(foundation::ByteCountFormatter::CountStyle::Memory);
        }
        // Segment looks go to every category, or to the one they name; never to the placeholder.
        if (const auto& look = m_style->segmentsUIConfigurator) {
            if (!look->segmentTypeToApply) {
                for (auto& [c, segment] : m_segments)
                    segment->setStyleConfigurator(*look);
            } else if (auto* one = segment(*look->segmentTypeToApply)) {
                one->setStyleConfigurator(*look);
            }
        }
        if (const auto& popover = m_style->segmentPopoverUIConfigurator) {
            for (auto& [c, segment] : m_segments)
                segment->popoverVC()->setStyleConfigurator(*popover);
            dummySegment()->popoverVC()->setStyleConfigurator(*popover);
        }
        if (m_style->isDummyTextExist)
            dummySegment()->setDummyHintText(DiskUsageLocalizable::dummyHintText());
        dummySegment()->setBackgroundColor(m_style->dummySegmentBackgroundColor);
    }

    // The popovers open above the bar unless they would cover one of these views there.
    void setPopoverAvoidedView(ui::View* view) { setPopoverAvoidedViews({view}); }
    void setPopoverAvoidedViews(const QList<ui::View*>& views)
    {
        for (auto& [c, segment] : m_segments)
            segment->setPopoverAvoidedViews(views);
        dummySegment()->setPopoverAvoidedViews(views);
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
        m_view->updateDisplaying();
    }

    // A category whose size is a lower bound says so in its popover.
    void updateCategoryPartial(T category, bool partial)
    {
        if (UniversalDiagramSegmentView* s = segment(category))
            s->setPartial(partial);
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
    void applyBorderColor()
    {
        if (!m_style || !m_view)
            return;
        // Resolved now, for the bar's appearance; the observer resolves it again on a change.
        m_view->setBorderColor(m_style->borderColor
                ? std::optional<ui::Color>(m_style->borderColor->resolved(m_view->effectiveAppearance()))
                : std::nullopt);
    }

    QPointer<DiagramBarView> m_view;
    std::unique_ptr<controls::AppearanceObserver> m_appearanceObserver;
    std::map<T, UniversalDiagramSegmentView*> m_segments;
    std::optional<DiagramUIConfigurator> m_style;
    bool m_isDummy = false;
};

} // namespace diskusage
