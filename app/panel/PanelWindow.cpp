/*
 * Builds the status item's panel in code and decides when it opens, where it sits and when it
 * closes. A click on the item enters through processActionOfStatusItem, which schedules
 * showWindowIfPosible and so showNow; relayout computes the frames from the section heights and
 * the placement. The docked flag in panelDefaults splits the paths: docked, the panel hangs beside
 * the item and closes when a press or the focus goes elsewhere; detached, it keeps its own place.
 * m_placing marks the program's own moves so that they do not count as a drag. The purge callbacks
 * drive the free-up button, its bar and the labels.
 */
#include "app/panel/PanelWindow.h"

#include "platform/ui/accessibility/Accessibility.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVariantAnimation>
#include <QtDebug>

#include "alerts/background/DrawingConstants.h"
#include "alerts/background/PanelView.h"
#include "alerts/background/PopupWindowMainView.h"
#include "app/panel/ClickableTextfield.h"
#include "app/panel/MemoryUsageAFM.h"
#include "app/panel/MemoryUsageDiagram.h"
#include "app/panel/PanelArrowView.h"
#include "app/panel/PanelBottomSection.h"
#include "app/panel/PanelPalette.h"
#include "app/panel/PanelScrollView.h"
#include "app/panel/PanelWindowDelegate.h"
#include "app/processes/ProcessTableviewController.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "diskusage/progress/AnimatedFreeUpButton.h"
#include "diskusage/progress/FreeUpButton.h"
#include "diskusage/progress/FreeUpProgresssBarContainer.h"
#include "foundation/text/ByteCountFormatterExtension.h"
#include "memory/figures/MemoryReading.h"
#include "platform/core/Bundle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/MainQueue.h"
#include "platform/ui/app/PointerPressMonitor.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/ViewAnimator.h"
#include "preferences/state/PanelWindowDefaults.h"
#include "preferences/state/ShellDefaults.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/FigmaColor.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace foundation;
using namespace memory;
using namespace controls;
using namespace styles;
using namespace alerts;
using namespace preferences;
using namespace diskusage;

namespace app {

namespace {

constexpr double kPadding = 16;
constexpr double kTitleTop = 14;
constexpr double kTitleHeight = 24;
constexpr double kSectionTop = 48;
constexpr double kHeaderHeight = 40;
constexpr double kFreeUpHeight = 32;
constexpr double kSectionBottomPadding = 12;
constexpr double kHeavyTitleHeight = 24;
// Five table rows of 26 each, 130 in all. relayout takes from this height first when the screen is
// short.
constexpr double kAppsHeight = 5 * 26;
// On a short screen the table keeps two rows; below that the content scrolls instead.
constexpr double kMinAppsHeight = 2 * 26;

// Places a view by its top edge in a parent of the given height (frames are y up).
void placeTop(ui::View* view, double parentHeight, double x, double top, double width, double height)
{
    // In a parent 400 high, a top of 48 and a height of 100 give y = 400 - 48 - 100 = 252. A view
    // that is not there is passed over.
    if (view)
        view->setFrame(ui::Rect(x, parentHeight - top - height, width, height));
}

// Negative sizes count as 0: cast straight to quint64, -1 would turn into a huge number.
QString memorySize(qint64 bytes)
{
    return ByteCountFormatterExtension::localizedSizeFromCountStyle(
        quint64(std::max<qint64>(0, bytes)), ByteCountFormatter::CountStyle::Memory);
}

ui::AttributedString styled(FigmaTextStyle style, FigmaColor color, const QString& text,
    ui::TextAlignment alignment = ui::TextAlignment::Natural)
{
    const auto applier = TextStyleApplierGenerator::applier(style, PanelPalette::color(color), alignment);
    return applier->convertString(applier->prepareString(text));
}

ui::TextField* makeLabel()
{
    ui::TextField* label = ui::TextField::labelWithString(QString());
    label->setDrawsBackground(false);
    return label;
}

// No nib is loaded here, so awakeFromNib is called by hand, after the drawing options are set and
// before the images and the empty title are.
HoverCustomButton* makeImageButton(const QString& images, const ui::Rect& frame)
{
    auto* b = new HoverCustomButton(frame, CustomButton::Origin::Nib);
    b->setAlignment(ui::TextAlignment::Center);
    b->setImagePosition(ui::ImagePosition::ImageOverlaps);
    b->setImageScaling(ui::ImageScaling::AxesIndependently);
    b->setBordered(false);
    b->awakeFromNib();
    b->setImages(images);
    b->setTitle(QString());
    return b;
}

} // namespace

// preferences, panelDefaults and shellDefaults are used without a check while the views are built,
// so they must be set. The queue and the active test get defaults here, before anything uses them;
// the other functions may stay empty, and their callers test them first.
PanelWindow::PanelWindow(Dependencies dependencies)
    : DraggableWindow(ui::Rect(0, 0, kWidth, 560)), m_deps(std::move(dependencies))
{
    if (!m_deps.mainQueue)
        m_deps.mainQueue = &platform::dispatch::main();
    if (!m_deps.isApplicationActive)
        m_deps.isApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    setLevel(ui::WindowLevel::Floating);
    // It hangs off the status item: no entry in the task list.
    setWindowRole(ui::WindowRole::Attached);
    // Closed most of the session: its window and pixels are not kept while nobody sees it.
    setReleasesNativeWindowWhenHidden(true);
    setOpaque(false);
    setBackgroundColor(ui::Color::clear());
    build();
    connect(this, &ui::Window::didMove, this, [this] {
        // Only the user's drag holds a button; the window manager's own moves after a show
        // (decorations, struts) must not detach the panel.
        if (!m_placing && isVisible() && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            windowDragged();
    });
    // However the panel closes, the watch for outside presses ends with it; showNow starts it
    // again.
    connect(this, &ui::Window::willClose, this, [this] { watchOutsidePresses(false); });
    connect(this, &ui::Window::didResignKey, this, [this] {
        // The application's state changes a moment after the window's: decide on the next turn.
        std::weak_ptr<bool> alive = m_alive;
        // The queue may run this after the window is gone. The task holds only a weak pointer to
        // m_alive, so the lock fails then and `this` is not touched. The other delayed tasks of
        // this class use the same guard.
        m_deps.mainQueue->async([this, alive] {
            if (alive.lock())
                windowDidResignKey();
        });
    });
    // Others may ask a docked panel that lost the focus to go.
    platform::NotificationCenter::defaultCenter().addObserver(this, CloseMainWindowIfNotActiveNotificationName(),
        nullptr, [this](const platform::Notification&) { closeWindowIfNotActive(); });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // The check waits for the next turn, outside Qt's own handling of the removed screen, and
        // then looks at the screens that are left.
        std::weak_ptr<bool> alive = m_alive;
        m_deps.mainQueue->async([this, alive] {
            if (alive.lock())
                ensureOnSomeScreen();
        });
    });
}

// Qt ends the signal connections by itself, but the notification centre's callback holds `this`
// and is taken out by hand. Delayed tasks that still get to run find m_alive gone and do nothing.
PanelWindow::~PanelWindow()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    *m_alive = false;
    if (m_pendingShow)
        m_pendingShow->cancel();
    if (m_pendingLabelFlip)
        m_pendingLabelFlip->cancel();
    if (m_pendingGraceEnd)
        m_pendingGraceEnd->cancel();
}

// Makes the views once and wires their actions. The sizes given here are provisional: the first
// relayout, started at the end, sets the frames that count. Colours and images are taken from
// PanelPalette at this point and are not looked up again by relayout.
void PanelWindow::build()
{
    m_panelView = new PanelView(ui::Rect(0, 0, kWidth, 560));
    setContentView(m_panelView);
    m_panelView->setControllerWindow(this);

    m_arrow = new PanelArrowView(ui::Rect(0, 0, 22, kArrowHeight + 1));
    // Added before the background, so the background lies over it and covers the part of the
    // arrow's view that reaches into the panel.
    m_panelView->addSubview(m_arrow);

    m_background = new PopupWindowMainView(ui::Rect(0, 0, kWidth, 552));
    m_background->setDrawHeader(false);
    m_background->setBackgroundColor(PanelPalette::color(FigmaColor::popup_fill));
    m_background->setCornerRadius(mainBackgroundCornerRadius);
    m_background->setSolidBorder(PanelPalette::color(FigmaColor::stroke_1));
    m_background->setBorderWidth(0.5);
    m_panelView->addSubview(m_background);

    m_windowTitle = makeLabel();
    m_windowTitle->setAttributedStringValue(styled(FigmaTextStyle::title2, FigmaColor::text_1, m_deps.appName));
    m_background->addSubview(m_windowTitle);
    // The panel and its image buttons are named for screen readers.
    setTitle(m_deps.appName);
    m_closeButton = makeImageButton(QStringLiteral("close_btn_icon"), ui::Rect(0, 0, 20, 20));
    // Under the dark look the dark ink of these images goes light (non-text contrast).
    m_closeButton->setImages(PanelPalette::image(QStringLiteral("close_btn_icon")),
        PanelPalette::image(QStringLiteral("close_btn_icon_hover"), true),
        PanelPalette::image(QStringLiteral("close_btn_icon_click"), true), std::nullopt);
    m_closeButton->setAccessibilityLabel(PanelWindowLocalizable::closeButtonAccessibilityLabel());
    m_closeButton->setAction([this](QObject*) { closeButtonPressed(); });
    m_background->addSubview(m_closeButton);
    m_settingsButton = makeImageButton(QStringLiteral("settings_icon"), ui::Rect(0, 0, 20, 20));
    m_settingsButton->setImages(PanelPalette::image(QStringLiteral("settings_icon")),
        PanelPalette::image(QStringLiteral("settings_icon_hover"), true),
        PanelPalette::image(QStringLiteral("settings_icon_click"), true), std::nullopt);
    m_settingsButton->setAccessibilityLabel(PanelWindowLocalizable::settingsButtonAccessibilityLabel());
    // The handler gets the button's rectangle in screen coordinates, worked out at the press
    // because the panel may have moved since it was built.
    m_settingsButton->setAction([this](QObject*) {
        if (m_deps.settingsPressed)
            m_deps.settingsPressed(m_settingsButton->convertRectToScreen(m_settingsButton->bounds()));
    });
    m_background->addSubview(m_settingsButton);

    // Under the header everything scrolls when the screen is too short for it.
    m_scroll = new PanelScrollView(ui::Rect(0, 0, kWidth, 400));
    m_background->addSubview(m_scroll);
    ui::View* document = m_scroll->documentView();

    m_memorySection = new ColoredView();
    m_memorySection->setBackgroundColor(PanelPalette::color(FigmaColor::bg_02));
    m_memorySection->setBorderColor(PanelPalette::color(FigmaColor::stroke_1));
    m_memorySection->setBorderWidth(0.5);
    m_memorySection->setCornerRadius(10);
    document->addSubview(m_memorySection);

    m_colorMarker = new ColoredView();
    m_colorMarker->setBackgroundColor(PanelPalette::color(FigmaColor::bar_pink));
    m_colorMarker->setCornerRadius(5);
    m_memorySection->addSubview(m_colorMarker);

    m_memoryTitle = new ClickableTextfield();
    const auto titleStyle
        = TextStyleApplierGenerator::applier(FigmaTextStyle::title2, PanelPalette::color(FigmaColor::text_1));
    // Both states share one style, so the title does not change under the pointer. A click on it
    // does the same as one on the triangle.
    m_memoryTitle->setMainStyle(titleStyle);
    m_memoryTitle->setHoveredStyle(titleStyle);
    m_memoryTitle->setText(PanelWindowLocalizable::memoryUsageTitle());
    m_memoryTitle->setClickAction([this] { disclosureMemoryUsageBtnPressed(); });
    m_memorySection->addSubview(m_memoryTitle);

    m_disclosure = new ZTCustomDisclosureButton(ui::Rect(0, 0, 12, 12));
    {
        const auto collapsed = PanelPalette::image(QStringLiteral("collapsed_triangle"));
        const auto expanded = PanelPalette::image(QStringLiteral("expanded_triangle"));
        m_disclosure->setImages(collapsed, collapsed, expanded, expanded);
    }
    m_disclosure->btn()->setAccessibilityLabel(PanelWindowLocalizable::memoryUsageTitle());
    m_disclosure->setAction([this](QObject*) { disclosureMemoryUsageBtnPressed(); });
    m_memorySection->addSubview(m_disclosure);

    m_expandable = new ui::View();
    // relayout turns on masksToBounds on this view's layer. Without a layer nothing would clip the
    // figures while the section is partly or fully collapsed.
    m_expandable->setWantsLayer(true);
    m_memorySection->addSubview(m_expandable);

    m_ramUsedLabel = makeLabel();
    // The screen reader meets the figure as a level that moves: the used percentage of 0…100,
    // with the used and total sizes as its description.
    m_ramUsedLabel->setAccessibilityRole(ui::AccessibilityRole::ProgressIndicator);
    m_ramUsedLabel->setAccessibilityLabel(PanelWindowLocalizable::memoryUsageTitle());
    m_ramUsedLabel->setAccessibilityValueRange(0, 100);
    m_expandable->addSubview(m_ramUsedLabel);

    m_diagramContainer = new ui::View();
    m_expandable->addSubview(m_diagramContainer);
    m_diagram = std::make_unique<MemoryUsageDiagram>();
    // The container gets its size before the diagram is loaded into it. The width is the one
    // relayout uses for this section: the panel's inner width less 12 on each side.
    m_diagramContainer->setFrame(ui::Rect(0, 0, kWidth - 2 * kPadding - 24, 12));
    m_diagram->loadDiagramWithContainer(m_diagramContainer);

    m_infoLabel = new ClickableTextfield();
    m_expandable->addSubview(m_infoLabel);
    const auto caption
        = TextStyleApplierGenerator::applier(FigmaTextStyle::caption, PanelPalette::color(FigmaColor::text_3));
    m_infoLabel->setMainStyle(caption);
    m_infoLabel->setHoveredStyle(caption);
    // Until the first free-up the label shows the used text and ignores clicks.
    m_infoLabel->setDisabled(true);
    m_infoLabel->setTrackingEnabled(false);
    m_infoLabel->setClickAction([this] { subtitleLabelClicked(); });
    m_infoTag = 1;

    m_afm = std::make_unique<MemoryUsageAFMPresenter>(*m_deps.preferences);
    m_expandable->addSubview(m_afm->view());

    m_separator = new ColoredView();
    m_separator->setBackgroundColor(PanelPalette::color(FigmaColor::other_divider));

    // The free-up corner: the cleaning button under the free-up button (which hides during a
    // free-up) and the bar over both. The two that show a free-up start transparent; the bar is
    // also hidden at rest so that it never takes a click meant for the button.
    m_animatedFreeButton = new AnimatedFreeUpButton(ui::Rect(0, 0, 200, kFreeUpHeight), CustomButton::Origin::Nib);
    m_animatedFreeButton->setAlignment(ui::TextAlignment::Center);
    m_animatedFreeButton->setBordered(false);
    m_animatedFreeButton->awakeFromNib();
    m_animatedFreeButton->setTitle(PanelWindowLocalizable::cleaningBtnTitle());
    m_animatedFreeButton->setAlphaValue(0);
    m_memorySection->addSubview(m_animatedFreeButton);
    m_freeButton = new FreeUpButton(ui::Rect(0, 0, 200, kFreeUpHeight), CustomButton::Origin::Nib);
    m_freeButton->setAlignment(ui::TextAlignment::Center);
    m_freeButton->setImagePosition(ui::ImagePosition::ImageOverlaps);
    m_freeButton->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_freeButton->setBordered(false);
    m_freeButton->awakeFromNib();
    m_freeButton->setTitle(PanelWindowLocalizable::freeUpBtnTitle());
    m_freeButton->setAction([this](QObject*) {
        if (m_deps.freeUp)
            m_deps.freeUp();
    });
    m_memorySection->addSubview(m_freeButton);
    m_progressBar = new FreeUpProgresssBarContainer(ui::Rect(0, 0, 200, 3));
    m_memorySection->addSubview(m_progressBar);
    m_progressBar->awakeFromNib();
    // Its frame is the panel's layout; only the fill inside it follows constraints.
    m_progressBar->setTranslatesAutoresizingMaskIntoConstraints(true);
    m_progressBar->setAlphaValue(0);
    m_progressBar->setHidden(true);

    m_heavyTitle = makeLabel();
    m_heavyTitle->setAttributedStringValue(
        styled(FigmaTextStyle::title2, FigmaColor::text_1, PanelWindowLocalizable::heavyApplications()));
    document->addSubview(m_heavyTitle);

    m_appsContainer = new ui::View();
    document->addSubview(m_appsContainer);
    m_processes = std::make_unique<ProcessTableviewController>(m_deps.processes);
    m_appsContainer->addSubview(m_processes->view());
    m_processes->updateApps();

    m_bottomContainer = new ui::View();
    document->addSubview(m_bottomContainer);

    // The stored docked flag is written back, so a first start stores the docked state.
    showTriangle(isLocked());
    // This runs the first relayout, which uses the diagram's container, the presenter's view, the
    // process table and the bottom container without checking them. It must stay after all of
    // these are made.
    configureExpandedStateOfMemoryUsageSection();
    infoSubtitleStyle();
}

// Works in order: the height the content wants, the room the screen leaves, the window's frame,
// then the views inside it. It reads m_expandHeight, m_freeUpSpacing, m_bottom and the docked flag
// afresh, so whoever changes one of the first three must run it afterwards. It may run on each
// step of the expand animation.
void PanelWindow::relayout()
{
    const double inner = kWidth - 2 * kPadding;
    // Collapsed, m_expandHeight and m_freeUpSpacing are 0 and the section is 40 + 32 + 12 = 84
    // high. During the animation both grow together, and everything below moves down with them.
    const double sectionHeight
        = kHeaderHeight + m_expandHeight + m_freeUpSpacing + kFreeUpHeight + kSectionBottomPadding;
    // Tops below are in the scrolled document, which starts under the header.
    const double heavyTop = sectionHeight + 14;
    const double appsTop = heavyTop + kHeavyTitleHeight + 6;
    const double bottomHeight = m_bottom ? m_bottom->height() : 0;
    const double bottomGap = m_bottom ? 12 : 0;
    // Collapsed and without a bottom section this is 84 + 14 + 24 + 6 = 128 down to the table,
    // plus its 130, so 258.
    const double fullDocument = appsTop + kAppsHeight + bottomGap + bottomHeight;

    // Docked, the panel hangs beside the item on the tray's edge; detached, it keeps its place.
    const PanelPlacement placement = m_deps.placement ? m_deps.placement() : PanelPlacement();
    // A docked panel with no item rectangle or no screen is laid out like a detached one: it keeps
    // its place, and m_place stays empty.
    const bool beside = isLocked() && placement.itemRect().has_value() && !placement.screens.empty();
    m_edge = beside ? placement.edge() : TrayEdge::Top;
    const bool sideways = m_edge == TrayEdge::Left || m_edge == TrayEdge::Right;
    const double across = sideways ? 0 : kArrowHeight; // the arrow's share of the height
    // Beside a left or right tray the arrow sticks out sideways, so it adds to the width and not
    // to the height. `across` and this extra width are never both set.
    const double windowWidth = kWidth + (sideways ? kArrowHeight : 0);

    // The room the screen leaves: the process table gives up height first, then the rest scrolls.
    const double wanted = kSectionTop + fullDocument + kPadding + across;
    // When neither a placement nor a screen can tell the room, it stays equal to what is wanted
    // and nothing shrinks.
    double room = wanted;
    if (beside) {
        if (const auto r = placement.room())
            room = *r;
    } else if (const std::optional<ui::Rect> visible = visibleFrameForPanel()) {
        room = visible->size.height - 2 * PanelPlacement::kScreenMargin;
    }
    // With 322 wanted before the arrow's share (48 + 258 + 16), a shortage of 50 cuts the table
    // from 130 to 80. A shortage of 100 cuts it only to its least height of 52; the other 22 are
    // left for the scroll view.
    const double appsHeight = std::max(kMinAppsHeight, kAppsHeight - std::max(0.0, wanted - room));
    m_appsHeight = appsHeight;
    const double documentHeight = fullDocument - (kAppsHeight - appsHeight);
    // The background is as high as its content or the room, whichever is less. In the example
    // short by 100, the document is 180 and the background 222, so the clip is 222 - 48 - 16 = 158
    // and 22 remain to scroll. The floor of 48 + 16 + 40 = 104 keeps a strip of 40 for the content
    // even if the room is smaller or negative.
    const double backgroundHeight
        = std::max(kSectionTop + kPadding + 40, std::min(kSectionTop + documentHeight + kPadding, room - across));
    const double total = backgroundHeight + across;
    // Placement works in whole pixels; rounding up keeps a fractional height from cutting off the
    // last row of pixels.
    const QSize windowSize(int(std::ceil(windowWidth)), int(std::ceil(total)));

    const ui::Rect old = frame();
    std::optional<ui::Rect> target;
    if (beside) {
        m_place = placement.place(windowSize);
        if (m_place) {
            m_lastPlaced = m_place->topLeft;
            target = ui::Screen::fromQtGlobal(QRectF(QPointF(m_place->topLeft), QSizeF(windowSize)));
        }
    } else {
        m_place.reset();
        // Keep the top edge where it is while the height changes, as long as the bottom stays
        // on the screen; never above the screen's top, so the header stays in sight.
        double top = old.origin.y + old.size.height;
        // The order of the two limits matters. The first lifts the top so that the bottom stays on
        // the screen; the second, applied last, wins when the panel is higher than the screen, so
        // it is the bottom that goes out of sight.
        if (const std::optional<ui::Rect> visible = visibleFrameForPanel()) {
            top = std::max(top, visible->origin.y + total);
            top = std::min(top, visible->origin.y + visible->size.height);
        }
        target = ui::Rect(old.origin.x, top - total, windowWidth, total);
    }
    const bool resized = std::abs(old.size.height - total) > 0.01 || std::abs(old.size.width - windowWidth) > 0.01;
    // Top edges are compared, not origins: frames are y up, so the origin moves with each change
    // of height while the top may stay where it is. Differences up to 0.01 count as none, so a
    // repeated layout does not set the frame again.
    if (target
        && (resized || std::abs(old.origin.x - target->origin.x) > 0.01
            || std::abs(old.origin.y + old.size.height - (target->origin.y + target->size.height)) > 0.01)) {
        // setFrame can report a move while the user holds the left button, for instance on the
        // disclosure title. Without this flag that would pass for a drag and detach the panel. The
        // earlier value is put back, so a caller that has set the flag itself keeps it.
        const bool wasPlacing = m_placing;
        m_placing = true;
        setFrame(*target, true, false);
        m_placing = wasPlacing;
        // A move by the program stores the place as a drag does; a height change alone does not.
        if (beside)
            m_deps.panelDefaults->saveWindowFramePosition(this);
    }

    // The arrow on the side that faces the item, at the item's centre; the background beside it.
    const int arrowCentre = m_place ? m_place->arrowCentre : int(kWidth / 2);
    m_panelView->setFrame(ui::Rect(0, 0, windowWidth, total));
    if (auto* arrow = qobject_cast<PanelArrowView*>(m_arrow.data()))
        arrow->setEdge(m_edge);
    // The arrow's view reaches into the panel by its skirt, which the panel covers.
    const double depth = kArrowHeight + 1 + PanelArrowView::kSkirt;
    const double skirt = PanelArrowView::kSkirt;
    // The arrow's view is 22 across, so 11 is taken off to centre it. For a top tray it starts 1
    // plus the skirt below the background's top and ends at the window's top. For a side tray the
    // centre is counted from the top and turned over: in a window 400 high, a centre of 30 gives y
    // = 400 - 30 - 11 = 359, and the view's middle lies at 370.
    switch (m_edge) {
    case TrayEdge::Top:
        m_background->setFrame(ui::Rect(0, 0, kWidth, backgroundHeight));
        m_arrow->setFrame(ui::Rect(arrowCentre - 11, backgroundHeight - 1 - skirt, 22, depth));
        break;
    case TrayEdge::Bottom:
        m_background->setFrame(ui::Rect(0, kArrowHeight, kWidth, backgroundHeight));
        m_arrow->setFrame(ui::Rect(arrowCentre - 11, 0, 22, depth));
        break;
    case TrayEdge::Left:
        m_background->setFrame(ui::Rect(kArrowHeight, 0, kWidth, backgroundHeight));
        m_arrow->setFrame(ui::Rect(0, total - arrowCentre - 11, depth, 22));
        break;
    case TrayEdge::Right:
        m_background->setFrame(ui::Rect(0, 0, kWidth, backgroundHeight));
        m_arrow->setFrame(ui::Rect(kWidth - 1 - skirt, total - arrowCentre - 11, depth, 22));
        break;
    }

    const double bh = backgroundHeight;
    placeTop(m_windowTitle, bh, kPadding, kTitleTop, inner - 30, kTitleHeight);
    placeTop(m_closeButton, bh, kWidth - kPadding - 20, kTitleTop + 1, 20, 20);
    placeTop(m_settingsButton, bh, kWidth - kPadding - 20 - 28, kTitleTop + 1, 20, 20);
    placeTop(m_scroll, bh, 0, kSectionTop, kWidth, bh - kSectionTop - kPadding);
    // Called after the scroll view has its new frame, because the offset is clamped against the
    // clip's height as it is now.
    m_scroll->setDocumentHeight(documentHeight);
    const double dh = documentHeight;
    placeTop(m_memorySection, dh, kPadding, 0, inner, sectionHeight);

    const double sh = sectionHeight;
    const double sectionInner = inner - 24;
    placeTop(m_colorMarker, sh, 12, (kHeaderHeight - 10) / 2, 10, 10);
    placeTop(m_memoryTitle, sh, 30, (kHeaderHeight - 24) / 2, 180, 24);
    placeTop(m_disclosure, sh, inner - 12 - 12, (kHeaderHeight - 12) / 2, 12, 12);
    placeTop(m_expandable, sh, 12, kHeaderHeight, sectionInner, m_expandHeight);

    // The expandable part is laid out at its full height and clipped from below.
    const double eh = m_expandHeight;
    // The distance from the top is fixed and eh changes, so the views hold still under the header
    // while the lower edge passes over them. With eh at 50 the diagram (top 44, height 12) gets y
    // = 50 - 44 - 12 = -6, and its upper 6 points show. At 0 all of them lie below the clip.
    auto placeInExpandable = [&](ui::View* v, double topInFull, double h) {
        if (v)
            v->setFrame(ui::Rect(0, eh - topInFull - h, sectionInner, h));
    };
    placeInExpandable(m_ramUsedLabel, 0, 36);
    placeInExpandable(m_diagramContainer, 44, 12);
    placeInExpandable(m_infoLabel, 62, 18);
    if (m_infoLabel)
        m_infoLabel->setOriginY(m_infoLabel->frame().origin.y);
    placeInExpandable(m_afm->view(), 90, MemoryUsageAFMViewController::kHeight);
    if (m_expandable->layer())
        m_expandable->layer()->setMasksToBounds(true);

    // The spacing separates the button from the expanded figures and shrinks to 0 with them, so a
    // collapsed section has its button right under the header row.
    const double freeTop = kHeaderHeight + m_expandHeight + m_freeUpSpacing;
    placeTop(m_freeButton, sh, 12, freeTop, sectionInner, kFreeUpHeight);
    placeTop(m_animatedFreeButton, sh, 12, freeTop, sectionInner, kFreeUpHeight);
    // The bar lies inside the button's area: 3 high, 2 above its lower edge and 12 in from each of
    // its ends.
    placeTop(m_progressBar, sh, 24, freeTop + kFreeUpHeight - 5, sectionInner - 24, 3);

    placeTop(m_heavyTitle, dh, kPadding, heavyTop, inner, kHeavyTitleHeight);
    placeTop(m_appsContainer, dh, kPadding, appsTop, inner, appsHeight);
    m_appsContainer->setHidden(appsHeight < 1);
    if (ui::View* table = m_processes->view())
        table->setFrame(ui::Rect(0, 0, inner, appsHeight));
    // Follows the table's actual height, so the bottom section moves up by whatever the table gave
    // away.
    const double bottomTop = appsTop + appsHeight + bottomGap;
    placeTop(m_bottomContainer, dh, kPadding, bottomTop, inner, bottomHeight);
    if (m_bottom && m_bottom->view())
        m_bottom->view()->setFrame(ui::Rect(0, 0, inner, bottomHeight));
    // The outline was taken when the window resized, before its views moved: take it again, or
    // the header would stay cut off where no compositor runs.
    if (resized || beside)
        invalidateShadow();
}

// The panel's body without its arrow, in Qt's global coordinates and rounded outwards to whole
// pixels. Before the background exists it is the whole window.
QRect PanelWindow::bodyOnScreen() const
{
    if (!m_background)
        return ui::Screen::toQtGlobal(frame()).toAlignedRect();
    return ui::Screen::toQtGlobal(m_background->convertRectToScreen(m_background->bounds())).toAlignedRect();
}

// The area a panel that is not beside the item has to fit in. A visible panel uses the screen it
// is on; a hidden one the screen of the item, because its own screen says nothing yet; then the
// main screen. None only when there is no screen to ask.
std::optional<ui::Rect> PanelWindow::visibleFrameForPanel() const
{
    if (isVisible())
        if (auto s = screen())
            return s->visibleFrame();
    // Not shown yet: the screen it will open on, under the status item.
    const PanelPlacement placement = m_deps.placement ? m_deps.placement() : PanelPlacement();
    if (const auto item = placement.itemRect())
        if (const auto area = placement.screenFor(*item))
            return ui::Screen::fromQtGlobal(QRectF(*area));
    if (auto main = ui::Screen::mainScreen())
        return main->visibleFrame();
    return std::nullopt;
}

// Takes ownership of the section; one set earlier is destroyed. Its view must be in the container
// before relayout, which reads the section's height. The scan starts only after that. A null
// section leaves no height and no gap.
void PanelWindow::setBottomSection(std::unique_ptr<PanelBottomSection> section)
{
    m_bottom = std::move(section);
    if (m_bottom && m_bottom->view())
        m_bottomContainer->addSubview(m_bottom->view());
    relayout();
    if (m_bottom)
        m_bottom->startScanOpenApp();
}

// --- docking -------------------------------------------------------------------------------

bool PanelWindow::isLocked() const
{
    return m_deps.panelDefaults->isWindowLocked();
}

void PanelWindow::setLocked(bool locked)
{
    m_deps.panelDefaults->saveWindowLockedState(locked);
}

// Docked state and arrow go together: this stores the flag and shows or hides the arrow to match.
// The window's outline changes with the arrow, so the shadow is taken again. It does not lay the
// panel out; the next relayout acts on the new flag.
void PanelWindow::showTriangle(bool show)
{
    // Written every time, so that a first start stores the docked state.
    setLocked(show);
    if (m_panelView)
        m_panelView->showTriangle(show);
    if (m_arrow)
        m_arrow->setHidden(!show);
    invalidateShadow();
}

// The first move of a drag detaches the panel and hides its arrow; each move, that one included,
// stores the place, so the last one stored is where the drag ended.
void PanelWindow::windowDragged()
{
    if (isLocked())
        showTriangle(false);
    m_deps.panelDefaults->saveWindowFramePosition(this);
}

// The place is stored after the move, so the window handed over already has its new origin.
void PanelWindow::setFrameOrigin(ui::Point origin)
{
    DraggableWindow::setFrameOrigin(origin);
    m_deps.panelDefaults->saveWindowFramePosition(this);
}

// Closed first, so the arrow comes back on a window nobody sees. The next show finds the flag set
// and puts the panel beside the item again.
void PanelWindow::closeAndMakeItLocked()
{
    close();
    showTriangle(true);
}

QString PanelWindow::CloseMainWindowIfNotActiveNotificationName()
{
    return QStringLiteral("CloseMainWindowIfNotActive");
}

// A detached panel stays open without the focus; only a docked one goes.
void PanelWindow::closeWindowIfNotActive()
{
    if (isVisible() && !isKeyWindow() && isLocked())
        close();
}

// A docked visible panel closes if canBeClosed, else it stays as it is. A detached visible one
// closes and docks; with canBeClosed that is all, else it opens again beside the item. A hidden
// one opens on the next turn, unless the press of this same click has just closed it: then the
// click is used up and only a later one opens the panel.
void PanelWindow::processActionOfStatusItem(bool canBeClosed)
{
    if (canBeClosed && m_closedByTrayPress && !isVisible()) {
        // The press that closed the panel was this click's, on the item.
        m_closedByTrayPress = false;
        return;
    }
    m_closedByTrayPress = false;
    if (isVisible()) {
        if (m_deps.hideNewsWindow)
            m_deps.hideNewsWindow();
        if (isLocked()) {
            if (canBeClosed)
                close();
            return;
        }
        closeAndMakeItLocked();
        if (canBeClosed)
            return;
    }
    // A new request replaces a waiting one and starts the count of retries again, so two quick
    // requests do not run two chains of retries side by side.
    if (m_pendingShow)
        m_pendingShow->cancel();
    m_retries = 0;
    std::weak_ptr<bool> alive = m_alive;
    m_pendingShow = m_deps.mainQueue->after(0, [this, alive] {
        if (alive.lock())
            showWindowIfPosible();
    });
}

// Calls itself again through the queue while the tray reports a geometry but no usable one: 20
// tries 10 ms apart, so about 200 ms. Then it shows the panel at the best guess. Without a tray
// geometry entry, or without a screen, there is nothing to wait for and it shows at once.
void PanelWindow::showWindowIfPosible()
{
    const PanelPlacement placement = m_deps.placement ? m_deps.placement() : PanelPlacement();
    // A tray that has not told where its icon is yet is waited for a little, not for ever.
    if (!placement.knowsItem() && m_retries < PanelPlacement::kMaxRetries && !placement.screens.empty()
        && placement.trayGeometry.has_value()) {
        ++m_retries;
        std::weak_ptr<bool> alive = m_alive;
        m_pendingShow = m_deps.mainQueue->after(PanelPlacement::kRetryMilliseconds / 1000.0, [this, alive] {
            if (alive.lock())
                showWindowIfPosible();
        });
        return;
    }
    if (isLocked())
        place();
    showNow();
}

void PanelWindow::place()
{
    // Docked, the layout puts the panel beside the item.
    relayout();
}

// The figures kept while hidden go in first, then the layout, so the window appears finished. The
// click on the item may still hold the left button while the window manager moves the new window,
// hence m_placing around the show. The table starts at its first row, and the watch for outside
// presses begins only once the panel is up.
void PanelWindow::showNow()
{
    refreshFigures();
    relayout();
    m_placing = true;
    makeKeyAndOrderFront();
    m_placing = false;
    m_processes->scrollToFirstRow();
    m_processes->updateApps();
    focusFreeUpButtonSoon();
    watchOutsidePresses(true);
}

// Asking for the state it is already in does nothing, so start and stop stay paired even when
// showNow runs on a visible panel. The monitor is made at the first use and kept for later shows.
void PanelWindow::watchOutsidePresses(bool on)
{
    if (on == m_watchingPresses)
        return;
    m_watchingPresses = on;
    if (!on) {
        if (m_presses)
            m_presses->stop();
        return;
    }
    if (!m_presses) {
        m_presses = std::make_unique<ui::PointerPressMonitor>();
        connect(m_presses.get(), &ui::PointerPressMonitor::pressed, this, [this](int button) {
            // The wheel and the extra buttons scroll or page; only a click closes.
            if (button >= 1 && button <= 3)
                pointerPressedAt(QCursor::pos());
        });
    }
    m_presses->start();
}

// Closes the docked panel on a press elsewhere. The tests before close() each name a press that
// belongs to someone else: an open menu, one of the program's own windows, the status item or the
// news window. A detached panel ignores outside presses.
void PanelWindow::pointerPressedAt(QPoint global)
{
    if (!isVisible() || !isLocked())
        return;
    // A press outside an open menu (the gear's) closes the menu alone.
    if (QApplication::activePopupWidget())
        return;
    // On one of the program's windows (the panel, its menus, Settings, the tray's own icon)
    // the press is the program's to handle.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->frameGeometry().contains(global))
            return;
    if (m_deps.isMouseDownOnStatusItem && m_deps.isMouseDownOnStatusItem())
        return;
    if (m_deps.isNewsWindowVisible && m_deps.isNewsWindowVisible())
        return;
    // On the tray's panel the press may be the click on the item, which a status-notifier host
    // sends a moment later: that click only closes.
    const PanelPlacement placement = m_deps.placement ? m_deps.placement() : PanelPlacement();
    bool onTray = false;
    for (const PanelPlacement::Strip& s : placement.strips())
        onTray = onTray || s.rect.contains(global);
    // Four pixels around the item count as the item, as a press may land on the padding of its
    // icon. The rectangle is used only when the tray or a click gave it; a guessed one could take
    // a press far from the icon for a click on it.
    if (const auto item = placement.itemRect(); item && placement.knowsItem())
        onTray = onTray || item->adjusted(-4, -4, 4, 4).contains(global);
    close();
    if (!onTray)
        return;
    // The click that follows would find the panel hidden and open it again. The flag makes
    // processActionOfStatusItem drop that click. If none comes, the timer clears the flag after
    // the grace time, so a later click opens the panel as usual.
    m_closedByTrayPress = true;
    if (m_pendingGraceEnd)
        m_pendingGraceEnd->cancel();
    std::weak_ptr<bool> alive = m_alive;
    m_pendingGraceEnd = m_deps.mainQueue->after(kOutsidePressGraceSeconds, [this, alive] {
        if (alive.lock())
            m_closedByTrayPress = false;
    });
}

// Waits 0.1 s after the show before it moves the focus. A newer request replaces the waiting one,
// and a panel closed meanwhile is left alone.
void PanelWindow::focusFreeUpButtonSoon()
{
    if (!m_deps.mainQueue)
        return;
    if (m_pendingFocus)
        m_pendingFocus->cancel();
    std::weak_ptr<bool> alive = m_alive;
    m_pendingFocus = m_deps.mainQueue->after(0.1, [this, alive] {
        if (alive.lock() && m_freeButton && isVisible())
            makeFirstResponder(m_freeButton);
    });
}

// Brings a detached panel back where it was left. The size is settled first, then the stored place
// is restored under m_placing so that it does not count as a drag. The layout in showNow then
// keeps that place. The last call needs a visible window, so it comes after the show; it catches a
// place on a screen that is no longer there.
void PanelWindow::showWindowIfNotLocked()
{
    if (isLocked())
        return;
    relayout();
    m_placing = true;
    m_deps.panelDefaults->restoreWindowFramePosition(this);
    m_placing = false;
    showNow();
    ensureOnSomeScreen();
}

// Any overlap with some screen's available area is enough to leave the panel alone, even a narrow
// strip. Otherwise it goes to the place beside the item, whether docked or not; the docked flag is
// not changed here.
void PanelWindow::ensureOnSomeScreen()
{
    if (!isVisible())
        return;
    const QRectF mine = ui::Screen::toQtGlobal(frame());
    for (QScreen* screen : QGuiApplication::screens())
        if (QRectF(screen->availableGeometry()).intersects(mine))
            return;
    // Nothing of the panel is on a screen any more: bring it back under the item.
    m_placing = true;
    const PanelPlacement placement = m_deps.placement ? m_deps.placement() : PanelPlacement();
    if (const auto topLeft = placement.topLeft(mine.size().toSize())) {
        m_lastPlaced = topLeft;
        setFrameTopLeftPoint(ui::Screen::fromQtGlobal(QPointF(*topLeft)));
    }
    m_placing = false;
}

// Runs a turn after the focus left. The docked panel stays if the application is still active, as
// when another of its windows took the focus, if the press is on the status item, whose click
// decides by itself, or if the news window is visible.
void PanelWindow::windowDidResignKey()
{
    if (!isVisible() || !isLocked())
        return;
    if (m_deps.isApplicationActive && m_deps.isApplicationActive())
        return;
    if (m_deps.isMouseDownOnStatusItem && m_deps.isMouseDownOnStatusItem())
        return;
    if (m_deps.isNewsWindowVisible && m_deps.isNewsWindowVisible())
        return;
    close();
}

// Ctrl+comma is taken even without a delegate and then does nothing. Escape closes the panel,
// docked or detached, but only without modifiers; other keys go to the base class.
void PanelWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Comma && (event->modifiers() & Qt::ControlModifier)) {
        if (m_delegate)
            m_delegate->panelWindowWantsToOpenPreferences(*this);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    DraggableWindow::keyPressEvent(event);
}

// --- figures -------------------------------------------------------------------------------

void PanelWindow::fillInfoPanel(double usedFraction, qint64 usedBytes, qint64 totalBytes)
{
    const float percent = float(usedFraction * 100.0);
    // The limit is tested before rounding and is exclusive: exactly 60 stays in the normal colour,
    // while 60.4 is orange although the label reads 60%.
    m_orange = percent > 60.0f;
    // The format pads to two places, so 7 gives " 7%"; the space is trimmed off before the text is
    // styled.
    const QString text = QString::asprintf("%2.0f%c", double(percent), '%');
    m_ramUsedLabel->setAttributedStringValue(
        styled(FigmaTextStyle::large_title, m_orange ? FigmaColor::other_status_number_orange : FigmaColor::text_1,
            text.trimmed(), ui::TextAlignment::Left));
    m_usedSizeString = PanelWindowLocalizable::memoryUsedLabel(memorySize(usedBytes), memorySize(totalBytes));
    m_ramUsedLabel->setAccessibilityHelp(m_usedSizeString);
    // The screen reader hears only changes of the whole number: 61.2 followed by 61.4 is 61 both
    // times and posts nothing.
    const int shownPercent = int(std::lround(percent));
    if (m_ramUsedLabel->accessibilityValue() != QVariant(shownPercent)) {
        m_ramUsedLabel->setAccessibilityValue(shownPercent);
        ui::Accessibility::post(m_ramUsedLabel.data(), ui::Accessibility::Notification::ValueChanged);
    }
    // The used text is refreshed only while it is the one shown; the cleaned text stays until its
    // own time is up.
    if (m_infoTag == 1)
        infoSubtitleStyle();
    m_diagram->updateCategorySize(MemoryUsageCategory::Used, usedBytes);
    // If the used bytes exceed the total, the free part is 0 and not negative.
    m_diagram->updateCategorySize(MemoryUsageCategory::Free, std::max<qint64>(0, totalBytes - usedBytes));
}

// A negative size or an empty time means there is no free-up to tell of, and the text stays empty.
// A size of 0 counts as a result and is shown. The label itself is not touched; the text appears
// when the label next flips.
void PanelWindow::fillLastCleanedLabel(qint64 size, const QString& timeDescription)
{
    m_cleanedSizeString.clear();
    if (size >= 0 && !timeDescription.isEmpty())
        m_cleanedSizeString = PanelWindowLocalizable::memoryCleaned(memorySize(size), timeDescription);
}

// The label now has something to flip to, so it starts to take clicks. Setting the tag to 1 first
// makes the call always show the cleaned text, even if an earlier one is still up, and gives it
// its full time again.
void PanelWindow::onPurgedMemory()
{
    m_infoLabel->setTrackingEnabled(true);
    m_infoLabel->setDisabled(false);
    m_infoTag = 1;
    subtitleLabelClicked();
}

// Flips the label between the used text (tag 1) and the cleaned text (tag 2). It serves the user's
// click, the end of a free-up and its own timer alike. The timer is cancelled first: after a click
// back to the used text, an old one would otherwise flip the label again.
void PanelWindow::subtitleLabelClicked()
{
    if (m_pendingLabelFlip)
        m_pendingLabelFlip->cancel();
    if (m_infoTag == 1) {
        m_infoTag = 2;
        const auto style = TextStyleApplierGenerator::applier(
            FigmaTextStyle::caption2, PanelPalette::color(FigmaColor::other_ramsize_click));
        m_infoLabel->setMainStyle(style);
        m_infoLabel->setHoveredStyle(style);
        m_infoLabel->setText(m_cleanedSizeString);
        std::weak_ptr<bool> alive = m_alive;
        // Only the cleaned text has a timer. It calls this method again with the tag at 2, which
        // leads to the other branch and back to the used text.
        m_pendingLabelFlip = m_deps.mainQueue->after(kCleanedTextSeconds, [this, alive] {
            if (alive.lock())
                subtitleLabelClicked();
        });
    } else {
        m_infoTag = 1;
        const auto style
            = TextStyleApplierGenerator::applier(FigmaTextStyle::caption, PanelPalette::color(FigmaColor::text_3));
        m_infoLabel->setMainStyle(style);
        m_infoLabel->setHoveredStyle(style);
        m_infoLabel->setText(m_usedSizeString);
    }
}

// Sets only the text that belongs to the current tag; the styles change in subtitleLabelClicked.
void PanelWindow::infoSubtitleStyle()
{
    if (m_infoLabel)
        m_infoLabel->setText(m_infoTag == 1 ? m_usedSizeString : m_cleanedSizeString);
}

void PanelWindow::updateContentData()
{
    m_processes->updateApps();
}

void PanelWindow::rescan()
{
    m_processes->updateApps();
    if (m_bottom)
        m_bottom->rescan();
}

// --- memory section ------------------------------------------------------------------------

void PanelWindow::configureExpandedStateOfMemoryUsageSection()
{
    m_expanded = m_deps.shellDefaults->isMemoryUsageSectionExpanded();
    m_expandable->setAlphaValue(m_expanded ? 1 : 0);
    // Set before the height, because setExpandableHeight lays the panel out at once and reads this
    // spacing.
    m_freeUpSpacing = m_expanded ? kFreeUpSpacingExpanded : 0;
    setExpandableHeight(m_expanded ? kExpandedHeight : 0);
    m_disclosure->setIsExpanded(m_expanded);
}

// Each call is a full layout, so the window's own height follows the section. Anything else the
// layout needs must be set before it.
void PanelWindow::setExpandableHeight(double height)
{
    m_expandHeight = height;
    relayout();
}

// Works out the direction from the section's alpha, which is exactly 0 only when collapsed. A
// running animation is therefore brought to its end first: a press in the middle of a collapse
// finds alpha 0 and expands, instead of collapsing again with two animations writing the same
// height.
void PanelWindow::disclosureMemoryUsageBtnPressed()
{
    finishExpandAnimation();
    const bool expand = m_expandable->alphaValue() == 0;
    m_disclosure->setIsExpandedAnimate(expand);
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(int(kExpandDuration * 1000));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(expand ? 0.0 : 1.0);
    animation->setEndValue(expand ? 1.0 : 0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // One value from 0 to 1 drives alpha, spacing and height together. Half way, at 0.5, the
        // section is half transparent and half open, and the window is laid out for that height.
        const double t = v.toDouble();
        m_expandable->setAlphaValue(t);
        m_freeUpSpacing = kFreeUpSpacingExpanded * t;
        setExpandableHeight(kExpandedHeight * t);
    });
    connect(animation, &QVariantAnimation::finished, this, [this, expand] {
        // The end values are set outright, since the next press compares alpha with exactly 0.
        m_expandable->setAlphaValue(expand ? 1 : 0);
        m_freeUpSpacing = expand ? kFreeUpSpacingExpanded : 0;
        setExpandableHeight(expand ? kExpandedHeight : 0);
        // Stored only once the animation is done.
        m_expanded = m_expandable->alphaValue() != 0;
        m_deps.shellDefaults->setIsMemoryUsageSectionExpanded(m_expanded);
    });
    m_expandAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Setting the time to the full duration stops the animation within this call, so its finished
// handler has run, and the new state is stored, before the caller goes on. Without a running
// animation nothing happens.
void PanelWindow::finishExpandAnimation()
{
    if (m_expandAnimation && m_expandAnimation->state() == QAbstractAnimation::Running)
        m_expandAnimation->setCurrentTime(m_expandAnimation->duration());
}

// --- purge controller ----------------------------------------------------------------------

void PanelWindow::memoryFiguresChanged(const MemoryReading& reading, bool)
{
    // Nobody sees a hidden panel: the last reading is shown when it is shown (showNow).
    m_pendingReading = reading;
    if (!isVisible())
        return;
    refreshFigures();
    updateContentData();
}

// Uses up the waiting reading, so a second call without a new one does nothing. Before the first
// reading arrives the labels stay as build left them.
void PanelWindow::refreshFigures()
{
    if (!m_pendingReading)
        return;
    const MemoryReading reading = *m_pendingReading;
    m_pendingReading.reset();
    fillInfoPanel(reading.usedFraction(), reading.usedBytes(), reading.totalBytes());
}

void PanelWindow::purgeStarted()
{
    // Hiding the focused button would move the focus on (a second Space then opens the gear
    // menu): the cleaning button in its place holds it, and it comes back when the button does.
    m_freeButtonHadFocus = m_freeButton && m_freeButton->hasFocus();
    beginProgress();
    // beginProgress has hidden the button by now, and disabling it keeps it from starting a second
    // free-up until purgeEnded. The focus moves last, when the cleaning button is already fading
    // in.
    m_freeButton->setEnabled(false);
    m_animatedFreeButton->setTitle(PanelWindowLocalizable::cleaningBtnTitle());
    if (m_freeButtonHadFocus)
        makeFirstResponder(m_animatedFreeButton);
}

// Set without animation: the fill jumps to each reported value, and only the last stretch, in
// endProgress, is animated.
void PanelWindow::purgeProgress(float progress)
{
    m_progress = progress;
    m_progressBar->setProgress(progress, false);
}

// The button is made ready while it is still hidden; endProgress brings it back into sight once
// the bar has filled up.
void PanelWindow::purgeEnded()
{
    m_freeButton->setEnabled(true);
    m_freeButton->setTitle(PanelWindowLocalizable::freeUpBtnTitle());
    endProgress();
}

// The fill is reset before the bar is shown, so the end of the last free-up does not flash up. The
// free-up button goes at once, while the cleaning button and the bar fade in.
void PanelWindow::beginProgress()
{
    m_progress = 0;
    m_freeButton->beginProgress();
    m_progressBar->resetProgress();
    m_progressBar->setHidden(false);
    QPointer<PanelWindow> self(this);
    ui::AnimationContext::runAnimationGroup([self](ui::AnimationContext& context) {
        context.setDuration(kFreeUpFadeInDuration);
        context.setTimingFunction(ui::TimingFunction::easeInEaseOut());
        self->m_freeButton->setHidden(true);
        self->m_animatedFreeButton->animator().setAlphaValue(1);
        self->m_progressBar->animator().setAlphaValue(1);
    });
}

// Runs in three stages: the bar fills to the end, then the cleaning button and the bar fade out
// while the free-up button returns, then the cleanup. Each stage starts from the callback of the
// one before. The window may be destroyed in between, so the callbacks hold a QPointer and test it
// first.
void PanelWindow::endProgress()
{
    m_progress = 1;
    QPointer<PanelWindow> self(this);
    m_progressBar->setProgress(1.0, true, [self] {
        if (!self)
            return;
        ui::AnimationContext::runAnimationGroup(
            [self](ui::AnimationContext& context) {
                context.setDuration(kFreeUpFadeOutDuration);
                context.setTimingFunction(ui::TimingFunction::easeInEaseOut());
                self->m_animatedFreeButton->animator().setAlphaValue(0);
                self->m_progressBar->animator().setAlphaValue(0);
                self->m_freeButton->setHidden(false);
            },
            [self] {
                if (!self)
                    return;
                self->m_freeButton->endProgress();
                // A free-up started meanwhile keeps its bar.
                if (!self->m_freeButton->isHidden()) {
                    self->m_progressBar->setHidden(true);
                    // Unless the user moved the focus meanwhile.
                    const QWidget* focus = self->firstResponder();
                    if (self->m_freeButtonHadFocus && self->isVisible()
                        && (!focus || focus == self->m_animatedFreeButton || focus == self->m_freeButton))
                        self->makeFirstResponder(self->m_freeButton);
                    // The note of the focus serves one free-up only; purgeStarted takes a new one
                    // each time.
                    self->m_freeButtonHadFocus = false;
                }
            });
    });
}

// The amount is not used here: the text to show comes from lastFreeChanged, as it stands when the
// label flips.
void PanelWindow::purgedMemory(qint64)
{
    onPurgedMemory();
}

void PanelWindow::lastFreeChanged(qint64 size, const QString& timeText)
{
    // Told every tick; the text changes about once a minute.
    if (m_lastFree && m_lastFree->first == size && m_lastFree->second == timeText)
        return;
    // Nothing is stored before the first call, so that one always gets through, whatever its
    // values are.
    m_lastFree = std::make_pair(size, timeText);
    fillLastCleanedLabel(size, timeText);
}

} // namespace app
