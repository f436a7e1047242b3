#pragma once

#include <functional>

#include "controls/views/BorderedView.h"

namespace preferences {

// The bar: a toolbar for the screen reader, whose children are the item views.
class SignedIconsToolBarView : public controls::BorderedView {
    Q_OBJECT
public:
    explicit SignedIconsToolBarView(const ui::Rect& frame = ui::Rect());

    bool isFlipped() const override { return true; }
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;
    ui::Rect accessibilityFrame() const override;
    void setLayoutHandler(std::function<void()> handler) { m_layoutHandler = std::move(handler); }
    void layout() override;

private:
    std::function<void()> m_layoutHandler;
};

} // namespace preferences
