#pragma once

#include <QString>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

namespace ui {
class Button;
class TextField;
} // namespace ui

namespace controls {
class ZTCheckBox;
}

namespace preferences {

// The controls the preferences tabs are made of, as their layout files would give them.
class PreferencesViewsFactory {
public:
    PreferencesViewsFactory() = delete;

    // A check box with the application's box pictures; its title comes later.
    static controls::ZTCheckBox* makeCheckBox();
    // A box as wide as its title, at most maxWidth: its focus ring hugs what it draws.
    static void placeCheckBox(ui::Button& box, double x, double y, double maxWidth, double height = 20);
    static ui::TextField* makeLabel();
    // A control's name for the screen reader from the label before it ("Frequency:" → "Frequency").
    static QString nameFromLabel(const QString& label);
    static ui::AttributedString styledText(const QString& text, styles::FigmaTextStyle style, styles::FigmaColor color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail);
};

} // namespace preferences
