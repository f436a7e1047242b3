/*
 * Declares the view for one segment and the configuration it is built from. The configuration is
 * fixed at construction; afterwards only the active and hover flags vary. The view controller sets
 * the active flag, refreshes the title and hover, and receives presses through onSegmentPressed.
 */
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "controls/buttons/ButtonPaintStyle.h"
#include "controls/buttons/ZTSegmentItem.h"
#include "controls/views/ColoredView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/TrackingArea.h"
#include "platform/ui/views/View.h"

namespace controls {

// One segment: a title label over a hover background.
class ZTSegmentView : public ui::View {
    Q_OBJECT
public:
    // ZTSegmentedContoller fills this by position, so reordering the fields would silently swap
    // values of the same type, such as the radius and the insets.
    struct Configuration {
        ZTSegmentItem segment;
        double cornerRadius = 0;
        // None switches hovering off altogether; hoverBorderPaint is then never seen.
        std::optional<ButtonPaintStyle> hoverPaint;
        double contentInsetX = 0;
        double contentInsetY = 0;
        std::optional<ButtonPaintStyle> hoverBorderPaint;
        double hoverBorderWidth = 0;
    };

    explicit ZTSegmentView(Configuration configuration);

    // Called on mouse down and on an accessibility press; may be empty.
    std::function<void(ZTSegmentView*)> onSegmentPressed;

    ui::TextField* titleLabel() const { return m_titleLabel; }
    ColoredView* hoverBG() const { return m_hoverBG; }
    const ZTSegmentItem& segment() const { return m_config.segment; }
    const Configuration& configuration() const { return m_config; }
    bool isActive() const { return m_isActive; }
    void setIsActive(bool active);
    bool isHovered() const { return m_isHovered; }

    // Shows the hover background while hovered and not active (over 0.1 s).
    void updateHover();
    // The label's title for the active state.
    void showTitle();
    // The width the segment asks for, from its label, margin and minWidth.
    double naturalWidth() const;

    void layout() override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void viewDidMoveToWindow() override;
    // An empty list makes the segment a leaf: its text is offered through accessibilityLabel
    // instead of a child.
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override
    {
        return std::vector<ui::AccessibilityElement*>{};
    }
    ui::AccessibilityElement* accessibilityParent() const override { return superview(); }
    // Reads the title now shown, so it changes with the active state after showTitle.
    QString accessibilityLabel() const override { return m_titleLabel->attributedStringValue().string(); }
    bool accessibilityPerformPress() override;

private:
    Configuration m_config;
    ui::TextField* m_titleLabel;
    ColoredView* m_hoverBG;
    bool m_isActive = false;
    bool m_isHovered = false;
    // Kept so that updateTrackingAreas can remove it before adding a new one.
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
};

} // namespace controls
