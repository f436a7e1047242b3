/*
 * Runs the disk section: it builds the header, bar and rows, keeps the scan state and animates the
 * heights. startScan drops the old results and asks the search manager; answers return through
 * Finder to onSpotlightManagerFoundFilesInfo, and showFilesInfo passes them to the rows and the
 * bar and moves to scanned once four are in. updateView brings the controls in line with the
 * state. Expanding, collapsing and opening a row's details change the same few height constraints,
 * which therefore have to be set together.
 */
#include "diskusage/section/DiskUsageSectionVC.h"

#include <QDir>
#include <QEvent>

#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ViewExtensions.h"
#include "diskusage/model/DiskUsageCategoryInfo.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "diskusage/model/DiskUsedShare.h"
#include "diskusage/walk/PathsGenerator.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ViewAnimator.h"
#include "platform/ui/layout/ConstraintAnimator.h"
#include "windows/dialogs/ZTCustomSpinner.h"

using namespace foundation;
using namespace controls;
using namespace windows;

namespace diskusage {

namespace {

// Distance from the top of the box to the expandable part; the bar, which ends at 48, lies above
// it.
constexpr double kHeaderHeight = 57;
constexpr double kRowGap = 2;

// A press anywhere on it runs its action.
class SectionClickableView : public ui::View {
public:
    // Empty until the end of the section's constructor; a press before that does nothing.
    std::function<void()> action;
    void mouseDown(const ui::Event&) override
    {
        if (action)
            action();
    }
};

// Without this, constraints derived from the views' frames would compete with the explicit ones
// activated in buildViews.
void noMask(std::initializer_list<ui::View*> views)
{
    for (ui::View* v : views)
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
}

} // namespace

// The manager holds its receiver weakly; this stands for the section and forgets it when the
// section goes.
class DiskUsageSectionVC::Finder final : public FilesInfoFinder {
public:
    // The section is a QObject, so the guarded pointer turns null when it is destroyed and a late
    // answer is dropped here.
    explicit Finder(DiskUsageSectionVC* section) : m_section(section) {}
    void onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info) override
    {
        if (m_section)
            m_section->onSpotlightManagerFoundFilesInfo(std::move(info));
    }

private:
    QPointer<DiskUsageSectionVC> m_section;
};

DiskUsageSectionVC::DiskUsageSectionVC(DiskUsageSectionStateHandler* sectionExpandedStateHandler,
    std::shared_ptr<SearchManagerDelegate> searchManagerDelegate,
    std::shared_ptr<DiskUsageAppsLauncher> diskUsageAppsLauncher, bool loadFromStart, QObject* parent)
    : QObject(parent),
      m_finder(std::make_shared<Finder>(this)),
      m_stateHandler(sectionExpandedStateHandler),
      m_searchManagerDelegate(std::move(searchManagerDelegate)),
      m_launcher(std::move(diskUsageAppsLauncher)),
      m_loadFromStart(loadFromStart)
{
    // Comes first, because the steps below use the views, containers and constraints it creates.
    buildViews();
    // What loading the views runs.
    setupCategories();
    clearFilesInfo();
    m_contentContainer->setWantsLayer(true);
    // Clipping keeps the rows from spilling out below the box while the part's height shrinks to
    // 0.
    m_contentContainer->layer()->setMasksToBounds(true);
    m_disclosure->setAction([this](QObject*) { disclosureDiskUsageSectionBtnPressed(); });
    m_volumeLabel->setClickAction([this](QObject*) { disclosureDiskUsageSectionBtnPressed(); });
    m_diagramVC = std::make_unique<DiskUsageDiagramViewController>();
    m_diagramVC->setDelegate(this, this);
    ViewExtensions::addToContainer(m_diagramVC->view(), m_diagramContainer);
    // A segment's popover stands above the bar unless it would hide the used share or the
    // section's title there (the placeholder's hint stands where the title is).
    m_diagramVC->setPopoverAvoidedViews({m_percentLabel, m_volumeLabel});
    // Needs the constraints from buildViews. It sets the stored state without animation and does
    // not write it back.
    restoreExpandedState();
    static_cast<SectionClickableView*>(m_clickableView)->action = [this] { disclosureDiskUsageSectionBtnPressed(); };
    // Installed last, so a show event cannot reach the section before it is complete.
    m_view->installEventFilter(this);
}

DiskUsageSectionVC::~DiskUsageSectionVC()
{
    // The host may have deleted the view already, hence the check. If the view lives on, it must
    // not keep this object as its filter.
    if (m_view)
        m_view->removeEventFilter(this);
    // Rows and the diagram go before the views they live in, which the host may keep.
    for (auto& row : m_rows)
        row.reset();
    m_diagramVC.reset();
    // A view with a parent belongs to that parent and stays; one that was never placed, or was
    // taken out again, is deleted here.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

void DiskUsageSectionVC::buildViews()
{
    m_view = new ui::View(ui::Rect(0, 0, 300, kOriginalDiskUsageSectionHeight));
    m_overallView = new CustomSectionView();
    auto* clickable = new SectionClickableView();
    m_clickableView = clickable;
    m_volumeLabel = new ClickableHoverableTextfield();
    m_percentLabel = ui::TextField::labelWithString(QString());
    m_reloadBtn = new HoverCustomButton(ui::Rect(0, 0, 24, 24));
    m_spinnerContainer = new ui::View(ui::Rect(0, 0, 24, 24));
    m_disclosure = new ZTCustomDisclosureButton();
    m_diagramContainer = new ui::View();
    m_contentContainer = new ui::View();
    m_categoriesContainer = new ui::View();
    m_view->setTranslatesAutoresizingMaskIntoConstraints(false);
    ViewExtensions::addSubviewPinnedToEdges(m_view, m_overallView);
    // The order sets the stacking: the clickable strip goes in first and lies beneath the title,
    // buttons and disclosure, which get their own presses. The strip receives the presses on the
    // free space of the header.
    for (ui::View* v : std::initializer_list<ui::View*>{m_clickableView, m_volumeLabel, m_percentLabel, m_reloadBtn,
             m_spinnerContainer, m_disclosure, m_diagramContainer, m_contentContainer})
        m_overallView->addSubview(v);
    m_contentContainer->addSubview(m_categoriesContainer);
    noMask({m_clickableView, m_volumeLabel, m_percentLabel, m_reloadBtn, m_spinnerContainer, m_disclosure,
        m_diagramContainer, m_contentContainer, m_categoriesContainer});
    m_percentLabel->setAlignment(ui::TextAlignment::Right);
    m_reloadBtn->setBordered(false);
    m_reloadBtn->setImagePosition(ui::ImagePosition::ImageOnly);
    // Goes straight to startScan, whatever the state, unlike the disclosure button, which scans
    // just from not scanned.
    m_reloadBtn->setAction([this](QObject*) { startScan(); });
    m_reloadBtn->setAccessibilityLabel(DiskUsageLocalizable::rescanButtonAccessibilityLabel());
    m_disclosure->btn()->setAccessibilityLabel(DiskUsageLocalizable::diskUsageSectionTitle());
    m_overallView->awakeFromNib();

    ui::View* box = m_overallView;
    // These three heights are kept as members because expanding, collapsing and row details
    // animate their constants. The section contains the part and the part contains the column, so
    // a change in one needs the matching change in the others.
    m_sectionHeight = m_view->heightAnchor().constraintEqualToConstant(kOriginalDiskUsageSectionHeight);
    m_partHeight = m_contentContainer->heightAnchor().constraintEqualToConstant(kOriginalAllCategorySectionHeight);
    m_columnHeight = m_categoriesContainer->heightAnchor().constraintEqualToConstant(kOriginalCategorySectionHeight);
    m_paddingBottom = m_contentContainer->bottomAnchor().constraintGreaterThanOrEqualToAnchor(
        m_categoriesContainer->bottomAnchor(), 6);
    // The padding gives way while the part shrinks to nothing.
    m_paddingBottom->setPriority(ui::LayoutPriority::DefaultHigh);
    // The header is laid out from the top of the box: the clickable strip covers 0 to 36, the bar
    // 38 to 48, and the rows' part starts at kHeaderHeight, 57. The title gives the vertical
    // centre for the disclosure, the percentage and the reload button, so moving it moves them
    // too.
    ui::Constraint::activate({
        m_sectionHeight,
        m_clickableView->topAnchor().constraintEqualToAnchor(box->topAnchor()),
        m_clickableView->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        m_clickableView->trailingAnchor().constraintEqualToAnchor(box->trailingAnchor()),
        m_clickableView->heightAnchor().constraintEqualToConstant(36),
        m_disclosure->widthAnchor().constraintEqualToConstant(16),
        m_disclosure->heightAnchor().constraintEqualToConstant(16),
        m_disclosure->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor(), 8),
        m_disclosure->centerYAnchor().constraintEqualToAnchor(m_volumeLabel->centerYAnchor()),
        m_volumeLabel->leadingAnchor().constraintEqualToAnchor(m_disclosure->trailingAnchor(), 4),
        m_volumeLabel->topAnchor().constraintEqualToAnchor(box->topAnchor(), 8),
        m_reloadBtn->widthAnchor().constraintEqualToConstant(24),
        m_reloadBtn->heightAnchor().constraintEqualToConstant(24),
        m_reloadBtn->trailingAnchor().constraintEqualToAnchor(box->trailingAnchor(), -8),
        m_reloadBtn->centerYAnchor().constraintEqualToAnchor(m_volumeLabel->centerYAnchor()),
        m_spinnerContainer->widthAnchor().constraintEqualToConstant(24),
        m_spinnerContainer->heightAnchor().constraintEqualToConstant(24),
        m_spinnerContainer->centerXAnchor().constraintEqualToAnchor(m_reloadBtn->centerXAnchor()),
        m_spinnerContainer->centerYAnchor().constraintEqualToAnchor(m_reloadBtn->centerYAnchor()),
        m_percentLabel->trailingAnchor().constraintEqualToAnchor(m_reloadBtn->leadingAnchor(), -6),
        m_percentLabel->centerYAnchor().constraintEqualToAnchor(m_volumeLabel->centerYAnchor()),
        m_percentLabel->leadingAnchor().constraintGreaterThanOrEqualToAnchor(m_volumeLabel->trailingAnchor(), 8),
        m_diagramContainer->topAnchor().constraintEqualToAnchor(box->topAnchor(), 38),
        m_diagramContainer->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor(), 12),
        m_diagramContainer->trailingAnchor().constraintEqualToAnchor(box->trailingAnchor(), -12),
        m_diagramContainer->heightAnchor().constraintEqualToConstant(10),
        m_contentContainer->topAnchor().constraintEqualToAnchor(box->topAnchor(), kHeaderHeight),
        m_contentContainer->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        m_contentContainer->trailingAnchor().constraintEqualToAnchor(box->trailingAnchor()),
        m_partHeight,
        m_categoriesContainer->topAnchor().constraintEqualToAnchor(m_contentContainer->topAnchor()),
        m_categoriesContainer->leadingAnchor().constraintEqualToAnchor(m_contentContainer->leadingAnchor(), 6),
        m_categoriesContainer->trailingAnchor().constraintEqualToAnchor(m_contentContainer->trailingAnchor(), -6),
        m_columnHeight,
        m_paddingBottom,
    });
    ui::View* previous = nullptr;
    // Containers are chained top to bottom. The first hangs from the column with the same gap as
    // the others, so four rows take four gaps, 8 in total, and the column's height has to allow
    // for them.
    for (size_t i = 0; i < m_rowContainers.size(); ++i) {
        auto* container = new ui::View();
        m_categoriesContainer->addSubview(container);
        container->setTranslatesAutoresizingMaskIntoConstraints(false);
        m_rowHeights[i] = container->heightAnchor().constraintEqualToConstant(kOriginalCategoryContainerHeight);
        ui::Constraint::activate({
            previous ? container->topAnchor().constraintEqualToAnchor(previous->bottomAnchor(), kRowGap)
                     : container->topAnchor().constraintEqualToAnchor(m_categoriesContainer->topAnchor(), kRowGap),
            container->leadingAnchor().constraintEqualToAnchor(m_categoriesContainer->leadingAnchor()),
            container->trailingAnchor().constraintEqualToAnchor(m_categoriesContainer->trailingAnchor()),
            m_rowHeights[i],
        });
        m_rowContainers[i] = container;
        previous = container;
    }
}

void DiskUsageSectionVC::setupCategories()
{
    // Row, container, height constraint and stored result of a category share the position given
    // by indexOf, so the arrays must be filled and read through it and not by raw value.
    for (DiskUsageCategoryType type : DiskUsageCategory::allCases) {
        auto row = std::make_unique<DiskUsageCategoryVC>();
        ViewExtensions::addToContainer(row->view(), m_rowContainers[indexOf(type)]);
        row->setItem(DiskUsageCategoryInfo(type));
        row->setDelegate(this, this);
        row->setDiskUsageAppsLauncher(m_launcher);
        // The duration held so far; applyStyleConfigurator replaces it in the rows when a look
        // arrives.
        row->setExpandAndCollapseAnimationDuration(m_duration);
        m_rows[indexOf(type)] = std::move(row);
    }
}

DiskUsageCategoryVC* DiskUsageSectionVC::row(DiskUsageCategoryType type) const
{
    return m_rows[indexOf(type)].get();
}

ui::View* DiskUsageSectionVC::rowContainer(DiskUsageCategoryType type) const
{
    return m_rowContainers[indexOf(type)];
}

const std::shared_ptr<ui::Constraint>& DiskUsageSectionVC::rowHeightConstraint(DiskUsageCategoryType type) const
{
    return m_rowHeights[indexOf(type)];
}

bool DiskUsageSectionVC::eventFilter(QObject* watched, QEvent* event)
{
    // Watches for the show event and passes it on through the base class, so the view still
    // handles it itself.
    if (watched == m_view && event->type() == QEvent::Show)
        viewDidAppear();
    return QObject::eventFilter(watched, event);
}

void DiskUsageSectionVC::setPercentText(
    const QString& text, const std::shared_ptr<const AttributedStringGenerator>& style)
{
    // A missing style falls back to plain text, so the label also works before a look is set.
    if (style)
        m_percentLabel->setAttributedStringValue(style->convertString(text));
    else
        m_percentLabel->setStringValue(text);
    // The label's width depends on its text; the layout has to learn the new width to keep the gap
    // to the title.
    m_percentLabel->invalidateIntrinsicContentSize();
}

void DiskUsageSectionVC::updateView()
{
    // The host chooses the indicator, so it may be some other view; the cast then gives null and
    // starting or stopping is skipped.
    auto* spinner = dynamic_cast<ZTCustomSpinner*>(m_progressIndicator.data());
    switch (m_viewState) {
    case ViewState::notScanned:
        if (m_diagramVC)
            m_diagramVC->setIsDummy(true);
        m_disclosure->setHidden(false);
        m_reloadBtn->setHidden(false);
        // Not scanned means collapsed: there are no figures to show. collapseSection also records
        // this through the state handler when its animation ends.
        m_disclosure->setIsExpanded(false);
        collapseSection();
        if (m_progressIndicator)
            m_progressIndicator->setHidden(true);
        setPercentText(QString(), m_style ? m_style->hddUsedLabelStyle : nullptr);
        break;
    case ViewState::scanning:
        if (m_diagramVC)
            m_diagramVC->setIsDummy(true);
        m_disclosure->setHidden(false);
        m_reloadBtn->setHidden(true);
        // Starting a scan opens a collapsed section, so the user sees the sizes arrive row by row.
        m_disclosure->setIsExpanded(true);
        expandSection();
        if (m_progressIndicator)
            m_progressIndicator->setHidden(true);
        if (m_style)
            setPercentText(QString(), m_style->hddUsedLabelStyle);
        if (spinner) {
            // Stopping first makes a spinner that is already turning begin afresh.
            spinner->stopAnimation();
            spinner->startAnimation();
        }
        break;
    case ViewState::scanned:
        // The placeholder goes away just here, so sizes sent to the bar during the scan appear
        // together as segments. Whether the section is expanded is left as the user has it.
        if (m_diagramVC)
            m_diagramVC->setIsDummy(false);
        m_reloadBtn->setHidden(true);
        if (m_progressIndicator)
            m_progressIndicator->setHidden(false);
        if (spinner)
            spinner->stopAnimation();
        updateVolumeUsage();
        break;
    }
}

void DiskUsageSectionVC::updateVolumeUsage()
{
    // A supplied function takes the place of the real file system; otherwise the share is that of
    // the volume holding the home directory.
    const std::optional<int> percent = m_volumeUsage
        ? m_volumeUsage()
        : DiskUsedShare::percentForPath(PathsGenerator::GetInstance().getHomeDirectory());
    if (!m_style)
        return;
    // An unreadable or empty file system has no share: a dash, never a made-up figure.
    const bool tooHigh = percent && *percent >= kTooHighUsedPercent;
    setPercentText(DiskUsedShare::text(percent), tooHigh ? m_style->tooHighStyle() : m_style->hddUsedLabelStyle);
}

void DiskUsageSectionVC::startScanOpenApp()
{
    // Works from not scanned alone, so a repeated call, or one after the user has started a scan,
    // does not start another.
    if (m_loadFromStart && m_viewState == ViewState::notScanned)
        startScan();
}

void DiskUsageSectionVC::startScan()
{
    // During a running scan the controls already show the right state and updateView is skipped,
    // yet the results are cleared and a new search is requested all the same.
    const bool changed = m_viewState != ViewState::scanning;
    m_viewState = ViewState::scanning;
    if (changed)
        updateView();
    // Cleared before the request, so that an answer delivered during the call is not wiped. Old
    // results left in place would also count towards the four that end the scan.
    clearFilesInfo();
    for (auto& row : m_rows)
        row->resetSize();
    if (m_searchManagerDelegate)
        m_searchManagerDelegate->startSearchWithDelegate(m_finder, true);
}

void DiskUsageSectionVC::rescanCategory(std::int64_t category)
{
    // An unknown number is ignored. The state and the stored result stay as they are, so the row
    // keeps its old figure until the new one replaces it.
    auto type = DiskUsageCategory::fromRawValue(category);
    if (type && m_searchManagerDelegate)
        m_searchManagerDelegate->startSearchForType(*type);
}

void DiskUsageSectionVC::saveLastState(DiskUsageCategoryType type)
{
    // Indexed by indexOf, and not in plain sequence: position 2 stores 4 and position 3 stores 3.
    // Reordering the categories would need the same change here.
    static constexpr std::array<qint64, 4> kCodes = {1, 2, 4, 3};
    platform::UserDefaults& store = m_defaults ? *m_defaults : platform::UserDefaults::standard();
    store.setInteger(kCodes[indexOf(type)], QStringLiteral("LastViewedSearchResults"));
}

void DiskUsageSectionVC::clearFilesInfo()
{
    for (auto& info : m_filesInfo)
        info.reset();
}

std::shared_ptr<const DiskUsageFileInfoProtocol> DiskUsageSectionVC::getInfoForCategory(
    DiskUsageCategoryType type) const
{
    // Null until the category has reported since the last clearing.
    return m_filesInfo[indexOf(type)];
}

void DiskUsageSectionVC::launchApp(DiskUsageCategoryType type)
{
    if (m_launcher)
        m_launcher->launchApp(type);
}

bool DiskUsageSectionVC::ifAppExists(DiskUsageCategoryType type)
{
    // Without a launcher the answer is no, for any category.
    return m_launcher && m_launcher->ifAppExistForType(type);
}

void DiskUsageSectionVC::onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info)
{
    if (!info)
        return;
    // std::move is just a cast here: the category is still read from info before the assignment
    // empties it. A second answer for the same category replaces the first.
    m_filesInfo[indexOf(info->fileCategory())] = std::move(info);
    showFilesInfo();
}

void DiskUsageSectionVC::showFilesInfo()
{
    int present = 0;
    // Goes through the stored results on each answer, not just the newest, so rows and bar are
    // given the same set again; categories still missing are skipped.
    for (DiskUsageCategoryType type : DiskUsageCategory::allCases) {
        const auto& info = m_filesInfo[indexOf(type)];
        if (!info)
            continue;
        const auto total = static_cast<std::int64_t>(info->getTotalSize());
        DiskUsageCategoryVC* r = row(type);
        r->updateSize(total);
        if (m_diagramVC) {
            m_diagramVC->updateCategorySize(type, total);
            // An incomplete result is marked on the bar as partial, and counts as present like a
            // complete one.
            m_diagramVC->updateCategoryPartial(type, !info->isComplete());
        }
        ++present;
        r->setFilesInfo(info);
    }
    // Counts filled slots, not answers: two for one category and one for another make 2, not 3.
    // Once scanned, a later answer updates its row without running updateView again.
    if (present == 4 && m_viewState != ViewState::scanned) {
        m_viewState = ViewState::scanned;
        updateView();
    }
}

void DiskUsageSectionVC::setStyleConfigurator(std::optional<UIConfigurator> style)
{
    // An empty value removes the stored look but leaves the views as last styled, because
    // applyStyleConfigurator then returns at once.
    m_style = std::move(style);
    applyStyleConfigurator();
}

void DiskUsageSectionVC::installSpinner(ui::View* spinner)
{
    // Applying the same look again must not take the spinner out and put it back.
    if (m_progressIndicator == spinner)
        return;
    // The previous indicator is detached, not deleted.
    if (m_progressIndicator)
        m_progressIndicator->removeFromSuperview();
    m_progressIndicator = spinner;
    // A null spinner is allowed and leaves the container empty.
    if (!spinner || !m_spinnerContainer)
        return;
    spinner->setTranslatesAutoresizingMaskIntoConstraints(false);
    m_spinnerContainer->addSubview(spinner, ui::View::Ordering::Below, nullptr);
    ViewExtensions::pin(spinner, m_spinnerContainer,
        {ui::LayoutAttribute::Width, ui::LayoutAttribute::Height, ui::LayoutAttribute::Leading,
            ui::LayoutAttribute::Top});
}

void DiskUsageSectionVC::applyStyleConfigurator()
{
    if (!m_style)
        return;
    const UIConfigurator& s = *m_style;
    m_disclosure->setImages(s.disclosureBtnCollapsedImage, s.disclosureBtnActiveCollapsedImg,
        s.disclosureBtnExpandedImge, s.disclosureBtnActiveExpandedImg);
    m_overallView->setCornerRadius(s.cornerRadius);
    // A colour left out of the look becomes clear, so the box never falls back to the black that
    // CustomSectionView starts with.
    m_overallView->setBackgroundColor(s.backgroundColor.value_or(ui::Color::clear()));
    m_overallView->setBorderWidth(s.borderWidth);
    m_overallView->setBorderColor(s.borderColor.value_or(ui::Color::clear()));
    installSpinner(s.spinner);
    m_duration = s.expandAndCollapseAnimationDuration;
    // Rows animate their own details and need the same duration, or they would drift apart from
    // the box around them.
    for (auto& r : m_rows)
        r->setExpandAndCollapseAnimationDuration(m_duration);
    // The plain title has to be set first, since the styled version below is made from the label's
    // own string.
    m_volumeLabel->setStringValue(DiskUsageLocalizable::diskUsageSectionTitle());
    m_volumeLabel->setMainStyle(s.volumeLabelStyle);
    if (s.volumeLabelStyle)
        m_volumeLabel->setAttributedStringValue(s.volumeLabelStyle->convertString(m_volumeLabel->stringValue()));
    m_volumeLabel->invalidateIntrinsicContentSize();
    for (auto& r : m_rows)
        r->setStyleConfigurator(s.diskUsageCategoryVCUIConfigurator);
    if (m_diagramVC)
        m_diagramVC->setStyleConfigurator(s.diskUsageDiagramUIConfigurator);
    m_reloadBtn->setWithImage(s.reloadBtnImg, s.reloadBtnImg, s.reloadBtnImg);
    // With the start-up scan off, applying a look returns the section to not scanned, and
    // updateView collapses it and brings back the placeholder. Set the look before starting a
    // scan.
    if (!m_loadFromStart && m_viewState != ViewState::notScanned) {
        m_viewState = ViewState::notScanned;
        updateView();
    }
}

void DiskUsageSectionVC::restoreExpandedState()
{
    // Without a handler the section starts expanded.
    const bool expanded = m_stateHandler ? m_stateHandler->isDiskUsageSectionExpanded() : true;
    m_isSectionExpanded = expanded;
    m_partHeight->setConstant(expanded ? kRestoredExpandablePartHeight : 0);
    m_categoriesContainer->setHidden(false);
    m_disclosure->setIsExpanded(expanded);
}

void DiskUsageSectionVC::disclosureDiskUsageSectionBtnPressed()
{
    // With nothing scanned there is nothing to unfold, so the press starts a scan, which expands
    // the section by itself through updateView.
    if (m_viewState == ViewState::notScanned) {
        startScan();
        return;
    }
    if (m_isSectionExpanded)
        collapseSection();
    else
        expandSection();
    // Both calls above switch m_isSectionExpanded at once and not at the end of the animation, so
    // the triangle gets the new state here and turns along with the box.
    m_disclosure->setIsExpandedAnimate(m_isSectionExpanded);
}

void DiskUsageSectionVC::expandSection(std::optional<DiskUsageCategoryType> category)
{
    m_isSectionExpanded = true;
    // The completion runs after the animation, when the section may be gone; the guarded pointer
    // lets it notice.
    QPointer<DiskUsageSectionVC> self(this);
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& context) {
            context.setDuration(m_duration);
            for (auto& h : m_rowHeights)
                h->animator().setConstant(kOriginalCategoryContainerHeight);
            // Details are closed as the rows return to their base height, otherwise an open row
            // would not fit the fixed totals set below.
            for (auto& r : m_rows)
                r->hideDetailedData();
            for (ui::View* c : m_rowContainers)
                c->animator().setAlphaValue(1);
            m_contentContainer->animator().setAlphaValue(1);
            m_sectionHeight->animator().setConstant(kOriginalDiskUsageSectionHeight);
            m_partHeight->animator().setConstant(kOriginalAllCategorySectionHeight);
            m_columnHeight->animator().setConstant(kOriginalCategorySectionHeight);
            m_paddingBottom->animator().setConstant(6);
        },
        [self, category] {
            if (!self)
                return;
            for (ui::View* c : self->m_rowContainers)
                c->setHidden(false);
            // Stores the state current at this moment: if the user collapsed the section while it
            // was opening, the collapsed state is what gets saved.
            if (self->m_stateHandler)
                self->m_stateHandler->setIsDiskUsageSectionExpanded(self->m_isSectionExpanded);
            // The wanted row opens after the expansion, because the animation above sets the row
            // heights back and would work against its growing.
            if (category)
                self->row(*category)->diskUsageCategorySectionWasClicked();
        });
}

void DiskUsageSectionVC::collapseSection()
{
    m_isSectionExpanded = false;
    QPointer<DiskUsageSectionVC> self(this);
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& context) {
            context.setDuration(m_duration);
            for (ui::View* c : m_rowContainers)
                c->animator().setAlphaValue(0);
            m_contentContainer->animator().setAlphaValue(0);
            // Taking the categories' height from the full height leaves the header with the title
            // and the bar.
            m_sectionHeight->animator().setConstant(
                kOriginalDiskUsageSectionHeight - kOriginalAllCategorySectionHeight);
            m_partHeight->animator().setConstant(0);
            m_columnHeight->animator().setConstant(0);
            for (ui::View* c : m_rowContainers)
                c->setHidden(true);
            // The space below the rows goes as well, so the part can close down to 0.
            m_paddingBottom->animator().setConstant(0);
        },
        [self] {
            if (self && self->m_stateHandler)
                self->m_stateHandler->setIsDiskUsageSectionExpanded(self->m_isSectionExpanded);
        });
}

void DiskUsageSectionVC::diskUsageCategoryCertainCategoryShowed(std::int64_t category)
{
    auto type = DiskUsageCategory::fromRawValue(category);
    if (!type)
        return;
    // A press on a segment opens its row directly when the rows are visible. When collapsed, the
    // section first expands and opens the row afterwards; before a scan there is nothing to open
    // and the press is ignored.
    if (m_isSectionExpanded) {
        row(*type)->diskUsageCategorySectionWasClicked();
        return;
    }
    if (m_viewState != ViewState::notScanned) {
        expandSection(type);
        // expandSection does not touch the triangle, so it is turned here.
        m_disclosure->setIsExpandedAnimate(true);
    }
}

void DiskUsageSectionVC::diskUsageCategoryDetailedDataShowed(std::int64_t category, double height)
{
    auto type = DiskUsageCategory::fromRawValue(category);
    if (!type)
        return;
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
        context.setDuration(m_duration);
        for (DiskUsageCategoryType other : DiskUsageCategory::allCases) {
            auto& h = m_rowHeights[indexOf(other)];
            if (other == *type) {
                // The height is added to the row's current constant, so the row must be at its
                // base height when it reports its details.
                h->animator().setConstant(h->constant() + height);
            } else {
                // Closing the others keeps one row open at a time, which is why the totals below
                // add a single height.
                h->animator().setConstant(kOriginalCategoryContainerHeight);
                row(other)->hideDetailedData();
            }
        }
        // Counted from the base values, not the current ones, so going from one open row to
        // another does not add up. Details of 80 make section, part and column each 80 taller than
        // their base.
        m_sectionHeight->animator().setConstant(kOriginalDiskUsageSectionHeight + height);
        m_partHeight->animator().setConstant(kOriginalAllCategorySectionHeight + height);
        m_columnHeight->animator().setConstant(kOriginalCategorySectionHeight + height);
    });
}

void DiskUsageSectionVC::diskUsageCategoryDetailedDataHided(std::int64_t)
{
    // The category is not needed: with one row open at a time, closing it means that every height
    // returns to its base value.
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& context) {
        context.setDuration(m_duration);
        m_sectionHeight->animator().setConstant(kOriginalDiskUsageSectionHeight);
        m_partHeight->animator().setConstant(kOriginalAllCategorySectionHeight);
        m_columnHeight->animator().setConstant(kOriginalCategorySectionHeight);
        for (auto& h : m_rowHeights)
            h->animator().setConstant(kOriginalCategoryContainerHeight);
    });
}

} // namespace diskusage
