/*
 * Builds the older alert window in code and lays it out by hand. The constructor registers a nib
 * loader that calls build, then runs applyConfig, which fills icon, texts and buttons and ends in
 * applyLayoutSize. That picks a size row and copies it into the named constants and the window,
 * and layoutViews turns the constants into frames. Setting the check box callback or the link lays
 * the window out again, because both affect the size. Response and Escape presses meet in pressed.
 */
#include "alerts/window/ZTAlertWindowImpl.h"

#include <algorithm>

#include "alerts/alert/AlertApplicationIcon.h"
#include "alerts/cells/ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "controls/views/ViewExtensions.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/app/Window.h"

using namespace controls;

namespace alerts {

namespace {

constexpr double kButtonHeight = 32;
constexpr double kButtonWidth = 112;
constexpr double kTitleHeight = 20;
constexpr double kCheckboxHeight = 18;
constexpr double kMinimumTextHeight = 24;

// One size variant. Tops are gaps measured downwards: titleTop from the window's top edge, textTop
// from the title's bottom, checkboxTop from the text's bottom; textLeft is the gap between icon
// and text.
struct SizeRow {
    double iconLeft, iconTop, iconSize, titleTop, textTop, textLeft, checkboxTop, checkboxBottom, width, height;
};

SizeRow rowFor(ZTAlertWindowImpl::AlertWindowLayoutSize size)
{
    using S = ZTAlertWindowImpl::AlertWindowLayoutSize;
    switch (size) {
    case S::standard:
        return {24, 24, 88, 45, 8, 18, 9, 7, 552, 172};
    case S::withOneActionButton:
        return {24, 24, 88, 30, 12, 18, 9, 7, 622, 172};
    case S::withCheckbox:
        return {22, 24, 68, 34, 8, 18, 20, 21, 468, 186};
    case S::withReadMoreLink:
        return {24, 28, 68, 24, 12, 18, 8, 6, 753, 170};
    }
    return {};
}

class OlderAlertWindow : public ui::Window {
public:
    OlderAlertWindow() : ui::Window(ui::Rect(0, 0, 552, 172), ui::WindowStyleMaskBorderless) {}
    bool canBecomeKeyWindow() const override { return true; }
};

} // namespace

// Registers the loader once; later windows find the name taken. The loader gets the window
// controller as owner and lets it build its own views, so nothing happens for an owner of another
// class.
void ZTAlertWindowImpl::registerNib()
{
    if (ui::NibRegistry::hasNib(nibName()))
        return;
    ui::NibRegistry::registerNib(nibName(), [](QObject* owner, std::vector<QObject*>& topLevel) {
        if (auto* controller = qobject_cast<ZTAlertWindowImpl*>(owner))
            controller->build(topLevel);
    });
}

ZTAlertWindowImpl::ZTAlertWindowImpl(QObject* parent) : ui::WindowController(nullptr, parent)
{
    for (const char* name : {"checkboxTopConstraint", "checkboxBottomConstraint", "iconLeftConstraint",
             "iconTopConstraint", "iconWidthConstraint", "iconHeightConstraint", "titleTopConstraint",
             "textTopConstraint", "textLeftConstraint", "mostRightButtonWidthConstraint"})
        c(name);
    registerNib();
    ui::NibRegistry::loadNib(nibName(), this);
    // m_config is still empty here, so this pass hides the controls and gives the standard 552 by
    // 172 size; a caller that sets a configuration has to call applyConfig again.
    applyConfig();
}

ZTAlertWindowImpl::~ZTAlertWindowImpl() = default;

void ZTAlertWindowImpl::build(std::vector<QObject*>& topLevel)
{
    auto* window = new OlderAlertWindow();
    ui::View* content = window->contentView();
    // Read as an alert, not as a plain frame.
    content->setAccessibilitySubrole(ui::AccessibilitySubrole::Alert);
    auto add = [content](auto* view) {
        content->addSubview(view);
        return view;
    };
    m_backgroundContainerView = add(new ui::View(content->bounds()));
    m_alertIcon = add(new ui::ImageView());
    m_alertIcon->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    m_alertTitleField = add(ui::TextField::labelWithString(QString()));
    m_alertSubtitleField = add(ui::TextField::wrappingLabelWithString(QString()));
    // The buttons are made in code, so awakeFromNib has to be called by hand for their nib setup
    // to run. The member pointer lets the three share one lambda and still reach their own
    // handler.
    auto makeButton = [&](void (ZTAlertWindowImpl::*action)()) {
        auto* b = add(new HoverCustomButton(ui::Rect(0, 0, kButtonWidth, kButtonHeight), CustomButton::Origin::Nib));
        b->setImagePosition(ui::ImagePosition::ImageOverlaps);
        b->setImageScaling(ui::ImageScaling::AxesIndependently);
        b->setBordered(false);
        b->awakeFromNib();
        b->setAction([this, action](QObject*) { (this->*action)(); });
        return b;
    };
    m_firstButton = makeButton(&ZTAlertWindowImpl::okButtonPressed);
    m_secondButton = makeButton(&ZTAlertWindowImpl::cancelButtonPressed);
    m_thirdButton = makeButton(&ZTAlertWindowImpl::thirdButtonPressed);
    auto* checkbox
        = add(new ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth(ui::Rect(0, 0, 200, kCheckboxHeight)));
    checkbox->setButtonType(ui::ButtonType::Switch);
    checkbox->setBordered(false);
    checkbox->setImagePosition(ui::ImagePosition::ImageLeft);
    m_checkboxButton = checkbox;
    m_readMoreButton = add(new CustomButton(ui::Rect(0, 0, 120, 16), CustomButton::Origin::Nib));
    m_readMoreButton->setBordered(false);
    m_readMoreButton->awakeFromNib();
    m_readMoreButton->setAction([this](QObject*) { readMoreButtonSelector(); });
    m_escButton = add(new ui::Button(ui::Rect(0, 0, 1, 1)));
    m_escButton->setTitle(QString());
    m_escButton->setTransparent(true);
    m_escButton->setKeyEquivalent(QStringLiteral("\x1b"));
    m_escButton->setKeyEquivalentModifierMask(0);
    m_escButton->setAction([this](QObject*) { escPressed(); });
    // Keys stay usable; a screen reader never hears of the invisible button.
    m_escButton->setAccessibilityElement(false);
    topLevel.push_back(window);
    setWindow(window);
}

// Shows m_config in the views. The button pass comes before the layout because layoutViews gives
// the check box room only when it is not hidden. A missing or invalid icon falls back to the
// application icon. It can run again, as the button pass starts by hiding its five controls.
void ZTAlertWindowImpl::applyConfig()
{
    if (m_alertIcon)
        m_alertIcon->setImage(
            m_config.icon && m_config.icon->isValid() ? *m_config.icon : AlertApplicationIcon::image());
    if (m_alertTitleField)
        m_alertTitleField->setAttributedStringValue(m_config.title);
    if (m_alertSubtitleField)
        m_alertSubtitleField->setAttributedStringValue(m_config.text);
    if (ui::Window* w = window(); w && m_config.styleConfig.backgroundConfigBlock)
        m_config.styleConfig.backgroundConfigBlock(*w);
    setBackgroundView(m_config.styleConfig.backgroundView);
    configureButtons(m_config.styleConfig.buttonsConfig);
    applyLayoutSize();
}

// Swaps the view in the background container. The same view again is left where it is; null just
// removes the old one. The old view is detached, not deleted, since it comes from the caller's
// configuration.
void ZTAlertWindowImpl::setBackgroundView(ui::View* view)
{
    if (view == m_backgroundView.data())
        return;
    if (m_backgroundView)
        m_backgroundView->removeFromSuperview();
    m_backgroundView = view;
    if (!view || !m_backgroundContainerView)
        return;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    m_backgroundContainerView->addSubview(view, ui::View::Ordering::Below, nullptr);
    ViewExtensions::pin(view, m_backgroundContainerView,
        {ui::LayoutAttribute::Width, ui::LayoutAttribute::Height, ui::LayoutAttribute::Leading,
            ui::LayoutAttribute::Top});
}

// Hides the five controls first, so a response button absent from the map stays hidden, then shows
// and styles those listed. A response button takes its look only when both images and style are
// given; its title is set either way, to empty text when none is given.
void ZTAlertWindowImpl::configureButtons(const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons)
{
    for (ui::View* v : std::initializer_list<ui::View*>{
             m_firstButton, m_secondButton, m_thirdButton, m_checkboxButton, m_readMoreButton})
        if (v)
            v->setHidden(true);
    for (const auto& [type, entry] : buttons) {
        HoverCustomButton* response = type == AlertWindowButtonType::m_okButton ? m_firstButton.data()
            : type == AlertWindowButtonType::m_cancelButton                     ? m_secondButton.data()
            : type == AlertWindowButtonType::thirdButton                        ? m_thirdButton.data()
                                                                                : nullptr;
        if (response) {
            response->setHidden(false);
            if (entry.imagesSet && entry.style) {
                response->set(*entry.imagesSet);
                response->apply(*entry.style);
            }
            response->setTitle(entry.title.value_or(QString()));
        } else if (type == AlertWindowButtonType::m_checkboxButton && m_checkboxButton) {
            m_checkboxButton->setHidden(false);
        } else if (type == AlertWindowButtonType::readMoreButton && m_readMoreButton) {
            m_readMoreButton->setHidden(false);
            if (entry.style) {
                m_readMoreButton->apply(*entry.style);
                m_readMoreButton->setUseCursor(ui::Cursor::pointingHand());
            }
            // A listed link still stays hidden until setReadMoreButton has supplied both a title
            // and an action.
            m_readMoreButton->setHidden(!m_isReadMoreButtonPresent);
        }
    }
    const auto& box = m_config.styleConfig.checkboxConfig;
    if (box && box->image && box->alternateImage && m_checkboxButton) {
        m_checkboxButton->setHidden(!m_checkboxActionWithUserDesision);
        m_checkboxButton->setImage(*box->image);
        m_checkboxButton->setAlternateImage(*box->alternateImage);
        if (auto* titled = qobject_cast<ZTCheckBoxButtonVerticallyCentered*>(m_checkboxButton.data()))
            titled->setAttributedTitle(box->titleWithAttr);
        else
            m_checkboxButton->setAttributedTitle(box->titleWithAttr);
    }
}

// The first match wins: a check box beats a single OK button, which beats the link. A
// configuration with m_okButton, no m_cancelButton and a link present thus gets
// withOneActionButton at 622 wide, not the link's 753.
ZTAlertWindowImpl::AlertWindowLayoutSize ZTAlertWindowImpl::resolveLayoutSize() const
{
    const auto& buttons = m_config.styleConfig.buttonsConfig;
    if (m_checkboxActionWithUserDesision && m_config.styleConfig.checkboxConfig)
        return AlertWindowLayoutSize::withCheckbox;
    if (buttons.count(AlertWindowButtonType::m_okButton) && !buttons.count(AlertWindowButtonType::m_cancelButton))
        return AlertWindowLayoutSize::withOneActionButton;
    if (m_isReadMoreButtonPresent)
        return AlertWindowLayoutSize::withReadMoreLink;
    return AlertWindowLayoutSize::standard;
}

ui::Size ZTAlertWindowImpl::windowSize() const
{
    const SizeRow row = rowFor(resolveLayoutSize());
    return ui::Size(row.width, row.height);
}

const ZTAlertWindowImpl::LayoutConstraint* ZTAlertWindowImpl::constraint(const QString& name) const
{
    auto it = m_constraints.find(name);
    return it == m_constraints.end() ? nullptr : &it->second;
}

// Copies the chosen row into the constants and fixes the window to that size by making minimum and
// maximum equal. The window keeps its origin. layoutViews runs last because it reads the constants
// written here.
void ZTAlertWindowImpl::applyLayoutSize()
{
    // Reset on each pass: the link size alone widens the right button to 210, and leaving that
    // size must bring 112 back.
    c("mostRightButtonWidthConstraint").constant = kButtonWidth;
    c("checkboxTopConstraint").constant = 20;
    c("checkboxBottomConstraint").constant = 20;
    if (m_checkboxButton)
        m_checkboxButton->setEnabled(false);
    const AlertWindowLayoutSize size = resolveLayoutSize();
    const SizeRow row = rowFor(size);
    c("iconLeftConstraint").constant = row.iconLeft;
    c("iconTopConstraint").constant = row.iconTop;
    c("iconWidthConstraint").constant = row.iconSize;
    c("iconHeightConstraint").constant = row.iconSize;
    c("titleTopConstraint").constant = row.titleTop;
    c("textTopConstraint").constant = row.textTop;
    c("textLeftConstraint").constant = row.textLeft;
    c("checkboxTopConstraint").constant = row.checkboxTop;
    c("checkboxBottomConstraint").constant = row.checkboxBottom;
    if (m_checkboxButton)
        m_checkboxButton->setEnabled(size == AlertWindowLayoutSize::withCheckbox);
    if (size == AlertWindowLayoutSize::withReadMoreLink)
        c("mostRightButtonWidthConstraint").constant = 210;
    if (ui::Window* w = window()) {
        const ui::Size s(row.width, row.height);
        w->setFrame(ui::Rect(w->frame().origin, s), false);
        if (w->contentView())
            w->contentView()->setFrameSize(s);
        w->setMinSize(s);
        w->setMaxSize(s);
    }
    layoutViews();
}

// Works top-down, while view frames count from the bottom edge, so place turns a top into y = H -
// top - height. The standard icon with top 24 and size 88 in 172 gets y 60. Negative widths and
// heights become 0.
void ZTAlertWindowImpl::layoutViews()
{
    ui::Window* w = window();
    if (!w)
        return;
    const ui::Size size = windowSize();
    const double W = size.width, H = size.height;
    auto place = [H](ui::View* view, double x, double top, double width, double height) {
        if (view)
            view->setFrame(ui::Rect(x, H - top - height, std::max(0.0, width), std::max(0.0, height)));
    };
    auto k = [this](const char* name) { return m_constraints[QString::fromLatin1(name)].constant; };
    if (m_backgroundContainerView)
        m_backgroundContainerView->setFrame(ui::Rect(0, 0, W, H));
    place(m_alertIcon, k("iconLeftConstraint"), k("iconTopConstraint"), k("iconWidthConstraint"),
        k("iconHeightConstraint"));
    const double textX = k("iconLeftConstraint") + k("iconWidthConstraint") + k("textLeftConstraint");
    const double textW = W - 24 - textX;
    place(m_alertTitleField, textX, k("titleTopConstraint"), textW, kTitleHeight);
    const double textTop = k("titleTopConstraint") + kTitleHeight + k("textTopConstraint");
    const double buttonsTop = H - 20 - kButtonHeight;
    const bool box = m_checkboxButton && !m_checkboxButton->isHidden();
    // In the check box size this is 20 + 18 + 21 = 59. The text would keep 134 - 62 - 59 = 13, so
    // the minimum of 24 applies and the box lands at 62 + 24 + 20 = 106 from the top.
    const double boxRoom = box ? k("checkboxTopConstraint") + kCheckboxHeight + k("checkboxBottomConstraint") : 0;
    // At least one line of text, however crowded the size.
    const double textH = std::max(kMinimumTextHeight, buttonsTop - textTop - boxRoom);
    place(m_alertSubtitleField, textX, textTop, textW, textH);
    ZTCustomAlertWindowImpl::showFitted(m_alertSubtitleField, m_config.text, textW, textH);
    place(m_checkboxButton, textX, textTop + textH + k("checkboxTopConstraint"), textW, kCheckboxHeight);
    // The row is filled from the right. In the link size the first button is 210 wide, giving x1
    // 519, x2 395 and x3 271, and the link gets 271 - 12 - 110 = 149. The places are reserved for
    // hidden buttons too.
    const double w1 = k("mostRightButtonWidthConstraint");
    const double x1 = W - 24 - w1;
    const double x2 = x1 - 12 - kButtonWidth;
    const double x3 = x2 - 12 - kButtonWidth;
    place(m_firstButton, x1, buttonsTop, w1, kButtonHeight);
    place(m_secondButton, x2, buttonsTop, kButtonWidth, kButtonHeight);
    place(m_thirdButton, x3, buttonsTop, kButtonWidth, kButtonHeight);
    place(m_readMoreButton, textX, buttonsTop + (kButtonHeight - 16) / 2,
        std::max(0.0, std::min(textW, x3 - 12 - textX)), 16);
    place(m_escButton, 0, H - 1, 1, 1);
}

// The flag is worked out before the action is moved away, since a moved-from function can no
// longer be asked whether it held a target. Layout follows because the flag can change the size.
void ZTAlertWindowImpl::setReadMoreButton(std::optional<QString> title, Action action)
{
    m_isReadMoreButtonPresent = title.has_value() && bool(action);
    m_infoButtonAction = std::move(action);
    if (m_readMoreButton) {
        if (title)
            m_readMoreButton->setTitle(*title);
        m_readMoreButton->setHidden(!title);
    }
    applyLayoutSize();
}

// The box shows only with both a callback and a check box configuration, the same pair that
// selects the withCheckbox size. Visibility is set before the layout, which reads it.
void ZTAlertWindowImpl::setCheckboxActionWithUserDesision(std::function<void(bool)> action)
{
    m_checkboxActionWithUserDesision = std::move(action);
    if (m_checkboxButton)
        m_checkboxButton->setHidden(!(m_checkboxActionWithUserDesision && m_config.styleConfig.checkboxConfig));
    applyLayoutSize();
}

// Order of notice: check box callback, controller, then the button's own action. The check box
// callback is told the decision only when the box is ticked; an unticked box is not reported. The
// controller is weak, and lock keeps it alive during the call or skips it when it is gone.
void ZTAlertWindowImpl::pressed(bool decision, const Action& action, bool reportsCheckbox)
{
    if (reportsCheckbox && m_checkboxButton && m_checkboxButton->state() == ui::ControlStateValue::On
        && m_checkboxActionWithUserDesision)
        m_checkboxActionWithUserDesision(decision);
    if (auto controller = m_controller.lock())
        controller->alertWindowDidFinish(*this);
    if (action)
        action();
}

void ZTAlertWindowImpl::okButtonPressed()
{
    pressed(true, m_firstButtonAction, true);
}

void ZTAlertWindowImpl::cancelButtonPressed()
{
    pressed(false, m_secondButtonAction, true);
}

// Escape counts as a refusal: a ticked check box is reported with false, as for the cancel button.
void ZTAlertWindowImpl::escPressed()
{
    pressed(false, m_escAction, true);
}

// The third button carries no yes or no, so a ticked check box is not reported.
void ZTAlertWindowImpl::thirdButtonPressed()
{
    pressed(false, m_thirdButtonAction, false);
}

void ZTAlertWindowImpl::readMoreButtonSelector()
{
    if (m_infoButtonAction)
        m_infoButtonAction();
}

} // namespace alerts
