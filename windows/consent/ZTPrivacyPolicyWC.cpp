/*
 * Builds the legal consent window in code, fills it with styled texts and reports the user's
 * choice to a delegate. The constructor loads the window at once: loadWindow() creates the views,
 * then awakeFromNib() sets what stays fixed and calls applyConfigurator(), which is also the path
 * for later changes. That method stores the appearance and link overrides first, because the setup
 * methods read them from members, and then asks for a layout. Button and check box actions end in
 * decide() or updateAcceptButton(); closing the window counts as a refusal, just like quitting.
 */
#include "windows/consent/ZTPrivacyPolicyWC.h"

#include "foundation/system/BundleInfo.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedstyles/TagweaveBridge.h"
#include "styles/sharedstyles/TextStyleApplierGenerator.h"
#include "windows/consent/PrivacyPolicyCheckBoxButtonCell.h"
#include "windows/consent/PrivacyPolicyLocalizable.h"
#include "windows/links/ZTPrivacyPolicyWindowControllerLinks.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

#include <QUrlQuery>

#include <algorithm>

namespace {

using Token = ZTCommonCocoaControls_FigmaColor;
using Style = ZTCommonCocoaControlsFigmaTextStyle;

constexpr double kWidth = 720;
constexpr double kHeight = 400;
// Shared with the background view so that the icon panel ends where the picture begins. The
// content column starts 32 points further right, at 298.
constexpr double kPanelWidth = ZTPrivacyPolicyWindowBackgroundView::kImageLeftOffset;
constexpr double kContentLeft = 298;
constexpr double kContentRight = 32;

// The window's content: flipped, so the layout reads top-down; its layout pass places the views.
class ContentView : public ui::View {
public:
    // Keeps a plain reference, so the controller has to outlive each layout pass of this view.
    ContentView(const ui::Rect& frame, ZTPrivacyPolicyWC& owner) : View(frame), m_owner(owner) {}
    bool isFlipped() const override { return true; }
    void layout() override
    {
        // Frames are set before the base class pass, so that pass already sees the new positions.
        m_owner.layoutContent();
        View::layout();
    }

private:
    ZTPrivacyPolicyWC& m_owner;
};

// Draws one state of the check box. The appearance is captured by value, so an image keeps the
// palette it was made with and a change of appearance needs new images.
ui::Image checkboxImage(bool on, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    return ui::Image::withDrawingHandler(
        ui::Size(18, 18), true, [on, appearance](ui::GraphicsContext& c, const ui::Rect& r) {
            // The inset leaves a 16 by 16 box in the 18 by 18 image; the outline, 1 point wide and
            // centred on the edge, then reaches from 0.5 to 17.5 and is not cut off.
            ui::BezierPath box = ui::BezierPath::roundedRect(r.insetBy(1, 1), 5, 5);
            box.setLineWidth(1);
            c.setFillColor(CommonFigmaColor(on ? Token::var_popups_privacy_policy_icons_checkbox_bg_select
                                               : Token::var_popups_privacy_policy_icons_checkbox_bg_state,
                appearance)
                               .color());
            c.fillPath(box);
            c.setStrokeColor(
                CommonFigmaColor(Token::var_popups_privacy_policy_icons_checkbox_stroke_state, appearance).color());
            c.strokePath(box);
            if (on) {
                // The tick is drawn last so that it lies over both the fill and the outline.
                ui::BezierPath tick;
                tick.moveTo(ui::Point(5, 9.5));
                tick.lineTo(ui::Point(8, 12.5));
                tick.lineTo(ui::Point(13, 6));
                tick.setLineWidth(2);
                c.setStrokeColor(ui::Color::white());
                c.strokePath(tick);
            }
            return true;
        });
}

} // namespace

// Passes no window to the base class and builds it here, so the view accessors work right after
// construction. Virtual calls made during this step run this class's versions, even when the
// object is of a derived class.
ZTPrivacyPolicyWC::ZTPrivacyPolicyWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    loadWindow();
}

ZTPrivacyPolicyWC::~ZTPrivacyPolicyWC() = default;

// Creates the views and hands them to the window. The order at the end matters: the content view
// is set first, then the window is registered, and only then does awakeFromNib() run, as it
// reaches the window through window().
void ZTPrivacyPolicyWC::loadWindow()
{
    // A second call must not build a second window over the first.
    if (isWindowLoaded())
        return;
    auto* window = new WindowWithCustomControlsCanBecomeKeyWindow(ui::Rect(0, 0, kWidth, kHeight));
    window->setControlsLeading(20);
    window->setControlsTop(20);
    auto* content = new ContentView(ui::Rect(0, 0, kWidth, kHeight), *this);
    m_backgroundView = new ZTPrivacyPolicyWindowBackgroundView(content->bounds());
    m_backgroundView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    // Added first, so the views that follow lie in front of the background.
    content->addSubview(m_backgroundView);
    m_iconBackgroundView = new IconBackgroundView;
    content->addSubview(m_iconBackgroundView);
    m_appIcon = new ui::ImageView;
    m_appIcon->setImage(ui::Image::named(QStringLiteral("AppIcon"), platform::Bundle::main().resourcePath()));
    content->addSubview(m_appIcon);
    m_titleLabel = ui::TextField::labelWithString(QString());
    content->addSubview(m_titleLabel);
    m_privacyContainer = new ZTUnsmoothableTextViewContainer;
    m_termsContainer = new ZTUnsmoothableTextViewContainer;
    // Containers made in code get no nib wake-up, so awakeFromNib() is called by hand before any
    // text is put in.
    for (ZTUnsmoothableTextViewContainer* c : {m_privacyContainer.data(), m_termsContainer.data()}) {
        content->addSubview(c);
        c->awakeFromNib();
    }
    m_checkboxHintLabel = ui::TextField::labelWithString(QString());
    content->addSubview(m_checkboxHintLabel);
    m_agreementCheckbox = new ZTCheckBox;
    // The cell's paddings are set in its awakeFromNib(), which also has to be called by hand. The
    // cell goes in before the button type, image position and title are set on the check box.
    auto cell = std::make_unique<PrivacyPolicyCheckBoxButtonCell>();
    cell->awakeFromNib();
    m_agreementCheckbox->setCell(std::move(cell));
    m_agreementCheckbox->setButtonType(ui::ButtonType::Switch);
    m_agreementCheckbox->setImagePosition(ui::ImagePosition::ImageLeft);
    m_agreementCheckbox->setAction([this](QObject*) { agreementCheckboxToggled(); });
    content->addSubview(m_agreementCheckbox);
    m_quitButton = new PrivacyPolicySecondaryButton;
    m_quitButton->setAction([this](QObject*) { quitButtonAction(); });
    content->addSubview(m_quitButton);
    m_acceptButton = new PrivacyPolicyPrimaryButton;
    m_acceptButton->setAction([this](QObject*) { acceptButtonAction(); });
    content->addSubview(m_acceptButton);
    window->setContentView(content);
    // The close button is routed to onCloseBtnPressed(), so closing reports a refusal through the
    // delegate.
    window->setTarget(WindowButton::Close, this, [this](QObject*) { onCloseBtnPressed(); });
    setWindow(window);
    awakeFromNib();
    windowDidLoad();
}

// Returns null when the window is missing or is not a WindowWithCustomControls.
CustomControlButton* ZTPrivacyPolicyWC::closeBtn() const
{
    auto* w = qobject_cast<WindowWithCustomControls*>(const_cast<ZTPrivacyPolicyWC*>(this)->window());
    return w ? w->customButton(WindowButton::Close) : nullptr;
}

// Sets what does not depend on the configurator, then applies the configurator, which is still
// empty during construction; the default appearance and links are used in that case.
void ZTPrivacyPolicyWC::awakeFromNib()
{
    ui::Window* w = window();
    w->setObjectName(QStringLiteral("LegalWindow"));
    // The background view paints a rounded shape, so the window itself must be clear and not
    // opaque, or its own colour would fill the corners.
    w->setBackgroundColor(ui::Color::clear());
    w->setOpaque(false);
    w->setHasShadow(true);
    w->setTitlebarAppearsTransparent(true);
    m_backgroundView->setWantsLayer(true);
    applyAppearanceToViews();
    m_acceptButton->setTitle(PrivacyPolicyLocalizable::accept());
    m_acceptButton->setAccessibilityIdentifier(QStringLiteral("LegalWindow.AcceptButton"));
    m_quitButton->setTitle(PrivacyPolicyLocalizable::quit());
    m_quitButton->setAccessibilityIdentifier(QStringLiteral("LegalWindow.QuitButton"));
    m_agreementCheckbox->setAccessibilityIdentifier(QStringLiteral("LegalWindow.AgreeCheckbox"));
    m_privacyContainer->disableTextSelection();
    m_termsContainer->disableTextSelection();
    m_privacyContainer->setLineSpacing(3.0);
    applyConfigurator(m_configurator);
}

// Passing no configurator refreshes the views but keeps the appearance and link overrides from the
// previous one.
void ZTPrivacyPolicyWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator(m_configurator);
}

void ZTPrivacyPolicyWC::applyAppearanceToViews()
{
    m_backgroundView->setZtAppearance(m_ztAppearance);
    m_iconBackgroundView->setZtAppearance(m_ztAppearance);
    m_acceptButton->setZtAppearance(m_ztAppearance);
    m_quitButton->setZtAppearance(m_ztAppearance);
    // Both state images are rebuilt because each has its colours fixed when it is made.
    m_agreementCheckbox->setImage(checkboxImage(false, m_ztAppearance), ui::ControlStateValue::Off);
    m_agreementCheckbox->setImage(checkboxImage(true, m_ztAppearance), ui::ControlStateValue::On);
}

// Brings the whole window in line with the configurator and can be run again at any time after
// loading. It does nothing until the window and the background view exist.
void ZTPrivacyPolicyWC::applyConfigurator(const std::optional<Configurator>& configurator)
{
    if (!isWindowLoaded() || !m_backgroundView)
        return;
    if (configurator) {
        m_ztAppearance = configurator->appearance;
        // Copied even when absent, so a new configurator without an address removes an earlier
        // override and the built-in link returns.
        m_privacyPolicyURLOverride = configurator->privacyPolicyURL;
        m_termsURLOverride = configurator->termsAndConditionsURL;
    }
    applyAppearanceToViews();
    setupTitle();
    setupDescription();
    setupAgreement();
    // New texts can have new heights, and the positions further down depend on them, so the
    // content has to be laid out again.
    window()->contentView()->setNeedsLayout(true);
}

void ZTPrivacyPolicyWC::setupTitle()
{
    // Without a name in the bundle the title uses "App", giving "Welcome to App" in the English
    // default.
    const QString name = BundleInfo::appName().value_or(QStringLiteral("App"));
    const auto applier = ZTFigmaStyles::TextStyleApplierGenerator::applier(Style(Style::popups_privacy_policy_title3),
        CommonFigmaColor(Token::var_popups_privacy_policy_txt_title, m_ztAppearance));
    m_titleLabel->setAttributedStringValue(
        applier->convertString(PrivacyPolicyLocalizable::welcomeTitleWithAppName(name)));
}

// The override wins and is returned unchanged; otherwise the address comes from the built-in
// links, which may yield none.
std::optional<QUrl> ZTPrivacyPolicyWC::privacyPolicyLink() const
{
    return m_privacyPolicyURLOverride
        ? m_privacyPolicyURLOverride
        : ZTPrivacyPolicyWindowControllerLinks(ZTPrivacyPolicyWindowControllerLinks::privacyPolicy).url();
}

std::optional<QUrl> ZTPrivacyPolicyWC::termsLink() const
{
    return m_termsURLOverride
        ? m_termsURLOverride
        : ZTPrivacyPolicyWindowControllerLinks(ZTPrivacyPolicyWindowControllerLinks::termsConditions).url();
}

// Styles both paragraphs with one bridge. Each link is registered under the tag name used in the
// localized text, so the names here and in PrivacyPolicyLocalizable must change together.
void ZTPrivacyPolicyWC::setupDescription()
{
    auto bridge = std::make_shared<ZTFigmaStyles::TagweaveBridge>();
    // The paragraphs wrap within the content column.
    bridge->apply(ZTFigmaStyles::TagweaveBridge::DefaultTag(), Style(Style::popups_privacy_policy_subtitle2),
        CommonFigmaColor(Token::var_popups_privacy_policy_txt_body, m_ztAppearance), ui::TextAlignment::Left,
        ui::LineBreakMode::ByWordWrapping);
    // Links are registered before the texts are converted, since conversion is where the tags are
    // resolved. Without an address the tag gets no link.
    if (const auto link = privacyPolicyLink())
        bridge->link(*link, QStringLiteral("privacyPolicyLinkTag"));
    if (const auto link = termsLink())
        bridge->link(*link, QStringLiteral("termsOfServiceLinkTag"));
    ui::TextAttributes linkLook;
    linkLook.foregroundColor
        = CommonFigmaColor(Token::var_popups_privacy_policy_txt_link_state, m_ztAppearance).color();
    linkLook.cursor = ui::Cursor::pointingHand();
    linkLook.underlineStyle = ui::UnderlineNone;
    m_privacyContainer->setLinkTextAttributes(linkLook);
    m_termsContainer->setLinkTextAttributes(linkLook);
    m_privacyContainer->setText(bridge->convertString(PrivacyPolicyLocalizable::descriptionText()));
    m_termsContainer->setText(bridge->convertString(PrivacyPolicyLocalizable::termsText()));
    const auto hint = ZTFigmaStyles::TextStyleApplierGenerator::applier(Style(Style::popups_privacy_policy_subtitle2),
        CommonFigmaColor(Token::var_popups_privacy_policy_txt_body, m_ztAppearance));
    m_checkboxHintLabel->setAttributedStringValue(hint->convertString(PrivacyPolicyLocalizable::checkboxHint()));
}

// Accept starts disabled and is enabled by updateAcceptButton() when the box is toggled on.
void ZTPrivacyPolicyWC::setupAgreement()
{
    m_acceptButton->setEnabled(false);
    const auto applier
        = ZTFigmaStyles::TextStyleApplierGenerator::applier(Style(Style::popups_privacy_policy_subtitle2),
            CommonFigmaColor(Token::var_popups_privacy_policy_txt_subtitle, m_ztAppearance));
    m_agreementCheckbox->setAttributedTitle(applier->convertString(PrivacyPolicyLocalizable::checkboxTitle()));
}

// Reads the check box's current state instead of flipping a flag, so repeated calls give the same
// result.
void ZTPrivacyPolicyWC::updateAcceptButton()
{
    m_acceptButton->setEnabled(m_agreementCheckbox->state() == ui::ControlStateValue::On);
}

void ZTPrivacyPolicyWC::agreementCheckboxToggled()
{
    updateAcceptButton();
}

// The single way out for a decision. Nothing follows the delegate call, which may close the
// window; without a delegate the decision is ignored.
void ZTPrivacyPolicyWC::decide(bool decision)
{
    if (m_delegate)
        m_delegate->privacyPolicyWindowUserDidDecisionTo(decision, *this);
}

void ZTPrivacyPolicyWC::acceptButtonAction()
{
    // A disabled Accept never reports consent.
    if (!m_acceptButton->isEnabled())
        return;
    decide(true);
}

void ZTPrivacyPolicyWC::quitButtonAction()
{
    decide(false);
}

void ZTPrivacyPolicyWC::onCloseBtnPressed()
{
    decide(false);
}

// Stacks the texts downwards from y 52 and pins the buttons to the bottom right. At 720 by 400 the
// icon sits at x (266 - 112) / 2 = 77 and y (400 - 112) / 2 = 144.
void ZTPrivacyPolicyWC::layoutContent()
{
    if (!m_backgroundView)
        return;
    ui::View* content = window()->contentView();
    const ui::Rect b = content->bounds();
    m_backgroundView->setFrame(b);
    m_iconBackgroundView->setFrame(ui::Rect(0, 0, kPanelWidth, b.height()));
    m_appIcon->setFrame(ui::Rect((kPanelWidth - 112) / 2, (b.height() - 112) / 2, 112, 112));
    // At a window width of 720 this is 720 - 298 - 32 = 390; the lower bound keeps a narrow window
    // from giving a negative width.
    const double width = std::max(0.0, b.width() - kContentLeft - kContentRight);
    double y = 52;
    // Places a view at the running y and moves y past it and its gap. A label goes from x 296 with
    // width 392, a text container from x 298 with width 390, so both end at 688.
    const auto place = [&](ui::View* view, double height, double gapAfter) {
        // Labels draw their text 2 points in from their edge.
        const double shift = qobject_cast<ui::TextField*>(view) ? -2 : 0;
        view->setFrame(ui::Rect(kContentLeft + shift, y, width - shift, height));
        y += height + gapAfter;
    };
    // A title 28 points high takes y 52 to 80, and the next view starts at 80 + 18 = 98.
    place(m_titleLabel, std::max(28.0, m_titleLabel->intrinsicContentSize().height), 18);
    // The height is asked for at the column's width because wrapping decides how many lines the
    // paragraph takes.
    place(m_privacyContainer, m_privacyContainer->fittingSize(width).height, 12);
    place(m_termsContainer, m_termsContainer->fittingSize(width).height, 24);
    place(m_checkboxHintLabel, std::max(18.0, m_checkboxHintLabel->intrinsicContentSize().height), 10);
    place(m_agreementCheckbox, 22, 0);
    // The buttons do not follow the running y. At 720 by 400 they sit at y 332, Accept at x 564
    // and Quit at x 428, 12 points apart.
    const double buttonY = b.height() - 36 - 32;
    m_acceptButton->setFrame(ui::Rect(b.width() - kContentRight - 124, buttonY, 124, 36));
    m_quitButton->setFrame(ui::Rect(b.width() - kContentRight - 124 - 12 - 124, buttonY, 124, 36));
}
