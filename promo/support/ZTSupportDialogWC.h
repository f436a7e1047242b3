#pragma once

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/ui/controls/TextField.h"
#include "promo/support/NeedToAttachProfileDataSource.h"
#include "promo/support/SupportDialogCheckboxButtton.h"
#include "promo/support/SupportDialogTextView.h"

// The support-request window: a header with the application's name, a prompt, the message
// field, an optional attach check box and Send. It composes no mail: Send hands the subject,
// the text and the attach choice to the configurator's createEmail and closes the window.
// Made once and kept; a plain close keeps the typed text, Send empties it.
class ZTSupportDialogWC : public ui::WindowController, public ui::WindowDelegate {
    Q_OBJECT
public:
    struct UserAction {
        struct Send {
            bool attachedProfile;
        };
        struct Close {};
        std::variant<Send, Close> value;
    };

    struct Configurator {
        double windowCornerRadius = 11;
        double controlsTop = 18;
        double controlsLeading = 24;
        std::shared_ptr<const AttributedStringGenerator> placeholderAttrStringStyle;
        std::shared_ptr<const AttributedStringGenerator> headerTitleStyle;
        std::shared_ptr<const AttributedStringGenerator> messageLabelStyle;
        // Without it the check box is hidden.
        std::shared_ptr<const AttributedStringGenerator> attachmentCheckboxStyle;
        std::optional<ui::Color> cursorColor;
        ui::Color activeAreaBackgroundColor;
        ui::Color textViewBackgroundColor;
        ui::Color textViewTextColor;
        HoverCustomButton::ImagesSet sendButtonImageSet;
        CustomButtonStyleModifierPtr sendButtonStyle;
        NeedToAttachProfileDataSource* attachProfileDataOwner = nullptr; // not owned
        ui::TextAttributes textViewtypingAttrs;
        std::function<void(const QString& subject, const QString& body, bool attach)> createEmail;
        std::optional<QString> emailCustomSubject;
        QString defaultAppName;
        double titleTopDistance = 12;
        // Installed behind all content; the container then owns it.
        QPointer<ui::View> backgroundView;
        std::optional<ui::Image> checkboxImage;
        std::optional<ui::Image> checkboxAlternateImage;
        double textViewBorderWidth = 0;
        std::optional<ui::Color> textViewBorderColor;
        std::optional<ui::Color> scrollerKnobColor;
        std::optional<ui::Color> scrollerTrackColor;
        std::optional<ui::Color> scrollerTrackBorderColor;
    };

    static constexpr double kWidth = 480;
    static constexpr double kHeight = 400;

    // Builds the window and brings it to the front as the key window.
    ZTSupportDialogWC();
    ~ZTSupportDialogWC() override;

    std::function<void(const UserAction&)> onUserAction;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Applied at once.
    void setConfigurator(std::optional<Configurator> configurator);
    // Changes one field in place and applies the whole configurator again.
    void modifyConfigurator(const std::function<void(Configurator&)>& change);

    // Outlets.
    ui::View* scrollView() const { return m_scrollHost; }
    SupportDialogCheckboxButtton* attachmentCheckbox() const { return m_attachmentCheckbox; }
    HoverCustomButton* sendButton() const { return m_sendButton; }
    ui::TextField* messageLabel() const { return m_messageLabel; }
    SupportDialogTextView* messageTextView() const { return m_messageTextView; }
    ColoredView* activeAreaBackgroundView() const { return m_activeAreaBackgroundView; }
    ui::TextField* headerTitle() const { return m_headerTitle; }
    ui::View* backgroundContainerView() const { return m_backgroundContainerView; }
    ColoredView* cornerFixer() const { return m_cornerFixer; }
    ColoredView* textViewBGView() const { return m_textViewBGView; }
    double titleTopConstant() const { return m_titleTop; }
    ui::View* installedBackgroundView() const { return m_backgroundView; }

    // Actions.
    void sendMessage();
    void checkboxChanged(ui::Button* sender);
    void closeWindow();
    void focusMessageTextView();
    void updateKeyViewLoop();
    // The focus order after the header: message, check box when shown, Send, back to message.
    std::vector<QWidget*> keyViewLoop() const;

    void windowWillClose(ui::Window& window) override;
    void windowDidBecomeKey(ui::Window& window) override;

    void layoutContent();
    void applyTextViewBorderColor();

protected:
    void loadWindow() override;
    virtual void awakeFromNib();
    virtual void applyConfigurator(const std::optional<Configurator>& configurator);
    virtual void applyScrollerColors(const Configurator& configurator);

private:
    std::optional<Configurator> m_configurator;
    QPointer<ui::View> m_scrollHost;
    QPointer<SupportDialogCheckboxButtton> m_attachmentCheckbox;
    QPointer<HoverCustomButton> m_sendButton;
    QPointer<ui::TextField> m_messageLabel;
    QPointer<SupportDialogTextView> m_messageTextView;
    QPointer<ColoredView> m_activeAreaBackgroundView;
    QPointer<ui::TextField> m_headerTitle;
    QPointer<ui::View> m_backgroundContainerView;
    QPointer<ColoredView> m_cornerFixer;
    QPointer<ColoredView> m_textViewBGView;
    std::optional<ui::Color> m_textViewBorderColor;
    QPointer<ui::View> m_backgroundView;
    double m_titleTop = 12;
};
