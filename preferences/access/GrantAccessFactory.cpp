#include "preferences/access/GrantAccessFactory.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "foundation/system/BundleInfo.h"
#include "foundation/system/ScanUnreadableFolders.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/desktop/Workspace.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "promo/links/VirelleLink.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/ImageResource.h"
#include "styles/TagweaveBridge.h"
#include "styles/TextStyleApplierGenerator.h"

#include <QDir>
#include <QPointer>

using namespace foundation;
using namespace controls;
using namespace styles;
using namespace alerts;
using namespace promo;
using namespace diskaccess;

namespace preferences {

namespace {

using Bridge = std::shared_ptr<TagweaveBridge>;

std::function<GrantAccessFactory::Inputs()>& inputsProvider()
{
    static std::function<GrantAccessFactory::Inputs()> provider;
    return provider;
}

ui::Color figma(FigmaColor::Case c)
{
    return FigmaColor(c).color();
}

std::shared_ptr<ui::ParagraphStyle> paragraph(ui::TextAlignment alignment)
{
    auto p = std::make_shared<ui::ParagraphStyle>();
    p->alignment = alignment;
    return p;
}

Bridge descriptionStyle(ui::TextAlignment a)
{
    const QString def = TagweaveBridge::DefaultTag();
    auto bridge = TextStyleApplierGenerator::applier(
        FigmaTextStyle::popups_text01, FigmaColor::popups_text_2, a, ui::LineBreakMode::ByWordWrapping);
    auto base = paragraph(a);
    base->lineSpacing = 1;
    bridge->setParagraphStyle(base, def);
    auto step1 = paragraph(a);
    step1->lineSpacing = 14;
    // A boxed key phrase kept whole starts a paragraph of its own: keep its box clear of the one above.
    step1->paragraphSpacing = 12;
    bridge->setParagraphStyle(step1, QStringLiteral("step1"));
    auto step2 = paragraph(a);
    step2->lineSpacing = 9;
    step2->headIndent = 15;
    step2->paragraphSpacingBefore = 2;
    step2->paragraphSpacing = 7;
    bridge->setParagraphStyle(step2, QStringLiteral("step2"));
    auto step3 = paragraph(a);
    step3->lineSpacing = 3;
    step3->headIndent = 15;
    bridge->setParagraphStyle(step3, QStringLiteral("step3"));
    bridge->applyFigmaStyleForTag(FigmaTextStyle::popups_text01, FigmaColor::popups_text_1, QStringLiteral("a1"));
    bridge->applyFigmaStyleForTag(FigmaTextStyle::popups_text02, FigmaColor::popups_text_1, QStringLiteral("a2"));
    auto a2 = paragraph(a);
    a2->firstLineHeadIndent = 15;
    a2->headIndent = 15;
    bridge->setParagraphStyle(a2, QStringLiteral("a2"));
    bridge->applyFigmaStyleForTag(FigmaTextStyle::popups_text02, FigmaColor::other_link_state, QStringLiteral("link"));
    return bridge;
}

std::map<QString, ZTDecorativeTextViewTagStyle> decorations()
{
    ZTDecorativeTextViewTagStyle k1;
    k1.hasLineBreakIntegrity = true;
    ZTDecorativeTextViewTagStyle k2;
    k2.backgroundColor = figma(FigmaColor::popups_tabs_bg_default);
    k2.borderColor = figma(FigmaColor::popups_tabs_stroke_default);
    k2.cornerRadius = 4;
    k2.borderWidth = 0.5;
    k2.backgroundInset = ui::EdgeInsets{-5, -8, -6.5, -7};
    k2.leftMargin = 9.5;
    k2.rightMargin = 3.5;
    k2.hasLineBreakIntegrity = true;
    ZTDecorativeTextViewTagStyle ar;
    ar.leftMargin = 7;
    ar.image = ImageResource::in_text_arrow_icon().image();
    ar.hasLineBreakIntegrity = true;
    return {{QStringLiteral("k1"), k1}, {QStringLiteral("k2"), k2}, {QStringLiteral("ar"), ar}};
}

} // namespace

GrantAccessFactory::Inputs GrantAccessFactory::Inputs::current()
{
    if (inputsProvider())
        return inputsProvider()();
    Inputs inputs;
    inputs.report = AccessProbe::probe();
    inputs.sandbox = SandboxInfo::current();
    // A sandbox started without home access lists an almost empty home: not a grant.
    inputs.sandbox.applyTo(inputs.report, QDir::homePath());
    inputs.settingsUrl = AccessProbe::settingsUrl();
    inputs.scanUnreadable = ScanUnreadableFolders::last();
    return inputs;
}

void GrantAccessFactory::setInputsProviderForTesting(std::function<Inputs()> provider)
{
    inputsProvider() = std::move(provider);
}

ZTDiskAccessVC::Configurator GrantAccessFactory::configurator(const Inputs& inputs)
{
    const bool granted = inputs.report.readable();
    ZTDiskAccessVC::Configurator c;
    c.isDiskAccessGranted = granted;
    c.appName = BundleInfo::appName().value_or(QString());
    c.titleStyle = TextStyleApplierGenerator::applier(figma(FigmaColor::text_1),
        FigmaTextStyle(FigmaTextStyle::popups_subheadline).font(), std::nullopt, 18.0, ui::TextAlignment::Left,
        ui::LineBreakMode::ByWordWrapping);
    c.descriptionStyle
        = {descriptionStyle(granted ? ui::TextAlignment::Center : ui::TextAlignment::Left), decorations()};
    c.descriptionTextInset = ui::Size(0, 8);
    // The three button pictures are backgrounds meant to sit under the title, which the host's
    // button draws beside its picture instead, hiding the light title: the title is drawn in the
    // pictures' blue on the host's own bordered button.
    c.actionBtnStyle = CompoundCustomButtonStyleModifier(
        {FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button2).shared(),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textColor(figma(FigmaColor::other_blue)))})
                           .shared();
    c.actionButtonImgSet = {};
    c.grantAccessHelpViewConfig = GrantAccessHelpViewConfig::make(
        granted ? GrantAccessHelpViewType::granted : GrantAccessHelpViewType::displaySteps, c.appName,
        AlertApplicationIcon::image(), true, granted ? 0.7 : 0.63);
    c.titleString = PreferencesStringsLocalizable::gaTitleNeedsAccess();
    ui::TextAttributes link
        = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_text02, FigmaColor::other_link_state)
              ->attributesFor();
    link.foregroundColor = figma(FigmaColor::other_link_state);
    link.cursor = ui::Cursor::pointingHand();
    c.linkTextAttributes = link;
    // The access help page of the maker's site; none while the bundle names no site, and then
    // the button stays hidden.
    c.linkBtnURL = VirelleLink(VirelleLink::fullDiskAccessHelp).url();
    c.hideLinkButton = !granted || !c.linkBtnURL;
    c.linkBtnStyle = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_link_1, FigmaColor::other_link_state);
    c.separatorColor = figma(FigmaColor::popup_fill);
    c.hideActionButton = granted;
    // The action shows the folder whose permissions keep the searchers out, in the file manager.
    const QUrl target = inputs.settingsUrl;
    const auto open
        = inputs.openUrl ? inputs.openUrl : [](const QUrl& url) { platform::Workspace::shared().openURL(url); };
    platform::dispatch::Queue* queue = inputs.queue ? inputs.queue : &platform::dispatch::main();
    c.actionBtnAction = [target, open, queue] {
        if (!target.isValid() || !target.isLocalFile())
            return;
        queue->after(0.2, [target, open] { open(target); });
    };
    c.hideLogoView = true;
    c.noAccessNeededStyle = TextStyleApplierGenerator::applier(FigmaTextStyle::popups_text01, FigmaColor::text_1,
        ui::TextAlignment::Center, ui::LineBreakMode::ByWordWrapping);
    c.noAccessNeededTopDistance = 32;
    // No static picture: the screenshot area shows the help pane, our own illustration of the
    // steps (or of the granted state).
    c.leftContainerImageViewContent = std::nullopt;
    // What the probe finds closed, then what the last scan could not read below it: access may
    // be granted while a folder deeper in the home still keeps the figures partial.
    c.unreadableFolders = granted ? QStringList() : inputs.report.paths();
    for (const QString& folder : inputs.scanUnreadable) {
        if (!c.unreadableFolders.contains(folder))
            c.unreadableFolders << folder;
    }
    c.sandbox = inputs.sandbox;
    return c;
}

std::unique_ptr<ZTDiskAccessVC> GrantAccessFactory::generateGrantAccessVC()
{
    return generateGrantAccessVC(Inputs::current());
}

std::unique_ptr<ZTDiskAccessVC> GrantAccessFactory::generateGrantAccessVC(const Inputs& inputs)
{
    auto vc = std::make_unique<ZTDiskAccessVC>();
    vc->setConfigurator(configurator(inputs));
    return vc;
}

} // namespace preferences
