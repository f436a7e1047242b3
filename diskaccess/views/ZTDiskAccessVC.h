/*
 * Declares a panel that is driven by one optional record: the host writes a Configurator, which
 * carries the text, styles, actions and left-side content. Spacings are kept apart in a Geometry,
 * which a static function works out from three flags. The views are watched through QPointer,
 * while the help pane's controller is owned outright and replaced when a configurator is written.
 * The button handlers are public, so they can also be called without a click.
 */
#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "diskaccess/help/GrantAccessHelpViewConfig.h"
#include "diskaccess/poll/SandboxInfo.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/GrantAccessPanelParts.h"
#include "diskaccess/views/LogoViewConfigurator.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/AttributedString.h"

class AttributedStringGenerator;
#include "controls/views/ColoredView.h"
class GrantAccessHelpViewController;
#include "diskaccess/views/UnreadableFoldersView.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

// The panel that asks for disk access or confirms it: on the left the logo container and the
// help pane (or a still picture), on the right the title, the styled steps, the folders that
// cannot be read, a link and the action button. It shows what its configurator says; the host
// tells it whether access is granted.
class ZTDiskAccessVC {
public:
    using Generator = std::shared_ptr<AttributedStringGenerator>;

    using DescriptionStyle = GrantAccessPanelParts::DecoratedTextStyle;
    using LogoViewConfigurator = ::LogoViewConfigurator;
    // A default record asks for access and hides nothing: the granted flag and the three hide
    // flags start false. An optional left unset means that no value was given, which is not the
    // same as an empty value. Either std::function may be empty, and calling an empty one throws
    // std::bad_function_call, so test it before the call.
    struct Configurator {
        bool isDiskAccessGranted = false;
        QString appName;
        // Ownership is shared: copying a record copies the pointer and not the generator, so
        // several records can use one generator.
        Generator titleStyle;
        DescriptionStyle descriptionStyle;
        std::optional<ui::Size> descriptionTextInset;
        CustomButtonStyleModifierPtr actionBtnStyle;
        HoverCustomButton::ImagesSet actionButtonImgSet;
        std::optional<ui::Image> leftImage;
        GrantAccessHelpViewConfig grantAccessHelpViewConfig;
        QString titleString;
        std::optional<ui::TextAttributes> linkTextAttributes;
        bool hideLinkButton = false;
        Generator linkBtnStyle;
        std::optional<ui::Color> linkBtnColor;
        std::optional<QUrl> linkBtnURL;
        std::optional<ui::Color> separatorColor;
        bool hideActionButton = false;
        std::function<void()> actionBtnAction;
        std::optional<LogoViewConfigurator> logoViewConfigurator;
        bool hideLogoView = false;
        Generator noAccessNeededStyle;
        double noAccessNeededTopDistance = 0;
        std::optional<ui::Image> leftContainerImageViewContent;
        // Linux: the folders that cannot be read, and the sandbox that needs a grant and a restart.
        QStringList unreadableFolders;
        SandboxInfo sandbox;
        std::function<void()> restartAction;
    };
    // The spacings the two states use (points).
    struct Geometry {
        double imageViewTop = 2;
        double descriptionTop = 273;
        double screenshotContainerTop = 26;
        double screenshotContainerXCenter = 29;
        bool actionButtonTopActive = true;
        bool actionButtonTopSecondaryActive = false;
    };
    // Static, so the spacings can be asked for without a panel instance.
    static Geometry geometryFor(bool granted, bool hasStillImage, bool hideLinkButton);

    ZTDiskAccessVC();
    // Must be defined where GrantAccessHelpViewController is a complete type: this header only
    // forward-declares it, and the unique_ptr in m_help needs the full type to delete the
    // controller.
    ~ZTDiskAccessVC();
    // Declaring these also keeps the compiler from adding move operations, so a panel stays at one
    // address for its whole life.
    ZTDiskAccessVC(const ZTDiskAccessVC&) = delete;
    ZTDiskAccessVC& operator=(const ZTDiskAccessVC&) = delete;

    // Null once the view has been destroyed, because QPointer clears itself; the same holds for
    // the other accessors that read a QPointer.
    ui::View* view() const { return m_view; }
    // Refers to the panel's own member, so copy the record if it must survive a later write or the
    // panel itself.
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);

    // The description text the configurator leads to.
    static QString descriptionText(const Configurator& configurator);

    void startLogoAnimation();
    void linkButtonPressed();
    void actionButtonPressed();
    void restartButtonPressed();

    ui::TextField* titleField() const { return m_titleField; }
    ZTDecorativeTextViewContainer* descriptionTextViewContainer() const { return m_description; }
    ZTCustomLinkButton* instructionBtn() const { return m_instructionBtn; }
    HoverCustomButton* actionBtn() const { return m_actionBtn; }
    ui::Button* restartBtn() const { return m_restartBtn; }
    ui::TextField* commandField() const { return m_commandField; }
    ui::View* logoViewContainer() const { return m_left.logoContainer; }
    ui::TextField* noAccessNeededField() const { return m_noAccessNeededField; }
    ColoredView* logoBackgroundView() const { return m_left.logoBackground; }
    ui::ImageView* leftContainerImageView() const { return m_left.picture; }
    ui::View* customScreenshotContainerView() const { return m_left.pictureContainer; }
    UnreadableFoldersView* unreadableFoldersView() const { return m_unreadable; }
    // The panel keeps ownership. Since a configurator write makes a new pane, fetch this again
    // after a write instead of holding on to the pointer.
    GrantAccessHelpViewController* grantAccessHelpViewController() const { return m_help.get(); }
    ui::View* leftView() const { return m_leftView; }
    ui::View* logoView() const { return m_logoView; }
    const Geometry& geometry() const { return m_geometry; }
    // How many help panes were made so far (each configurator write makes a new one).
    int helpPanesMade() const { return m_helpPanesMade; }

private:
    class RootView;
    void applyConfigurator();
    void setHelpController(std::unique_ptr<GrantAccessHelpViewController> controller);
    void relayout();

    // QPointer watches a view without owning it: dropping one of these members does not delete the
    // view behind it.
    QPointer<ui::View> m_view;
    QPointer<ui::TextField> m_titleField;
    QPointer<ZTDecorativeTextViewContainer> m_description;
    QPointer<ZTCustomLinkButton> m_instructionBtn;
    QPointer<HoverCustomButton> m_actionBtn;
    QPointer<ui::Button> m_restartBtn;
    QPointer<ui::TextField> m_commandField;
    QPointer<ui::TextField> m_noAccessNeededField;
    GrantAccessPanelParts::LeftColumn m_left;
    QPointer<UnreadableFoldersView> m_unreadable;
    std::unique_ptr<GrantAccessHelpViewController> m_help;
    QPointer<ui::View> m_leftView;
    QPointer<ui::View> m_logoView;
    // Empty until a record is stored, so readers must test it before use.
    std::optional<Configurator> m_configurator;
    Geometry m_geometry;
    int m_helpPanesMade = 0;
    ui::Size m_leftViewSize{315, 214};
};
