#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/buttons/ButtonPaintStyle.h"
#include "controls/buttons/ZTSegmentItem.h"
#include "controls/buttons/ZTSegmentedControllerListener.h"
#include "controls/buttons/ZTSegmentedViewController.h"
#include "controls/buttons/ZTSegmentedViewControllerListener.h"

namespace controls {

class ColoredView;

// A row of text segments in an outlined background with a selection that slides under the
// selected one. Place view(), give it items and listen for the selected index.
class ZTSegmentedContoller : public ZTSegmentedViewControllerListener {
public:
    struct Metrics {
        double backgroundBorderWidth = 0;
        double backgroundCornerRadius = 0;
        std::optional<double> selectionCornerRadius; // none: the background's
        double contentInsetX = 0;
        double contentInsetY = 0;
        double borderWidth = 0; // of the selection and hover backgrounds
        double interItemGap = 4;
    };

    ZTSegmentedContoller(std::optional<ButtonPaintStyle> backgroundBorderPaint,
        std::optional<ButtonPaintStyle> selectionPaint, std::optional<ButtonPaintStyle> hoverPaint,
        std::optional<ButtonPaintStyle> borderPaint, const Metrics& metrics);
    // Plain colours become solid paints; a missing one is no paint.
    static std::unique_ptr<ZTSegmentedContoller> withColors(std::optional<ui::Color> backgroundBorderColor,
        std::optional<ui::Color> selectionColor, std::optional<ui::Color> hoverColor,
        std::optional<ui::Color> borderColor, const Metrics& metrics);
    ~ZTSegmentedContoller() override;

    std::weak_ptr<ZTSegmentedControllerListener> listener;

    ui::View* view() const { return m_vc->view(); }
    ZTSegmentedViewController& viewController() const { return *m_vc; }
    const std::vector<ZTSegmentItem>& segments() const { return m_segments; }
    void setSegments(const std::vector<ZTSegmentItem>& items, bool equalWidths, int selectedIndex);
    int selectedSegmentIndex() const { return m_vc->selectedSegmentIndex(); }
    void selectSegment(int index, bool animated, bool notify);

    void segmentedViewControllerDidSelect(int index) override;

    // Puts a paint into a coloured view's fill or border.
    static void applyPaint(const std::optional<ButtonPaintStyle>& paint, ColoredView* view, bool isFill);

private:
    std::unique_ptr<ZTSegmentedViewController> m_vc;
    std::optional<ButtonPaintStyle> m_hoverPaint;
    double m_contentInsetX;
    double m_contentInsetY;
    std::optional<ButtonPaintStyle> m_hoverBorderPaint;
    double m_hoverBorderWidth;
    double m_itemCornerRadius;
    std::vector<ZTSegmentItem> m_segments;
};

} // namespace controls
