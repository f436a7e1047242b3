/*
 * Joins a category row's views to its item, files result and style, each of which may be absent.
 * Clicks, state changes and key-window changes arrive through four listener interfaces, and each
 * callback passes straight to one method of the row, so a new source of events needs only a
 * callback of that kind. The delegate and the root view are held weakly, while the launcher, the
 * files result and the text styles are shared and stay alive as long as the row refers to them.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "controls/views/ColoredView.h"
#include "diskusage/controls/ZTCustomDisclosureButton.h"
#include "diskusage/model/DiskUsageAppsLauncher.h"
#include "diskusage/model/DiskUsageCategoryInfo.h"
#include "diskusage/model/DiskUsageFileInfoProtocol.h"
#include "diskusage/rows/DiskUsageCategoryBackgroundView.h"
#include "diskusage/rows/DiskUsageCategoryDelegate.h"
#include "diskusage/rows/DiskUsageCategoryDetailedContainer.h"
#include "diskusage/rows/DiskUsageCategoryView.h"
#include "diskusage/rows/LaunchCategoryButton.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/controls/StackView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/layout/Constraint.h"

namespace diskusage {

// One category row of the disk section: marker, name and size, and when opened its detail lines
// and the button that starts the category's application. It tells its delegate as it starts to
// open or close, so the section can resize with it.
class DiskUsageCategoryVC : public QObject,
                            public LaunchCategoryButtonDelegate,
                            public DiskUsageCategoryBackgroundViewDelegate,
                            public DiskUsageCategoryStateListener,
                            public DiskUsageCategoryViewKeyWindowListener {
    Q_OBJECT
public:
    static constexpr double kClosedHeight = 29;
    // The head's horizontal room: from the row's edge to the name, between name and figure,
    // and from the figure to the row's other edge (past the disclosure button).
    static constexpr double kNameLeading = 26;
    // The name gets what the figure and the three distances leave over: in a row 300 wide with a
    // figure 60 wide that is 300 - 26 - 60 - 8 - 26 = 180.
    static constexpr double kNameToSizeGap = 8;
    static constexpr double kSizeTrailing = 26;
    static constexpr double kJunkDetailsHeight = 139;
    static constexpr double kDetailsHeight = 112;
    static constexpr double kLaunchButtonHeight = 32;
    static constexpr double kLaunchButtonBottomMargin = 12;
    static constexpr double kLineHeight = 26;

    // Text styles occur at two levels: each state's look carries its own name and size style, and
    // the row carries a pair for the row as a whole. Any of these pointers may be null, so code
    // that applies a style has to cope with having none.
    struct UIConfigurator {
        // Once handed to the view, an empty look clears nothing: updateState() then leaves the
        // fill and border of the previous state in place. A state that should look plain therefore
        // needs a configurator of its own.
        std::optional<DiskUsageCategoryView::UIConfigurator> normalStateConf;
        std::optional<DiskUsageCategoryView::UIConfigurator> hoverStateConf;
        std::optional<DiskUsageCategoryView::UIConfigurator> clickStateConf;
        std::optional<DiskUsageCategoryView::UIConfigurator> openStateConf;
        double cornerRadius = 0;
        std::shared_ptr<const foundation::AttributedStringGenerator> nameLabelStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> sizeLabelMainStyle;
        std::optional<ui::Image> disclosureBtnCollapsedImage;
        std::optional<ui::Image> disclosureBtnActiveCollapsedImg;
        std::optional<ui::Image> disclosureBtnExpandedImge;
        std::optional<ui::Image> disclosureBtnActiveExpandedImg;
        std::shared_ptr<const foundation::AttributedStringGenerator> detailedlabelStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> detailedlabelValueStyle;
        // A lookup has three outcomes: no entry for the category, an entry without an image, and
        // an entry with one. Finding the key is not enough; the optional has to be tested as well.
        std::map<DiskUsageCategoryType, std::optional<ui::Image>> appIconsForLaunchButtons;
        controls::HoverCustomButton::ImagesSet launchBtnImageSet;
        std::shared_ptr<const foundation::AttributedStringGenerator> launchButtonsStyle;
        ui::Color separatorBackgroundColor;
    };

    struct DetailedInfoSectionItem {
        QString name;
        QString value;
    };

    explicit DiskUsageCategoryVC(QObject* parent = nullptr);
    ~DiskUsageCategoryVC() override;

    // The row's root view; its superview owns it once it is placed, the row until then.
    DiskUsageCategoryView* view() const { return m_view.data(); }

    // Held weakly through `owner`, the delegate's QObject.
    void setDelegate(QObject* owner, DiskUsageCategoryDelegate* delegate);
    // The raw delegate pointer is trusted only while its owner lives. Once the owner is destroyed,
    // or if setDelegate() was given a null owner, this returns null, so callers go through here
    // and test the result instead of reading m_delegate.
    DiskUsageCategoryDelegate* delegate() const { return m_delegateOwner ? m_delegate : nullptr; }
    // Only stores the launcher; nothing is refreshed from here, so a launcher set after the row
    // was filled does not by itself change what the button shows.
    void setDiskUsageAppsLauncher(std::shared_ptr<DiskUsageAppsLauncher> launcher) { m_launcher = std::move(launcher); }
    const std::shared_ptr<DiskUsageAppsLauncher>& diskUsageAppsLauncher() const { return m_launcher; }
    double expandAndCollapseAnimationDuration() const { return m_duration; }
    void setExpandAndCollapseAnimationDuration(double seconds) { m_duration = seconds; }

    const std::optional<DiskUsageCategoryInfo>& item() const { return m_item; }
    void setItem(std::optional<DiskUsageCategoryInfo> item);
    const std::shared_ptr<const DiskUsageFileInfoProtocol>& filesInfo() const { return m_filesInfo; }
    // The row shares the result and sees it as const, so it can read the figures but not alter
    // them for others holding the same object.
    void setFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info);
    const std::optional<UIConfigurator>& styleConfigurator() const { return m_style; }
    void setStyleConfigurator(std::optional<UIConfigurator> style);

    void resetSize();
    // Unlike sizeText(), this takes a plain number and so cannot express an unknown size.
    void updateSize(std::int64_t newSize);
    void diskUsageCategorySectionWasClicked();
    void showDetailedData(double height);
    void hideDetailedData();
    void launchCategoryApp();

    // Views and state, for the section and for tests.
    ui::TextField* sizeLabel() const { return m_sizeLabel; }
    ui::TextField* categoryNameLabel() const { return m_categoryNameLabel; }
    controls::ColoredView* coloredMarker() const { return m_coloredMarker; }
    ZTCustomDisclosureButton* disclosureButton() const { return m_disclosureButton; }
    controls::ColoredView* separator() const { return m_separator; }
    ui::View* fillingContentView() const { return m_fillingContentView; }
    const std::shared_ptr<ui::Constraint>& fillingContentHeightConstraint() const { return m_fillingHeight; }
    const std::shared_ptr<ui::Constraint>& launchButtonHeightConstraint() const { return m_launchHeight; }
    DiskUsageCategoryBackgroundView* backgroundView() const { return m_backgroundView; }
    LaunchCategoryButton* launchButton() const { return m_launchButton; }
    const std::vector<DiskUsageCategoryDetailedContainer*>& detailedLines() const { return m_lines; }
    bool isOpenSectionCategory() const { return m_isOpenSectionCategory; }
    bool toggleIsEnable() const { return m_toggleIsEnable; }
    // The launch that last failed is shown on the button until the row is opened again.
    bool lastLaunchFailed() const { return m_lastLaunchFailed; }

    // "at least …" when `complete` is false (part of the category could not be read).
    static QString sizeText(std::optional<std::int64_t> size, bool complete = true);
    // The result leaves out folders that could not be read.
    bool isPartial() const;
    std::vector<DetailedInfoSectionItem> detailedItems() const;

    // The button reports a finished press here, after its own mouseUp() has cleared the press, so
    // the launch may safely change or disable the button.
    void launchCategoryButtonWasClicked() override { launchCategoryApp(); }
    void diskUsageCategoryBackgroundViewWasClicked() override { diskUsageCategorySectionWasClicked(); }
    // Runs at the end of each updateState() of a view this row listens to, even when the state
    // came out the same. Calling updateState() on that view from within refresh() would lead
    // straight back here without end.
    void diskUsageCategoryViewStateChanged() override { refresh(); }
    // The view does not recompute its state when the key window changes, so no state callback
    // follows and refresh() is not reached this way. What the button needs on such a change has to
    // be done in updateLaunchButton().
    void diskUsageCategoryViewKeyWindowChanged() override { updateLaunchButton(); }

private:
    void buildViews();
    void refresh();
    void updateNameLabel();
    void updateSizeLabel();
    void updateDetailedData();
    void updateLaunchButton();
    void applyStyleConfigurator();
    void applyOpenState(bool open);
    DiskUsageCategoryDetailedContainer* makeDetailedContainer(const QString& name, const QString& value);
    std::shared_ptr<const foundation::AttributedStringGenerator> nameStyle() const;
    std::shared_ptr<const foundation::AttributedStringGenerator> sizeStyle() const;
    static void setText(ui::TextField* field, const QString& text,
        const std::shared_ptr<const foundation::AttributedStringGenerator>& style);
    // May be empty, so it has to be tested before it serves as a key, for example into
    // appIconsForLaunchButtons.
    std::optional<DiskUsageCategoryType> category() const;
    DiskUsageLaunchOffer currentOffer() const;
    bool hasLaunchButton() const;

    // Becomes null by itself when the view is destroyed, for example by the superview that owns
    // it. The raw pointers below do not: they keep their old value after their object is gone, so
    // check this one before touching the views placed under it.
    QPointer<DiskUsageCategoryView> m_view;
    DiskUsageCategoryBackgroundView* m_backgroundView;
    controls::ColoredView* m_coloredMarker;
    ui::TextField* m_categoryNameLabel;
    ui::TextField* m_sizeLabel;
    ZTCustomDisclosureButton* m_disclosureButton;
    controls::ColoredView* m_separator;
    ui::View* m_fillingContentView;
    ui::StackView* m_detailedDataStackView;
    LaunchCategoryButton* m_launchButton;
    std::shared_ptr<ui::Constraint> m_fillingHeight;
    std::shared_ptr<ui::Constraint> m_launchHeight;
    std::shared_ptr<ui::Constraint> m_stackHeight;

    QPointer<QObject> m_delegateOwner;
    // Meaningful only together with m_delegateOwner, which is what tells whether this pointer may
    // still be used.
    DiskUsageCategoryDelegate* m_delegate = nullptr;
    std::shared_ptr<DiskUsageAppsLauncher> m_launcher;
    double m_duration = 0.18;
    std::optional<DiskUsageCategoryInfo> m_item;
    std::shared_ptr<const DiskUsageFileInfoProtocol> m_filesInfo;
    std::optional<UIConfigurator> m_style;
    // Plain pointers, so clearing the vector destroys no view. A line that is deleted has to leave
    // the vector too, or detailedLines() would hand out a dangling pointer.
    std::vector<DiskUsageCategoryDetailedContainer*> m_lines;
    bool m_isRenderDataUsageContainer = false;
    bool m_toggleIsEnable = true;
    // The view has a flag of the same name, and that is the one updateState() reads. Changing this
    // one alone leaves the row's look as it was; both have to be kept in step.
    bool m_isOpenSectionCategory = false;
    bool m_lastLaunchFailed = false;
    QString m_failedAppName;
    bool m_offerShown = false;
};

} // namespace diskusage
