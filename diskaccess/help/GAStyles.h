#pragma once

#include <QString>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"

namespace diskaccess {

// The help pane's own fixed palette (exact n/256 fractions, light look always) and its image
// lookup, which never comes back empty.
class GAStyles {
public:
    GAStyles() = delete;

    static const ui::Color& textColor();
    static const ui::Color& shadowColor();
    static const ui::Color& ringGradientEndColor();
    static const ui::Color& ringGradientStartColor();
    static const ui::Color& tabsBackgroundColor();
    static const ui::Color& selectedTabColor();
    static const ui::Color& rightPanelColor();
    static const ui::Color& rightPanelBorderColor();
    static const ui::Color& lightBackgroundColor();
    static const ui::Color& darkBackgroundColor();
    static const ui::Color& sectionsBackgroundColor();
    static const ui::Color& selectedRowColor();
    static const ui::Color& selectedTextColor();
    static const ui::Color& firstStepTitleColor();
    static const ui::Color& secondStepTitleColor();
    static const ui::Color& thirdStepTitleColor();
    static const ui::Color& thirdStepBackgroundColor();

    // The bundle's picture, else the main bundle's, else the application's icon, else a blank
    // 10 by 10 picture.
    static ui::Image image(const QString& name);
};

} // namespace diskaccess
