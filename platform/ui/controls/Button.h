#pragma once

#include "platform/ui/app/KeyEquivalent.h"
#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/controls/Control.h"

#include <memory>

class QKeyEvent;

namespace ui {

// A push button, check box, radio button or image button. The cell draws it; a click inside
// the button (press and release over it) changes the state as its type says and sends the
// action, unless the control is disabled.
class Button : public Control {
    Q_OBJECT
public:
    explicit Button(const Rect& frame = Rect(0, 0, 80, 24));
    ~Button() override;

    static Button* buttonWithTitle(const QString& title, Action action);
    static Button* checkboxWithTitle(const QString& title, Action action);
    static Button* buttonWithImage(const Image& image, Action action);

    ButtonCell* cell() const { return m_cell.get(); }
    void setCell(std::unique_ptr<ButtonCell> cell);

    QString title() const { return m_attributedTitle.string(); }
    // Virtual, so that a subclass that shows its title its own way sees every caller's title.
    virtual void setTitle(const QString& title);
    AttributedString attributedTitle() const { return m_attributedTitle; }
    virtual void setAttributedTitle(const AttributedString& title);
    QString alternateTitle() const { return m_attributedAlternateTitle.string(); }
    void setAlternateTitle(const QString& title);
    AttributedString attributedAlternateTitle() const { return m_attributedAlternateTitle; }
    void setAttributedAlternateTitle(const AttributedString& title);
    bool hasAttributedTitle() const { return m_titleIsAttributed; }

    Image image() const { return m_image; }
    void setImage(const Image& image);
    Image alternateImage() const { return m_alternateImage; }
    void setAlternateImage(const Image& image);
    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position);
    ImageScaling imageScaling() const { return m_imageScaling; }
    void setImageScaling(ImageScaling scaling);
    std::optional<Color> contentTintColor() const { return m_tint; }
    void setContentTintColor(std::optional<Color> color);

    ButtonType buttonType() const { return m_type; }
    void setButtonType(ButtonType type);
    BezelStyle bezelStyle() const { return m_bezel; }
    void setBezelStyle(BezelStyle style)
    {
        m_bezel = style;
        setNeedsDisplay();
    }
    bool isBordered() const { return m_bordered; }
    void setBordered(bool on)
    {
        m_bordered = on;
        setNeedsDisplay();
    }
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on)
    {
        m_transparent = on;
        setNeedsDisplay();
    }
    bool allowsMixedState() const { return m_allowsMixed; }
    void setAllowsMixedState(bool on) { m_allowsMixed = on; }

    // The key that clicks the button while its window is key.
    QString keyEquivalent() const { return m_key.key; }
    void setKeyEquivalent(const QString& key) { m_key.key = key; }
    unsigned keyEquivalentModifierMask() const { return m_key.modifiers; }
    void setKeyEquivalentModifierMask(unsigned mask) { m_key.modifiers = mask; }
    // Clicks when the event matches the key equivalent and the button can be used.
    bool performKeyEquivalent(const QKeyEvent* event);

    // A click from code: state change and action, as a mouse click would.
    void performClick();
    // Next state for the button's type (on/off, through mixed when allowed).
    ControlStateValue nextState() const;
    // Whether the alternate title and image show now: while on, or while pressed for the
    // momentary-change type. Subclasses with a pressed look of their own widen it.
    virtual bool showsAlternateContent() const;

    Size intrinsicContentSize() const override;
    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;

    // What the screen reader finds, as the desktop's own buttons answer: an element, a check
    // box or radio button for those types, named by its title unless a label was set.
    bool isAccessibilityElement() const override;
    AccessibilityRole accessibilityRole() const override;
    QString accessibilityLabel() const override;
    QVariant accessibilityValue() const override;
    bool isAccessibilityEnabled() const override;
    bool accessibilityPerformPress() override;
    // Its title and image are part of it, not children of their own.
    std::optional<std::vector<AccessibilityElement*>> accessibilityChildren() const override;

private:
    bool trackingInside(const Event& event) const;

    std::unique_ptr<ButtonCell> m_cell;
    AttributedString m_attributedTitle;
    AttributedString m_attributedAlternateTitle;
    bool m_titleIsAttributed = false;
    Image m_image;
    Image m_alternateImage;
    ImagePosition m_imagePosition = ImagePosition::NoImage;
    ImageScaling m_imageScaling = ImageScaling::ProportionallyDown;
    std::optional<Color> m_tint;
    ButtonType m_type = ButtonType::MomentaryPushIn;
    BezelStyle m_bezel = BezelStyle::Rounded;
    bool m_bordered = true;
    bool m_transparent = false;
    bool m_allowsMixed = false;
    bool m_tracking = false;
    KeyEquivalent m_key{QString(), 0};
};

} // namespace ui
