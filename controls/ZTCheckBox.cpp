/*
 * Keeps one picture per control state in images_ and shows the current state's through the
 * button's ordinary image. Pictures given through the plain setters or a nib are moved into that
 * map, and the alternate image is emptied so that it takes no part in the display. During a click
 * the change of picture waits until the action has been sent or the mouse handling is over.
 */
#include "controls/ZTCheckBox.h"

namespace {
constexpr int kOff = int(ui::ControlStateValue::Off);
constexpr int kOn = int(ui::ControlStateValue::On);
constexpr int kMixed = int(ui::ControlStateValue::Mixed);
}

ZTCheckBox::ZTCheckBox(const ui::Rect& frame) : ui::Button(frame) {}

// Marks changes the check box makes to its own button images. Without the flag, the setImage call
// in applyStateImage would record the displayed picture as the one for Off. A nested call is
// dropped, not postponed.
template <typename F> void ZTCheckBox::innerUpdate(F&& step)
{
    if (isInnerStateUpdate_)
        return;
    isInnerStateUpdate_ = true;
    step();
    isInnerStateUpdate_ = false;
}

void ZTCheckBox::applyStateImage()
{
    innerUpdate([this] {
        if (images_.empty())
            return;
        const int s = int(state());
        auto find = [this](int key) -> const ui::Image* {
            auto it = images_.find(key);
            return it == images_.end() ? nullptr : &it->second;
        };
        if (s == kOff) {
            const ui::Image* off = find(kOff);
            setImage(off ? *off : ui::Image());
        } else if (s == kOn || s == kMixed) {
            const ui::Image* img = find(s);
            // On and Mixed borrow the Off picture when they have none of their own; without that
            // one either, the image is cleared.
            if (!img)
                img = find(kOff);
            setImage(img ? *img : ui::Image());
        }
    });
}

void ZTCheckBox::captureImagesIfNeeded()
{
    if (!images_.empty())
        return;
    if (image().isValid())
        images_[kOff] = image();
    if (alternateImage().isValid()) {
        images_[kOn] = alternateImage();
        innerUpdate([this] { ui::Button::setAlternateImage(ui::Image()); });
    }
    applyStateImage();
}

void ZTCheckBox::setImage(const ui::Image& image, ui::ControlStateValue forState)
{
    // Must come before the map gets its first entry, because capturing stops as soon as images_ is
    // not empty and the button's existing pictures would then be missed.
    captureImagesIfNeeded();
    if (image.isValid())
        images_[int(forState)] = image;
    else
        images_.erase(int(forState));
    if (forState == state())
        applyStateImage();
}

void ZTCheckBox::setImage(const ui::Image& image)
{
    ui::Button::setImage(image);
    if (!isInnerStateUpdate_)
        setImage(this->image(), ui::ControlStateValue::Off);
}

void ZTCheckBox::setAlternateImage(const ui::Image& image)
{
    ui::Button::setAlternateImage(image);
    if (isInnerStateUpdate_)
        return;
    // The picture is filed under On first; only then is the button's own alternate image emptied.
    setImage(alternateImage(), ui::ControlStateValue::On);
    innerUpdate([this] { ui::Button::setAlternateImage(ui::Image()); });
}

void ZTCheckBox::setState(ui::ControlStateValue state)
{
    ui::Button::setState(state);
    // During a click the new state is stored but its picture is held back; sendAction or mouseUp
    // shows it.
    if (!clicking_)
        applyStateImage();
}

void ZTCheckBox::mouseUp(const ui::Event& event)
{
    clicking_ = true;
    ui::Button::mouseUp(event);
    clicking_ = false;
    applyStateImage();
}

bool ZTCheckBox::sendAction()
{
    const bool sent = ui::Button::sendAction();
    // The action has run by now, so the picture also reflects a state its handler has set.
    clicking_ = false;
    applyStateImage();
    return sent;
}

void ZTCheckBox::awakeFromNib()
{
    captureImagesIfNeeded();
}
