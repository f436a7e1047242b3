/*
 * Declares the alert's window controller and the settings a host gives it. Input arrives in three
 * ways: button presses, the poll's callback and link clicks in the message. All of them go out as
 * actions to a single delegate. The configurator is kept as a copy and may be replaced at any
 * time; the existing views are then restyled.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "diskaccess/poll/ZTDiskAccessTimerDelegate.h"
#include "diskaccess/windows/ZTDiskAccessAlertAction.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/AttributedString.h"
#include "windows/text/ZTTextViewContainerDelegate.h"

#include "controls/views/ColoredView.h"
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

namespace foundation {
class AttributedStringGenerator;
}

namespace diskaccess {

// Only declared here, which is why the constructors and the destructor are defined in the source
// file: the unique_ptr member needs the complete type there.
class ZTDiskAccessTimer;

// The access-missing alert's window: the picture, the title, the host's message (its links
// report readMore and open as usual), the main button, "Proceed with notifications" and the
// round close button. It polls the access state while shown and reports its arrival.
class ZTDiskAccessAlertWC : public QObject,
                            public ZTDiskAccessTimerDelegate,
                            public windows::ZTTextViewContainerDelegate {
    Q_OBJECT
public:
    using Generator = std::shared_ptr<foundation::AttributedStringGenerator>;
    // Everything has a default, so a host fills in only what it needs. The texts of the title and
    // the buttons are not part of it.
    struct Configurator {
        QString message;
        double windowCornerRadius = 12;
        controls::CustomButtonStyleModifierPtr grantAccessButtonStyle;
        controls::CustomButtonStyleModifierPtr normalShowNotificationsButtonStyle;
        controls::CustomButtonStyleModifierPtr hoverShowNotificationsButtonStyle;
        // A null generator is allowed here and for the message: the text is then shown without a
        // style.
        Generator titleLabelStyle;
        Generator messageTextStyle;
        ui::Color backgroundColor;
        std::optional<ui::Color> mainBorderColor;
        double mainBorderWidth = 0;
        controls::HoverCustomButton::ImagesSet grantAccessButtonImageSet;
        std::optional<ui::TextAttributes> linkTextAttributes;
        std::optional<ui::Image> alertImage;
        // Called when the main button is pressed, before openSettings is reported. It may be
        // empty.
        std::function<void()> openDiskAccessAction;
    };
    // Width in points at which the message is laid out and its height measured.
    static constexpr double kTextContainerWidth = 461;

    ZTDiskAccessAlertWC();
    // Tests give the poll.
    explicit ZTDiskAccessAlertWC(std::unique_ptr<ZTDiskAccessTimer> poll);
    ~ZTDiskAccessAlertWC() override;

    // Null once the window has been destroyed, so callers test it before use.
    ui::Window* window() const { return m_window; }
    // Dereferences the poll unchecked: the unique_ptr given to the constructor must not be null.
    ZTDiskAccessTimer& diskAccessTimer() const { return *m_timer; }
    ZTDiskAccessAlertWCDelegate* delegate() const { return m_delegate; }
    // A delegate that dies first has to set this back to null, as the presenter does in its
    // destructor.
    void setDelegate(ZTDiskAccessAlertWCDelegate* delegate) { m_delegate = delegate; } // not owned
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);

    // Public, like the other handlers below, so a press can be triggered without a real click.
    void grantAccessButtonPressed();
    void showNotificationsButtonPressed();
    void onCloseBtnPressed();
    void diskAccessTimerDidDetectAccess() override;
    bool onZTTextViewContainerClickedOnLink(windows::ZTTextViewContainer& container, const QUrl& link) override;

    ui::TextField* alertTitle() const { return m_alertTitle; }
    windows::ZTUnsmoothableTextViewContainer* messageTextView() const { return m_messageTextView; }
    controls::HoverCustomButton* grantAccessButton() const { return m_grantAccessButton; }
    controls::HoverCustomButton* showNotificationsButton() const { return m_showNotificationsButton; }
    controls::HoverCustomButton* closeBtn() const { return m_closeBtn; }
    double textContainerWidth() const { return m_textContainerWidth; }

private:
    void build();
    void applyConfigurator();
    void report(const ZTDiskAccessAlertAction& action);

    std::unique_ptr<ZTDiskAccessTimer> m_timer;
    // The destructor deletes the window. The pointers below watch views placed in it and turn null
    // when those are destroyed.
    QPointer<ui::Window> m_window;
    QPointer<controls::ColoredView> m_backgroundView;
    QPointer<ui::ImageView> m_alertImageView;
    QPointer<ui::TextField> m_alertTitle;
    QPointer<windows::ZTUnsmoothableTextViewContainer> m_messageTextView;
    QPointer<controls::HoverCustomButton> m_grantAccessButton;
    QPointer<controls::HoverCustomButton> m_showNotificationsButton;
    QPointer<controls::HoverCustomButton> m_closeBtn;
    ZTDiskAccessAlertWCDelegate* m_delegate = nullptr;
    std::optional<Configurator> m_configurator;
    // Stays 0 until a configurator has been applied, then holds kTextContainerWidth.
    double m_textContainerWidth = 0;
};

} // namespace diskaccess
