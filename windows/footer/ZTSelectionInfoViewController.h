#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/fx/AppearanceObserver.h"
#include "controls/views/ColoredView.h"
#include "windows/footer/MultyStrokeLayer.h"
#include "windows/footer/SelectionInfo.h"
#include "windows/footer/ZTSelectionInfoUIConfigurator.h"

namespace windows {

// A background that re-lays its outline layer whenever its size changes.
class ZTSelectionInfoBackgroundView : public ui::View {
    Q_OBJECT
public:
    using ui::View::View;
    std::shared_ptr<MultyStrokeLayer> strokeLayer;
    void setFrame(const ui::Rect& frame) override
    {
        ui::View::setFrame(frame);
        if (strokeLayer)
            strokeLayer->layoutSublayers();
    }
};

// The footer's two containers on their outlined backgrounds, and the separator line.
class ZTSelectionInfoViewController {
public:
    explicit ZTSelectionInfoViewController(std::optional<ZTSelectionInfoUIConfigurator> configurator);
    ~ZTSelectionInfoViewController();

    ui::View* view() const { return m_view; }
    ZTSelectionInfoBackgroundView* leftBackground() const { return m_leftBackground; }
    ZTSelectionInfoBackgroundView* rightBackground() const { return m_rightBackground; }
    ui::View* leftContainerView() const { return m_leftContainerView; }
    ui::View* rightContainerView() const { return m_rightContainerView; }
    controls::ColoredView* separator() const { return m_separator; }
    bool singleViewMode() const { return m_singleViewMode; }

    // The distances the layout pass places the views by.
    struct Metrics {
        double spacing = 0;
        double leftContainerMinWidth = 0;
        double rightContainerMinWidth = 0;
        double separatorLeading = 0;
        double separatorTopDistance = 0;
        double leftCounterTrailing = 0;
        double rightCounterTrailing = 0;
        double leftCounterLeading = 0;
        double rightCounterLeading = 0;
    };
    const Metrics& metrics() const { return m_metrics; }
    // Places backgrounds, containers and separator (the root view's layout pass runs it).
    void layoutViews();

    void showCounters(SelectionInfoMode mode, ui::View* sizeView, ui::View* countView);
    void updateSingleViewMode();
    // Runs the appearance blocks, as an appearance change does.
    void appearanceChanged();

private:
    void viewDidLoad();

    QPointer<ui::View> m_view;
    QPointer<ZTSelectionInfoBackgroundView> m_leftBackground;
    QPointer<ZTSelectionInfoBackgroundView> m_rightBackground;
    QPointer<ui::View> m_leftContainerView;
    QPointer<ui::View> m_rightContainerView;
    QPointer<controls::ColoredView> m_separator;
    bool m_singleViewMode = false;
    Metrics m_metrics;
    double m_sizeInfoDistance = 0;
    double m_countInfoDistance = 0;
    std::optional<ZTSelectionInfoUIConfigurator> m_configurator;
    std::unique_ptr<controls::AppearanceObserver> m_appearanceObserver;
    std::vector<std::function<void()>> m_callOnAppearanceUpdateBlocks;
};

} // namespace windows
