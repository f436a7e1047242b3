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

class AttributedStringGenerator;
#include "controls/views/ColoredView.h"
class ZTDiskAccessTimer;
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

// The access-missing alert's window: the picture, the title, the host's message (its links
// report readMore and open as usual), the main button, "Proceed with notifications" and the
// round close button. It polls the access state while shown and reports its arrival.
class ZTDiskAccessAlertWC : public QObject, public ZTDiskAccessTimerDelegate, public ZTTextViewContainerDelegate {
    Q_OBJECT
public:
    using Generator = std::shared_ptr<AttributedStringGenerator>;
    struct Configurator {
        QString message;
        double windowCornerRadius = 12;
        CustomButtonStyleModifierPtr grantAccessButtonStyle;
        CustomButtonStyleModifierPtr normalShowNotificationsButtonStyle;
        CustomButtonStyleModifierPtr hoverShowNotificationsButtonStyle;
        Generator titleLabelStyle;
        Generator messageTextStyle;
        ui::Color backgroundColor;
        std::optional<ui::Color> mainBorderColor;
        double mainBorderWidth = 0;
        HoverCustomButton::ImagesSet grantAccessButtonImageSet;
        std::optional<ui::TextAttributes> linkTextAttributes;
        std::optional<ui::Image> alertImage;
        std::function<void()> openDiskAccessAction;
    };
    static constexpr double kTextContainerWidth = 461;

    ZTDiskAccessAlertWC();
    // Tests give the poll.
    explicit ZTDiskAccessAlertWC(std::unique_ptr<ZTDiskAccessTimer> poll);
    ~ZTDiskAccessAlertWC() override;

    ui::Window* window() const { return m_window; }
    ZTDiskAccessTimer& diskAccessTimer() const { return *m_timer; }
    ZTDiskAccessAlertWCDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTDiskAccessAlertWCDelegate* delegate) { m_delegate = delegate; } // not owned
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);

    void grantAccessButtonPressed();
    void showNotificationsButtonPressed();
    void onCloseBtnPressed();
    void diskAccessTimerDidDetectAccess() override;
    bool onZTTextViewContainerClickedOnLink(ZTTextViewContainer& container, const QUrl& link) override;

    ui::TextField* alertTitle() const { return m_alertTitle; }
    ZTUnsmoothableTextViewContainer* messageTextView() const { return m_messageTextView; }
    HoverCustomButton* grantAccessButton() const { return m_grantAccessButton; }
    HoverCustomButton* showNotificationsButton() const { return m_showNotificationsButton; }
    HoverCustomButton* closeBtn() const { return m_closeBtn; }
    double textContainerWidth() const { return m_textContainerWidth; }

private:
    void build();
    void applyConfigurator();
    void report(const ZTDiskAccessAlertAction& action);

    std::unique_ptr<ZTDiskAccessTimer> m_timer;
    QPointer<ui::Window> m_window;
    QPointer<ColoredView> m_backgroundView;
    QPointer<ui::ImageView> m_alertImageView;
    QPointer<ui::TextField> m_alertTitle;
    QPointer<ZTUnsmoothableTextViewContainer> m_messageTextView;
    QPointer<HoverCustomButton> m_grantAccessButton;
    QPointer<HoverCustomButton> m_showNotificationsButton;
    QPointer<HoverCustomButton> m_closeBtn;
    ZTDiskAccessAlertWCDelegate* m_delegate = nullptr;
    std::optional<Configurator> m_configurator;
    double m_textContainerWidth = 0;
};
