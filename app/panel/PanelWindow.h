#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/controller/PurgeControllerListener.h"
#include "app/panel/ClickableTextfield.h"
#include "app/panel/DraggableWindow.h"
#include "app/panel/PanelPlacement.h"
#include "app/panel/PanelScrollView.h"
#include "controls/buttons/HoverCustomButton.h"
#include "diskusage/controls/ZTCustomDisclosureButton.h"
#include "diskusage/progress/AnimatedFreeUpButton.h"
#include "diskusage/progress/FreeUpButton.h"
#include "diskusage/progress/FreeUpProgresssBarContainer.h"
#include "memory/figures/MemoryReading.h"
#include "platform/core/dispatch/WorkItem.h"
#include "platform/ui/controls/TextField.h"

class QVariantAnimation;

namespace platform::dispatch {
class Queue;
}

namespace ui {
class PointerPressMonitor;
class TextField;
class View;
} // namespace ui

namespace controls {
class ColoredView;
class HoverCustomButton;
} // namespace controls

namespace alerts {
class PanelView;
class PopupWindowMainView;
} // namespace alerts

namespace preferences {
class PanelWindowDefaults;
class PreferencesModel;
class ShellDefaults;
} // namespace preferences

namespace app {

class ClickableTextfield;
class MemoryUsageAFMPresenter;
class MemoryUsageDiagram;
class PanelBottomSection;
class PanelWindowDelegate;
class ProcessListSource;
class ProcessTableviewController;

// The panel under the status item: the memory section (used share, bar, info label, auto-free
// row and the free-up button), the heavy applications and the bottom slot for the disk section.
// Docked it hangs under the item with an arrow and closes when the application loses focus;
// dragged away it is detached, stays open and comes back where it was left.
class PanelWindow : public DraggableWindow, public PurgeControllerListener {
    Q_OBJECT
public:
    static constexpr double kWidth = 300;
    static constexpr double kArrowHeight = 8;
    static constexpr double kExpandedHeight = 141; // 112 + 29
    static constexpr double kFreeUpSpacingExpanded = 7;
    static constexpr double kExpandDuration = 0.18;
    static constexpr double kCleanedTextSeconds = 30;
    // The free-up corner: the cleaning button and the bar fade in, and out once the bar is full.
    static constexpr double kFreeUpFadeInDuration = 0.1;
    static constexpr double kFreeUpFadeOutDuration = 0.5;

    struct Dependencies {
        preferences::PreferencesModel* preferences = nullptr;
        preferences::ShellDefaults* shellDefaults = nullptr;
        preferences::PanelWindowDefaults* panelDefaults = nullptr;
        std::shared_ptr<ProcessListSource> processes;
        platform::dispatch::Queue* mainQueue = nullptr;
        // Where the status item is now (tray geometry, last click, screens).
        std::function<PanelPlacement()> placement;
        std::function<bool()> isApplicationActive;
        // Whether a mouse button is down on the status item (the click that will toggle us).
        std::function<bool()> isMouseDownOnStatusItem;
        // The shared news window: while it shows, the panel stays open; a click hides it.
        std::function<bool()> isNewsWindowVisible;
        std::function<void()> hideNewsWindow;
        std::function<void()> freeUp;
        // The gear button: pops the shell's menu; the rectangle is the button's, on screen, y up.
        std::function<void(const ui::Rect& buttonOnScreen)> settingsPressed;
        QString appName;
    };

    explicit PanelWindow(Dependencies dependencies);
    ~PanelWindow() override;

    void setPanelWindowDelegate(PanelWindowDelegate* delegate) { m_delegate = delegate; }
    // Takes the section; its view goes to the bottom slot.
    void setBottomSection(std::unique_ptr<PanelBottomSection> section);
    PanelBottomSection* bottomSection() const { return m_bottom.get(); }

    // --- showing -----------------------------------------------------------------------------
    // A click on the status item (canBeClosed) or a request to show the panel.
    void processActionOfStatusItem(bool canBeClosed);
    void showWindowIfNotLocked();
    void showWindowIfPosible();
    void closeAndMakeItLocked();
    void closeButtonPressed() { closeAndMakeItLocked(); }
    bool isLocked() const;
    void setLocked(bool locked);
    void showTriangle(bool show);
    // The user dragged the panel away from the item.
    void windowDragged();
    // Moves the panel and stores its place, whoever moves it.
    void setFrameOrigin(ui::Point origin) override;
    // The closing rule when the panel lost the focus.
    void windowDidResignKey();
    // A press of a pointer button somewhere on the screen (Qt's global coordinates): one outside
    // every window of the program closes a docked panel, as a click on the bare desktop or an
    // empty part of a task bar takes no focus from it.
    void pointerPressedAt(QPoint global);
    // A press outside on the tray's panel closes the panel; the click it is part of must not
    // open it again at once. For this long such a click on the item is that one.
    static constexpr double kOutsidePressGraceSeconds = 0.5;
    // Closes a docked panel that is not the key window (the notice below asks for it).
    void closeWindowIfNotActive();
    static QString CloseMainWindowIfNotActiveNotificationName();
    // Where the panel went at the last placement (Qt coordinates), for tests.
    std::optional<QPoint> lastPlacedTopLeft() const { return m_lastPlaced; }
    int placementRetries() const { return m_retries; }

    // --- figures ------------------------------------------------------------------------------
    void fillInfoPanel(double usedFraction, qint64 usedBytes, qint64 totalBytes);
    void fillLastCleanedLabel(qint64 size, const QString& timeDescription);
    void onPurgedMemory();
    void updateContentData();
    void rescan();
    void subtitleLabelClicked();

    // --- memory section -----------------------------------------------------------------------
    void configureExpandedStateOfMemoryUsageSection();
    void disclosureMemoryUsageBtnPressed();
    double expandableHeight() const { return m_expandHeight; }
    // Ends a running expand or collapse at once (tests, and before a new one).
    void finishExpandAnimation();

    // --- PurgeControllerListener ----------------------------------------------------------------
    void memoryFiguresChanged(const memory::MemoryReading& reading, bool stale) override;
    void purgeStarted() override;
    void purgeProgress(float progress) override;
    void purgeEnded() override;
    void purgedMemory(qint64 freedBytes) override;
    void lastFreeChanged(qint64 size, const QString& timeText) override;

    // --- parts, for the controller and tests ---------------------------------------------------
    ui::TextField* ramUsedLabel() const { return m_ramUsedLabel.data(); }
    ClickableTextfield* memoryInfoLabel() const { return m_infoLabel.data(); }
    int infoLabelTag() const { return m_infoTag; }
    QString usedSizeString() const { return m_usedSizeString; }
    QString cleanedSizeString() const { return m_cleanedSizeString; }
    diskusage::FreeUpButton* freeUpButton() const { return m_freeButton.data(); }
    diskusage::AnimatedFreeUpButton* animatedFreeUpButton() const { return m_animatedFreeButton.data(); }
    diskusage::FreeUpProgresssBarContainer* progressBarContainer() const { return m_progressBar.data(); }
    controls::HoverCustomButton* settingsButton() const { return m_settingsButton.data(); }
    diskusage::ZTCustomDisclosureButton* memoryDisclosure() const { return m_disclosure.data(); }
    MemoryUsageDiagram& diagram() { return *m_diagram; }
    ProcessTableviewController& processTable() { return *m_processes; }
    MemoryUsageAFMPresenter& autoFreeRow() { return *m_afm; }
    bool isRamUsedOrange() const { return m_orange; }
    double purgeProgressShown() const { return m_progress; }

    void relayout();
    // The process table's height now: less than its full height on a short screen.
    double processTableHeight() const { return m_appsHeight; }
    // The content under the header, scrolled on a short screen.
    PanelScrollView* contentScroll() const { return m_scroll.data(); }
    // The tray's edge the docked panel faces, and where its arrow points along that side.
    TrayEdge trayEdge() const { return m_edge; }
    std::optional<PopupPlace> lastPlace() const { return m_place; }
    // The panel's body, without its arrow, on screen (Qt coordinates).
    QRect bodyOnScreen() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void place();
    void showNow();
    // 0.1 s after a showing the free-up button takes the keyboard focus, so Return or Space frees.
    void focusFreeUpButtonSoon();
    void watchOutsidePresses(bool on);
    void infoSubtitleStyle();
    // Shows the reading kept while the panel was hidden.
    void refreshFigures();
    void beginProgress();
    void endProgress();
    void setExpandableHeight(double height);
    void ensureOnSomeScreen();
    std::optional<ui::Rect> visibleFrameForPanel() const;

    Dependencies m_deps;
    PanelWindowDelegate* m_delegate = nullptr;
    std::unique_ptr<PanelBottomSection> m_bottom;
    std::unique_ptr<MemoryUsageDiagram> m_diagram;
    std::unique_ptr<MemoryUsageAFMPresenter> m_afm;
    std::unique_ptr<ProcessTableviewController> m_processes;

    QPointer<alerts::PanelView> m_panelView;
    QPointer<ui::View> m_arrow;
    QPointer<alerts::PopupWindowMainView> m_background;
    QPointer<ui::TextField> m_windowTitle;
    QPointer<controls::HoverCustomButton> m_closeButton;
    QPointer<controls::HoverCustomButton> m_settingsButton;
    QPointer<controls::ColoredView> m_memorySection;
    QPointer<controls::ColoredView> m_colorMarker;
    QPointer<ClickableTextfield> m_memoryTitle;
    QPointer<diskusage::ZTCustomDisclosureButton> m_disclosure;
    QPointer<ui::TextField> m_ramUsedLabel;
    QPointer<ui::View> m_expandable;
    QPointer<ui::View> m_diagramContainer;
    QPointer<ClickableTextfield> m_infoLabel;
    QPointer<controls::ColoredView> m_separator;
    QPointer<diskusage::FreeUpButton> m_freeButton;
    QPointer<diskusage::AnimatedFreeUpButton> m_animatedFreeButton;
    QPointer<diskusage::FreeUpProgresssBarContainer> m_progressBar;
    QPointer<ui::TextField> m_heavyTitle;
    QPointer<ui::View> m_appsContainer;
    QPointer<ui::View> m_bottomContainer;
    QPointer<PanelScrollView> m_scroll;
    QPointer<QVariantAnimation> m_expandAnimation;

    double m_appsHeight = 0;
    double m_expandHeight = kExpandedHeight;
    double m_freeUpSpacing = kFreeUpSpacingExpanded;
    bool m_expanded = true;
    int m_infoTag = 1;
    QString m_usedSizeString;
    QString m_cleanedSizeString;
    bool m_orange = false;
    double m_progress = 0;
    bool m_placing = false;
    int m_retries = 0;
    std::optional<QPoint> m_lastPlaced;
    std::optional<PopupPlace> m_place;
    TrayEdge m_edge = TrayEdge::Top;
    std::optional<memory::MemoryReading> m_pendingReading;
    std::optional<std::pair<qint64, QString>> m_lastFree;
    platform::dispatch::WorkItemPtr m_pendingShow;
    platform::dispatch::WorkItemPtr m_pendingFocus;
    bool m_freeButtonHadFocus = false;
    std::unique_ptr<ui::PointerPressMonitor> m_presses;
    bool m_watchingPresses = false;
    // A press outside on the tray's panel closed the panel a moment ago.
    bool m_closedByTrayPress = false;
    platform::dispatch::WorkItemPtr m_pendingGraceEnd;
    platform::dispatch::WorkItemPtr m_pendingLabelFlip;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace app
