/*
 * Declares a consent window controller whose appearance is carried as one value, Configurator,
 * from the host to the views. The host may set the delegate and the configurator in either order,
 * before or after loading; the stored copy is used when the window is built. The view pointers are
 * null until then, and so are the results of the accessors that return them. The choice made with
 * the buttons comes back through the delegate.
 */
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "controls/views/ZTCustomDrawView.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "windows/consent/PrivacyPolicyWindowControllerDelegate.h"
#include "windows/text/ZTTextViewContainer.h"
#include "windows/views/ZTCornerMaskedColoredView.h"

namespace windows {

// The consent window whose whole look comes from its host: a title, one paragraph with links, a
// background picture, Quit App and Accept (always enabled, no check box).
class ZTPrivacyPolicyWindowController : public ui::WindowController {
    Q_OBJECT
public:
    // The look as plain data. A null style means unformatted text for the title and the paragraph,
    // but an unchanged look for a button.
    struct Configurator {
        QString defaultAppName;
        controls::CustomButtonStyleModifierPtr quitButtonStyle;
        controls::CustomButtonStyleModifierPtr acceptButtonStyle;
        ui::Color centralBakgroundViewColor = ui::Color::clear();
        ui::Color bottomBakgroundViewColor = ui::Color::clear();
        std::optional<ui::Color> separatorColor;
        std::optional<ui::Image> bgImage;
        std::shared_ptr<const foundation::AttributedStringGenerator> titleLabelStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> buttonsTitleTextViewContainerTextStyle;
        std::optional<ui::TextAttributes> linkTextAttributes;
        // Shared by the content layer, the bottom bar and the border, so that their corners line
        // up.
        double windowCornerRadius = 0;
        // Installed behind everything; the controller keeps it.
        QPointer<ui::View> backgroundView;
        std::optional<ui::Color> mainBorderColor;
        double mainBorderWidth = 0;
        controls::HoverCustomButton::ImagesSet quitButtonImageSet;
        controls::HoverCustomButton::ImagesSet acceptButtonImageSet;
        double descriptionTopDistance = 0;
        // Copied to the separator on each apply, so an empty function also removes the drawing
        // body of an earlier configurator.
        std::function<void(const ui::Rect&)> separatorDrawBody;
        double bottomBarOpacity = 1;
    };

    ZTPrivacyPolicyWindowController();
    ~ZTPrivacyPolicyWindowController() override;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Applied at once when the window is loaded, else when it loads.
    void setConfigurator(std::optional<Configurator> configurator);
    PrivacyPolicyWindowControllerDelegate* delegate() const { return m_delegate; }
    // Not owned and not cleared by itself: a delegate that dies first must be unset with a null
    // pointer, or the next button press would use a dead object.
    void setDelegate(PrivacyPolicyWindowControllerDelegate* delegate) { m_delegate = delegate; } // weak

    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::ImageView* bgImageView() const { return m_bgImageView; }
    ZTTextViewContainer* buttonsTitleTextViewContainer() const { return m_paragraph; }
    controls::ColoredView* centralBakgroundView() const { return m_central; }
    controls::ZTCustomDrawView* separateLineColoredView() const { return m_separator; }
    controls::HoverCustomButton* quitButton() const { return m_quitButton; }
    controls::HoverCustomButton* acceptButton() const { return m_acceptButton; }
    ui::View* backgroundContainerView() const { return m_backgroundContainer; }
    double descriptionTopConstraint() const { return m_descriptionTop; }
    ZTCornerMaskedColoredView* bottomBarColoredView() const { return m_bottomBar; }
    controls::ColoredView* borderView() const { return m_border; }
    ui::View* backgroundView() const { return m_backgroundView; }

    void acceptButtonAction();
    void quitButtonAction();

    // Loads the window now (as showing it does).
    void loadWindowNow() { loadWindow(); }
    // Public so that the content view, a class outside this one, can call it on each layout pass.
    void layoutContent();

protected:
    void loadWindow() override;
    // An override should call this version or take over its last step, the request for layout,
    // since new texts and distances reach the frames only there.
    virtual void applyConfigurator(const std::optional<Configurator>& configurator);

private:
    void awakeFromNib();

    std::optional<Configurator> m_configurator;
    PrivacyPolicyWindowControllerDelegate* m_delegate = nullptr;
    // Guarded pointers that do not own the views: each turns null when its view is destroyed.
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::ImageView> m_bgImageView;
    QPointer<ZTTextViewContainer> m_paragraph;
    QPointer<controls::ColoredView> m_central;
    QPointer<ui::View> m_bottomBakgroundView;
    QPointer<controls::ZTCustomDrawView> m_separator;
    QPointer<controls::HoverCustomButton> m_quitButton;
    QPointer<controls::HoverCustomButton> m_acceptButton;
    QPointer<ui::View> m_backgroundContainer;
    double m_descriptionTop = 0;
    QPointer<ZTCornerMaskedColoredView> m_bottomBar;
    QPointer<controls::ColoredView> m_border;
    // The view installed at present, kept apart from the configurator's so that the two can be
    // compared and the old one removed.
    QPointer<ui::View> m_backgroundView;
};

} // namespace windows
