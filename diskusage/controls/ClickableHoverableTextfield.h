/*
 * Declares a label with link behaviour whose look depends on a hover flag, two optional styles and
 * an optional resting height. The setters for styles, flags and origin only store their value; the
 * look follows at the next updateStyle or pointer event, so call updateStyle after changing a
 * style on a visible field. The cursor setter is the exception and takes effect through the cursor
 * rectangles.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/controls/TargetAction.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/Cursor.h"
#include "platform/ui/views/TrackingArea.h"

namespace diskusage {

// A label that behaves like a link: a press sends its action at once, and while the pointer is
// over it the text can take a second style and rise by one point.
class ClickableHoverableTextfield : public ui::TextField {
    Q_OBJECT
public:
    explicit ClickableHoverableTextfield(const ui::Rect& frame = ui::Rect(0, 0, 120, 22));

    bool disabled() const { return m_disabled; }
    // Blocks the click action only; hover style and movement go on as before.
    void setDisabled(bool on) { m_disabled = on; }
    bool hovered() const { return m_hovered; }
    void setHovered(bool on) { m_hovered = on; }
    bool trackingEnabled() const { return m_trackingEnabled; }
    // Turning this off stops new hovers but does not end one in progress.
    void setTrackingEnabled(bool on) { m_trackingEnabled = on; }
    void setMainStyle(std::shared_ptr<const foundation::AttributedStringGenerator> style)
    {
        m_mainStyle = std::move(style);
    }
    void setHoveredStyle(std::shared_ptr<const foundation::AttributedStringGenerator> style)
    {
        m_hoveredStyle = std::move(style);
    }
    std::optional<double> originYNumber() const { return m_originYNumber; }
    // The resting y of the frame, from which the hover offset is measured. While it is absent,
    // hovering never moves the field.
    void setOriginYNumber(std::optional<double> y) { m_originYNumber = y; }
    std::optional<ui::Cursor> useCursor() const { return m_useCursor; }
    void setUseCursor(std::optional<ui::Cursor> cursor);
    // Sent on a press, with the field as sender.
    void setClickAction(ui::Action action) { m_clickAction = std::move(action); }

    void updateTrackingArea();
    void updateStyle();

    void awakeFromNib();
    void updateTrackingAreas() override;
    void resetCursorRects() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    // Overridden with an empty body, so a drag does not reach the base class.
    void mouseDragged(const ui::Event& event) override;
    void viewDidHide() override;
    void viewDidUnhide() override;

private:
    void moveToOrigin(double offset);

    bool m_disabled = false;
    bool m_hovered = false;
    bool m_trackingEnabled = true;
    std::shared_ptr<const foundation::AttributedStringGenerator> m_mainStyle;
    std::shared_ptr<const foundation::AttributedStringGenerator> m_hoveredStyle;
    std::optional<double> m_originYNumber;
    // Kept so that the same area can be removed before its replacement is added.
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    std::optional<ui::Cursor> m_useCursor;
    ui::Action m_clickAction;
};

} // namespace diskusage
