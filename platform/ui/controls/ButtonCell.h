#pragma once

#include "platform/ui/controls/ControlState.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/views/Geometry.h"

#include <functional>

namespace ui {

class Button;
class GraphicsContext;
class View;

enum class ButtonType { MomentaryLight, PushOnPushOff, Toggle, Switch, Radio, MomentaryChange, OnOff, MomentaryPushIn };
enum class BezelStyle { Rounded, RegularSquare, SmallSquare, Inline, Recessed, TexturedRounded };
enum class ImagePosition {
    NoImage,
    ImageOnly,
    ImageLeft,
    ImageRight,
    ImageBelow,
    ImageAbove,
    ImageOverlaps,
    ImageLeading,
    ImageTrailing
};
enum class ImageScaling { ProportionallyDown, AxesIndependently, None, ProportionallyUpOrDown };

// The size an image of `image` takes in `available` under `scaling` (buttons and image views).
Size scaledImageSize(Size image, Size available, ImageScaling scaling);
enum class BackgroundStyle { Normal, Emphasized, Raised, Lowered };

// How a button draws: bezel, image and title, each in a rect that subclasses may move.
// Coordinates are the button's (y up).
class ButtonCell {
public:
    ButtonCell();
    virtual ~ButtonCell();

    // The whole face: bezel when bordered, then image and title.
    virtual void drawWithFrame(GraphicsContext& context, const Rect& frame, Button& button);
    virtual void drawBezelWithFrame(GraphicsContext& context, const Rect& frame, Button& button);
    virtual void drawImage(GraphicsContext& context, const Image& image, const Rect& frame, Button& button);
    // Returns the rect the title took.
    virtual Rect drawTitle(GraphicsContext& context, const AttributedString& title, const Rect& frame, Button& button);
    virtual Rect imageRectForBounds(const Rect& bounds, const Button& button) const;
    virtual Rect titleRectForBounds(const Rect& bounds, const Button& button) const;
    virtual Size cellSize(const Button& button) const;

    BackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(BackgroundStyle style);
    // Told when the background style changes.
    void setBackgroundStyleObserver(std::function<void(BackgroundStyle)> observer) { m_observer = std::move(observer); }

    // Dims the title and image of a disabled button (alpha 0.5).
    bool dimsWhenDisabled() const { return m_dimsWhenDisabled; }
    void setDimsWhenDisabled(bool on) { m_dimsWhenDisabled = on; }
    bool shouldSmoothFonts() const { return m_smoothFonts; }
    void setShouldSmoothFonts(bool on) { m_smoothFonts = on; }

    // The title the button shows now: the alternate one where the button shows alternate
    // content (Button::showsAlternateContent) and has one.
    AttributedString displayedTitle(const Button& button) const;
    Image displayedImage(const Button& button) const;

private:
    BackgroundStyle m_backgroundStyle = BackgroundStyle::Normal;
    std::function<void(BackgroundStyle)> m_observer;
    bool m_dimsWhenDisabled = true;
    bool m_smoothFonts = true;
};

} // namespace ui
