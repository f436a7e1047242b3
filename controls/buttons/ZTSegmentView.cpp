/*
 * Shows one segment and reports presses on it through onSegmentPressed. The active flag is set
 * from outside and the hover flag by the tracking area's enter and exit events; updateHover reads
 * both, showTitle only the active one. Mouse clicks and accessibility presses reach the same
 * callback. The segment does not activate itself on a press: whoever handles the callback decides
 * and sets the flag.
 */
#include "controls/buttons/ZTSegmentView.h"

#include <algorithm>

#include "controls/buttons/ZTSegmentedContoller.h"
#include "controls/views/NSUnsmoothableTextFieldCell.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/ViewAnimator.h"

namespace controls {

ZTSegmentView::ZTSegmentView(Configuration configuration)
    : m_config(std::move(configuration)), m_titleLabel(new ui::TextField), m_hoverBG(new ColoredView)
{
    m_titleLabel->setSelectable(false);
    m_titleLabel->setEditable(false);
    m_titleLabel->setBezeled(false);
    m_titleLabel->setDrawsBackground(false);
    m_titleLabel->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    m_titleLabel->setContentCompressionResistancePriority(499, ui::LayoutOrientation::Horizontal);
    if (m_config.segment.tooltip)
        setToolTip(*m_config.segment.tooltip);
    m_hoverBG->setCornerRadius(m_config.cornerRadius);
    ZTSegmentedContoller::applyPaint(m_config.hoverPaint, m_hoverBG, true);
    ZTSegmentedContoller::applyPaint(m_config.hoverBorderPaint, m_hoverBG, false);
    m_hoverBG->setBorderWidth(m_config.hoverBorderWidth);
    // Starts hidden until updateHover fades it in, and is added before the label so that it lies
    // beneath the text.
    m_hoverBG->setAlphaValue(0);
    addSubview(m_hoverBG);
    m_titleLabel->setAttributedStringValue(m_config.segment.title);
    // The segment itself is the accessible element and supplies this text as its label, so the
    // text field does not appear as a second one.
    m_titleLabel->setAccessibilityElement(false);
    addSubview(m_titleLabel);
}

// Only stores the flag. Call showTitle and updateHover afterwards, as the view controller does, or
// the old title and hover state stay on screen.
void ZTSegmentView::setIsActive(bool active)
{
    m_isActive = active;
}

void ZTSegmentView::showTitle()
{
    m_titleLabel->setAttributedStringValue(m_isActive ? m_config.segment.activeTitle : m_config.segment.title);
    setNeedsLayout(true);
}

// A label 50 wide with margin 6 gives 50 + 2 * 10 = 70, and a minWidth of 80 raises that to 80. It
// measures the title now shown, so the two states can give different widths.
double ZTSegmentView::naturalWidth() const
{
    const ui::Size label = m_titleLabel->intrinsicContentSize();
    // The label stays 4 points plus its margin inside the right edge, centred.
    double width = std::max(0.0, label.width) + 2 * (4 + m_config.segment.titleMargin);
    if (m_config.segment.minWidth)
        width = std::max(width, *m_config.segment.minWidth);
    return width;
}

void ZTSegmentView::layout()
{
    ui::View::layout();
    const ui::Rect b = bounds();
    m_hoverBG->setFrame(b.insetBy(m_config.contentInsetX, m_config.contentInsetY));
    const ui::Size label = m_titleLabel->intrinsicContentSize();
    const double maxRight = b.size.width - 4 - m_config.segment.titleMargin;
    const double w = std::max(0.0, std::min(label.width, maxRight));
    const double h = std::max(0.0, label.height);
    double x = b.size.width / 2 + m_config.segment.shift.width - w / 2;
    // A shift to the right stops at the limit. In a segment 100 wide with margin 6, maxRight is
    // 90; a label 50 wide shifted by 20 would start at 45 and is pulled back to 40, so it ends at
    // 90.
    x = std::min(x, maxRight - w);
    const double y = b.size.height / 2 + m_config.segment.shift.height - h / 2;
    m_titleLabel->setFrame(ui::Rect(x, y, w, h));
}

void ZTSegmentView::updateHover()
{
    // Without a hover paint the whole background stays hidden, its border included, and nothing is
    // animated.
    if (!m_config.hoverPaint) {
        m_hoverBG->setAlphaValue(0);
        return;
    }
    const double alpha = m_isHovered && !m_isActive ? 1.0 : 0.0;
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
        context.setDuration(0.1);
        m_hoverBG->animator().setAlphaValue(alpha);
    });
}

void ZTSegmentView::updateTrackingAreas()
{
    // The previous area has to go first, or enter and exit events would come from both.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    // The empty rectangle is intentional input: with InVisibleRect the area follows the visible
    // part of the view.
    m_trackingArea = std::make_shared<ui::TrackingArea>(ui::Rect(),
        ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow | ui::TrackingArea::InVisibleRect,
        this);
    addTrackingArea(m_trackingArea);
    ui::View::updateTrackingAreas();
}

void ZTSegmentView::mouseEntered(const ui::Event&)
{
    m_isHovered = true;
    updateHover();
}

void ZTSegmentView::mouseExited(const ui::Event&)
{
    m_isHovered = false;
    updateHover();
}

void ZTSegmentView::mouseDown(const ui::Event&)
{
    // The segment takes the click instead of passing it up.
    if (onSegmentPressed)
        onSegmentPressed(this);
}

void ZTSegmentView::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::RadioButton);
    setAccessibilitySubrole(ui::AccessibilitySubrole::TabButton);
    setAccessibilityValue(m_isActive);
}

// Takes the same route as a click and reports success even when no callback is set.
bool ZTSegmentView::accessibilityPerformPress()
{
    if (onSegmentPressed)
        onSegmentPressed(this);
    return true;
}

} // namespace controls
