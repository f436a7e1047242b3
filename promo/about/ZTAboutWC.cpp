/*
 * Builds the About window in code, dresses it from a Configurator and opens web pages from its
 * buttons. The constructor runs loadWindow, which creates the views, connects the actions and then
 * calls awakeFromNib for titles and accessibility. setConfigurator stores a configuration and
 * applies it to the existing views; updateLinkVisibility then hides the links that lead nowhere
 * and asks for a new layout. ContentView passes that layout to layoutContent, which stacks the
 * visible rows and fits the window's height to them. Link presses end in open, which uses one
 * opener shared by all instances.
 */
#include "promo/about/ZTAboutWC.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cmath>

#include "controls/buttons/CustomButtonStyle.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/fx/AccessibilityExtensions.h"
#include "foundation/system/BundleInfo.h"
#include "platform/core/Bundle.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/views/Cursor.h"
#include "platform/ui/views/Event.h"
#include "promo/about/AboutLocalizable.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

using namespace foundation;
using namespace controls;
using namespace windows;

namespace promo {

namespace {

// Sizes shared by view creation and layoutContent. The width stays as created, while the height
// follows the content.
constexpr double kWidth = 460;
constexpr double kHeaderHeight = 48;
constexpr double kTopButtonHeight = 32;
constexpr double kSocialSize = 32;
constexpr double kLogoSize = 48;
// Names of dynamic properties kept on a view. They record two separate reasons for hiding it, so
// that recomputing one does not lose the other.
constexpr const char* kVariantHidden = "ztAboutVariantHidden";
constexpr const char* kUnconfigured = "ztAboutUnconfigured";

// A function-local static, created on first use and returned by reference, so setUrlOpener can
// replace what open later calls. An empty function means the desktop opens the address.
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> open;
    return open;
}

// Root view that hands its layout to the controller. It keeps a plain reference, so the controller
// must outlive any layout pass.
class ContentView : public ui::View {
public:
    ContentView(const ui::Rect& frame, ZTAboutWC& owner) : View(frame), m_owner(owner) {}
    // With a flipped view y grows downwards, which is why layoutContent can add up heights from
    // the header to the last row.
    bool isFlipped() const override { return true; }
    void layout() override
    {
        // The controller places the children first, so the base layout works with their new
        // frames.
        m_owner.layoutContent();
        View::layout();
    }

private:
    ZTAboutWC& m_owner;
};

// The version line: a click copies the build facts.
class ClickableLabel : public ui::TextField {
public:
    std::function<void()> onClick;
    void mouseDown(const ui::Event&) override
    {
        if (onClick)
            onClick();
    }
};

// A top-row button: its picture stretched behind the title, never narrower than the picture.
class AboutRowButton : public HoverCustomButton {
public:
    using HoverCustomButton::HoverCustomButton;
    // The large measuring box keeps the title from wrapping, so its full single-line width counts.
    ui::Size intrinsicContentSize() const override
    {
        // The picture stretches, so only the title decides the width.
        const double title = attributedTitle(this->title()).boundingRect(ui::Size(10000, 100)).width();
        // A title 100.3 wide gives 101 + 28 = 129; one 50 wide gives 78 and is raised to 96. The
        // height equals the one layoutContent reserves for the row.
        return ui::Size(std::max(96.0, std::ceil(title) + 28), kTopButtonHeight);
    }
};

// Titles of the top row sit in the middle of their pictures.
class CenteredTitle final : public CustomButtonStyleModifier {
public:
    // Changes only the alignment, leaving the rest of the style applied before it in place.
    void apply(CustomButtonStyle& style) const override { style.setAlignment(ui::TextAlignment::Center); }
};

// A bottom-row link: its title's width.
class AboutLinkButton : public CustomButton {
public:
    using CustomButton::CustomButton;
    // Keeps the base width plus 8 and fixes the height at 24, the step layoutContent reserves for
    // the link row.
    ui::Size intrinsicContentSize() const override
    {
        const ui::Size title = CustomButton::intrinsicContentSize();
        return ui::Size(title.width + 8, 24);
    }
};

// Makes a plain static text: no editing, selection, bezel or background. The caller has to add it
// to a parent view.
ui::TextField* makeLabel()
{
    auto* label = new ui::TextField;
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    return label;
}

// With a style, the styled text and the accessibility label are set in one call; without one, only
// the plain string is set. A null field is ignored.
void setLabel(ui::TextField* field, const std::shared_ptr<const AttributedStringGenerator>& style, const QString& text)
{
    if (!field)
        return;
    if (style)
        AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(*field, style->convertString(text));
    else
        field->setStringValue(text);
}

void applyImages(HoverCustomButton* button, const HoverCustomButton::ImagesSet& set)
{
    if (button)
        button->setWithImage(set.image, set.hoverImage, set.alternativeImage);
}

// The content holds either a full set of state images or a single image. A set goes through
// applyImages, a single image through a style modifier; the pointing hand is set in both cases.
void applyContent(HoverCustomButton* button, const ZTAboutWCButtonImageContent& content)
{
    if (!button)
        return;
    button->setUseCursor(ui::Cursor::pointingHand());
    if (const auto* set = std::get_if<HoverCustomButton::ImagesSet>(&content))
        applyImages(button, *set);
    else
        button->apply(CustomButtonStyleDefaultModifier::customImage(std::get<ui::Image>(content)));
}

// Lets the picture fill the button under the title. Scaling each axis on its own allows one
// picture to fit buttons of different widths.
void prepareImageButton(ui::Button* button)
{
    button->setBordered(false);
    button->setImagePosition(ui::ImagePosition::ImageOverlaps);
    button->setImageScaling(ui::ImageScaling::AxesIndependently);
}

} // namespace

// The base starts without a window and loadWindow makes it at once, so the controls exist before a
// configurator arrives. Being called from a constructor, it runs this class's version even if a
// subclass overrides it.
ZTAboutWC::ZTAboutWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    loadWindow();
}

ZTAboutWC::~ZTAboutWC() = default;

// Replaces the opener for all About windows, not just one. Passing an empty function brings back
// opening through the desktop.
void ZTAboutWC::setUrlOpener(std::function<bool(const QUrl&)> open)
{
    opener() = std::move(open);
}

// Builds the view tree, connects the actions, installs the window and then finishes the set-up.
// The order matters at the end: awakeFromNib reads window() and its content view, so both must be
// set before it runs.
void ZTAboutWC::loadWindow()
{
    // A second call would otherwise build another window and overwrite the view pointers.
    if (isWindowLoaded())
        return;
    auto* window = new WindowWithCustomControlsCanBecomeKeyWindow(ui::Rect(0, 0, kWidth, 360));
    // A window of its own for the desktop: in the task list and the window switcher.
    window->setWindowRole(ui::WindowRole::Document);
    // The height of 360 is only a start; layoutContent replaces it once it has added up the rows.
    auto* content = new ContentView(ui::Rect(0, 0, kWidth, 360), *this);
    // Added first, so the background lies behind the controls added after it.
    m_backgroundContainerView = new ui::View(content->bounds());
    content->addSubview(m_backgroundContainerView);
    m_headerView = new ui::View;
    content->addSubview(m_headerView);
    m_titleNameLabel = makeLabel();
    m_headerView->addSubview(m_titleNameLabel);
    m_logoLabel = makeLabel();
    content->addSubview(m_logoLabel);
    // Set up by hand rather than by makeLabel, since that returns a plain text field without a
    // click handler.
    auto* version = new ClickableLabel;
    version->setEditable(false);
    version->setSelectable(false);
    version->setBezeled(false);
    version->setDrawsBackground(false);
    version->onClick = [this] { versionLabelClicked(); };
    m_versionLabel = version;
    content->addSubview(m_versionLabel);
    m_delimiter = new ZTCustomDrawView;
    content->addSubview(m_delimiter);
    m_informativeStackView = new ui::StackView;
    m_productsButton = new AboutRowButton;
    m_creditsButton = new AboutRowButton;
    m_contactButton = new AboutRowButton;
    // Adding order is display order in the stack: products, credits, contact.
    for (HoverCustomButton* b : {m_productsButton.data(), m_creditsButton.data(), m_contactButton.data()}) {
        prepareImageButton(b);
        m_informativeStackView->addArrangedSubview(b);
    }
    content->addSubview(m_informativeStackView);
    m_delimiterDown = new ZTCustomDrawView;
    content->addSubview(m_delimiterDown);
    m_zeltranoIcon = new AboutZeltranoBtn(ui::Rect(0, 0, kLogoSize, kLogoSize));
    m_facebookIcon = new HoverCustomButton(ui::Rect(0, 0, kSocialSize, kSocialSize));
    m_youtubeIcon = new HoverCustomButton(ui::Rect(0, 0, kSocialSize, kSocialSize));
    m_twitterIcon = new HoverCustomButton(ui::Rect(0, 0, kSocialSize, kSocialSize));
    for (HoverCustomButton* b : {static_cast<HoverCustomButton*>(m_zeltranoIcon.data()), m_facebookIcon.data(),
             m_youtubeIcon.data(), m_twitterIcon.data()}) {
        prepareImageButton(b);
        content->addSubview(b);
    }
    m_copyrightLabel = makeLabel();
    content->addSubview(m_copyrightLabel);
    m_bottomStackView = new ui::StackView;
    m_termsButton = new AboutLinkButton;
    m_privacyButton = new AboutLinkButton;
    m_howUninstallButton = new AboutLinkButton;
    for (CustomButton* b : {m_termsButton.data(), m_privacyButton.data(), m_howUninstallButton.data()}) {
        b->setBordered(false);
        m_bottomStackView->addArrangedSubview(b);
    }
    content->addSubview(m_bottomStackView);

    // The actions capture this, so they must not fire after the controller is gone.
    m_productsButton->setAction([this](QObject*) { aboutZeltranoProductsButtonPressed(); });
    m_creditsButton->setAction([this](QObject*) { aboutCreditsButtonPressed(); });
    m_contactButton->setAction([this](QObject*) { aboutContactUsButtonPressed(); });
    m_zeltranoIcon->setAction([this](QObject*) { zeltranoLinkButtonPressed(); });
    m_facebookIcon->setAction([this](QObject*) { facebookButtonPressed(); });
    m_youtubeIcon->setAction([this](QObject*) { youtubeButtonPressed(); });
    m_twitterIcon->setAction([this](QObject*) { twitterButtonPressed(); });
    m_termsButton->setAction([this](QObject*) { termsConditionsButtonPressed(); });
    m_privacyButton->setAction([this](QObject*) { privacyPolicyButtonPressed(); });
    m_howUninstallButton->setAction([this](QObject*) { howUninstallButtonPressed(); });

    window->setContentView(content);
    window->setTarget(WindowButton::Close, this, [this](QObject*) { enEscButtonPressed(); });
    setWindow(window);
    awakeFromNib();
    windowDidLoad();
}

// Finishes the window after loadWindow has installed it: transparency, titles, accessibility and
// identifiers, then the first decision on which links show.
void ZTAboutWC::awakeFromNib()
{
    ui::Window* w = window();
    // Comes before applyConfigurator, which rounds the content view's corners only if the view has
    // a layer.
    w->contentView()->setWantsLayer(true);
    // A clear, non-opaque window lets the desktop show through outside the rounded corners.
    w->setBackgroundColor(ui::Color::clear());
    w->setOpaque(false);
    w->setHasShadow(true);
    w->setMovableByWindowBackground(true);
    w->setTitlebarAppearsTransparent(true);
    // Returns at once while no configurator is stored; setConfigurator applies one later.
    applyConfigurator(m_configurator);
    m_contactButton->setTitle(AboutLocalizable::contactUs());
    m_creditsButton->setTitle(AboutLocalizable::credits());
    m_productsButton->setTitle(AboutLocalizable::moreApps());
    m_termsButton->setTitle(AboutLocalizable::termsAndConditions());
    m_privacyButton->setTitle(AboutLocalizable::privacyPolicy());
    m_howUninstallButton->setTitle(AboutLocalizable::howToUninstall());
    m_zeltranoIcon->setAccessibilityLabel(AboutLocalizable::logoAccessibilityLabel());
    m_facebookIcon->setAccessibilityLabel(AboutLocalizable::facebookBtnAccessibilityLabel());
    m_youtubeIcon->setAccessibilityLabel(AboutLocalizable::youtubeBtnAccessibilityLabel());
    m_twitterIcon->setAccessibilityLabel(AboutLocalizable::twitterBtnAccessibilityLabel());

    // Starts from the window's own control elements and appends the texts and buttons in the
    // listed order. Null entries are skipped.
    AccessibilityExtensions::Elements children = AccessibilityExtensions::customControlsAccessibilityChildren(w);
    for (ui::AccessibilityElement* e :
        std::initializer_list<ui::AccessibilityElement*>{m_titleNameLabel.data(), m_logoLabel.data(),
            m_versionLabel.data(), m_productsButton.data(), m_creditsButton.data(), m_contactButton.data(),
            m_copyrightLabel.data(), m_zeltranoIcon.data(), m_facebookIcon.data(), m_youtubeIcon.data(),
            m_twitterIcon.data(), m_termsButton.data(), m_privacyButton.data(), m_howUninstallButton.data()})
        if (e)
            children.push_back(e);
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*w->contentView(), children);

    w->setObjectName(QStringLiteral("about.window"));
    // Each name serves as both accessibility identifier and object name. The loop below uses the
    // views without a null check, so each one listed must exist by now.
    const std::pair<ui::View*, const char*> ids[] = {
        {m_titleNameLabel, "about.title.field"},
        {m_logoLabel, "about.logo.field"},
        {m_versionLabel, "about.version.field"},
        {m_copyrightLabel, "about.copyright.field"},
        {m_productsButton, "about.zeltranoProducts.button"},
        {m_creditsButton, "about.credits.button"},
        {m_contactButton, "about.contactUs.button"},
        {m_bottomStackView, "about.bottomButtons.stack"},
        {m_termsButton, "about.termsConditions.button"},
        {m_privacyButton, "about.privacyPolicy.button"},
        {m_howUninstallButton, "about.howUninstall.button"},
        {m_delimiter, "about.separator.view"},
        {m_delimiterDown, "about.separatorBottom.view"},
        {m_backgroundContainerView, "about.backgroundContainer.view"},
        {m_headerView, "about.header.view"},
        {m_zeltranoIcon, "about.zeltranoIcon.button"},
        {m_facebookIcon, "about.facebook.button"},
        {m_youtubeIcon, "about.youtube.button"},
        {m_twitterIcon, "about.twitter.button"},
        {m_informativeStackView, "about.informativeButtons.stack"},
    };
    for (const auto& [view, id] : ids) {
        view->setAccessibilityIdentifier(QString::fromLatin1(id));
        view->setObjectName(QString::fromLatin1(id));
    }
    updateLinkVisibility();
}

// Stores the value before applying it, because renderVersion, updateLinkVisibility and the button
// handlers read m_configurator and not the argument.
void ZTAboutWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator(m_configurator);
}

// The contact button is hidden while it has no handler, so visibility is worked out again whenever
// the handler changes.
void ZTAboutWC::setOnContactUs(std::function<void()> handler)
{
    onContactUs = std::move(handler);
    updateLinkVisibility();
}

// Only records that the chosen variant hides the view. The view itself changes when
// updateLinkVisibility next runs.
void ZTAboutWC::setVariantHidden(ui::View* view, bool hidden)
{
    if (view)
        view->setProperty(kVariantHidden, hidden);
}

// True for a view that is not hidden itself and still has a parent. The parent test rules out a
// button applyConfigurator has taken out but whose deferred deletion is still pending.
bool ZTAboutWC::isShown(const ui::View* view)
{
    return view && !view->isHidden() && view->parentWidget();
}

// Transfers a configuration to the existing views: window shape, texts, images, styles, then the
// variant that decides which links remain. Spacing values are merely stored for layoutContent, so
// the final updateLinkVisibility is needed to request the layout that uses them.
void ZTAboutWC::applyConfigurator(const std::optional<Configurator>& configurator)
{
    if (!configurator || !isWindowLoaded() || !m_logoLabel)
        return;
    const Configurator& c = *configurator;
    ui::Window* w = window();
    // Only a window of this class has movable controls; for another kind the cast gives null and
    // the step is skipped.
    if (auto* custom = qobject_cast<WindowWithCustomControls*>(w)) {
        custom->setControlsLeading(c.controlsLeading);
        custom->setControlsTop(c.controlsTop);
    }
    // The configured name wins, then the bundle's name, then the literal "App Name". The window
    // title, logo text and header all use the result.
    const QString name
        = c.defaultAppName ? *c.defaultAppName : BundleInfo::appName().value_or(QStringLiteral("App Name"));
    w->setTitle(AboutLocalizable::aboutApp(name));
    m_headerView->setWantsLayer(true);
    if (ui::Layer* layer = m_headerView->layer())
        layer->setCornerRadius(c.cornerRadius);
    m_titleTop = c.titleTopDistance;
    if (ui::Layer* layer = w->contentView()->layer())
        layer->setCornerRadius(c.cornerRadius);
    // The draw body is a plain field, so assigning it does not repaint; the explicit request does.
    for (ZTCustomDrawView* separator : {m_delimiter.data(), m_delimiterDown.data()}) {
        separator->setBackgroundColor(c.separatorsColor);
        separator->customDrawBody = c.separatorDrawBody;
        separator->setNeedsDisplay();
    }
    setLabel(m_logoLabel, c.aboutLogoLabelTitle, name);
    // Goes through renderVersion, which takes its style from m_configurator. That matches c here
    // because both setConfigurator and awakeFromNib pass m_configurator.
    setAppReleaseVersionWithBuildNumber(c.getAppReleaseVersionWithBuildNumber);
    setLabel(m_titleNameLabel, c.dialogHeaderTitle, AboutLocalizable::aboutApp(name));
    setLabel(m_copyrightLabel, c.aboutCopyrightLabel, copyrightText());
    // Without a set, the single company icon serves as normal, hover and alternative image, so the
    // logo looks the same in each state.
    if (c.companyIconSet)
        applyImages(m_zeltranoIcon, *c.companyIconSet);
    else
        m_zeltranoIcon->setWithImage(c.companyIcon, c.companyIcon, c.companyIcon);
    applyContent(m_facebookIcon, c.faceBookIcon);
    applyContent(m_youtubeIcon, c.youtubeIcon);
    applyContent(m_twitterIcon, c.twitterIcon);
    for (HoverCustomButton* b : {m_productsButton.data(), m_creditsButton.data(), m_contactButton.data()}) {
        if (!b)
            continue;
        applyImages(b, c.buttonsImagesSet);
        if (c.button1Style)
            b->apply(*c.button1Style);
        // Comes after button1Style so that the centred alignment wins over the one in that style.
        b->apply(CenteredTitle());
    }
    for (CustomButton* b : {m_termsButton.data(), m_privacyButton.data(), m_howUninstallButton.data()}) {
        if (!b)
            continue;
        if (c.button2Style)
            b->apply(*c.button2Style);
        b->setUseCursor(ui::Cursor::pointingHand());
    }
    setBackgroundView(c.backgroundView);
    m_bottomRightWidth = c.bottomButtonsStackRightWidth;
    // The branches exclude each other: if both conditions hold, the first runs and the equal
    // distribution and sideways shift of the second are not applied.
    if (c.showOnlyTermsAndConditions) {
        m_contactButton->setTitle(AboutLocalizable::privacyPolicy());
        setVariantHidden(m_privacyButton, true);
        setVariantHidden(m_howUninstallButton, true);
    } else if (!c.haveContactUsWindow) {
        // The contact button takes over the privacy policy: aboutContactUsButtonPressed opens that
        // page in this variant. The bottom privacy link is hidden so the page is not offered
        // twice.
        m_contactButton->setTitle(AboutLocalizable::privacyPolicy());
        setVariantHidden(m_privacyButton, true);
        m_bottomStackView->setDistribution(ui::StackDistribution::FillEqually);
        m_bottomRightWidth = 90;
        m_stackCentering = -2;
    }
    const auto& informative = m_informativeStackView->arrangedSubviews();
    // Searching the stack makes the removal happen once. When a second configurator arrives before
    // the deferred deletion, the button is no longer in the list and is left alone.
    if (c.shouldHideCreditsLink && m_creditsButton
        && std::find(informative.begin(), informative.end(), m_creditsButton.data()) != informative.end()) {
        m_creditsButton->setTitle(QString());
        m_informativeStackView->removeArrangedSubview(m_creditsButton);
        m_creditsButton->removeFromSuperview();
        // Deletion waits for the event loop, so the pointer stays usable for the rest of this
        // method, including updateLinkVisibility.
        m_creditsButton->deleteLater();
    }
    const auto& bottom = m_bottomStackView->arrangedSubviews();
    if (c.isHidenHowToUninstallLink && m_howUninstallButton
        && std::find(bottom.begin(), bottom.end(), m_howUninstallButton.data()) != bottom.end()) {
        m_bottomStackView->removeArrangedSubview(m_howUninstallButton);
        m_howUninstallButton->removeFromSuperview();
        m_howUninstallButton->deleteLater();
        m_bottomStackView->setSpacing(50);
    } else {
        m_bottomStackView->setSpacing(c.linksButtonsSpacing);
    }
    m_stackTop = c.buttonsStackViewTopDistance;
    m_stackBottom = c.buttonsStackViewBottomDistance;
    m_stackLeft = c.buttonsStackViewLeftDistance;
    m_stackRight = c.buttonsStackViewRightDistance;
    m_informativeStackView->setSpacing(c.informativeButtonsSpacing);
    updateLinkVisibility();
}

// Hides a button if the variant says so or if it has no target, and shows it otherwise. The result
// is worked out anew on each call, so a button can reappear once its target exists.
void ZTAboutWC::updateLinkVisibility()
{
    if (!m_logoLabel)
        return;
    // Without a contact window the contact button stands for the privacy policy, so its target is
    // that address and not the onContactUs handler.
    const bool privacyInstead = m_configurator && !m_configurator->haveContactUsWindow;
    const auto configured = [&](ui::View* view) -> bool {
        if (view == m_productsButton)
            return ZTAboutLinks(ZTAboutLinks::downloads).url().has_value();
        if (view == m_creditsButton)
            return ZTAboutLinks(ZTAboutLinks::credits).url().has_value();
        if (view == m_contactButton)
            return privacyInstead ? ZTAboutLinks(ZTAboutLinks::privacyPolicy).url().has_value()
                                  : static_cast<bool>(onContactUs);
        if (view == m_zeltranoIcon)
            return ZTAboutLinks(ZTAboutLinks::zeltrano).url().has_value();
        if (view == m_facebookIcon)
            return ZTAboutLinks(ZTAboutLinks::facebook).url().has_value();
        if (view == m_youtubeIcon)
            return ZTAboutLinks(ZTAboutLinks::youtube).url().has_value();
        if (view == m_twitterIcon)
            return ZTAboutLinks(ZTAboutLinks::twitter).url().has_value();
        if (view == m_termsButton)
            return ZTAboutLinks(ZTAboutLinks::termsConditions).url().has_value();
        if (view == m_privacyButton)
            return ZTAboutLinks(ZTAboutLinks::privacyPolicy).url().has_value();
        // This address comes from the configurator, so without one the button stays hidden.
        if (view == m_howUninstallButton)
            return m_configurator && m_configurator->howUninstallURL && !m_configurator->isHidenHowToUninstallLink;
        return true;
    };
    for (ui::View* v : std::initializer_list<ui::View*>{m_productsButton.data(), m_creditsButton.data(),
             m_contactButton.data(), m_zeltranoIcon.data(), m_facebookIcon.data(), m_youtubeIcon.data(),
             m_twitterIcon.data(), m_termsButton.data(), m_privacyButton.data(), m_howUninstallButton.data()}) {
        if (!v)
            continue;
        const bool unconfigured = !configured(v);
        v->setProperty(kUnconfigured, unconfigured);
        v->setHidden(v->property(kVariantHidden).toBool() || unconfigured);
    }
    // Row visibility affects positions and window height, so each change needs a new layout.
    if (isWindowLoaded())
        window()->contentView()->setNeedsLayout(true);
}

// Stores the version even if it cannot be drawn yet; renderVersion does nothing without a
// configurator or label.
void ZTAboutWC::setAppReleaseVersionWithBuildNumber(const QString& version)
{
    m_version = version;
    renderVersion();
}

void ZTAboutWC::renderVersion()
{
    if (!m_configurator || !m_versionLabel)
        return;
    setLabel(m_versionLabel, m_configurator->aboutVersionLabel, AboutLocalizable::versionDescription(m_version));
}

// Swaps the view behind the content. The same view again changes nothing, null just takes the old
// one out, and the old view is detached here but not deleted.
void ZTAboutWC::setBackgroundView(ui::View* view)
{
    if (view == m_backgroundView)
        return;
    if (m_backgroundView)
        m_backgroundView->removeFromSuperview();
    m_backgroundView = view;
    if (!view || !m_backgroundContainerView)
        return;
    view->setFrame(m_backgroundContainerView->bounds());
    view->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    // Below with no sibling named puts the view behind anything else in the container.
    m_backgroundContainerView->addSubview(view, ui::View::Ordering::Below, nullptr);
}

QString ZTAboutWC::copyrightText()
{
    const QString text = AboutLocalizable::copyright();
    // Matches whole four-digit numbers from 1900 to 2199; the word boundaries reject longer digit
    // runs such as 20265. The first match counts, so a notice with "2019-2024" yields 2019.
    static const QRegularExpression year(QStringLiteral("\\b(19|20|21)\\d{2}\\b"));
    const auto localized = year.match(text);
    bool ok = false;
    if (!localized.hasMatch() || (localized.captured(0).toInt(&ok), !ok))
        return text;
    const auto notice = BundleInfo::infoValue<QString>(QStringLiteral("NSHumanReadableCopyright"));
    if (!notice)
        return text;
    const auto own = year.match(*notice);
    if (!own.hasMatch() || (own.captured(0).toInt(&ok), !ok))
        return text;
    if (own.captured(0) == localized.captured(0))
        return text;
    QString out = text;
    return out.replace(localized.captured(0), own.captured(0));
}

// Gives five lines of label and value from the main bundle's info dictionary.
QString ZTAboutWC::buildInformation()
{
    const QVariantMap info = platform::Bundle::main().infoDictionary();
    const auto value = [&](const char* key) {
        const QVariant v = info.value(QString::fromLatin1(key));
        // A missing key or a value that is not a string becomes a dash, so the number and order of
        // lines stay the same.
        return v.typeId() == QMetaType::QString ? v.toString() : QStringLiteral("\u2014");
    };
    return QStringList{QStringLiteral("Version: ") + value("CFBundleShortVersionString"),
        QStringLiteral("Build: ") + value("CFBundleVersion"),
        QStringLiteral("Display build: ") + value("ZT_USER_DISPLAYABLE_BUILD_NUMBER"),
        QStringLiteral("Branch: ") + value("ZTBranchName"), QStringLiteral("Commit: ") + value("ZTCommitIdentifier")}
        .join(QLatin1Char('\n'));
}

void ZTAboutWC::open(const std::optional<QUrl>& url)
{
    // A page with no address is never opened; its button is hidden anyway.
    if (!url)
        return;
    // The opener's result is not used; a failed opening is not reported.
    if (opener())
        opener()(*url);
    else
        platform::Workspace::shared().openURL(*url);
}

void ZTAboutWC::aboutZeltranoProductsButtonPressed()
{
    if (m_configurator)
        open(ZTAboutLinks(ZTAboutLinks::downloads).url());
}

void ZTAboutWC::aboutCreditsButtonPressed()
{
    if (m_configurator && !m_configurator->shouldHideCreditsLink)
        open(ZTAboutLinks(ZTAboutLinks::credits).url());
}

// Tests the same configurator flag as updateLinkVisibility, so the press leads to the target that
// made the button visible. Without a handler nothing happens.
void ZTAboutWC::aboutContactUsButtonPressed()
{
    if (m_configurator && !m_configurator->haveContactUsWindow) {
        open(ZTAboutLinks(ZTAboutLinks::privacyPolicy).url());
        return;
    }
    if (onContactUs)
        onContactUs();
}

void ZTAboutWC::zeltranoLinkButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::zeltrano).url());
}

void ZTAboutWC::facebookButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::facebook).url());
}

void ZTAboutWC::youtubeButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::youtube).url());
}

void ZTAboutWC::twitterButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::twitter).url());
}

void ZTAboutWC::termsConditionsButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::termsConditions).url());
}

void ZTAboutWC::privacyPolicyButtonPressed()
{
    open(ZTAboutLinks(ZTAboutLinks::privacyPolicy).url());
}

// Repeats the conditions that make the button visible, then passes the configured address through
// ZTAboutLinks::httpsAddress before opening it.
void ZTAboutWC::howUninstallButtonPressed()
{
    if (m_configurator && !m_configurator->isHidenHowToUninstallLink && m_configurator->howUninstallURL)
        open(ZTAboutLinks::httpsAddress(m_configurator->howUninstallURL->toString()));
}

// Closes the window but keeps the controller and its views.
void ZTAboutWC::enEscButtonPressed()
{
    if (isWindowLoaded())
        window()->close();
}

// Copies the full build facts, not just the version shown in the label, and replaces what the
// clipboard held.
void ZTAboutWC::versionLabelClicked()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(buildInformation());
}

// Places the rows from top to bottom with y as the running position, skipping the height of rows
// without visible buttons. With no top row but with icons and links, y runs 68, 100, 136, 153,
// 215, 239, 271 and ends at 283.
void ZTAboutWC::layoutContent()
{
    if (!m_logoLabel)
        return;
    ui::View* content = window()->contentView();
    const double w = content->bounds().width();
    m_backgroundContainerView->setFrame(content->bounds());
    if (m_backgroundView)
        m_backgroundView->setFrame(m_backgroundContainerView->bounds());
    m_headerView->setFrame(ui::Rect(0, 0, w, kHeaderHeight));
    m_titleNameLabel->setFrame(ui::Rect(60, m_titleTop, w - 60 - m_stackRight, 24));
    const double left = m_stackLeft;
    const double inner = w - m_stackLeft - m_stackRight;
    double y = kHeaderHeight + 20;
    m_logoLabel->setFrame(ui::Rect(left - 2, y, inner + 2, 30));
    y += 32;
    m_versionLabel->setFrame(ui::Rect(left - 2, y, inner + 2, 20));
    y += 20 + 16;
    m_delimiter->setFrame(ui::Rect(left, y, inner, 1));
    y += 1;
    // The row counts only if at least one of its buttons is visible. Otherwise it and the lower
    // separator are hidden and take no height; when shown they add 33 plus the two configured
    // distances.
    const bool row = std::any_of(m_informativeStackView->arrangedSubviews().begin(),
        m_informativeStackView->arrangedSubviews().end(), [](ui::View* v) { return !v->isHidden(); });
    if (row) {
        y += m_stackTop;
        const ui::Size fit = m_informativeStackView->fittingSize();
        // Centres the row, or limits it to the inner width. With 420 available, a row of 320
        // starts 50 further in, while one of 500 starts at the left edge and gets 420.
        m_informativeStackView->setFrame(
            ui::Rect(left + std::max(0.0, (inner - fit.width) / 2), y, std::min(inner, fit.width), kTopButtonHeight));
        y += kTopButtonHeight + m_stackBottom;
        m_delimiterDown->setFrame(ui::Rect(left, y, inner, 1));
        y += 1;
    }
    m_informativeStackView->setHidden(!row);
    m_delimiterDown->setHidden(!row);
    y += 16;
    // Logo on the left, the social buttons on the right, on one line.
    m_zeltranoIcon->setFrame(ui::Rect(left, y, kLogoSize, kLogoSize));
    double x = w - m_stackRight;
    // Works from the right edge inwards, so a hidden button leaves no gap. With w 460 and a right
    // distance of 20, the three start at 408, 366 and 324. They sit 8 below the logo's top,
    // centred on its height.
    for (HoverCustomButton* b : {m_twitterIcon.data(), m_youtubeIcon.data(), m_facebookIcon.data()}) {
        if (b->isHidden())
            continue;
        x -= kSocialSize;
        b->setFrame(ui::Rect(x, y + (kLogoSize - kSocialSize) / 2, kSocialSize, kSocialSize));
        x -= 10;
    }
    const bool iconRow = !m_zeltranoIcon->isHidden() || !m_facebookIcon->isHidden() || !m_youtubeIcon->isHidden()
        || !m_twitterIcon->isHidden();
    if (iconRow)
        y += kLogoSize + 14;
    m_copyrightLabel->setFrame(ui::Rect(left - 2, y, inner + 2, 16));
    y += 16 + 8;
    const ui::Size links = m_bottomStackView->fittingSize();
    const bool linkRow = std::any_of(m_bottomStackView->arrangedSubviews().begin(),
        m_bottomStackView->arrangedSubviews().end(), [](ui::View* v) { return !v->isHidden(); });
    if (linkRow) {
        const double width = std::min(inner, links.width);
        // Centres the links and then applies the variant's shift: left 20, inner 420, width 300
        // and shift -2 give x = 78.
        m_bottomStackView->setFrame(
            ui::Rect(left + (inner - width) / 2 + m_stackCentering, y, width, std::max(24.0, links.height)));
        y += 24 + 8;
    }
    m_bottomStackView->setHidden(!linkRow);
    y += 12;
    // The window grows or shrinks to its content, keeping its top edge.
    if (std::abs(window()->frame().size.height - y) > 0.5) {
        const ui::Rect frame = window()->frame();
        // The origin is the lower edge, so it moves by the change in height. A window at 100 with
        // height 360 has its top at 460; shrunk to 283 it starts at 177 and the top stays.
        window()->setFrame(ui::Rect(frame.origin.x, frame.maxY() - y, frame.size.width, y));
    }
}

} // namespace promo
