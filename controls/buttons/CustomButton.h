#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonAttributedStringGenerator.h"
#include "controls/buttons/CustomButtonStyle.h"
#include "controls/buttons/CustomButtonStyleModifier.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/views/Cursor.h"
#include "platform/ui/views/TrackingArea.h"

namespace controls {

// The push button every window uses. Its look comes from one CustomButtonStyle and two title
// generators (normal and alternate); callers restyle it only through apply(). It keeps an
// enabled flag of its own: the disabled look is the style's alpha alone, the cell never dims.
//
// The style is loaded (taken over from the button's own font, alignment, images and line
// break mode, then the class's defaultModifier()) once per button: for a button made in code
// just before its first use, so that a subclass's overrides take part; for a button from a nib
// in awakeFromNib().
class CustomButton : public ui::Button {
    Q_OBJECT
public:
    enum class Origin { Code, Nib };
    explicit CustomButton(const ui::Rect& frame = ui::Rect(0, 0, 80, 24), Origin origin = Origin::Code);
    ~CustomButton() override;

    // The look; change its fields, never replace it.
    CustomButtonStyle& style();
    const CustomButtonStyle& style() const;

    QString title() const { return ui::Button::title(); }
    void setTitle(const QString& title) override;

    // Runs once; later calls do nothing.
    virtual void loadStyleFromButton();
    // The nib's last step: loads the style.
    virtual void awakeFromNib();
    bool isStyleLoaded() const { return m_isLoaded; }

    // Modifier, then push into both generators, then refresh.
    virtual void apply(const CustomButtonStyleModifier& modifier);
    // The class-wide look; the base gives an empty compound.
    virtual CustomButtonStyleModifierPtr defaultModifier() const;
    virtual void drawBackground(const ui::Rect& rect);
    // Titles, images, alpha and cell background style from the style; nothing before loading.
    virtual void refreshAppearance();
    using ui::Button::attributedTitle;
    virtual ui::AttributedString attributedTitle(const QString& text) const;
    virtual ui::AttributedString alternateAttributedTitle(const QString& text) const;
    virtual ui::Size contentSize(const ui::AttributedString& title) const;
    ui::Size contentSizeForTitle(const QString& text) const { return contentSize(attributedTitle(text)); }

    virtual bool isEnabled() const { return m_clickEnabled; }
    void setEnabled(bool enabled) override;

    unsigned trackingAreaOptions() const { return m_trackingAreaOptions; }
    virtual void setTrackingAreaOptions(unsigned options);
    bool isTrackingEnable() const { return m_isTrackingEnable; }
    virtual void setTrackingEnable(bool on);
    // Removes the installed area; installs one over the bounds while tracking is on and the
    // button is enabled.
    virtual void updateTrackingArea();
    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return m_trackingArea; }

    const std::optional<ui::Cursor>& useCursor() const { return m_useCursor; }
    virtual void setUseCursor(std::optional<ui::Cursor> cursor);

    bool performKeyEquivalent(const QKeyEvent* event);
    // Presses like a click; refused while disabled.
    bool accessibilityPerformPress() override;
    // The label set on the button when it has two characters or more, else the title.
    QString accessibilityLabel() const override;

    ui::Size intrinsicContentSize() const override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void resetCursorRects() override;

    CustomButtonAttributedStringGenerator& normalGenerator() { return *m_normalTagweave; }
    CustomButtonAttributedStringGenerator& alternateGenerator() { return *m_alternateTagweave; }

protected:
    bool event(QEvent* event) override;
    // Loads the style now if it is still due (buttons made in code).
    void ensureStyleLoaded() const;
    // Pushes the style into both generators.
    void pushStyle();

private:
    void removeCustomTrackingArea();
    ui::Size calculateIntrinsicContentSize() const;

    bool m_isLoaded = false;
    bool m_loadDue = false;
    bool m_loading = false;
    std::unique_ptr<CustomButtonStyle> m_style;
    std::unique_ptr<CustomButtonAttributedStringGenerator> m_normalTagweave;
    std::unique_ptr<CustomButtonAttributedStringGenerator> m_alternateTagweave;
    unsigned m_trackingAreaOptions = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow;
    bool m_clickEnabled = true;
    mutable std::optional<ui::Size> m_intrinsicContentSizeCached;
    std::optional<ui::Cursor> m_useCursor;
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_everInstalledTrackingArea = false;
    bool m_isTrackingEnable = false;
};

} // namespace controls
