#pragma once

#include <QPointer>

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/app/WindowController.h"
#include "platform/ui/views/EventMonitor.h"
#include "windows/preferencesshell/PreferencesShellToolBar.h"
#include "windows/preferencesshell/ZTPreferencesMainView.h"
#include "windows/preferencesshell/ZTPreferencesWindow.h"

namespace windows {

class PreferencesTabViewController;

// A ready-made preferences window: a toolbar from the application, the selected tab's content,
// Command and a digit to switch tabs, and a look from a configurator.
class ZTPreferencesWC : public ui::WindowController {
    Q_OBJECT
public:
    struct Configurator {
        QPointer<ui::View> backgroundView;
        ZTPreferencesMainView::Configurator preferencesMainViewUIConfigurator;
        // The toolbar's own item look, handed to it as is.
        std::optional<std::any> toolbarItemStateConfigurator;
        std::optional<double> toolbarHorizontalPadding;
    };

    ZTPreferencesWC();
    ~ZTPreferencesWC() override;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    ui::View* backgroundViewContainer() const { return m_backgroundContainer; }
    ZTPreferencesMainView* mainView() const { return m_mainView; }
    double toolbarHorizontalPadding() const { return m_toolbarHorizontalPadding; }
    ui::View* backgroundView() const { return m_backgroundView; }
    PreferencesShellToolBar* appProvidedToolBarController() const { return m_toolBar; }
    std::function<void()> onWillCloseAction;
    std::function<void(int)> onTabSelectionChanged() const;
    void setOnTabSelectionChanged(std::function<void(int)> handler);

    // Once only; not owned (it outlives the window controller).
    void setToolBarController(PreferencesShellToolBar* toolBar);
    void selectTab(int index);
    PreferencesTabViewController* selectedTabViewController() const;
    bool hasKeyDownMonitor() const { return m_keyDownMonitor != nullptr; }

    // The tab number of a main-keyboard digit's platform key code: 1…9, and 10 for 0.
    static std::optional<int> tabNumberForKeyCode(int keyCode);
    // What the key monitor does with an event; none when it swallowed it.
    const ui::Event* handleKeyDown(const ui::Event& event);

    void windowDidBecomeKey();
    void windowDidResignKey();
    void windowWillClose();

protected:
    void windowDidLoad() override;
    virtual void applyConfigurator();

private:
    void installKeyDownMonitor();
    void removeKeyDownMonitor();
    void layoutContent();

    std::optional<Configurator> m_configurator;
    QPointer<ui::View> m_backgroundContainer;
    QPointer<ZTPreferencesMainView> m_mainView;
    double m_toolbarHorizontalPadding = 0;
    QPointer<ui::View> m_backgroundView;
    PreferencesShellToolBar* m_toolBar = nullptr;
    std::shared_ptr<ui::EventMonitor::Token> m_keyDownMonitor;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace windows
