#pragma once

#include <functional>

#include "controls/views/ZTEventAnnouncerView.h"

namespace preferences {

// One item on screen: a tab button for the screen reader, without children of its own.
class SignedIconsToolBarItemView : public controls::ZTEventAnnouncerView {
    Q_OBJECT
public:
    explicit SignedIconsToolBarItemView(const ui::Rect& frame = ui::Rect());

    bool isFlipped() const override { return true; }
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override
    {
        return std::vector<ui::AccessibilityElement*>{};
    }
    ui::Rect accessibilityFrame() const override;
    // An accessibility press selects as a click does.
    bool accessibilityPerformPress() override;
    void setLayoutHandler(std::function<void()> handler) { m_layoutHandler = std::move(handler); }
    void layout() override;

private:
    std::function<void()> m_layoutHandler;
};

} // namespace preferences
