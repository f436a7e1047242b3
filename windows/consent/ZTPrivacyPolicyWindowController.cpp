/*
 * Builds the consent window in code on first load, paints it from a host-supplied Configurator and
 * reports the user's choice to a delegate. loadWindow creates the views, hooks up the buttons,
 * sets the window and then runs awakeFromNib, which applies a configurator stored earlier. One set
 * after that goes straight to applyConfigurator, which ends by asking for a new layout. The
 * content view's layout pass calls back into layoutContent, where the frames are computed from the
 * window size, the text heights and m_descriptionTop.
 */
#include "windows/consent/ZTPrivacyPolicyWindowController.h"

#include "controls/fx/AccessibilityExtensions.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/Constraint.h"
#include "windows/consent/PrivacyPolicyLocalizable.h"
#include "windows/windowclasses/ZTPopupWindow.h"

#include <algorithm>

using namespace controls;

namespace windows {

namespace {

constexpr double kWidth = 520;
constexpr double kHeight = 250;
constexpr double kBottomBar = 68;
constexpr double kSide = 32;

// Hands its layout pass to the controller. It is flipped, so y grows downwards and layoutContent
// counts from the top edge.
class ContentView : public ui::View {
public:
    ContentView(const ui::Rect& frame, ZTPrivacyPolicyWindowController& owner) : View(frame), m_owner(owner) {}
    bool isFlipped() const override { return true; }
    void layout() override
    {
        m_owner.layoutContent();
        View::layout();
    }

private:
    ZTPrivacyPolicyWindowController& m_owner;
};

// The host's style draws the whole face; titles are centred.
HoverCustomButton* makeButton()
{
    auto* button = new HoverCustomButton(ui::Rect(0, 0, 120, 36));
    button->setBordered(false);
    button->setAlignment(ui::TextAlignment::Center);
    return button;
}

} // namespace

ZTPrivacyPolicyWindowController::ZTPrivacyPolicyWindowController() : WindowController(static_cast<ui::Window*>(nullptr))
{
}

ZTPrivacyPolicyWindowController::~ZTPrivacyPolicyWindowController() = default;

void ZTPrivacyPolicyWindowController::loadWindow()
{
    // loadWindowNow can be called repeatedly; a second run would build a second window and
    // overwrite the view pointers.
    if (isWindowLoaded())
        return;
    auto* window = new ZTPopupWindow(ui::Rect(0, 0, kWidth, kHeight));
    auto* content = new ContentView(ui::Rect(0, 0, kWidth, kHeight), *this);
    m_backgroundContainer = new ui::View;
    content->addSubview(m_backgroundContainer);
    m_central = new ColoredView;
    content->addSubview(m_central);
    m_bgImageView = new ui::ImageView;
    content->addSubview(m_bgImageView);
    m_titleLabel = ui::TextField::labelWithString(QString());
    content->addSubview(m_titleLabel);
    m_paragraph = new ZTTextViewContainer;
    content->addSubview(m_paragraph);
    m_paragraph->awakeFromNib();
    m_bottomBakgroundView = new ui::View;
    content->addSubview(m_bottomBakgroundView);
    m_bottomBar = new ZTCornerMaskedColoredView;
    m_bottomBakgroundView->addSubview(m_bottomBar);
    m_separator = new ZTCustomDrawView;
    content->addSubview(m_separator);
    m_quitButton = makeButton();
    m_quitButton->setAction([this](QObject*) { quitButtonAction(); });
    content->addSubview(m_quitButton);
    m_acceptButton = makeButton();
    m_acceptButton->setAction([this](QObject*) { acceptButtonAction(); });
    content->addSubview(m_acceptButton);
    // Added last so that the border line lies over the other views. It covers the whole window, so
    // without the mouse attribute it would take the clicks meant for the buttons.
    m_border = new ColoredView;
    m_border->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->addSubview(m_border);
    window->setContentView(content);
    // The window must be set before awakeFromNib, which reads window() at once, and
    // applyConfigurator does nothing while isWindowLoaded is false.
    setWindow(window);
    awakeFromNib();
    windowDidLoad();
}

void ZTPrivacyPolicyWindowController::awakeFromNib()
{
    ui::Window* w = window();
    w->setBackgroundColor(ui::Color::clear());
    w->setOpaque(true);
    w->setTitlebarAppearsTransparent(true);
    m_bottomBar->setWantsLayer(true);
    applyConfigurator(m_configurator);
    m_acceptButton->setTitle(PrivacyPolicyLocalizable::accept());
    m_quitButton->setTitle(PrivacyPolicyLocalizable::quit());
    m_paragraph->disableTextSelection();
    m_acceptButton->setAccessibilityIdentifier(QStringLiteral("LegalWindow.AcceptButton"));
    m_quitButton->setAccessibilityIdentifier(QStringLiteral("LegalWindow.QuitButton"));
    w->setObjectName(QStringLiteral("LegalWindow"));
    // Reading order for assistive tools: title, paragraph, Quit, Accept. The QPointers turn null
    // if a view is destroyed, so null entries are left out.
    AccessibilityExtensions::Elements children;
    for (ui::AccessibilityElement* e : std::initializer_list<ui::AccessibilityElement*>{
             m_titleLabel.data(), m_paragraph.data(), m_quitButton.data(), m_acceptButton.data()})
        if (e)
            children.push_back(e);
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*w->contentView(), children);
}

void ZTPrivacyPolicyWindowController::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator(m_configurator);
}

void ZTPrivacyPolicyWindowController::applyConfigurator(const std::optional<Configurator>& c)
{
    // An empty configurator changes nothing: the look applied before it stays, though
    // m_configurator is then empty.
    if (!c || !isWindowLoaded() || !m_central)
        return;
    m_central->setCornerRadius(0);
    m_central->setBackgroundColor(c->centralBakgroundViewColor);
    // A missing style leaves the button's present one in place, unlike the image sets below, which
    // are handed over on each apply.
    if (c->quitButtonStyle)
        m_quitButton->apply(*c->quitButtonStyle);
    if (c->acceptButtonStyle)
        m_acceptButton->apply(*c->acceptButtonStyle);
    AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(*m_titleLabel,
        c->titleLabelStyle ? c->titleLabelStyle->convertString(c->defaultAppName)
                           : ui::AttributedString(c->defaultAppName));
    m_separator->setBackgroundColor(c->separatorColor);
    const QString paragraph = PrivacyPolicyLocalizable::descriptionText();
    m_paragraph->setText(c->buttonsTitleTextViewContainerTextStyle
            ? c->buttonsTitleTextViewContainerTextStyle->convertString(paragraph)
            : ui::AttributedString(paragraph));
    window()->contentView()->setWantsLayer(true);
    if (ui::Layer* layer = window()->contentView()->layer())
        layer->setCornerRadius(c->windowCornerRadius);
    // The host's view is swapped only when it is a different one. Passing the same view again
    // keeps it, with its constraints, where it is; passing null takes the old one out.
    if (c->backgroundView != m_backgroundView) {
        if (m_backgroundView)
            m_backgroundView->removeFromSuperview();
        m_backgroundView = c->backgroundView;
        if (m_backgroundView) {
            // Must be off before the constraints are added, or the view's own frame would be
            // turned into further constraints that clash with them. The four anchors make it
            // follow m_backgroundContainer, which layoutContent sizes to the whole window.
            m_backgroundView->setTranslatesAutoresizingMaskIntoConstraints(false);
            m_backgroundContainer->addSubview(m_backgroundView, ui::View::Ordering::Below, nullptr);
            ui::Constraint::activate(
                {m_backgroundView->widthAnchor().constraintEqualToAnchor(m_backgroundContainer->widthAnchor()),
                    m_backgroundView->heightAnchor().constraintEqualToAnchor(m_backgroundContainer->heightAnchor()),
                    m_backgroundView->leadingAnchor().constraintEqualToAnchor(m_backgroundContainer->leadingAnchor()),
                    m_backgroundView->topAnchor().constraintEqualToAnchor(m_backgroundContainer->topAnchor())});
        }
    }
    m_acceptButton->set(c->acceptButtonImageSet);
    m_quitButton->set(c->quitButtonImageSet);
    m_paragraph->setLinkTextAttributes(c->linkTextAttributes);
    if (c->bgImage)
        m_bgImageView->setImage(*c->bgImage);
    else
        m_bgImageView->setImage(ui::Image());
    // Only stored here; layoutContent reads it, so it takes effect through the setNeedsLayout call
    // at the end.
    m_descriptionTop = c->descriptionTopDistance;
    m_separator->customDrawBody = c->separatorDrawBody;
    m_bottomBar->setAlphaValue(c->bottomBarOpacity);
    m_bottomBar->setCornerRadius(c->windowCornerRadius);
    m_bottomBar->setMaskedCorners(ui::CornerMinXMinY | ui::CornerMaxXMinY);
    m_bottomBar->setBackgroundColor(c->bottomBakgroundViewColor);
    m_border->setBackgroundColor(ui::Color::clear());
    m_border->setCornerRadius(c->windowCornerRadius);
    m_border->setBorderWidth(c->mainBorderWidth);
    m_border->setBorderColor(c->mainBorderColor);
    window()->contentView()->setNeedsLayout(true);
}

// Passes on the decision and nothing more: the window stays open unless the delegate acts, and
// with no delegate the click has no effect.
void ZTPrivacyPolicyWindowController::acceptButtonAction()
{
    if (m_delegate)
        m_delegate->privacyPolicyWindowUserDidDecisionTo(true, *this);
}

void ZTPrivacyPolicyWindowController::quitButtonAction()
{
    if (m_delegate)
        m_delegate->privacyPolicyWindowUserDidDecisionTo(false, *this);
}

void ZTPrivacyPolicyWindowController::layoutContent()
{
    if (!m_central)
        return;
    const ui::Rect b = window()->contentView()->bounds();
    m_backgroundContainer->setFrame(b);
    m_border->setFrame(b);
    m_central->setFrame(ui::Rect(0, 0, b.width(), b.height() - kBottomBar));
    m_bgImageView->setFrame(ui::Rect(0, 0, b.width(), b.height() - kBottomBar));
    const double width = b.width() - 2 * kSide;
    // The frame starts 2 to the left of the paragraph and is 2 wider, so both end at the same
    // right edge: at a window width of 520, 30 + 458 and 32 + 456 are both 488.
    m_titleLabel->setFrame(
        ui::Rect(kSide - 2, 36, width + 2, std::max(28.0, m_titleLabel->intrinsicContentSize().height)));
    const double top = m_titleLabel->frame().maxY() + m_descriptionTop;
    m_paragraph->setFrame(ui::Rect(kSide, top, width, m_paragraph->fittingSize(width).height));
    m_bottomBakgroundView->setFrame(ui::Rect(0, b.height() - kBottomBar, b.width(), kBottomBar));
    m_bottomBar->setFrame(m_bottomBakgroundView->bounds());
    m_separator->setFrame(ui::Rect(0, b.height() - kBottomBar - 1, b.width(), 1));
    // Centres the 36 high buttons in the bar: at a height of 250, 182 + 16 = 198. With a width of
    // 520 Accept starts at 368 and Quit at 236, which leaves 12 between them.
    const double y = b.height() - kBottomBar + (kBottomBar - 36) / 2;
    m_acceptButton->setFrame(ui::Rect(b.width() - kSide - 120, y, 120, 36));
    m_quitButton->setFrame(ui::Rect(b.width() - kSide - 120 - 12 - 120, y, 120, 36));
}

} // namespace windows
