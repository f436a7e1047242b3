/*
 * Assembles the help pane and decides what lies over it. The constructor draws the static
 * illustration from fixed frames; setup() then adds callouts for the steps or the granted state,
 * or none, and may finally wrap the pane in a scaled snapshot view. The step contents go into
 * magnified containers, whose views the layout controller arranges over the pane. view() depends
 * on that last step, so hosts should ask for it after setup(). Teardown runs the other way round,
 * with the helpers released before the pane.
 */
#include "diskaccess/help/GrantAccessHelpViewController.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "controls/views/ColoredView.h"
#include "diskaccess/help/GAFirstStep.h"
#include "diskaccess/help/GAHelpLayoutViewController.h"
#include "diskaccess/help/GAHelpText.h"
#include "diskaccess/help/GAMagnifiedContainer.h"
#include "diskaccess/help/GASecondStep.h"
#include "diskaccess/help/GASectionsTable.h"
#include "diskaccess/help/GASelectedTabView.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/help/GAThirdStep.h"
#include "diskaccess/help/ScaledSnapshotView.h"
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"

using namespace controls;
using namespace alerts;

namespace diskaccess {

GrantAccessHelpViewController::GrantAccessHelpViewController()
    : m_helpLayout(std::make_unique<GAHelpLayoutViewController>()),
      m_sectionsTable(std::make_unique<GASectionsTable>()),
      m_firstHelp(std::make_unique<GAMagnifiedContainer>()),
      m_secondHelp(std::make_unique<GAMagnifiedContainer>()),
      m_thirdHelp(std::make_unique<GAMagnifiedContainer>())
{
    // Runs in the body because it takes the view of m_sectionsTable, which the initializer list
    // has to create first. paneView() is thus usable before setup().
    buildPane();
}

GrantAccessHelpViewController::~GrantAccessHelpViewController()
{
    // The callouts and the layout hold views inside the pane; they go first.
    m_firstHelp.reset();
    m_secondHelp.reset();
    m_thirdHelp.reset();
    m_helpLayout.reset();
    m_sectionsTable.reset();
    // Just one of the two is deleted, since the scaled view deletes its source, the pane, in its
    // own destructor. If a host has already destroyed the view it placed, the QPointers are null
    // and the delete does nothing.
    if (m_scaled)
        delete m_scaled.data(); // owns the pane
    else
        delete m_pane.data();
}

ui::View* GrantAccessHelpViewController::view() const
{
    // The answer changes once setup() has applied a scale. Wrapping also takes the pane out of its
    // parent, so a host that placed the pane earlier would be left without it.
    if (m_scaled)
        return m_scaled;
    return m_pane;
}

QString GrantAccessHelpViewController::tabTitle(int index)
{
    switch (index) {
    case 0:
        return GrantAccessHelpViewLocalizable::tabGeneral();
    case 1:
        return GrantAccessHelpViewLocalizable::tabFileVault();
    case 2:
        return GrantAccessHelpViewLocalizable::tabFirevall();
    case 3:
        return GrantAccessHelpViewLocalizable::tabPrivacy();
    default:
        return {};
    }
}

// Searches the subviews depth first. A view does not count as its own descendant, so passing the
// same view twice gives false, as does null for either argument.
bool GrantAccessHelpViewController::view(const ui::View* view, const ui::View* containsDescendant)
{
    if (!view || !containsDescendant)
        return false;
    for (ui::View* child : view->subviews()) {
        if (child == containsDescendant || GrantAccessHelpViewController::view(child, containsDescendant))
            return true;
    }
    return false;
}

void GrantAccessHelpViewController::buildPane()
{
    const ui::Size design = GAHelpLayoutViewController::kDesignSize;
    m_pane = new FlippedView(ui::Rect(ui::Point(), design));

    m_bgLightView = new ColoredView(m_pane->bounds());
    m_bgLightView->setBackgroundColor(GAStyles::lightBackgroundColor());
    m_bgLightView->setCornerRadius(10);
    m_pane->addSubview(m_bgLightView);

    // Leaves a margin of 14 at the left, right and bottom: the top is 44 and the height is the
    // design height less 58, so the lower edge falls 14 above the pane's.
    m_bgDarkView = new ColoredView(ui::Rect(14, 44, design.width - 28, design.height - 58));
    m_bgDarkView->setBackgroundColor(GAStyles::darkBackgroundColor());
    m_bgDarkView->setCornerRadius(6);
    m_pane->addSubview(m_bgDarkView);

    // The tab strip of the folder's properties window; the last tab is the one the steps use.
    m_tabsBGView = new GASelectedTabView(ui::Rect(100, 14, 300, 20));
    m_pane->addSubview(m_tabsBGView);
    // Tabs are 62 wide at a step of 70, which leaves gaps of 8: they start at 4, 74, 144 and 214,
    // and the last ends at 276 inside the 300-wide strip. tabTitle() has titles for just these
    // four indexes.
    for (int i = 0; i < 4; ++i) {
        ui::TextField* tab = GAHelpText::label(
            ui::Rect(4 + i * 70, 4, 62, 12), GAHelpText::make(tabTitle(i), 7, GAStyles::textColor(), -0.3));
        tab->setAlignment(ui::TextAlignment::Center);
        m_tabsBGView->addSubview(tab);
        m_tabs << tab;
    }
    // Has to follow the loop, because last() requires a non-empty list.
    m_tabsBGView->setLastTab(m_tabs.last());

    m_leftContainerView = new FlippedView(ui::Rect(24, 56, 130, 262));
    m_pane->addSubview(m_leftContainerView);
    ui::View* list = m_sectionsTable->view();
    m_leftContainerView->addSubview(list);
    list->setFrame(m_leftContainerView->bounds());

    m_rightContainerView = new ColoredView(ui::Rect(166, 56, 310, 262));
    m_rightContainerView->setBackgroundColor(GAStyles::rightPanelColor());
    m_rightContainerView->setBorderColor(GAStyles::rightPanelBorderColor());
    m_rightContainerView->setBorderWidth(1);
    m_rightContainerView->setCornerRadius(4);
    m_pane->addSubview(m_rightContainerView);

    // The panel's contents sit on this inner view, which fills the panel, so their frames count
    // from the panel's corner and not the pane's.
    auto* right = new FlippedView(m_rightContainerView->bounds());
    m_rightContainerView->addSubview(right);
    m_sectionDescriptionLabel = GAHelpText::label(ui::Rect(12, 10, 286, 22),
        GAHelpText::make(GrantAccessHelpViewLocalizable::secrionDescription(), 7, GAStyles::textColor()));
    m_sectionDescriptionLabel->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    right->addSubview(m_sectionDescriptionLabel);
    m_rightPanelListBgImageView = new ui::ImageView(ui::Rect(12, 40, 286, 180));
    m_rightPanelListBgImageView->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_rightPanelListBgImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_appslist_bg")));
    right->addSubview(m_rightPanelListBgImageView);
    m_lockImageView = new ui::ImageView(ui::Rect(12, 232, 16, 16));
    m_lockImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_lockImageView->setImage(GAStyles::image(QStringLiteral("pref_ga_lock_icon")));
    right->addSubview(m_lockImageView);
    m_lockDescriptionLabel = GAHelpText::label(ui::Rect(32, 234, 260, 12),
        GAHelpText::make(GrantAccessHelpViewLocalizable::lockDescription(), 6, GAStyles::textColor()));
    right->addSubview(m_lockDescriptionLabel);
}

// Called from both callout paths after the illustration is complete, so the layout is added last
// and covers the whole pane.
void GrantAccessHelpViewController::addLayoutView()
{
    ui::View* layout = m_helpLayout->view();
    m_pane->addSubview(layout);
    layout->setFrame(m_pane->bounds());
    m_layoutAdded = true;
}

void GrantAccessHelpViewController::setup(const GrantAccessHelpViewConfig& config)
{
    // Stored before the switch because the layout methods read the name and icon from m_config,
    // not from a parameter.
    m_config = config;
    switch (config.type) {
    case GrantAccessHelpViewType::granted:
        setupGrantedLayout();
        break;
    case GrantAccessHelpViewType::displaySteps:
        setupStepsLayout();
        break;
    // No layout is added here, so isLayoutAdded() stays false; a requested scale still applies
    // below.
    case GrantAccessHelpViewType::empty:
        break;
    }
    // Wrapping comes after the callouts are in, and the m_scaled test keeps the pane from being
    // wrapped twice, so the first scale stays. At 0.79, a stretch of 100 in the pane shows as 79.
    if (config.useScale && !m_scaled) {
        m_scaled = new ScaledSnapshotView(m_pane, config.scaleCoef);
    }
}

void GrantAccessHelpViewController::setupStepsLayout()
{
    auto first = std::make_shared<GAFirstStep>();
    auto third = std::make_shared<GAThirdStep>();
    // Only this step depends on the config. A missing appIcon leaves its icon image empty here,
    // with no fallback to the application's icon.
    third->setConfig({m_config.appName, m_config.appIcon});
    third->update();
    auto second = std::make_shared<GASecondStep>();
    using Top = GAMagnifiedContainerTopContentType;
    m_firstHelp->apply({first, Top::label(1), 74, 0, 0, 2, 14});
    m_secondHelp->apply({second, Top::label(2), 120, 5, 3, 0, 0});
    m_thirdHelp->apply({third, Top::label(3), 150, 7, 0, 0, 0});
    addLayoutView();
    // Container 2 holds step 3, container 3 holds step 2.
    m_helpLayout->setup(
        m_firstHelp->view(), m_thirdHelp->view(), m_secondHelp->view(), GrantAccessHelpViewType::displaySteps);
}

void GrantAccessHelpViewController::setupGrantedLayout()
{
    auto third = std::make_shared<GAThirdStep>();
    // The granted row always shows the running application's own icon.
    third->setConfig({m_config.appName, AlertApplicationIcon::image()});
    third->update();
    m_thirdHelp->apply({third, GAMagnifiedContainerTopContentType::image(), 150, 7, 0, 24, 19});
    addLayoutView();
    // The row goes into container 2, the same place step 3 has in the steps layout; containers 1
    // and 3 get no view.
    m_helpLayout->setup(nullptr, m_thirdHelp->view(), nullptr, GrantAccessHelpViewType::granted);
}

} // namespace diskaccess
