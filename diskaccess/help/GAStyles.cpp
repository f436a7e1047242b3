/*
 * Supplies the help pane's colours and pictures. Each colour accessor is stamped out by one macro
 * and hands back a reference to a single shared object, while image() walks a chain of fallbacks
 * until something valid turns up. Callers can therefore draw the result without checking it first.
 */
#include "diskaccess/help/GAStyles.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "platform/core/Bundle.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace styles;
using namespace alerts;

namespace diskaccess {

namespace {
// Channels are divided by 256, not 255, so 128 gives exactly 0.5 and 255 stays just below full at
// about 0.996. Alpha is passed on as a fraction, unscaled.
ui::Color c256(int r, int g, int b, double alpha = 1.0)
{
    return ui::Color::fromRGBA(r / 256.0, g / 256.0, b / 256.0, alpha);
}
} // namespace

// The colour is a function-local static: it is built on the first call, and the reference stays
// valid for later calls, so callers may hold on to it.
#define GA_COLOR(name, value)                                                                                          \
    const ui::Color& GAStyles::name()                                                                                  \
    {                                                                                                                  \
        static const ui::Color color = value;                                                                          \
        return color;                                                                                                  \
    }

GA_COLOR(textColor, c256(101, 105, 113))
GA_COLOR(shadowColor, ui::Color::fromRGBA(0.048, 0.24, 0.432, 0.32))
GA_COLOR(ringGradientEndColor, c256(206, 225, 245))
GA_COLOR(ringGradientStartColor, c256(166, 206, 245))
GA_COLOR(tabsBackgroundColor, c256(212, 215, 220))
GA_COLOR(selectedTabColor, c256(241, 248, 253))
GA_COLOR(rightPanelColor, c256(224, 227, 234))
GA_COLOR(rightPanelBorderColor, c256(220, 223, 231))
GA_COLOR(lightBackgroundColor, c256(234, 237, 244))
GA_COLOR(darkBackgroundColor, c256(229, 232, 239))
GA_COLOR(sectionsBackgroundColor, ui::Color::fromRGBA(241 / 256.0, 248 / 256.0, 1.0))
GA_COLOR(selectedRowColor, c256(111, 148, 225))
GA_COLOR(selectedTextColor, c256(241, 248, 254))
GA_COLOR(firstStepTitleColor, c256(59, 59, 59, 0.78))
GA_COLOR(secondStepTitleColor, c256(122, 120, 119))
GA_COLOR(thirdStepTitleColor, c256(64, 93, 122))
GA_COLOR(thirdStepBackgroundColor, c256(245, 250, 255))

#undef GA_COLOR

ui::Image GAStyles::image(const QString& name)
{
    if (const auto& bundle = ZTCommonCocoaControlsBundle::module()) {
        const ui::Image own = ui::Image::named(name, bundle->resourcePath());
        if (own.isValid())
            return own;
    }
    const ui::Image main = ui::Image::named(name, platform::Bundle::main().resourcePath());
    if (main.isValid())
        return main;
    const ui::Image icon = AlertApplicationIcon::image();
    if (icon.isValid())
        return icon;
    // A new QImage starts with uninitialized pixels, so the fill is what makes this last resort
    // transparent.
    QImage blank(10, 10, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return ui::Image::fromQImage(blank);
}

} // namespace diskaccess
