#pragma once

#include <QString>

#include <optional>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"

namespace diskaccess {

// The help pane's texts: the system font at a fixed size, one colour, an optional kern.
struct GAHelpText {
    static ui::AttributedString make(const QString& text, double size, const ui::Color& color,
        std::optional<double> kern = std::nullopt, bool truncateTail = false);
    // A label at `frame` (flipped superview coordinates) showing `text`.
    static ui::TextField* label(const ui::Rect& frame, const ui::AttributedString& text);
};

} // namespace diskaccess
