#pragma once

#include <map>

#include "platform/ui/controls/Button.h"

namespace controls {

// A check box drawn with images of its own: one image per state, and the button always shows
// the image of its current state itself (its own alternate image stays empty, so it never swaps).
class ZTCheckBox : public ui::Button {
    Q_OBJECT
public:
    explicit ZTCheckBox(const ui::Rect& frame = ui::Rect(0, 0, 80, 24));

    // Stores (or, with an empty image, removes) the image of one state.
    virtual void setImage(const ui::Image& image, ui::ControlStateValue state);
    const std::map<int, ui::Image>& images() const { return m_images; }
    // Takes the button's image and alternate image as the off and on images, once.
    virtual void captureImagesIfNeeded();
    bool isInnerStateUpdate() const { return m_isInnerStateUpdate; }

    // The button's setters, kept in step with the images per state.
    void setImage(const ui::Image& image);
    void setAlternateImage(const ui::Image& image);
    void setState(ui::ControlStateValue state) override;
    bool sendAction() override;
    void mouseUp(const ui::Event& event) override;
    // What a nib load ends with.
    void awakeFromNib();

private:
    void applyStateImage();
    template <typename F>
    void innerUpdate(F&& step);

    std::map<int, ui::Image> m_images;
    bool m_isInnerStateUpdate = false;
    // A click changes the state before it sends the action; the image follows the action.
    bool m_clicking = false;
};

} // namespace controls
