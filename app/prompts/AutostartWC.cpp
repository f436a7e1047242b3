/*
 * Builds and runs the small borderless window that offers launch at login. The constructor makes
 * the window, its views and two buttons and fills in the fixed texts; the freed amount comes later
 * through setCleanedSize, and placeUnder derives size, position and arrow side from the tray's
 * geometry. A caller constructs it, places it, sets the amount and then shows it. Both buttons
 * close the window: one goes through the preferences model and reports a failure, the other stores
 * the refusal in the shell defaults.
 */
#include "app/prompts/AutostartWC.h"

#include <QGuiApplication>

#include <QScreen>
#include <cmath>

#include "alerts/alert/ZTAlert.h"
#include "alerts/background/DrawingConstants.h"
#include "alerts/background/PopupWindowMainView.h"
#include "app/panel/PanelPlacement.h"
#include "app/prompts/AutostartView.h"
#include "app/prompts/AutostartWCLocalizable.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "foundation/text/ByteCountFormatterExtension.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "preferences/login/VirelleRunAtLoginManager.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/ShellDefaults.h"
#include "preferences/strings/AlertsStringsPaleteLocalizable.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/TagweaveBridge.h"
#include "styles/TextStyleApplierGenerator.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

using namespace foundation;
using namespace controls;
using namespace styles;
using namespace alerts;
using namespace windows;
using namespace preferences;

namespace app {

// See-through around the body, so the arrow's strip and the rounded corners show what lies behind
// the window.
class AutostartWindow : public WindowWithCustomControlsCanBecomeKeyAndMainWindow {
public:
    explicit AutostartWindow(const ui::Rect& rect) : WindowWithCustomControlsCanBecomeKeyAndMainWindow(rect)
    {
        setTitlebarAppearsTransparent(true);
        setOpaque(false);
        setBackgroundColor(ui::Color::clear());
        setStyleMask(styleMask() | ui::WindowStyleMaskFullSizeContentView);
        // Starts as if the arrow were on top: 21 + 8.5 = 29.5. placeUnder sets both offsets again
        // once the tray's edge is known.
        setControlsTop(21 + AutostartWC::kArrowHeight);
        setControlsLeading(12);
        setLevel(ui::WindowLevel::Floating);
        // It hangs off the status item: no entry in the task list.
        setWindowRole(ui::WindowRole::Attached);
        // Called last, with the settings made. In this constructor's body a virtual call already
        // reaches the isButtonAvailable override below; from the base constructor it would get the
        // base version.
        updateButtons();
    }

    // A borderless offer: no window buttons to draw or to focus; Escape still closes it.
    bool isButtonAvailable(WindowButton) const override { return false; }
};

namespace {

ui::TextField* makeLabel(bool wrapping)
{
    ui::TextField* label
        = wrapping ? ui::TextField::wrappingLabelWithString(QString()) : ui::TextField::labelWithString(QString());
    label->setDrawsBackground(false);
    return label;
}

// Lets the layout count from the top although y grows from the bottom: in the 196-high body a top
// of 44 and a height of 22 give y = 196 - 44 - 22 = 130. A null view is skipped.
void placeTop(ui::View* view, double parentHeight, double x, double top, double width, double height)
{
    if (view)
        view->setFrame(ui::Rect(x, parentHeight - top - height, width, height));
}

} // namespace

AutostartWC::AutostartWC(ShellDefaults& shellDefaults, PreferencesModel& preferences, QString appName)
    : m_shell(shellDefaults), m_preferences(preferences), m_appName(std::move(appName))
{
    m_window = std::make_unique<AutostartWindow>(ui::Rect(0, 0, kWidth, kHeight + kArrowHeight));
    auto* content = new AutostartView(ui::Rect(0, 0, kWidth, kHeight + kArrowHeight), kArrowHeight);
    m_window->setContentView(content);
    m_content = content;
    // The body keeps its 320 by 196 size on every tray edge; placeUnder just moves it within the
    // content view.
    m_background = new PopupWindowMainView(ui::Rect(0, 0, kWidth, kHeight));
    content->addSubview(m_background);
    m_titleLabel = makeLabel(false);
    m_cleanedLabel = makeLabel(true);
    m_promptLabel = makeLabel(true);
    m_hintLabel = makeLabel(true);
    for (ui::TextField* label : {m_titleLabel.data(), m_cleanedLabel.data(), m_promptLabel.data(), m_hintLabel.data()})
        m_background->addSubview(label);
    auto makeButton = [&](const QString& images) {
        auto* b = new HoverCustomButton(ui::Rect(0, 0, 120, 32), CustomButton::Origin::Nib);
        b->setAlignment(ui::TextAlignment::Center);
        b->setImagePosition(ui::ImagePosition::ImageOverlaps);
        b->setImageScaling(ui::ImageScaling::AxesIndependently);
        b->setBordered(false);
        b->awakeFromNib();
        const QString folder = platform::Bundle::main().resourcePath();
        b->setWithImage(ui::Image::named(images + QStringLiteral("_state"), folder),
            ui::Image::named(images + QStringLiteral("_hover"), folder),
            ui::Image::named(images + QStringLiteral("_click"), folder));
        m_background->addSubview(b);
        return b;
    };
    m_secondaryButton = makeButton(QStringLiteral("secondary_button"));
    m_mainButton = makeButton(QStringLiteral("main_button"));
    m_secondaryButton->setAction([this](QObject*) { secondaryButtonPressed(); });
    m_mainButton->setAction([this](QObject*) { mainButtonPressed(); });
    configureUI();
}

// Defined here because unique_ptr needs the complete AutostartWindow to delete it, and the header
// merely declares that class.
AutostartWC::~AutostartWC() = default;

ui::Window* AutostartWC::window() const
{
    return m_window.get();
}

bool AutostartWC::shouldBeShown()
{
    return !VirelleRunAtLoginManager::shared().isEnabledToAutoLaunchWithHelperApp();
}

void AutostartWC::configureUI()
{
    m_background->setDrawHeader(false);
    m_background->setBorderWidth(0);
    m_background->setSolidBorder(std::nullopt);
    m_background->setCornerRadius(autostartPopupCornerRadius);

    const double h = kHeight;
    const double inner = kWidth - 48;
    placeTop(m_titleLabel, h, 24, 44, inner, 22);
    placeTop(m_cleanedLabel, h, 24, 70, inner, 20);
    placeTop(m_promptLabel, h, 24, 92, inner, 36);
    // Two equal buttons with a gap of 12: (272 - 12) / 2 = 130 each, at x 24 and 24 + 130 + 12 =
    // 166. The right one ends at 296, which is 24 from the edge, like the left one.
    placeTop(m_secondaryButton, h, 24, 134, (inner - 12) / 2, 30);
    placeTop(m_mainButton, h, 24 + (inner - 12) / 2 + 12, 134, (inner - 12) / 2, 30);
    placeTop(m_hintLabel, h, 24, 170, inner, 18);

    const QString appName = m_appName;
    auto title = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_title1, FigmaColor::popups_text_1,
        ui::TextAlignment::Natural, ui::LineBreakMode::ByWordWrapping);
    m_titleLabel->setAttributedStringValue(title->convertString(title->prepareString(appName)));
    // No size is set yet during construction, so this leaves the label empty then.
    updateCleanedMemoryLabel();

    auto prompt = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_text2, FigmaColor::popups_text_1,
        ui::TextAlignment::Left, ui::LineBreakMode::ByWordWrapping);
    ui::MutableAttributedString question
        = prompt->convertString(prompt->prepareString(AutostartWCLocalizable::autostartPromptLabel()));
    auto spacing = std::make_shared<ui::ParagraphStyle>();
    spacing->lineSpacing = 2;
    ui::TextAttributes paragraph;
    paragraph.paragraphStyle = spacing;
    question.addAttributes(paragraph, {0, question.length()});
    m_promptLabel->setAttributedStringValue(question);

    m_secondaryButton->apply(FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button6));
    m_secondaryButton->apply(CustomButtonStyleDefaultModifier::textColor(
        FigmaColor(FigmaColor::popups_button_secondary_text_default).color()));
    m_secondaryButton->setTitle(AutostartWCLocalizable::secondaryButtonTitle());
    m_mainButton->apply(FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button4));
    m_mainButton->apply(CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::text_2).color()));
    m_mainButton->setTitle(AutostartWCLocalizable::mainButtonTitle());

    auto hint = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_caption4, FigmaColor::popups_text_1,
        ui::TextAlignment::Natural, ui::LineBreakMode::ByWordWrapping);
    m_hintLabel->setAttributedStringValue(
        hint->convertString(hint->prepareString(AutostartWCLocalizable::preferencesHint())));
}

void AutostartWC::setCleanedSize(quint64 bytes)
{
    m_cleanedSize = bytes;
    updateCleanedMemoryLabel();
}

void AutostartWC::updateCleanedMemoryLabel()
{
    // Tests whether a size was set, not its value: a set size of 0 is still shown.
    if (!m_cleanedSize)
        return;
    // Memory in units of 1,024, as the panel and the notice show it.
    const QString size = ByteCountFormatterExtension::localizedSizeFromCountStyle(
        *m_cleanedSize, ByteCountFormatter::CountStyle::Memory);
    TagweaveBridge bridge;
    bridge.applyFigmaStyleForTagKeepingColor(FigmaTextStyle::popups_text2, FigmaColor::popups_text_1, QString());
    bridge.applyFigmaStyleForTagKeepingColor(
        FigmaTextStyle::popups_text3, FigmaColor::popups_text_1, QStringLiteral("progress"));
    // The size is escaped before it goes into the tagged sentence, or an angle bracket in it could
    // be read as markup. The sentence's own tags stay unescaped so that the bridge finds them.
    m_cleanedLabel->setAttributedStringValue(
        bridge.convertString(AutostartWCLocalizable::cleanedMemoryLabel(TagweaveBridge::escape(size))));
}

// Works out layout, size and position first and touches the window after that, so both early
// returns leave the earlier geometry as it was.
void AutostartWC::placeUnder(const PanelPlacement& placement, std::optional<QRect> openPanel)
{
    const auto item = placement.itemRect();
    if (!item)
        return;
    const auto area = placement.screenFor(*item);
    const TrayEdge edge = placement.edge();
    // 8.5 rounds up to 9, which gives whole-pixel windows: 320 by 205 for a top or bottom tray,
    // 329 by 196 for a side tray.
    const int arrow = int(std::ceil(kArrowHeight));
    // An open panel holds the place under the item: the prompt goes beside the panel, its body
    // level with the panel's body top whatever the tray's edge, and points at nothing.
    const bool besidePanel = openPanel && openPanel->isValid() && area;
    // Beside the panel no arrow needs room; Top puts the body at the window's origin, and the
    // window shrinks to the body's size.
    const TrayEdge layout = besidePanel ? TrayEdge::Top : edge;
    QSize size = layout == TrayEdge::Left || layout == TrayEdge::Right ? QSize(int(kWidth) + arrow, int(kHeight))
                                                                       : QSize(int(kWidth), int(kHeight) + arrow);
    if (besidePanel)
        size = QSize(int(kWidth), int(kHeight));
    QPoint topLeft;
    double arrowCentre = -1;
    if (besidePanel) {
        const int m = PanelPlacement::kScreenMargin;
        const int gap = PanelPlacement::kScreenMargin;
        // Left of the panel first, and right of it if that would cross the area's left margin.
        // QRect::right() is the last pixel inside: a panel at x 1000 and 300 wide has right()
        // 1299, so 1 is added to reach 1300.
        int x = openPanel->left() - gap - size.width();
        if (x < area->left() + m)
            x = openPanel->right() + 1 + gap;
        topLeft = PanelPlacement::clamped(QPoint(x, openPanel->top()), size, area->adjusted(m, m, -m, -m));
    } else if (const auto place = placement.place(size)) {
        topLeft = place->topLeft;
        arrowCentre = place->arrowCentre;
    } else {
        return;
    }
    m_edge = layout;
    m_arrowShown = !besidePanel;
    m_window->setContentSize(ui::Size(size.width(), size.height()));
    m_content->setFrame(ui::Rect(0, 0, size.width(), size.height()));
    m_content->setArrow(layout, arrowCentre, !besidePanel);
    const double a = kArrowHeight;
    // A body at y 0 leaves the strip above it for a top arrow. For Bottom the body moves up by 205
    // - 196 = 9, for Left it moves right by 329 - 320 = 9, and for Right the strip is what remains
    // beside it.
    switch (layout) {
    case TrayEdge::Top:
        m_background->setFrame(ui::Rect(0, 0, kWidth, kHeight));
        break;
    case TrayEdge::Bottom:
        m_background->setFrame(ui::Rect(0, size.height() - kHeight, kWidth, kHeight));
        break;
    case TrayEdge::Left:
        m_background->setFrame(ui::Rect(size.width() - kWidth, 0, kWidth, kHeight));
        break;
    case TrayEdge::Right:
        m_background->setFrame(ui::Rect(0, 0, kWidth, kHeight));
        break;
    }
    // The offsets follow the body: a top arrow gives 21 + 8.5 = 29.5, a left one a leading of 12 +
    // 9 = 21. Beside the panel they stay at 21 and 12.
    m_window->setControlsTop(21 + (layout == TrayEdge::Top && !besidePanel ? a : 0)
        + (layout == TrayEdge::Bottom ? size.height() - kHeight - a : 0));
    m_window->setControlsLeading(12 + (layout == TrayEdge::Left ? size.width() - kWidth : 0));
    // topLeft is in Qt's coordinates, where y grows downward, so it is converted. This comes after
    // setContentSize, so the corner is set for the final size.
    m_window->setFrameTopLeftPoint(ui::Screen::fromQtGlobal(QPointF(topLeft)));
}

void AutostartWC::showWindow()
{
    m_window->makeKeyAndOrderFront();
}

void AutostartWC::mainButtonPressed()
{
    const bool loginOn = m_preferences.turnOnAutoStartAndAutoFree();
    // Closed before a failure is reported, so the floating prompt does not stay up during the
    // modal alert.
    m_window->close();
    if (!loginOn) {
        if (m_failureAlert) {
            m_failureAlert();
        } else {
            auto alert = ZTAlert::make();
            alert->setMessageText(AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText());
            alert->setInformativeText(AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledYesI());
            alert->runModal();
        }
    }
}

void AutostartWC::secondaryButtonPressed()
{
    // Stored before closing, so handlers of the window's close already find the answer. Closing
    // the window in another way does not reach this line.
    m_shell.setShowAutostartPopupAfterPurge(false);
    m_window->close();
}

} // namespace app
