/*
 * Holds the state of one section and connects three sides: the host, which styles it and calls it,
 * the category rows, which report back through DiskUsageCategoryDelegate, and the scan, whose
 * results arrive one at a time in onSpotlightManagerFoundFilesInfo. rescan and
 * diskUsageCategoryScanStarted both end in startScan, so a scan asked for by the host or by a row
 * takes the same path. What belongs to a category sits in parallel arrays of four, all addressed
 * through indexOf. The host owns the view tree, while the section owns the row and diagram
 * controllers, so the two can end at different times.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "diskusage/controls/ClickableHoverableTextfield.h"
#include "diskusage/controls/ZTCustomDisclosureButton.h"
#include "diskusage/diagram/UniversalDiagramViewController.h"
#include "diskusage/model/DiskUsageAppsLauncher.h"
#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/model/DiskUsageFileInfoProtocol.h"
#include "diskusage/model/FilesInfoFinder.h"
#include "diskusage/model/SearchManagerDelegate.h"
#include "diskusage/rows/DiskUsageCategoryDelegate.h"
#include "diskusage/rows/DiskUsageCategoryVC.h"
#include "diskusage/section/CustomSectionView.h"
#include "diskusage/section/DiskUsageDiagramViewController.h"
#include "diskusage/section/DiskUsageSectionStateHandler.h"
#include "platform/ui/layout/Constraint.h"

namespace platform {
// Only pointers to it are used here, so a declaration is enough; code that calls its methods must
// include the full header.
class UserDefaults;
}

namespace controls {
class HoverCustomButton;
}

namespace diskusage {

// The disk-usage section of the panel: title, used share, the segmented bar, rescan, spinner
// and triangle in a rounded box, with the four category rows in a part that opens below. It
// measures nothing: it asks the searcher manager and shows what comes back. Main thread.
class DiskUsageSectionVC : public QObject, public DiskUsageCategoryDelegate {
    Q_OBJECT
public:
    enum class ViewState { notScanned = 0, scanning = 1, scanned = 2 };

    // The looks, all from the host.
    struct UIConfigurator {
        // The text styles are shared and const: copying a configurator copies the pointers, and
        // the copies go on using the same generator objects.
        std::shared_ptr<const foundation::AttributedStringGenerator> volumeLabelStyle;
        // An empty optional means that no colour was given, which differs from a colour that
        // happens to be transparent.
        std::optional<ui::Color> backgroundColor;
        double cornerRadius = 0;
        double borderWidth = 0;
        std::optional<ui::Color> borderColor;
        // A view that is also a ZTCustomSpinner; the section takes it into its spinner place.
        QPointer<ui::View> spinner;
        std::shared_ptr<const foundation::AttributedStringGenerator> hddUsedLabelStyle;
        // None: the used share keeps hddUsedLabelStyle at every level.
        std::shared_ptr<const foundation::AttributedStringGenerator> hddTooHighUsedLabelStyle;
        std::optional<ui::Image> disclosureBtnCollapsedImage;
        std::optional<ui::Image> disclosureBtnActiveCollapsedImg;
        std::optional<ui::Image> disclosureBtnExpandedImge;
        std::optional<ui::Image> disclosureBtnActiveExpandedImg;
        std::optional<ui::Image> reloadBtnImg;
        UniversalDiagramViewController<DiskUsageCategoryType>::DiagramUIConfigurator diskUsageDiagramUIConfigurator;
        DiskUsageCategoryVC::UIConfigurator diskUsageCategoryVCUIConfigurator;
        // Same default as m_duration, so a configurator that leaves it alone agrees with a section
        // that has no style yet.
        double expandAndCollapseAnimationDuration = 0.18;

        // Returns a reference to one of the two members, not a copy, so it is valid only while
        // this configurator lives and is not reassigned. With only hddUsedLabelStyle set, the
        // caller gets that one; with neither set, it gets a null pointer and has to check for it.
        const std::shared_ptr<const foundation::AttributedStringGenerator>& tooHighStyle() const
        {
            return hddTooHighUsedLabelStyle ? hddTooHighUsedLabelStyle : hddUsedLabelStyle;
        }
    };

    static constexpr double kOriginalDiskUsageSectionHeight = 190;
    static constexpr double kOriginalAllCategorySectionHeight = 133;
    static constexpr double kOriginalCategorySectionHeight = 126;
    static constexpr double kOriginalCategoryContainerHeight = 29;
    static constexpr double kRestoredExpandablePartHeight = 158;
    static constexpr int kTooHighUsedPercent = 61;

    // Any argument may be null. Shared pointers are held; the state handler must outlive the
    // section.
    DiskUsageSectionVC(DiskUsageSectionStateHandler* sectionExpandedStateHandler,
        std::shared_ptr<SearchManagerDelegate> searchManagerDelegate,
        std::shared_ptr<DiskUsageAppsLauncher> diskUsageAppsLauncher, bool loadFromStart, QObject* parent = nullptr);
    ~DiskUsageSectionVC() override;

    // The section's view; the host puts it into its container and then owns it.
    ui::View* view() const { return m_view.data(); }

    void startScanOpenApp();
    void rescan() { startScan(); }
    void startScan();
    void updateView();
    void updateVolumeUsage();
    // Refreshes what is shown; it starts no scan by a direct call of its own.
    void viewDidAppear() { updateView(); }
    void disclosureDiskUsageSectionBtnPressed();
    // Without an argument no particular category is named; a caller that wants one passes it here.
    void expandSection(std::optional<DiskUsageCategoryType> category = std::nullopt);
    void collapseSection();
    void restoreExpandedState();
    void onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info);
    void saveLastState(DiskUsageCategoryType type);
    // The caller shares ownership of the result, so it stays alive even if the section drops its
    // own pointer, for example when a new scan replaces it. The pointer can be null and needs a
    // check.
    std::shared_ptr<const DiskUsageFileInfoProtocol> getInfoForCategory(DiskUsageCategoryType type) const;
    void launchApp(DiskUsageCategoryType type);
    bool ifAppExists(DiskUsageCategoryType type);

    // Refers to the stored optional, which is empty until a style has been set; test it before
    // reading a field.
    const std::optional<UIConfigurator>& styleConfigurator() const { return m_style; }
    void setStyleConfigurator(std::optional<UIConfigurator> style);

    // Where the used share comes from (the home folder's file system unless replaced).
    void setVolumeUsageProvider(std::function<std::optional<int>()> provider) { m_volumeUsage = std::move(provider); }
    // Where saveLastState writes (the standard store unless replaced); must outlive the section.
    void setUserDefaults(platform::UserDefaults* defaults) { m_defaults = defaults; }

    // The delegate interface passes the category as a plain 64-bit number, so in these callbacks
    // it must be converted to DiskUsageCategoryType before row or indexOf can take it.
    void rescanCategory(std::int64_t category) override;
    void diskUsageCategoryDetailedDataShowed(std::int64_t category, double height) override;
    void diskUsageCategoryDetailedDataHided(std::int64_t category) override;
    void diskUsageCategoryCertainCategoryShowed(std::int64_t category) override;
    // Carries no category: a row that starts a scan starts it for the whole section.
    void diskUsageCategoryScanStarted() override { startScan(); }

    // State and views, for the host and for tests.
    ViewState viewState() const { return m_viewState; }
    bool isSectionExpanded() const { return m_isSectionExpanded; }
    bool loadFromStart() const { return m_loadFromStart; }
    double expandAndCollapseAnimationDuration() const { return m_duration; }
    // The section keeps ownership through m_rows; callers must not delete the row or keep the
    // pointer beyond the section's life.
    DiskUsageCategoryVC* row(DiskUsageCategoryType type) const;
    DiskUsageDiagramViewController* diagramVC() const { return m_diagramVC.get(); }
    // Null when no spinner is installed or when the installed one has been destroyed, because
    // m_progressIndicator clears itself.
    ui::View* progressIndicator() const { return m_progressIndicator; }
    ui::View* scanningSizeProgressIndicatorContainer() const { return m_spinnerContainer; }
    controls::HoverCustomButton* reloadBtn() const { return m_reloadBtn; }
    ClickableHoverableTextfield* volumeLabel() const { return m_volumeLabel; }
    ui::TextField* hddUsagePercentageLabel() const { return m_percentLabel; }
    ZTCustomDisclosureButton* disclosureButton() const { return m_disclosure; }
    CustomSectionView* overallView() const { return m_overallView; }
    ui::View* clickableView() const { return m_clickableView; }
    ui::View* contentContainer() const { return m_contentContainer; }
    ui::View* rowContainer(DiskUsageCategoryType type) const;
    // These accessors hand out references to the section's own pointers. Copy the shared pointer
    // to keep a constraint beyond the section's life.
    const std::shared_ptr<ui::Constraint>& sectionHeightConstraint() const { return m_sectionHeight; }
    const std::shared_ptr<ui::Constraint>& expandablePartHeightConstraint() const { return m_partHeight; }
    const std::shared_ptr<ui::Constraint>& categorySectionHeightConstraint() const { return m_columnHeight; }
    const std::shared_ptr<ui::Constraint>& paddingBottomConstraint() const { return m_paddingBottom; }
    const std::shared_ptr<ui::Constraint>& rowHeightConstraint(DiskUsageCategoryType type) const;

protected:
    // Qt calls this for objects on which the section is installed as a filter. Returning true
    // stops the event there, so events that are not handled here must be passed on or the watched
    // view never sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Declared only, to keep its definition out of the header. A shared_ptr member allows this, as
    // the full type is needed just where the object is created.
    class Finder;

    void buildViews();
    void setupCategories();
    void clearFilesInfo();
    void showFilesInfo();
    void applyStyleConfigurator();
    void installSpinner(ui::View* spinner);
    void setPercentText(const QString& text, const std::shared_ptr<const foundation::AttributedStringGenerator>& style);
    // The raw value is the array index itself, with no range check: it must lie in 0 to 3, since
    // the arrays have four slots. A raw value of 2 selects the third slot in each of them. Adding
    // a category means enlarging all four arrays together.
    static size_t indexOf(DiskUsageCategoryType type) { return static_cast<size_t>(DiskUsageCategory::rawValue(type)); }

    // The host may destroy the view before the section; this pointer then turns null, and view()
    // returns null too.
    QPointer<ui::View> m_view;
    // Unlike m_view, this and the plain view pointers below are not reset when their objects are
    // destroyed.
    CustomSectionView* m_overallView;
    ui::View* m_clickableView;
    ClickableHoverableTextfield* m_volumeLabel;
    ui::TextField* m_percentLabel;
    controls::HoverCustomButton* m_reloadBtn;
    ui::View* m_spinnerContainer;
    ZTCustomDisclosureButton* m_disclosure;
    ui::View* m_diagramContainer;
    ui::View* m_contentContainer;
    ui::View* m_categoriesContainer;
    // The braces make all four slots null until the containers are created.
    std::array<ui::View*, 4> m_rowContainers{};
    std::array<std::shared_ptr<ui::Constraint>, 4> m_rowHeights;
    std::shared_ptr<ui::Constraint> m_sectionHeight;
    std::shared_ptr<ui::Constraint> m_partHeight;
    std::shared_ptr<ui::Constraint> m_columnHeight;
    std::shared_ptr<ui::Constraint> m_paddingBottom;

    // Members are destroyed in reverse order, so m_finder, the results and the diagram are
    // released before the rows.
    std::array<std::unique_ptr<DiskUsageCategoryVC>, 4> m_rows;
    std::unique_ptr<DiskUsageDiagramViewController> m_diagramVC;
    std::array<std::shared_ptr<const DiskUsageFileInfoProtocol>, 4> m_filesInfo;
    // Being shared, the finder can outlive the section if another holder still has it.
    std::shared_ptr<Finder> m_finder;

    DiskUsageSectionStateHandler* m_stateHandler;
    std::shared_ptr<SearchManagerDelegate> m_searchManagerDelegate;
    std::shared_ptr<DiskUsageAppsLauncher> m_launcher;
    bool m_loadFromStart;
    bool m_isSectionExpanded = false;
    double m_duration = 0.18;
    ViewState m_viewState = ViewState::notScanned;
    QPointer<ui::View> m_progressIndicator;
    std::optional<UIConfigurator> m_style;
    // An empty result means the share could not be determined, which is not the same as 0 percent.
    std::function<std::optional<int>()> m_volumeUsage;
    platform::UserDefaults* m_defaults = nullptr;
};

} // namespace diskusage
