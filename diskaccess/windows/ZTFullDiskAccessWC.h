#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "controls/views/ColoredView.h"
#include "controls/windows/WindowWithCustomControls.h"
#include "diskaccess/views/ZTDraggableLogoView.h"
#include "diskaccess/views/ZTDraggableLogoViewListener.h"
#include "platform/core/Bundle.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"
#include "windows/text/ZTTextViewContainer.h"

namespace foundation {
class AttributedStringGenerator;
}

namespace diskaccess {

class DiskAccessCheck;

// The compact window: title, optional subtitle, numbered steps naming the application, its icon
// (bouncing, draggable) in a shadowed container and an optional "Read more". Shown as a sheet or
// centred over its parent; ends itself on access (at activation or at the end of a logo drag),
// its close button or Escape.
class ZTFullDiskAccessWC final : public QObject, public ZTDraggableLogoViewListener {
    Q_OBJECT
public:
    using Generator = std::shared_ptr<foundation::AttributedStringGenerator>;
    struct LogoContainerConfigurator {
        std::optional<ui::Color> backgroundColor;
        double cornerRadius = 0;
        std::optional<ui::Color> borderColor;
        double borderWidth = 0;
    };
    struct Configurator {
        double windowCornerRadius = 12;
        double windowControlsTop = 14;
        double windowControlsLeading = 14;
        ui::WindowLevel windowLevel = ui::WindowLevel::Normal;
        Generator titleStyle;
        std::optional<ui::TextAttributes> linkTextAttributes;
        Generator generalTextStyle;
        Generator linkStyle;
        LogoContainerConfigurator logoContainerConfig;
        std::optional<QUrl> linkToOpen;
        ui::View* backgroundView = nullptr;
        bool showSubtitle = false;
        Generator subtitleStyle;
        bool showLinkButton = false;
        platform::Bundle bundle = platform::Bundle::main();
    };

    ZTFullDiskAccessWC(bool showAsSheet, bool isMovable);
    ~ZTFullDiskAccessWC() override;

    ui::Window* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    void setAccessCheck(std::shared_ptr<DiskAccessCheck> check) { m_check = std::move(check); }
    bool isAnimating() const { return m_isAnimating; }

    // Without a parent nothing shows and only the completion runs.
    void showWindow(ui::Window* parent, std::function<void()> completion);
    void closeWindow();
    void didBecomeActive();
    void readMorePressed();
    void logoDragDidBegin() override {}
    void logoDragDidEndWithAccess() override { closeWindow(); }

    // The application's name for the steps: the bundle's name, else the bundle folder's.
    static QString appName(const platform::Bundle& bundle);

    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::TextField* subtitleLabel() const { return m_subtitleLabel; }
    ui::Button* readMoreButton() const { return m_readMoreButton; }
    ZTDraggableLogoView* logoImageView() const { return m_logoImageView; }
    windows::ZTTextViewContainer* textView() const { return m_textView; }
    controls::ColoredView* logoContainer() const { return m_logoContainer; }

private:
    void build();
    void applyConfigurator();
    void startLogoBounce();

    bool m_showAsSheet;
    bool m_isMovable;
    bool m_isAnimating = false;
    QPointer<controls::WindowWithCustomControls> m_window;
    QPointer<ui::View> m_mainViewContainer;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::TextField> m_subtitleLabel;
    QPointer<ui::Button> m_readMoreButton;
    QPointer<ZTDraggableLogoView> m_logoImageView;
    QPointer<windows::ZTTextViewContainer> m_textView;
    QPointer<controls::ColoredView> m_logoContainer;
    QPointer<ui::View> m_backgroundView;
    std::optional<Configurator> m_configurator;
    std::shared_ptr<DiskAccessCheck> m_check;
    platform::ObserverToken m_activeToken;
};

} // namespace diskaccess
