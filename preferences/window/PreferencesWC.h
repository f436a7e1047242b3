#pragma once

#include <QPointer>

#include <memory>

#include "alerts/background/PopupWindowMainView.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/ui/views/Event.h"
#include "preferences/general/PreferencesServices.h"
#include "preferences/window/PanelLevelController.h"
#include "preferences/window/PreferencesMainView.h"
#include "preferences/window/PreferencesMainViewTab.h"
#include "preferences/window/PreferencesWindow.h"

namespace preferences {

// Owns the preferences window for the application's lifetime. While it is open the panel it was
// opened over sits at the normal level, and goes back to floating when it closes. Ctrl+1, Ctrl+2
// and Ctrl+3 choose the three tabs. Main thread only.
class PreferencesWC : public ui::WindowController, public ui::WindowDelegate {
    Q_OBJECT
public:
    // The shared controller, made on first use and never freed.
    static PreferencesWC& shared();
    // Shows the window on `tab` (a window already open stays on its tab) over the panel.
    static void showPreferences(PreferencesMainViewTab tab, const std::weak_ptr<PanelLevelController>& panel = {});
    static void showPreferencesFullDiskAccess();

    explicit PreferencesWC(const PreferencesServices& services = {});
    ~PreferencesWC() override;

    void show(PreferencesMainViewTab tab, const std::weak_ptr<PanelLevelController>& panel);
    void showFullDiskAccess();

    PreferencesMainView* mainView() const { return m_mainView; }
    alerts::PopupWindowMainView* backgroundView() const { return m_backgroundView; }
    std::shared_ptr<PanelLevelController> mainWindow() const { return m_mainWindow.lock(); }
    void restoreMainWindowLevel();
    void bringToFrontIfNeeded();
    // Ctrl+1/2/3 select a tab; answers whether it took the key.
    bool keyDown(const ui::Event& event);

    ui::Rect willPositionSheet(ui::Window& window, ui::Window& sheet, const ui::Rect& defaultRect) override;
    void windowWillClose(ui::Window& window) override;

protected:
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void awakeFromNib();
    void present(PreferencesMainViewTab tab);
    void focusSelectedTab();

    PreferencesServices m_services;
    QPointer<PreferencesMainView> m_mainView;
    QPointer<ui::View> m_bgView;
    std::weak_ptr<PanelLevelController> m_mainWindow;
    QPointer<alerts::PopupWindowMainView> m_backgroundView;
    platform::ObserverToken m_didBecomeActive;
};

} // namespace preferences
