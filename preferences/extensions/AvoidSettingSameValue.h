#pragma once

#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"

namespace ui {
class Button;
class StatusItemButton;
} // namespace ui

namespace preferences {

// Setters that leave a control alone when the new value equals the current one, so a refresh
// every second repaints nothing.
class AvoidSettingSameValue {
public:
    AvoidSettingSameValue() = delete;

    // Buttons compare plain text only: a change of attributes alone is not applied.
    static void setAttributedTitle(ui::Button& button, const ui::AttributedString& title);
    static void setAttributedAlternateTitle(ui::Button& button, const ui::AttributedString& title);
    // The status item compares the whole value.
    static void setTitle(ui::StatusItemButton& item, const QString& title);
    static void setImage(ui::StatusItemButton& item, const ui::Image& image);
};

} // namespace preferences
