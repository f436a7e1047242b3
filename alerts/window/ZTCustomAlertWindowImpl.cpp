/*
 * Builds, lays out and drives the custom alert window in code. The constructor builds the views
 * through a registered nib loader; apply then takes the look and leaves the controls hidden, and
 * applyContent fills texts and buttons, so apply comes first. Changes to content, width, link or
 * the check box's visibility end in updateLayout, which writes named constants, works out the
 * height and sets the frames. Clicks, key buttons and touch bar items are turned into a button
 * type and meet in handle, which calls the completion or the link action; closing is left to the
 * caller.
 */
#include "alerts/window/ZTCustomAlertWindowImpl.h"

#include <algorithm>
#include <cmath>

#include "alerts/alert/AlertApplicationIcon.h"
#include "alerts/alert/AlertModifierState.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/cells/ZTCustomAlertSuppressionButton.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButton.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ViewExtensions.h"
#include "platform/core/Bundle.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/EventMonitor.h"

using namespace controls;

namespace alerts {

namespace {

constexpr double kMessageHeight = 20;
constexpr double kLinkHeight = 16;
constexpr double kCheckboxHeight = 16;
constexpr double kButtonHeight = 32;
constexpr double kTextTrailing = 20;
constexpr double kInformativeLineHeight = 24;

// The alert's window: borderless, and still able to take the keys.
class AlertWindow : public ui::Window {
public:
    AlertWindow()
        : ui::Window(ui::Rect(0, 0, ZTCustomAlertWindowImpl::kDefaultWidth, ZTCustomAlertWindowImpl::kHeight),
            ui::WindowStyleMaskBorderless)
    {
    }
    bool canBecomeKeyWindow() const override { return true; }
};

CustomButtonStyleModifierPtr textMargin(double head, double tail)
{
    return CompoundCustomButtonStyleModifier::withDefaultModifiers(
        {CustomButtonStyleDefaultModifier::textMargin(head, tail)})
        .shared();
}

} // namespace

// The constructor creates an entry for each name here. layoutViews relies on that where it uses
// the result of constraint() without a null test, so thirdBtnRightConstraint in particular must
// stay in the list.
const std::vector<QString>& ZTCustomAlertWindowImpl::constraintNames()
{
    static const std::vector<QString> names{
        QStringLiteral("informativeTextLabelGreaterOfEqualHeight"),
        QStringLiteral("checkboxTopConstraint"),
        QStringLiteral("checkboxBottomConstraint"),
        QStringLiteral("firstBtnRightConstraint"),
        QStringLiteral("secondBtnRightConstraint"),
        QStringLiteral("thirdBtnRightGreaterOrEqualConstraint"),
        QStringLiteral("thirdBtnRightConstraint"),
        QStringLiteral("thirdBtnLeftConstraint"),
        QStringLiteral("thirdBtnLeftGreaterOrEqualConstraint"),
        QStringLiteral("fourthBtnLeftConstraint"),
        QStringLiteral("fiveBtnTopConstraint"),
        QStringLiteral("bottomConstraint"),
        QStringLiteral("iconLeftConstraint"),
        QStringLiteral("iconTopConstraint"),
        QStringLiteral("iconWidthConstraint"),
        QStringLiteral("iconHeightConstraint"),
        QStringLiteral("titleTopConstraint"),
        QStringLiteral("textTopConstraint"),
        QStringLiteral("textLeftConstraint"),
        QStringLiteral("firstButtonWidthLayoutConstraint"),
        QStringLiteral("secondButtonWidthLayoutConstraint"),
        QStringLiteral("thirdButtonWidthLayoutConstraint"),
    };
    return names;
}

void ZTCustomAlertWindowImpl::registerNib()
{
    if (ui::NibRegistry::hasNib(nibName()))
        return;
    ui::NibRegistry::registerNib(nibName(), [](QObject* owner, std::vector<QObject*>& topLevel) {
        if (auto* controller = qobject_cast<ZTCustomAlertWindowImpl*>(owner))
            controller->build(topLevel);
    });
}

ZTCustomAlertWindowImpl::ZTCustomAlertWindowImpl(QObject* parent) : ui::WindowController(nullptr, parent)
{
    m_config = ZTCustomAlertWindowConfig::empty();
    // The nib's own constants; the layout passes set most of them again.
    const std::map<QString, double> initial{
        {QStringLiteral("thirdBtnRightGreaterOrEqualConstraint"), 12},
        {QStringLiteral("thirdBtnRightConstraint"), 12},
        {QStringLiteral("thirdBtnLeftConstraint"), 12},
        {QStringLiteral("firstBtnRightConstraint"), 20},
        {QStringLiteral("secondBtnRightConstraint"), 12},
        {QStringLiteral("bottomConstraint"), 20},
        {QStringLiteral("titleTopConstraint"), 23},
        {QStringLiteral("textTopConstraint"), 5},
        {QStringLiteral("firstButtonWidthLayoutConstraint"), 105},
        {QStringLiteral("secondButtonWidthLayoutConstraint"), 105},
        {QStringLiteral("thirdButtonWidthLayoutConstraint"), 105},
    };
    for (const QString& name : constraintNames()) {
        auto it = initial.find(name);
        m_constraints[name] = LayoutConstraint{it == initial.end() ? 0.0 : it->second, true};
    }
    registerNib();
    ui::NibRegistry::loadNib(nibName(), this);
    // Comes last, as its monitor compares events with the window that loadNib has just built.
    windowDidLoad();
}

ZTCustomAlertWindowImpl::~ZTCustomAlertWindowImpl() = default;

// Adds a missing name with default values, so a misspelt one goes unnoticed here; constant() and
// constraint() look up without adding.
ZTCustomAlertWindowImpl::LayoutConstraint& ZTCustomAlertWindowImpl::c(const char* name)
{
    return m_constraints[QString::fromLatin1(name)];
}

const ZTCustomAlertWindowImpl::LayoutConstraint* ZTCustomAlertWindowImpl::constraint(const QString& name) const
{
    auto it = m_constraints.find(name);
    return it == m_constraints.end() ? nullptr : &it->second;
}

// Makes the window and its views; the frames given here are placeholders that layoutViews
// replaces. The background container is added first, so the later siblings draw over it.
// awakeFromNib is called by hand because nothing is decoded from a nib file.
void ZTCustomAlertWindowImpl::build(std::vector<QObject*>& topLevel)
{
    auto* window = new AlertWindow();
    ui::View* content = window->contentView();
    // Read as an alert, not as a plain frame.
    content->setAccessibilitySubrole(ui::AccessibilitySubrole::Alert);
    auto add = [content](auto* view) {
        content->addSubview(view);
        return view;
    };
    m_backgroundContainerView = add(new ui::View(content->bounds()));
    m_backgroundContainerView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    m_iconImageView = add(new ui::ImageView());
    m_iconImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);

    m_messageTextLabel = add(ui::TextField::labelWithString(QString()));
    m_messageTextLabel->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_messageTextLabel->setMaximumNumberOfLines(1);
    m_informativeTextLabel = add(ui::TextField::wrappingLabelWithString(QString()));

    // Every response and link button answers with the type its place gives it.
    const auto respond = [this](QObject* sender) {
        if (auto type = buttonType(sender))
            handle(*type);
    };
    auto makeResponse = [&]() {
        auto* b = add(new HoverCustomButton(ui::Rect(0, 0, 105, kButtonHeight), CustomButton::Origin::Nib));
        b->setImagePosition(ui::ImagePosition::ImageOverlaps);
        b->setImageScaling(ui::ImageScaling::AxesIndependently);
        b->setBordered(false);
        b->awakeFromNib();
        b->setAction(respond);
        return b;
    };
    m_firstButton = makeResponse();
    m_secondButton = makeResponse();
    m_thirdButton = makeResponse();
    // Two link buttons exist for one link: the fourth sits in the button row, the fifth on its own
    // line under the text. linkButton picks between them.
    auto makeLink = [&] {
        auto* b = add(new CustomButton(ui::Rect(0, 0, 100, kLinkHeight), CustomButton::Origin::Nib));
        b->setBordered(false);
        b->awakeFromNib();
        b->setAction(respond);
        return b;
    };
    m_fourthButton = makeLink();
    m_fivethButton = makeLink();

    m_suppressionButton = add(new ZTCustomAlertSuppressionButton(ui::Rect(0, 0, 240, kCheckboxHeight)));
    m_suppressionButton->setButtonType(ui::ButtonType::Switch);
    m_suppressionButton->setBordered(false);
    m_suppressionButton->setImagePosition(ui::ImagePosition::ImageLeft);

    // Key buttons are one point in size and transparent, and answer to a bare key with no
    // modifiers. They run through the same buttonType and handle path as a click.
    auto makeKey = [&](const QString& key) {
        auto* b = add(new ui::Button(ui::Rect(0, 0, 1, 1)));
        b->setTitle(QString());
        b->setTransparent(true);
        b->setKeyEquivalent(key);
        b->setKeyEquivalentModifierMask(0);
        b->setAction([this](QObject* sender) {
            if (auto type = buttonType(sender))
                handle(*type);
        });
        return b;
    };
    m_escButton = makeKey(QStringLiteral("\x1b"));
    m_returnButton = makeKey(QStringLiteral("\r"));

    topLevel.push_back(window);
    setWindow(window);
    awakeFromNib();
}

void ZTCustomAlertWindowImpl::awakeFromNib()
{
    // The key buttons draw nothing and stay usable from the keyboard; a screen reader never
    // hears of them.
    for (ui::Button* b : {m_escButton.data(), m_returnButton.data()}) {
        if (!b)
            continue;
        b->setHidden(false);
        b->setAccessibilityElement(false);
    }
}

void ZTCustomAlertWindowImpl::windowDidLoad()
{
    QPointer<ZTCustomAlertWindowImpl> self(this);
    // A local monitor sees modifier key changes of the whole application, so the handler filters
    // for this window. It holds a weak pointer, as the controller may be gone when an event comes,
    // and returns the event so that it still travels on.
    m_flagsMonitor = ui::EventMonitor::addLocalMonitor(
        ui::eventMaskFor(ui::EventType::FlagsChanged), [self](const ui::Event& event) -> const ui::Event* {
            if (self && self->isWindowLoaded() && event.window() == self->window())
                self->flagsChanged();
            return &event;
        });
}

// --- configuration ---------------------------------------------------------------------------

void ZTCustomAlertWindowImpl::apply(const ZTCustomAlertWindowConfig& config)
{
    m_config = config;
    // Titles set on the check box from outside come back through this block and are styled here.
    // The title is stored before the update, which reads it; an unchanged title stops after the
    // comparison, so it is not styled twice.
    if (m_suppressionButton) {
        QPointer<ZTCustomAlertWindowImpl> weak(this);
        m_suppressionButton->setApplyStylesOnTitleBlock([weak](const QString& title) {
            if (!weak)
                return;
            const bool changed = !weak->m_suppressionButtonTitle || *weak->m_suppressionButtonTitle != title;
            weak->m_suppressionButtonTitle = title;
            if (changed)
                weak->updateSuppressionButton();
        });
    }
    applyStyles();
}

// resetControls runs last and leaves the buttons, link and check box hidden, so content and the
// check box have to be set again after a change of style for them to show.
void ZTCustomAlertWindowImpl::applyStyles()
{
    applyIcon();
    if (ui::Window* w = window(); w && m_config.backgroundConfigBlock)
        m_config.backgroundConfigBlock(*w);
    setBackgroundView(m_config.backgroundViewCreater ? m_config.backgroundViewCreater() : nullptr);
    updateLayout();
    resetControls();
}

// The window owns the background view it shows: a replaced one is detached and deleted later
// through the event loop, not at once. The comparison comes first, or setting the same view twice
// would delete the one on show.
void ZTCustomAlertWindowImpl::setBackgroundView(ui::View* view)
{
    if (view == m_backgroundView.data())
        return;
    if (m_backgroundView) {
        m_backgroundView->removeFromSuperview();
        m_backgroundView->deleteLater();
    }
    m_backgroundView = view;
    if (view && m_backgroundContainerView)
        ViewExtensions::addToContainer(view, m_backgroundContainerView);
}

// Returns the controls to a blank state. The hidden kind, Escape and Return, is skipped and stays
// usable. Both link buttons are styled, as either can be picked once the number of buttons is
// known.
void ZTCustomAlertWindowImpl::resetControls()
{
    for (const ZTAlertButtonType& type : ZTAlertButtonType::allCases()) {
        if (type.kind() == ZTAlertButtonType::Kind::hidden)
            continue;
        if (ui::Button* b = control(type))
            b->setHidden(true);
    }
    if (m_config.linkButtonConfig && m_fourthButton && m_fivethButton) {
        for (CustomButton* b : {m_fourthButton.data(), m_fivethButton.data()}) {
            if (m_config.linkButtonConfig->style)
                b->apply(*m_config.linkButtonConfig->style);
            b->setUseCursor(ui::Cursor::pointingHand());
            b->setTitle(QString());
        }
        m_fivethButton->apply(*textMargin(0, 0));
    }
    if (m_config.suppressionButtonConfig && m_suppressionButton) {
        m_suppressionButton->setImage(m_config.suppressionButtonConfig->image.value_or(ui::Image()));
        m_suppressionButton->setAlternateImage(m_config.suppressionButtonConfig->alternateImage.value_or(ui::Image()));
        m_suppressionButton->ui::Button::setTitle(QString());
    }
    // Touch bar items are copies of titles and hidden states; dropping the bar makes the next
    // touchBar() call build them from the new state.
    m_touchBar.reset();
}

void ZTCustomAlertWindowImpl::applyIcon()
{
    if (!m_iconImageView)
        return;
    if (m_iconLayoutConfig.iconImageType == ZTCustomAlertIconLayoutConfig::Type::custom
        && m_iconLayoutConfig.customImage && m_iconLayoutConfig.customImage->isValid())
        m_iconImageView->setImage(*m_iconLayoutConfig.customImage);
    else
        m_iconImageView->setImage(AlertApplicationIcon::image());
}

// The default icon layout gives left 14, width 108 and gap 8, so the text column starts at 14 +
// 108 + 8 = 130.
void ZTCustomAlertWindowImpl::updateIconConstraints()
{
    c("iconLeftConstraint").constant = m_iconLayoutConfig.iconLeftConstraintConstant;
    c("iconTopConstraint").constant = m_iconLayoutConfig.iconTopConstraintConstant;
    c("iconWidthConstraint").constant = m_iconLayoutConfig.iconWidthConstraintConstant;
    c("iconHeightConstraint").constant = m_iconLayoutConfig.iconHeightConstraintConstant;
    c("textLeftConstraint").constant = m_iconLayoutConfig.iconRightConstraintConstant;
}

// --- content ---------------------------------------------------------------------------------

void ZTCustomAlertWindowImpl::applyContent(const QString& messageText, const QString& informativeText,
    const std::vector<ZTAlertButton>& buttons, Response mainButton)
{
    applyTexts(messageText,
        m_config.informativeTextStyle ? m_config.informativeTextStyle->convertString(informativeText)
                                      : ui::AttributedString(informativeText),
        buttons, mainButton);
}

void ZTCustomAlertWindowImpl::applyContent(const QString& messageText,
    const ui::AttributedString& attributedInformativeText, const std::vector<ZTAlertButton>& buttons,
    Response mainButton)
{
    applyTexts(messageText, attributedInformativeText, buttons, mainButton);
}

// State is stored before the updates: the number of buttons decides which link button is used and
// which spacing row applies, and the informative text decides the height. A caller that chose no
// layout gets thirdButtonGrouped, because applyLayout must have run once.
void ZTCustomAlertWindowImpl::applyTexts(const QString& messageText, const ui::AttributedString& informative,
    const std::vector<ZTAlertButton>& buttons, Response mainButton)
{
    m_messageText = m_config.messageTextStyle ? m_config.messageTextStyle->convertString(messageText)
                                              : ui::AttributedString(messageText);
    m_informativeText = informative;
    if (m_messageTextLabel)
        m_messageTextLabel->setAttributedStringValue(m_messageText);
    if (m_informativeTextLabel)
        m_informativeTextLabel->setAttributedStringValue(m_informativeText);
    m_buttons = buttons;
    m_mainButtonTypeIndex = mainButton;
    if (!m_currentLayout)
        applyLayout(ZTCustomAlertWindowLayoutType::thirdButtonGrouped);
    updateButtons();
    updateLayout();
}

// The first layout sticks; later calls return at once, since a constraint switched off here is not
// switched on again. The active flag of thirdBtnRightConstraint is what layoutViews later tests:
// on, the third button stands beside the second; off, it stands at the left.
void ZTCustomAlertWindowImpl::applyLayout(ZTCustomAlertWindowLayoutType layout)
{
    if (m_currentLayout)
        return;
    m_currentLayout = layout;
    if (layout == ZTCustomAlertWindowLayoutType::thirdButtonGrouped) {
        c("thirdBtnLeftConstraint").active = false;
        c("thirdBtnLeftGreaterOrEqualConstraint").constant = 20;
    } else {
        c("thirdBtnRightConstraint").active = false;
        c("thirdBtnRightGreaterOrEqualConstraint").constant = 20;
        c("thirdBtnLeftConstraint").constant = 12;
        c("fourthBtnLeftConstraint").constant = 0;
    }
}

HoverCustomButton* ZTCustomAlertWindowImpl::responseButton(Response response) const
{
    switch (response) {
    case Response::first:
        return m_firstButton;
    case Response::second:
        return m_secondButton;
    case Response::third:
        return m_thirdButton;
    }
    return nullptr;
}

// A position past the last button counts as not alternated. The modifier keys are read now, so the
// answer holds for this moment.
bool ZTCustomAlertWindowImpl::isAlternated(std::size_t position) const
{
    return position < m_buttons.size() && m_buttons[position].isAlternated(AlertModifierState::current());
}

// Works in two passes: the first styles, hides and blanks the three buttons, the second titles and
// shows those in use. With no buttons, it stops after hiding them. Otherwise it ends in
// updateLinkButton, because the button count decides the link's place.
void ZTCustomAlertWindowImpl::updateButtons()
{
    const Response all[] = {Response::first, Response::second, Response::third};
    if (m_buttons.empty()) {
        for (Response r : all)
            if (HoverCustomButton* b = responseButton(r)) {
                b->setHidden(true);
                b->setTitle(QString());
            }
        return;
    }
    const std::size_t n = m_buttons.size();
    const char* widthNames[]
        = {"firstButtonWidthLayoutConstraint", "secondButtonWidthLayoutConstraint", "thirdButtonWidthLayoutConstraint"};
    for (Response r : all) {
        HoverCustomButton* b = responseButton(r);
        if (!b)
            continue;
        // The Response value serves as index into m_buttons and widthNames, so its cases have to
        // stay 0, 1 and 2 in this order.
        const std::size_t p = std::size_t(r);
        const ZTCustomAlertButtonConfig& style
            = r == m_mainButtonTypeIndex ? m_config.mainButtonStyle : m_config.standartButtonStyle;
        b->setWithImage(style.imagesSet.image, style.imagesSet.hoverImage, style.imagesSet.alternativeImage);
        if (style.style)
            b->apply(*style.style);
        // A place without a button shrinks to margins of 1 and a width of 2, so it takes next to
        // no room in the row. With two buttons and a minimum of 105, the widths are 105, 105 and
        // 2.
        if (p >= n)
            b->apply(*textMargin(1, 1));
        c(widthNames[p]).constant = p < n ? m_config.minBtnWidth : 2;
        b->setHidden(true);
        b->setTitle(QString());
    }
    const unsigned held = AlertModifierState::current();
    for (std::size_t p = 0; p < n && p < 3; ++p)
        if (HoverCustomButton* b = responseButton(Response(int(p)))) {
            b->setTitle(m_buttons[p].titleFor(held));
            b->setHidden(false);
        }
    updateLinkButton();
}

// Exactly three buttons send the link to its own line under the text; other counts keep it in the
// button row. updateLayout tests for three in the same way, and the two must agree.
CustomButton* ZTCustomAlertWindowImpl::linkButton() const
{
    return m_buttons.size() == 3 ? m_fivethButton.data() : m_fourthButton.data();
}

void ZTCustomAlertWindowImpl::setLinkButtonTitle(std::optional<QString> title)
{
    m_linkButtonTitle = std::move(title);
    updateLinkButton();
}

// Both are blanked first, as the link may have moved from one to the other since the last call. An
// absent title hides the link, while an empty string still shows a button without text.
void ZTCustomAlertWindowImpl::updateLinkButton()
{
    for (CustomButton* b : {m_fourthButton.data(), m_fivethButton.data()})
        if (b) {
            b->setHidden(true);
            b->setTitle(QString());
        }
    if (CustomButton* link = linkButton()) {
        link->setHidden(!m_linkButtonTitle);
        link->setTitle(m_linkButtonTitle.value_or(QString()));
    }
    updateLayout();
}

void ZTCustomAlertWindowImpl::setShowsSuppressionButton(bool on)
{
    m_showsSuppressionButton = on;
    updateSuppressionButton();
    updateLayout();
}

// The old value is copied before the move so the two can be compared. From none to "A" and from
// "A" to none restyle the box; "A" again or none again do nothing. No layout is needed, as the
// box's frame does not depend on its title.
void ZTCustomAlertWindowImpl::setSuppressionButtonTitle(std::optional<QString> title)
{
    const std::optional<QString> old = m_suppressionButtonTitle;
    m_suppressionButtonTitle = std::move(title);
    const bool cleared = !m_suppressionButtonTitle && old;
    const bool changed = m_suppressionButtonTitle && (!old || *old != *m_suppressionButtonTitle);
    if (cleared || changed)
        updateSuppressionButton();
}

// The box shows when it is switched on and the configuration describes one. A set title is styled
// if there is a style; otherwise the configuration's ready-made title is used. A hidden box has
// its title emptied.
void ZTCustomAlertWindowImpl::updateSuppressionButton()
{
    if (!m_suppressionButton)
        return;
    const bool shown = m_showsSuppressionButton && m_config.suppressionButtonConfig.has_value();
    m_suppressionButton->setHidden(!shown);
    if (shown) {
        const auto& box = *m_config.suppressionButtonConfig;
        if (m_suppressionButtonTitle && box.titleStyle)
            m_suppressionButton->setAttributedTitle(box.titleStyle->convertString(*m_suppressionButtonTitle));
        else
            m_suppressionButton->setAttributedTitle(box.titleWithAttr);
    } else {
        m_suppressionButton->setAttributedTitle(ui::AttributedString());
    }
}

// --- layout ----------------------------------------------------------------------------------

void ZTCustomAlertWindowImpl::updateLayout()
{
    // Resets the shared constants first, so that nothing of an earlier variant stays behind, then
    // picks a row, sizes the window and places the views. Height comes before frames because
    // layoutViews measures from m_height. The active flags set by applyLayout are not touched.
    updateIconConstraints();
    c("titleTopConstraint").constant = 23;
    c("textTopConstraint").constant = 5;
    c("bottomConstraint").constant = 20;
    c("firstBtnRightConstraint").constant = 20;
    c("secondBtnRightConstraint").constant = 12;
    c("thirdBtnRightConstraint").constant = 12;
    for (const char* name : {"fiveBtnTopConstraint", "checkboxTopConstraint", "checkboxBottomConstraint",
             "fourthBtnLeftConstraint", "informativeTextLabelGreaterOfEqualHeight"})
        c(name).constant = 0;

    struct Row {
        double fiveTop, checkboxTop, checkboxBottom, fourthLeft, informativeMinHeight;
    };
    const bool box = m_showsSuppressionButton;
    const bool link = m_linkButtonTitle.has_value();
    const bool three = m_buttons.size() == 3;
    Row row;
    // The link line and the box line keep their 16-high places even when hidden, and negative gaps
    // pull these together. With neither shown, -4 + 16 - 4 + 16 + 0 = 24 lie under the text; with
    // both and three buttons, 7 + 16 + 8 + 16 + 27 = 74.
    if (box && link)
        row = three ? Row{7, 8, 27, 0, 0} : Row{0, 0, 27, 20, 0};
    else if (box)
        row = Row{-4, 0, 22, 0, 0};
    else if (link)
        row = three ? Row{9, 7, 0, 0, 0} : Row{-4, -4, 0, 20, 63};
    else
        row = Row{-4, -4, 0, 0, 63};
    c("fiveBtnTopConstraint").constant = row.fiveTop;
    c("checkboxTopConstraint").constant = row.checkboxTop;
    c("checkboxBottomConstraint").constant = row.checkboxBottom;
    c("fourthBtnLeftConstraint").constant = row.fourthLeft;
    c("informativeTextLabelGreaterOfEqualHeight").constant = row.informativeMinHeight;

    m_height = requiredHeight();
    setWindowSize(m_width, m_height);
    layoutViews();
}

double ZTCustomAlertWindowImpl::constant(const char* name) const
{
    const auto it = m_constraints.find(QString::fromLatin1(name));
    return it != m_constraints.end() && it->second.active ? it->second.constant : 0.0;
}

// Must give the same width as textW in layoutViews, or the height is measured for other line
// breaks than those drawn. With the default icon layout and a width of 500: 500 - 20 - 130 = 350.
double ZTCustomAlertWindowImpl::textColumnWidth() const
{
    const double textX
        = constant("iconLeftConstraint") + constant("iconWidthConstraint") + constant("textLeftConstraint");
    return m_width - kTextTrailing - textX;
}

// The fixed height, or more when the informative text needs more lines than it leaves: the text
// is shown whole, as far as the screen's visible height allows.
double ZTCustomAlertWindowImpl::requiredHeight()
{
    if (!m_informativeTextLabel || m_informativeText.isEmpty())
        return kHeight;
    const double textW = textColumnWidth();
    if (textW <= 0)
        return kHeight;
    const double needed = std::ceil(wrappedHeight(m_informativeTextLabel, m_informativeText, textW));
    // These sums repeat the chain in layoutViews and have to change with it. The text starts at 23
    // + 20 + 5 = 48 from the top.
    const double informativeTop = constant("titleTopConstraint") + kMessageHeight + constant("textTopConstraint");
    const double below = constant("fiveBtnTopConstraint") + kLinkHeight + constant("checkboxTopConstraint")
        + kCheckboxHeight + constant("checkboxBottomConstraint");
    const double bottom = constant("bottomConstraint");
    // The room the fixed height gives the text, as the layout works it out.
    const double room = std::max({constant("informativeTextLabelGreaterOfEqualHeight"),
        kHeight - bottom - kButtonHeight - informativeTop - below, kInformativeLineHeight});
    if (needed <= room)
        return kHeight;
    // With no link and no check box, a text that needs 180 and exceeds the room gives 48 + 180 +
    // 24 + 32 + 20 = 304. layoutViews then takes the other parts off again and leaves the text
    // exactly 180.
    double height = std::max(kHeight, informativeTop + needed + below + kButtonHeight + bottom);
    // The window's screen sets the limit, or the main screen while the window has none. The limit
    // cannot go below kHeight, so a small screen does not squeeze the fixed layout.
    std::optional<ui::Screen> screen;
    if (ui::Window* w = window())
        screen = w->screen();
    if (!screen)
        screen = ui::Screen::mainScreen();
    if (screen)
        height = std::min(height, std::max(kHeight, screen->visibleFrame().height()));
    return height;
}

void ZTCustomAlertWindowImpl::setWindowSize(double width, double height)
{
    ui::Window* w = window();
    if (!w)
        return;
    const ui::Size size(width, height);
    w->setMinSize(size);
    w->setMaxSize(size);
    w->setFrame(ui::Rect(w->frame().origin, size), false);
    if (w->contentView())
        w->contentView()->setFrameSize(size);
}

void ZTCustomAlertWindowImpl::setWidth(double width)
{
    m_width = width;
    updateLayout();
}

// The frames the named constraints give, worked out top-down (the text column is one chain from
// the title to the top of the button row, the informative text taking what is left).
void ZTCustomAlertWindowImpl::layoutViews()
{
    ui::Window* w = window();
    if (!w || !w->contentView())
        return;
    const double W = m_width;
    const double H = m_height;
    auto place = [H](ui::View* view, double x, double top, double width, double height) {
        if (view)
            view->setFrame(ui::Rect(x, H - top - height, std::max(0.0, width), std::max(0.0, height)));
    };
    auto k = [this](const char* name) {
        const LayoutConstraint& lc = m_constraints[QString::fromLatin1(name)];
        return lc.active ? lc.constant : 0.0;
    };

    if (m_backgroundContainerView)
        m_backgroundContainerView->setFrame(ui::Rect(0, 0, W, H));
    place(m_iconImageView, k("iconLeftConstraint"), k("iconTopConstraint"), k("iconWidthConstraint"),
        k("iconHeightConstraint"));
    const double textX = k("iconLeftConstraint") + k("iconWidthConstraint") + k("textLeftConstraint");
    const double textW = W - kTextTrailing - textX;

    const double messageTop = k("titleTopConstraint");
    place(m_messageTextLabel, textX, messageTop, textW, kMessageHeight);
    showFitted(m_messageTextLabel, m_messageText, textW, kMessageHeight);
    const double informativeTop = messageTop + kMessageHeight + k("textTopConstraint");
    const double buttonsTop = H - k("bottomConstraint") - kButtonHeight;
    const double below = k("fiveBtnTopConstraint") + kLinkHeight + k("checkboxTopConstraint") + kCheckboxHeight
        + k("checkboxBottomConstraint");
    // At least one line, so a crowded variant still shows its text whole in height.
    const double informativeHeight = std::max(
        {k("informativeTextLabelGreaterOfEqualHeight"), buttonsTop - informativeTop - below, kInformativeLineHeight});
    // The window grew to the text's lines; only past the screen's height does it end in an
    // ellipsis.
    showFitted(m_informativeTextLabel, m_informativeText, textW, informativeHeight);
    place(m_informativeTextLabel, textX, informativeTop, textW, informativeHeight);
    const double fifthTop = informativeTop + informativeHeight + k("fiveBtnTopConstraint");
    auto linkWidth = [](CustomButton* b, double limit) {
        return b ? std::min(limit, std::ceil(b->intrinsicContentSize().width)) : 0.0;
    };
    place(m_fivethButton, textX, fifthTop, linkWidth(m_fivethButton, textW), kLinkHeight);
    const double checkboxTop = fifthTop + kLinkHeight + k("checkboxTopConstraint");
    if (m_suppressionButton) {
        place(m_suppressionButton, textX, checkboxTop, textW, kCheckboxHeight);
    }

    // The button row, from the right; the link's first place and an at-left third button from
    // the left.
    // A shown button is at least its constraint's width, wider when its title needs it.
    auto buttonWidth = [&](HoverCustomButton* b, const char* name) {
        // A minimum of 105 and a title that needs 130.2 give 131. A hidden button keeps the
        // constraint's width.
        const double constant = k(name);
        if (!b || b->isHidden())
            return constant;
        return std::max(constant, std::ceil(b->intrinsicContentSize().width));
    };
    const double w1 = buttonWidth(m_firstButton, "firstButtonWidthLayoutConstraint");
    const double w2 = buttonWidth(m_secondButton, "secondButtonWidthLayoutConstraint");
    const double w3 = buttonWidth(m_thirdButton, "thirdButtonWidthLayoutConstraint");
    // Each place starts from the one to its right. In a width of 500 with three buttons of 105: x1
    // = 500 - 20 - 105 = 375, x2 = 375 - 12 - 105 = 258, and a grouped third button at 258 - 12 -
    // 105 = 141.
    const double x1 = W - k("firstBtnRightConstraint") - w1;
    const double x2 = x1 - k("secondBtnRightConstraint") - w2;
    place(m_firstButton, x1, buttonsTop, w1, kButtonHeight);
    place(m_secondButton, x2, buttonsTop, w2, kButtonHeight);
    const double fourthX = k("fourthBtnLeftConstraint");
    const bool fourthShown = m_fourthButton && !m_fourthButton->isHidden();
    double leftmost = m_secondButton && !m_secondButton->isHidden() ? x2 : x1;
    double x3;
    if (constraint(QStringLiteral("thirdBtnRightConstraint"))->active) {
        x3 = x2 - k("thirdBtnRightConstraint") - w3;
    } else {
        // The at-left button follows the link, or starts 12 from the edge when no link shows
        // there. The minimum keeps it 20 clear of the second button: if the row is too tight, it
        // moves left, not over its neighbour.
        const double fourthRight = fourthX + (fourthShown ? linkWidth(m_fourthButton, W) : 0);
        x3 = fourthRight + k("thirdBtnLeftConstraint");
        x3 = std::min(x3, x2 - k("thirdBtnRightGreaterOrEqualConstraint") - w3);
    }
    place(m_thirdButton, x3, buttonsTop, w3, kButtonHeight);
    if (m_thirdButton && !m_thirdButton->isHidden())
        leftmost = std::min(leftmost, x3);
    // The link ends 20 before the leftmost shown button; a hidden second or third button is passed
    // over, so the link can use its room.
    const double fourthLimit = leftmost - 20 - fourthX;
    place(m_fourthButton, fourthX, buttonsTop + (kButtonHeight - kLinkHeight) / 2,
        linkWidth(m_fourthButton, fourthLimit), kLinkHeight);
    place(m_escButton, 0, H - 1, 1, 1);
    place(m_returnButton, 1, H - 1, 1, 1);
}

// Measured wrapped, as the label draws every line that fits its height, in the width its cell
// draws in.
double ZTCustomAlertWindowImpl::wrappedHeight(ui::TextField* label, const ui::AttributedString& text, double width)
{
    // The cell may draw in less than the label's width, and lines break at that width. The 1000
    // only gives the rectangle a height; just the width of the result is used.
    const double drawnWidth = label->cell()->titleRectForBounds(ui::Rect(0, 0, width, 1000), *label).size.width;
    ui::MutableAttributedString wrapped(text);
    // Each run gets a copy of its paragraph style with word wrapping set, so the rest of the style
    // is kept and the caller's object is not changed. A truncating style would be measured as one
    // line and hide the need for height.
    text.enumerateAttributes({0, text.length()}, [&](const ui::TextAttributes& a, ui::TextRange range, bool&) {
        auto style = std::make_shared<ui::ParagraphStyle>(a.paragraphStyle ? *a.paragraphStyle : ui::ParagraphStyle());
        style->lineBreakMode = ui::LineBreakMode::ByWordWrapping;
        ui::TextAttributes add;
        add.paragraphStyle = style;
        wrapped.addAttributes(add, range);
    });
    return wrapped.boundingRect(ui::Size(drawnWidth, 0)).size.height;
}

void ZTCustomAlertWindowImpl::showFitted(
    ui::TextField* label, const ui::AttributedString& text, double width, double height)
{
    if (!label)
        return;
    auto fits = [label, width, height](
                    const ui::AttributedString& t) { return wrappedHeight(label, t, width) <= height + 0.5; };
    if (text.isEmpty() || width <= 0 || fits(text)) {
        label->setAttributedStringValue(text);
        return;
    }
    const QString ellipsis(QChar(0x2026));
    // Trailing spaces go before the ellipsis is added: "Hello " becomes "Hello…". The ellipsis
    // takes the attributes of the character at n - 1, or of the first one when n is 0.
    auto cut = [&text, &ellipsis](int n) {
        ui::MutableAttributedString t(text.substring({0, n}));
        while (t.length() > 0 && t.string().back().isSpace())
            t.deleteCharacters({t.length() - 1, 1});
        t.append(ellipsis, text.attributesAt(std::max(0, n - 1)));
        return ui::AttributedString(t);
    };
    // Searches for the longest beginning that fits with its ellipsis. The + 1 rounds mid up, so lo
    // = mid makes progress; rounding down would loop for ever at lo 3, hi 4. If 6 of 10 characters
    // fit, mid goes 5, 8, 6, 7 and lo ends at 6. If none fit, the bare ellipsis is shown.
    int lo = 0, hi = text.length();
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(cut(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    label->setAttributedStringValue(cut(lo));
}

// --- events ----------------------------------------------------------------------------------

std::optional<ZTAlertButtonType> ZTCustomAlertWindowImpl::buttonType(const QObject* sender) const
{
    // Null is turned away first, because the pointer to a destroyed button is null too and would
    // match it.
    if (!sender)
        return std::nullopt;
    if (sender == m_firstButton)
        return ZTAlertButtonType::response(Response::first);
    if (sender == m_secondButton)
        return ZTAlertButtonType::response(Response::second);
    if (sender == m_thirdButton)
        return ZTAlertButtonType::response(Response::third);
    if (sender == m_fourthButton || sender == m_fivethButton)
        return ZTAlertButtonType::support(ZTAlertButtonType::Support::readMoreButton);
    if (sender == m_escButton)
        return ZTAlertButtonType::hidden(ZTAlertButtonType::Hidden::escBtn);
    if (sender == m_returnButton)
        return ZTAlertButtonType::hidden(ZTAlertButtonType::Hidden::returnBtn);
    return std::nullopt;
}

// The reverse of buttonType, except that the link type gives just the link button in use now, by
// the number of buttons. The result can be null once a view is gone.
ui::Button* ZTCustomAlertWindowImpl::control(const ZTAlertButtonType& type) const
{
    if (auto s = type.supportCase())
        return *s == ZTAlertButtonType::Support::suppressionButton
            ? static_cast<ui::Button*>(m_suppressionButton.data())
            : linkButton();
    if (auto h = type.hiddenCase())
        return *h == ZTAlertButtonType::Hidden::returnBtn ? m_returnButton.data() : m_escButton.data();
    if (auto r = type.responseCase())
        return responseButton(*r);
    return nullptr;
}

// The completion gets the response and whether the modifier keys held at this moment select the
// button's alternate. The link action leaves the completion alone, and the check box type ends
// here without effect.
void ZTCustomAlertWindowImpl::handle(const ZTAlertButtonType& type)
{
    if (auto s = type.supportCase()) {
        if (*s == ZTAlertButtonType::Support::readMoreButton && m_linkButtonAction)
            m_linkButtonAction();
        return;
    }
    if (auto r = type.responseCase()) {
        const bool alternated = isAlternated(std::size_t(*r));
        if (m_completion)
            m_completion(*r, alternated);
        return;
    }
    if (auto h = type.hiddenCase()) {
        if (*h == ZTAlertButtonType::Hidden::returnBtn)
            returnPressed();
        else
            escapePressed();
    }
}

// Return answers for the main button directly, with the index given to applyContent, and does not
// go by the button's view.
void ZTCustomAlertWindowImpl::returnPressed()
{
    const bool alternated = isAlternated(std::size_t(m_mainButtonTypeIndex));
    if (m_completion)
        m_completion(m_mainButtonTypeIndex, alternated);
}

// Tries three answers in turn. A custom block replaces the rest, completion included. Then the
// first button whose shown title equals the localized cancel title answers; the comparison is
// exact. Failing that, the last button answers: with two buttons that is the second. More than
// three buttons and no cancel title give no answer.
void ZTCustomAlertWindowImpl::escapePressed()
{
    if (m_customEscButtonActionBlock) {
        m_customEscButtonActionBlock();
        return;
    }
    if (m_buttons.empty())
        return;
    const QString cancel = ZTCustomAlertWindowLocalizable::cancelButtonTitle();
    for (Response r : {Response::first, Response::second, Response::third}) {
        HoverCustomButton* b = responseButton(r);
        if (b && b->title() == cancel) {
            if (m_completion)
                m_completion(r, isAlternated(std::size_t(r)));
            return;
        }
    }
    const std::size_t n = m_buttons.size();
    if (n >= 1 && n <= 3)
        handle(ZTAlertButtonType::response(Response(int(n - 1))));
}

// Runs when modifier keys change over this window, and swaps titles to the ones for the keys held.
// Entries past the third have no button.
void ZTCustomAlertWindowImpl::flagsChanged()
{
    const unsigned held = AlertModifierState::current();
    const std::size_t n = std::min<std::size_t>(m_buttons.size(), 3);
    for (std::size_t p = 0; p < n; ++p)
        if (HoverCustomButton* b = responseButton(Response(int(p)))) {
            b->setTitle(m_buttons[p].titleFor(held));
            b->setHidden(false);
        }
}

bool ZTCustomAlertWindowImpl::isResponseAlternated(int response) const
{
    auto r = ZTAlertButtonType::responseForCode(response);
    return r && isAlternated(std::size_t(*r));
}

void ZTCustomAlertWindowImpl::close()
{
    if (ui::Window* w = window())
        w->close();
}

// --- touch bar -------------------------------------------------------------------------------

std::optional<ZTAlertButtonType> ZTCustomAlertWindowImpl::touchBarButtonType(const QString& identifier)
{
    // These names must match those in makeTouchBar. An unknown name, such as a space, has no type
    // and gets no item.
    if (identifier == QLatin1String("alert_ok"))
        return ZTAlertButtonType::response(Response::first);
    if (identifier == QLatin1String("alert_cancel"))
        return ZTAlertButtonType::response(Response::second);
    if (identifier == QLatin1String("alert_third"))
        return ZTAlertButtonType::response(Response::third);
    if (identifier == QLatin1String("alert_info"))
        return ZTAlertButtonType::support(ZTAlertButtonType::Support::readMoreButton);
    return std::nullopt;
}

std::unique_ptr<ui::TouchBar> ZTCustomAlertWindowImpl::makeTouchBar()
{
    auto bar = std::make_unique<ui::TouchBar>();
    bar->setDefaultItemIdentifiers({QStringLiteral("NSTouchBarItemIdentifierFlexibleSpace"),
        QStringLiteral("alert_info"), QStringLiteral("NSTouchBarItemIdentifierFixedSpaceLarge"),
        QStringLiteral("alert_third"), QStringLiteral("NSTouchBarItemIdentifierFixedSpaceLarge"),
        QStringLiteral("NSTouchBarItemIdentifierFixedSpaceLarge"),
        QStringLiteral("NSTouchBarItemIdentifierFixedSpaceLarge"), QStringLiteral("alert_cancel"),
        QStringLiteral("alert_ok")});
    // Items are made when the bar asks, from the control's title and hidden state at that moment,
    // and the record is kept for touchBarButton. The weak pointer serves both the provider and the
    // item's action, since an item is shared and may outlive the controller.
    QPointer<ZTCustomAlertWindowImpl> self(this);
    bar->setItemProvider([self](const QString& identifier) -> std::shared_ptr<ui::TouchBarItem> {
        if (!self)
            return nullptr;
        auto type = touchBarButtonType(identifier);
        ui::Button* control = type ? self->control(*type) : nullptr;
        if (!control)
            return nullptr;
        TouchBarButton button;
        button.tbItemIdentifier = identifier;
        button.title = control->title();
        button.hidden = control->isHidden();
        // The first response gets the blue bezel, whichever response is the main one.
        button.blueBezel = identifier == QLatin1String("alert_ok");
        self->m_touchBarButtons[identifier] = button;
        auto item = std::make_shared<ui::TouchBarItem>();
        item->identifier = identifier;
        item->title = button.title;
        item->action = [self, identifier] {
            if (self)
                self->touchBarButtonAction(identifier);
        };
        return item;
    });
    return bar;
}

// Built on first use and kept until resetControls drops it. The old records are cleared first so
// that they do not mix with the new bar's.
ui::TouchBar* ZTCustomAlertWindowImpl::touchBar()
{
    if (!m_touchBar) {
        m_touchBarButtons.clear();
        m_touchBar = makeTouchBar();
    }
    return m_touchBar.get();
}

std::optional<TouchBarButton> ZTCustomAlertWindowImpl::touchBarButton(const QString& identifier) const
{
    auto it = m_touchBarButtons.find(identifier);
    if (it == m_touchBarButtons.end())
        return std::nullopt;
    return it->second;
}

// Goes from name to control and back to a type, so a press on an item whose control is gone is
// dropped and the rest take the path of a click.
void ZTCustomAlertWindowImpl::touchBarButtonAction(const QString& identifier)
{
    auto type = touchBarButtonType(identifier);
    ui::Button* control = type ? this->control(*type) : nullptr;
    if (!control)
        return;
    if (auto senderType = buttonType(control))
        handle(*senderType);
}

} // namespace alerts
