/*
 * Builds a confirmation dialog in its constructor, fills it from a Configurator and reports the
 * answer to a listener. Setting a configurator writes texts, images and styles into the views,
 * installs the host's background and spinner views and asks for a layout, which the content view
 * routes to layoutContent. Continue, Skip and the close button all end in notifyListener.
 * updateProgress switches between the waiting and the busy state by way of the same views.
 */
#include "windows/dialogs/ZTMediaResourcesRemoveDialogWC.h"

#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/Constraint.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

#include <algorithm>

using namespace foundation;
using namespace controls;

namespace windows {

namespace {

constexpr double kWidth = 480;
constexpr double kHeight = 390;
constexpr double kFooter = 76;
constexpr double kSide = 28;

// Routes the layout pass to the dialog. Its flipped coordinates make layoutContent's running y
// grow downwards, while positions inside the footer still count from the bottom.
class ContentView : public ui::View {
public:
    ContentView(const ui::Rect& frame, ZTMediaResourcesRemoveDialogWC& owner) : View(frame), m_owner(owner) {}
    bool isFlipped() const override { return true; }
    void layout() override
    {
        m_owner.layoutContent();
        View::layout();
    }

private:
    ZTMediaResourcesRemoveDialogWC& m_owner;
};

HoverCustomButton* makeButton()
{
    auto* button = new HoverCustomButton(ui::Rect(0, 0, 110, 34));
    button->setBordered(false);
    button->setAlignment(ui::TextAlignment::Center);
    return button;
}

ui::TextField* centredLabel(bool wraps)
{
    ui::TextField* field
        = wraps ? ui::TextField::wrappingLabelWithString(QString()) : ui::TextField::labelWithString(QString());
    field->setAlignment(ui::TextAlignment::Center);
    return field;
}

// A null style gives the text without formatting, so a host may leave out a text style.
ui::AttributedString convert(const std::shared_ptr<const AttributedStringGenerator>& style, const QString& text)
{
    return style ? style->convertString(text) : ui::AttributedString(text);
}

} // namespace

// The window is complete when the constructor ends, not loaded on demand, so updateProgress and
// the view accessors can be used straight away.
ZTMediaResourcesRemoveDialogWC::ZTMediaResourcesRemoveDialogWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    auto* window = new WindowWithCustomControlsCanBecomeKeyWindow(ui::Rect(0, 0, kWidth, kHeight));
    auto* content = new ContentView(ui::Rect(0, 0, kWidth, kHeight), *this);
    m_backgroundContainer = new ui::View;
    content->addSubview(m_backgroundContainer);
    m_windowTitle = centredLabel(false);
    m_icon = new ui::ImageView;
    m_titleLabel = centredLabel(false);
    m_subTitleLabel = centredLabel(true);
    m_bodyImageView = new ui::ImageView;
    m_bodyMessageLabel = centredLabel(true);
    for (ui::View* v : std::initializer_list<ui::View*>{
             m_windowTitle, m_icon, m_titleLabel, m_subTitleLabel, m_bodyImageView, m_bodyMessageLabel})
        content->addSubview(v);
    m_footerView = new ColoredView;
    content->addSubview(m_footerView);
    m_footerBackground = new ZTCornerMaskedColoredView;
    m_footerView->addSubview(m_footerBackground);
    m_footerSeparator = new ZTSeparatorView;
    m_footerView->addSubview(m_footerSeparator);
    m_dontShowAgainBtn = new ZTCheckBox;
    m_dontShowAgainBtn->setButtonType(ui::ButtonType::Switch);
    m_dontShowAgainBtn->setImagePosition(ui::ImagePosition::ImageLeft);
    m_footerView->addSubview(m_dontShowAgainBtn);
    m_statusLabel = ui::TextField::labelWithString(QString());
    m_footerView->addSubview(m_statusLabel);
    m_spinnerHolder = new ui::View;
    m_footerView->addSubview(m_spinnerHolder);
    m_skipBtn = makeButton();
    m_skipBtn->setAction([this](QObject*) { onSkipButtonPressed(); });
    m_footerView->addSubview(m_skipBtn);
    m_continueBtn = makeButton();
    m_continueBtn->setAction([this](QObject*) { onConttinueButtonPressed(); });
    m_footerView->addSubview(m_continueBtn);
    window->setContentView(content);
    setWindow(window);

    // Set-up of the loaded window.
    window->setMovableByWindowBackground(false);
    content->setWantsLayer(true);
    window->setBackgroundColor(ui::Color::clear());
    window->setOpaque(false);
    window->setHasShadow(true);
    window->setMovableByWindowBackground(true);
    window->setTitlebarAppearsTransparent(true);
    m_spinnerHolder->setHidden(true);
    m_statusLabel->setHidden(true);
    // Virtual calls made in a constructor stay in this class, so a subclass's override first runs
    // on a later setConfigurator.
    applyConfigurator(m_configurator);
    window->setTarget(WindowButton::Close, this, [this](QObject*) { performClose(); });
    windowDidLoad();
}

ZTMediaResourcesRemoveDialogWC::~ZTMediaResourcesRemoveDialogWC() = default;

// Stored before it is applied, because applyFooterLook and updateProgress read m_configurator and
// not the argument.
void ZTMediaResourcesRemoveDialogWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator(m_configurator);
}

// Swaps the view held in one slot, background or spinner. The same view is left alone with its
// constraints. A null view only clears the slot: installed refers to the member and is updated
// before the null check.
void ZTMediaResourcesRemoveDialogWC::install(ui::View* container, QPointer<ui::View>& installed, ui::View* view)
{
    if (view == installed)
        return;
    if (installed)
        installed->removeFromSuperview();
    installed = view;
    if (!view || !container)
        return;
    // Turned off so that the view's frame is not translated into constraints of its own beside the
    // four below, which stretch it over the container.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(view, ui::View::Ordering::Below, nullptr);
    ui::Constraint::activate({view->widthAnchor().constraintEqualToAnchor(container->widthAnchor()),
        view->heightAnchor().constraintEqualToAnchor(container->heightAnchor()),
        view->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        view->topAnchor().constraintEqualToAnchor(container->topAnchor())});
}

void ZTMediaResourcesRemoveDialogWC::applyConfigurator(const std::optional<Configurator>& c)
{
    if (!c || !isWindowLoaded() || !m_titleLabel)
        return;
    if (auto* w = qobject_cast<WindowWithCustomControls*>(window())) {
        w->setControlsLeading(c->controlsLeading);
        w->setControlsTop(c->controlsTop);
    }
    m_continueBtn->setTitle(c->continueBtnTitle);
    m_skipBtn->setTitle(c->skipBtnTitle);
    const ui::AttributedString box = convert(c->checkBoxTextStyle, c->checkBoxTitle);
    m_dontShowAgainBtn->setAttributedTitle(box);
    m_dontShowAgainBtn->setAttributedAlternateTitle(box);
    m_titleLabel->setAttributedStringValue(convert(c->titleStyle, c->generalTitle));
    m_subTitleLabel->setAttributedStringValue(
        c->subTitle ? convert(c->subTitleStyle, *c->subTitle) : ui::AttributedString());
    m_icon->setImage(c->applicationIcon.value_or(ui::Image()));
    m_bodyMessageLabel->setAttributedStringValue(convert(c->bodyMessageLabelStyle, c->message));
    m_bodyMessageLabel->layoutSubtreeIfNeeded();
    m_bodyMessageLabel->invalidateIntrinsicContentSize();
    m_bodyImageView->setImage(c->bodyImageView.value_or(ui::Image()));
    install(m_backgroundContainer, m_backgroundView, c->backgroundView);
    m_windowTitle->setAttributedStringValue(convert(c->windowTitleStyle, c->generalTitle));
    if (c->checkboxImage)
        m_dontShowAgainBtn->setImage(*c->checkboxImage, ui::ControlStateValue::Off);
    if (c->checkboxAlternateImage)
        m_dontShowAgainBtn->setImage(*c->checkboxAlternateImage, ui::ControlStateValue::On);
    m_footerBackground->setBackgroundColor(c->footerViewColor);
    m_footerSeparator->setColor(c->footerSeparatorColor);
    m_skipBtn->set(c->skipButtonImgSet);
    m_continueBtn->set(c->continueButtonImgSet);
    // A hover style switches to the form with one modifier per state, even if the normal style is
    // null. With a normal style alone that one is applied, and with neither the button keeps its
    // look.
    const auto style = [](HoverCustomButton* button, const CustomButtonStyleModifierPtr& normal,
                           const CustomButtonStyleModifierPtr& hovered) {
        if (hovered)
            button->setStateModifiers(normal, hovered, nullptr);
        else if (normal)
            button->apply(*normal);
    };
    style(m_skipBtn, c->skipButtonStyle, c->skipButtonHoverStyle);
    style(m_continueBtn, c->continueButtonStyle, c->continueButtonHoverStyle);
    install(m_spinnerHolder, m_spinner, c->spinnerView);
    applyFooterLook();
    window()->contentView()->setNeedsLayout(true);
}

void ZTMediaResourcesRemoveDialogWC::applyFooterLook()
{
    m_footerView->setBackgroundColor(ui::Color::clear());
    m_footerView->setWantsLayer(true);
    if (ui::Layer* layer = m_footerView->layer())
        layer->setMasksToBounds(true);
    m_footerBackground->setCornerRadius(m_configurator ? m_configurator->windowCornerRadius : 0);
    // MinY is the lower edge in the unflipped footer, so just the two bottom corners are rounded,
    // where the footer meets the window's own corners.
    m_footerBackground->setMaskedCorners(ui::CornerMinXMinY | ui::CornerMaxXMinY);
    // Lets layoutContent centre the footer controls on the full height: cy goes from (76 - 12) / 2
    // = 32 with the member's initial 12 to 38.
    m_footerContentTopSpace = 0;
}

// The buttons are locked while busy so that they give no second answer during the work. The close
// button is not touched here and still reports through performClose.
void ZTMediaResourcesRemoveDialogWC::updateProgress(const QString& statusDescription, bool isActive)
{
    m_continueBtn->setEnabled(!isActive);
    m_skipBtn->setEnabled(!isActive);
    m_statusLabel->setHidden(!isActive);
    m_spinnerHolder->setHidden(!isActive);
    if (m_configurator)
        m_statusLabel->setAttributedStringValue(convert(m_configurator->statusLabelStyle, statusDescription));
    else
        m_statusLabel->setStringValue(statusDescription);
    // A sideways cast from the view to the spinner interface. With no spinner installed, or a view
    // that lacks the interface, it gives null and just the holder is shown or hidden.
    if (auto* spinner = dynamic_cast<ZTCustomSpinner*>(m_spinner.data())) {
        if (isActive)
            spinner->startAnimation();
        else
            spinner->stopAnimation();
    }
    if (isWindowLoaded())
        window()->contentView()->setNeedsLayout(true);
}

// Common end of all three answers. The box counts as ticked in the On state alone, and without a
// listener the answer is dropped.
void ZTMediaResourcesRemoveDialogWC::notifyListener(bool isContinue)
{
    if (m_listener)
        m_listener->mediaResourcesRemoveDialog(
            *this, isContinue, m_dontShowAgainBtn->state() == ui::ControlStateValue::On);
}

void ZTMediaResourcesRemoveDialogWC::onConttinueButtonPressed()
{
    notifyListener(true);
}

void ZTMediaResourcesRemoveDialogWC::onSkipButtonPressed()
{
    notifyListener(false);
}

// Closing gives the same answer as Skip, along with the box's state; the window itself is not
// closed here.
void ZTMediaResourcesRemoveDialogWC::performClose()
{
    notifyListener(false);
}

void ZTMediaResourcesRemoveDialogWC::layoutContent()
{
    if (!m_titleLabel)
        return;
    const ui::Rect b = window()->contentView()->bounds();
    m_backgroundContainer->setFrame(b);
    const double width = b.width() - 2 * kSide;
    m_windowTitle->setFrame(ui::Rect(kSide, 16, width, 18));
    double y = 50;
    // Puts one view at y and moves y past it and its gap, so the calls must be made from top to
    // bottom.
    const auto place = [&](ui::View* v, double height, double gap) {
        v->setFrame(ui::Rect(kSide, y, width, height));
        y += height + gap;
    };
    const ui::Size icon = m_icon->image().size();
    m_icon->setFrame(ui::Rect((b.width() - 64) / 2, y, 64, 64));
    // Without an icon the 64 are not reserved: the title moves up from 50 + 64 + 14 = 128 to 64.
    y += (icon.width > 0 ? 64 : 0) + 14;
    place(m_titleLabel, std::max(24.0, m_titleLabel->intrinsicContentSize().height), 4);
    const double sub = m_subTitleLabel->stringValue().isEmpty()
        ? 0
        : m_subTitleLabel->attributedStringValue().boundingRect(ui::Size(width, 0)).height() + 2;
    place(m_subTitleLabel, sub, 12);
    const ui::Size body = m_bodyImageView->image().size();
    // Scales the picture to the text width and caps it at 110. At a width of 424, an 848 by 200
    // image gets 200 * 424 / 848 = 100, and a square one gets 110. An image with no width takes no
    // space; the inner max keeps the divisor at 1 or more.
    const double bodyHeight = body.width > 0 ? std::min(110.0, body.height * width / std::max(1.0, body.width)) : 0;
    place(m_bodyImageView, bodyHeight, bodyHeight > 0 ? 14 : 0);
    place(m_bodyMessageLabel, m_bodyMessageLabel->attributedStringValue().boundingRect(ui::Size(width, 0)).height() + 4,
        0);

    m_footerView->setFrame(ui::Rect(0, b.height() - kFooter, b.width(), kFooter));
    const ui::Rect f = m_footerView->bounds();
    m_footerBackground->setFrame(f);
    m_footerSeparator->setFrame(ui::Rect(0, f.height() - 1, f.width(), 1));
    const double cy = (f.height() - m_footerContentTopSpace) / 2;
    m_continueBtn->setFrame(ui::Rect(f.width() - kSide - 110, cy - 17, 110, 34));
    m_skipBtn->setFrame(ui::Rect(f.width() - kSide - 110 - 10 - 110, cy - 17, 110, 34));
    const double leftWidth = m_skipBtn->frame().minX() - kSide - 12;
    // The footer is not flipped: the status line sits above the check box.
    m_dontShowAgainBtn->setFrame(ui::Rect(kSide, cy - 15, leftWidth, 22));
    m_spinnerHolder->setFrame(ui::Rect(kSide, cy + 10, 14, 14));
    // Starts 20 further right than the check box and is 20 narrower, so both end at the same edge,
    // 12 short of Skip: with a footer width of 480, 48 + 162 and 28 + 182 are both 210.
    m_statusLabel->setFrame(ui::Rect(kSide + 20, cy + 9, leftWidth - 20, 16));
}

} // namespace windows
