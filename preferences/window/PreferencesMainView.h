/*
 * Declares the content view that PreferencesWC puts in its window and steers through selectTab.
 * The view is its own toolbar delegate, so a selection made in the toolbar ends in showTab. Two
 * values are kept apart: the tab last asked for by selectTab and the tab last put in the
 * container.
 */
#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "controls/views/ColoredView.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"
#include "preferences/access/PreferencesGrantAccessView.h"
#include "preferences/automation/PreferencesAutomationView.h"
#include "preferences/general/PreferencesGeneralView.h"
#include "preferences/general/PreferencesServices.h"
#include "preferences/toolbar/SignedIconsToolBarDelegate.h"
#include "preferences/toolbar/SignedIconsToolBarViewController.h"
#include "preferences/window/PreferencesMainViewTab.h"

namespace preferences {

// The preferences window's content: its own title, the tab toolbar, and a container showing
// exactly one tab view. Activating the application reads the access state again.
class PreferencesMainView : public ui::View, public SignedIconsToolBarDelegate {
    Q_OBJECT
public:
    // The window's starting height is the sum of the band and a tab, 89 + 400 = 489. PreferencesWC
    // uses the same constants for its frame and for its background's header.
    static constexpr double kTitleBarHeight = 89;
    static constexpr double kWidth = 760;
    static constexpr double kTabHeight = 400;

    explicit PreferencesMainView(const PreferencesServices& services = {});
    ~PreferencesMainView() override;

    // y runs downwards from the top, which layout relies on when it puts the band at 0 and the
    // tabs below it.
    bool isFlipped() const override { return true; }
    void layout() override;

    double titleBarHeight() const { return kTitleBarHeight; }
    // Follows selectTab only. A click in the toolbar changes shownTab and leaves this value as it
    // was.
    PreferencesMainViewTab selectedTab() const { return m_selectedTab; }
    // The tab now in the container, if any.
    std::optional<PreferencesMainViewTab> shownTab() const { return m_shownTab; }
    PreferencesGeneralView* generalView() const { return m_generalView; }
    PreferencesAutomationView* automationView() const { return m_automationView; }
    PreferencesGrantAccessView* grantAccessView() const { return m_grantAccessView; }
    ui::View* tabContainerView() const { return m_tabContainerView; }
    ui::View* toolBarContainerView() const { return m_toolBarContainerView; }
    ui::TextField* windowTitle() const { return m_windowTitle; }
    SignedIconsToolBarViewController* toolBar() const { return m_toolBar.get(); }
    ui::View* tabView(PreferencesMainViewTab tab) const;

    void selectTab(PreferencesMainViewTab tab);
    // Needed once, after the window has loaded; showTab brings the single tab up to date later.
    void loadTabsDefaultInformation();
    void refreshGrantAccessTab();
    // Changes the container without moving the toolbar's selection; use selectTab to ask for a tab
    // from outside.
    void showTab(PreferencesMainViewTab tab);
    void onPressCloseButton();

    void toolBarDidSelectItemAt(SignedIconsToolBarViewController& toolBar, std::optional<int> index) override;

private:
    void awakeFromNib();

    // QPointers, as the view tree may destroy these views; they turn null then. A tab outside the
    // container has no superview, and the destructor deletes it.
    QPointer<PreferencesGeneralView> m_generalView;
    QPointer<PreferencesAutomationView> m_automationView;
    QPointer<PreferencesGrantAccessView> m_grantAccessView;
    QPointer<ui::View> m_toolBarContainerView;
    QPointer<ui::View> m_tabContainerView;
    QPointer<ui::TextField> m_windowTitle;
    QPointer<controls::ColoredView> m_titlebarBackgroundView;
    PreferencesMainViewTab m_selectedTab = PreferencesMainViewTab::general;
    // Empty until showTab has run for the first time.
    std::optional<PreferencesMainViewTab> m_shownTab;
    std::unique_ptr<SignedIconsToolBarViewController> m_toolBar;
    platform::ObserverToken m_didBecomeActive;
};

} // namespace preferences
