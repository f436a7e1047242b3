/*
 * Keeps images in a map keyed by state and pushes the one for the current state into the base
 * button. The setters and the capture step fill the map, and applyStateImage then picks the
 * picture. m_isInnerStateUpdate marks the class's own writes to the base button, so that they are
 * not stored as new images.
 */
#include "controls/buttons/ZTCheckBox.h"

namespace controls {

namespace {
constexpr int kOff = int(ui::ControlStateValue::Off);
constexpr int kOn = int(ui::ControlStateValue::On);
constexpr int kMixed = int(ui::ControlStateValue::Mixed);
} // namespace

ZTCheckBox::ZTCheckBox(const ui::Rect& frame) : ui::Button(frame) {}

template <typename F>
void ZTCheckBox::innerUpdate(F&& step)
{
    // A nested call is dropped whole, so only the outermost call clears the flag.
    if (m_isInnerStateUpdate)
        return;
    m_isInnerStateUpdate = true;
    step();
    m_isInnerStateUpdate = false;
}

void ZTCheckBox::applyStateImage()
{
    innerUpdate([this] {
        // With no images stored, the button's own image stays as it is.
        if (m_images.empty())
            return;
        const int s = int(state());
        auto find = [this](int key) -> const ui::Image* {
            auto it = m_images.find(key);
            return it == m_images.end() ? nullptr : &it->second;
        };
        if (s == kOff) {
            const ui::Image* off = find(kOff);
            setImage(off ? *off : ui::Image());
        } else if (s == kOn || s == kMixed) {
            // A missing on or mixed image falls back to the off image.
            const ui::Image* img = find(s);
            if (!img)
                img = find(kOff);
            setImage(img ? *img : ui::Image());
        }
    });
}

void ZTCheckBox::captureImagesIfNeeded()
{
    // If neither image is valid the map stays empty, and a later call tries again.
    if (!m_images.empty())
        return;
    if (image().isValid())
        m_images[kOff] = image();
    if (alternateImage().isValid()) {
        m_images[kOn] = alternateImage();
        innerUpdate([this] { ui::Button::setAlternateImage(ui::Image()); });
    }
    applyStateImage();
}

void ZTCheckBox::setImage(const ui::Image& image, ui::ControlStateValue forState)
{
    // Must come before the store: once the map has an entry, the capture returns early and the
    // button's own images would not be taken.
    captureImagesIfNeeded();
    if (image.isValid())
        m_images[int(forState)] = image;
    else
        m_images.erase(int(forState));
    if (forState == state())
        applyStateImage();
}

void ZTCheckBox::setImage(const ui::Image& image)
{
    ui::Button::setImage(image);
    // During an inner update the image is only shown; storing it would overwrite the off image
    // with the on one.
    if (!m_isInnerStateUpdate)
        setImage(this->image(), ui::ControlStateValue::Off);
}

void ZTCheckBox::setAlternateImage(const ui::Image& image)
{
    ui::Button::setAlternateImage(image);
    if (m_isInnerStateUpdate)
        return;
    setImage(alternateImage(), ui::ControlStateValue::On);
    innerUpdate([this] { ui::Button::setAlternateImage(ui::Image()); });
}

void ZTCheckBox::setState(ui::ControlStateValue state)
{
    ui::Button::setState(state);
    if (!m_clicking)
        applyStateImage();
}

void ZTCheckBox::mouseUp(const ui::Event& event)
{
    // Holds back the redraw in setState until sendAction has run; the redraw at the end covers a
    // release that sends no action.
    m_clicking = true;
    ui::Button::mouseUp(event);
    m_clicking = false;
    applyStateImage();
}

bool ZTCheckBox::sendAction()
{
    const bool sent = ui::Button::sendAction();
    m_clicking = false;
    applyStateImage();
    return sent;
}

void ZTCheckBox::awakeFromNib()
{
    captureImagesIfNeeded();
}

} // namespace controls
