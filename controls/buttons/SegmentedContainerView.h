#pragma once

#include "platform/ui/controls/StackView.h"

namespace controls {

// The row of segments: a tab group for the screen reader. It places its segments itself, since
// the spacing between them may be negative.
class SegmentedContainerView : public ui::StackView {
    Q_OBJECT
public:
    explicit SegmentedContainerView(const ui::Rect& frame = ui::Rect());

    // Segments after the first take the first one's width.
    void setEqualWidths(bool equal);
    void layout() override;

    bool isAccessibilityElement() const override { return true; }
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

private:
    bool m_equalWidths = false;
};

} // namespace controls
