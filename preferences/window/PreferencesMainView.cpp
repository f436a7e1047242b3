/*
 * Builds the preferences content and swaps its tabs. The constructor makes the three tab views
 * once and hidden; later showTab puts one of them at a time into the container, so a tab keeps its
 * state while out of sight. A choice in the toolbar comes back through toolBarDidSelectItemAt,
 * which turns the index into a tab and calls showTab. PreferencesWC calls
 * loadTabsDefaultInformation when its window has loaded. layout places everything by hand from the
 * current bounds.
 */
#include "preferences/window/PreferencesMainView.h"

#include <algorithm>
#include <cmath>

#include "diskaccess/views/FlippedView.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "preferences/toolbar/PreferencesToolBarGenerator.h"
#include "preferences/window/PreferencesViewsFactory.h"

using namespace controls;
using namespace styles;
using namespace diskaccess;

namespace preferences {

namespace {
constexpr double kToolBarHeight = 73;
// The title starts here and gets the room that is left before the toolbar.
constexpr double kTitleLeft = 76;
} // namespace

PreferencesMainView::PreferencesMainView(const PreferencesServices& services)
    : View(ui::Rect(0, 0, kWidth, kTitleBarHeight + kTabHeight))
{
    // The tabs are built from the resolved copy, not from the argument; the automation tab takes a
    // reference to its model, which must therefore be set by now.
    const PreferencesServices resolved = services.resolved();
    m_titlebarBackgroundView = new ColoredView;
    addSubview(m_titlebarBackgroundView);
    m_windowTitle = PreferencesViewsFactory::makeLabel();
    addSubview(m_windowTitle);
    m_toolBarContainerView = new FlippedView;
    addSubview(m_toolBarContainerView);
    m_tabContainerView = new FlippedView;
    addSubview(m_tabContainerView);
    const ui::Rect tabFrame(0, 0, kWidth, kTabHeight);
    m_generalView = new PreferencesGeneralView(resolved, tabFrame);
    m_automationView = new PreferencesAutomationView(*resolved.model, tabFrame);
    m_grantAccessView = new PreferencesGrantAccessView(tabFrame);
    for (ui::View* tab : {static_cast<ui::View*>(m_generalView.data()), static_cast<ui::View*>(m_automationView.data()),
             static_cast<ui::View*>(m_grantAccessView.data())})
        tab->setHidden(true);
    // The toolbar has to exist before awakeFromNib, which sets its delegate and takes its view
    // without a null check.
    m_toolBar = PreferencesToolBarGenerator().generate();
    awakeFromNib();
}

PreferencesMainView::~PreferencesMainView()
{
    // The toolbar goes first, while the container its view was added to still exists.
    m_toolBar.reset();
    // The tabs not shown now have no superview: they are ours to free.
    for (ui::View* tab : {static_cast<ui::View*>(m_generalView.data()), static_cast<ui::View*>(m_automationView.data()),
             static_cast<ui::View*>(m_grantAccessView.data())}) {
        if (tab && !tab->superview())
            delete tab;
    }
}

void PreferencesMainView::awakeFromNib()
{
    m_windowTitle->setAttributedStringValue(PreferencesViewsFactory::styledText(
        PreferencesStringsLocalizable::prefWindowSettingsName(), FigmaTextStyle::popups_title2, FigmaColor::text_04));
    m_toolBar->setDelegate(this, this);
    m_toolBarContainerView->addSubview(m_toolBar->view());
    // The observer's block may be called when the view is already gone; the QPointer is null then
    // and the block does nothing.
    QPointer<PreferencesMainView> self(this);
    m_didBecomeActive = platform::NotificationCenter::defaultCenter().addObserver(
        this, ui::ApplicationDidBecomeActiveNotification, nullptr, [self](const platform::Notification&) {
            if (self)
                self->refreshGrantAccessTab();
        });
    m_titlebarBackgroundView->setBackgroundColor(ui::Color::fromWhite(1.0, 0.0));
    setNeedsLayout();
}

// Gives null for a value outside the enum, and also once the tab view itself has been destroyed,
// as the members are QPointers.
ui::View* PreferencesMainView::tabView(PreferencesMainViewTab tab) const
{
    switch (tab) {
    case PreferencesMainViewTab::general:
        return m_generalView;
    case PreferencesMainViewTab::automation:
        return m_automationView;
    case PreferencesMainViewTab::grantAccess:
        return m_grantAccessView;
    }
    return nullptr;
}

// Does not swap the views itself: it records the tab and moves the toolbar's selection. The view
// changes when the toolbar reports to toolBarDidSelectItemAt.
void PreferencesMainView::selectTab(PreferencesMainViewTab tab)
{
    m_selectedTab = tab;
    m_toolBar->setSelectedIndex(int(tab));
}

void PreferencesMainView::toolBarDidSelectItemAt(SignedIconsToolBarViewController&, std::optional<int> index)
{
    // With nothing selected the tab on show stays. An index outside 0 to 2 is ignored in the same
    // way by the conversion below.
    if (!index)
        return;
    if (const auto tab = preferencesMainViewTabFromRaw(*index))
        showTab(*tab);
}

void PreferencesMainView::showTab(PreferencesMainViewTab tab)
{
    // The old tab is taken out but not deleted, as it may be shown again. From here on it has no
    // superview, which is what the destructor looks for.
    for (ui::View* sub : m_tabContainerView->subviews()) {
        sub->removeFromSuperview();
        sub->setHidden(true);
    }
    ui::View* view = tabView(tab);
    if (!view)
        return;
    // The data is brought up to date before the view is added and unhidden, so the tab does not
    // appear with old values.
    if (auto* protocol = dynamic_cast<PreferencesViewProtocol*>(view))
        protocol->updateData();
    m_tabContainerView->addSubview(view);
    view->setFrame(m_tabContainerView->bounds());
    view->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    view->setHidden(false);
    m_shownTab = tab;
}

void PreferencesMainView::loadTabsDefaultInformation()
{
    m_generalView->loadDefaultInformation();
    m_automationView->loadDefaultInformation();
    m_grantAccessView->loadDefaultInformation();
}

void PreferencesMainView::refreshGrantAccessTab()
{
    m_grantAccessView->refresh();
}

void PreferencesMainView::onPressCloseButton()
{
    // Outside a window there is nothing to close. performClose goes by way of the window, so its
    // delegate can react to the closing.
    if (ui::Window* w = window())
        w->performClose();
}

void PreferencesMainView::layout()
{
    const ui::Rect b = bounds();
    m_titlebarBackgroundView->setFrame(ui::Rect(0, 0, b.width(), kTitleBarHeight));
    // The design's width, or more where the desktop's face sets the titles wider.
    double toolBarWidth = std::max(340.0, std::ceil(m_toolBar->fittingWidth()));
    // The toolbar may not be wider than the view. At zero width, before a real size is set, the
    // limit is left out so the bar keeps its own width.
    if (b.width() > 0)
        toolBarWidth = std::min(toolBarWidth, b.width());
    // The tabs' plate stands on the band's bottom edge; the title sits level with the tabs,
    // clear of the plate.
    const ui::Rect barFrame(
        (b.width() - toolBarWidth) / 2, kTitleBarHeight - kToolBarHeight, toolBarWidth, kToolBarHeight);
    m_toolBarContainerView->setFrame(barFrame);
    const double titleHeight = 22;
    // At width 760 with a 340 wide toolbar, the bar starts at x 210 and y 16, so its middle is at
    // 52.5. The title then sits at y 41.5 and is 210 - 76 - 8 = 126 wide. A wider toolbar shrinks
    // it, down to 0 and not below; 150 is the most it gets.
    m_windowTitle->setFrame(ui::Rect(kTitleLeft, barFrame.midY() - titleHeight / 2,
        std::clamp(barFrame.minX() - kTitleLeft - 8, 0.0, 150.0), titleHeight));
    if (ui::View* bar = m_toolBar->view())
        bar->setFrame(m_toolBarContainerView->bounds());
    // At the initial height of 489 this leaves 400 for the tab; a view lower than the title band
    // gives 0, not a negative height.
    m_tabContainerView->setFrame(ui::Rect(0, kTitleBarHeight, b.width(), std::max(0.0, b.height() - kTitleBarHeight)));
    for (ui::View* sub : m_tabContainerView->subviews())
        sub->setFrame(m_tabContainerView->bounds());
    View::layout();
}

} // namespace preferences
