#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "controls/views/ColoredView.h"
#include "controls/windows/WindowWithCustomControls.h"
#include "diskaccess/views/ZTDraggableLogoViewListener.h"
#include "diskaccess/windows/FullDiskAccessWindowPresenter.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/controls/TextField.h"

namespace foundation {
class AttributedStringGenerator;
}

namespace diskaccess {

class DiskAccessCheck;

// The borderless, immovable window with rounded corners around a grant-access panel: its own
// title and close button, a host background view, and the host's way of showing it. It ends
// itself when the application becomes active again with access granted, when a logo drag ends
// with access, and on its close button.
class GrantAccessWindowBase : public QObject, public FullDiskAccessWindowPresenter, public ZTDraggableLogoViewListener {
    Q_OBJECT
public:
    struct Configurator {
        double windowCornerRadius = 12;
        ui::View* backgroundView = nullptr; // handed over to the window
        double controlsLeading = 14;
        double controlsTop = 14;
        std::optional<ui::Color> bgColor;
        QString windowTitle;
        std::shared_ptr<foundation::AttributedStringGenerator> windowTitleStyle;
    };
    using PresentAction
        = std::function<void(ui::Window* parent, bool validate, ui::Window* own, std::function<void()> completion)>;

    ~GrantAccessWindowBase() override;

    controls::WindowWithCustomControls* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    void setPresentAction(PresentAction action) { m_presentAction = std::move(action); }
    // Tests give the check the activation uses.
    void setAccessCheck(std::shared_ptr<DiskAccessCheck> check) { m_check = std::move(check); }

    void addContentView(ui::View* view);
    void present(ui::Window* parent, bool validate, std::function<void()> completion);
    void presentFor(ui::Window* parent, bool validate, std::function<void()> completion) override
    {
        present(parent, validate, std::move(completion));
    }
    void closeWindow();
    void didBecomeActive();
    void closeSelf() { closeWindow(); }
    void logoDragDidBegin() override {}
    void logoDragDidEndWithAccess() override { closeWindow(); }

    ui::View* contentContainer() const { return m_contentContainer; }
    ui::View* backgroundViewContainer() const { return m_backgroundViewContainer; }
    controls::ColoredView* windowBGColoredView() const { return m_windowBGColoredView; }
    controls::ColoredView* cornersFixer() const { return m_cornersFixer; }
    ui::TextField* title() const { return m_title; }
    ui::View* backgroundView() const { return m_backgroundView; }

protected:
    // prefix: "diskAccess" or "grantAccess" for the identifiers.
    GrantAccessWindowBase(const QString& prefix, ui::Size size);
    // The panel that was put in before leaves the container (one panel at a time).
    void replaceContentView(QPointer<ui::View>& slot, ui::View* view);

private:
    void applyConfigurator();

    QPointer<controls::WindowWithCustomControls> m_window;
    QPointer<ui::View> m_contentContainer;
    QPointer<ui::View> m_backgroundViewContainer;
    QPointer<controls::ColoredView> m_windowBGColoredView;
    QPointer<controls::ColoredView> m_cornersFixer;
    QPointer<ui::TextField> m_title;
    QPointer<ui::View> m_backgroundView;
    std::optional<Configurator> m_configurator;
    PresentAction m_presentAction;
    std::shared_ptr<DiskAccessCheck> m_check;
    platform::ObserverToken m_activeToken;
};

} // namespace diskaccess
