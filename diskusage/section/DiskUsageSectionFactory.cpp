/*
 * Assembles a ready disk section from the application's palette, text styles, artwork and
 * settings. The overload without arguments creates the real collaborators and passes them to the
 * other one, which fills the category colours, constructs the section and then gives it its look.
 * makeUIConfigurator gathers that look as nested configurators for the box, the bar with its
 * popovers, and the rows, using the small helpers at the top for stylers, images and row states.
 */
#include "diskusage/section/DiskUsageSectionFactory.h"

#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/model/DiskUsageSectionBridgedAdapter.h"
#include "diskusage/progress/VirelleProgressIndicator.h"
#include "diskusage/rows/DiskUsageCategoryColors.h"
#include "diskusage/rows/SiblingPresenceCache.h"
#include "diskusage/section/DiskSectionPalette.h"
#include "diskusage/section/DiskUsageSectionStateStore.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "preferences/settings/PreferencesModel.h"
#include "promo/links/AdvertisementLink.h"
#include "styles/AssetCatalogBundle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TagweaveBridge.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace foundation;
using namespace styles;
using namespace promo;
using namespace preferences;

namespace diskusage {

namespace {

// The helpers below go through here and differ in the line break mode; a caller that names none
// gets word wrapping. Colours come from the section's own palette, not straight from the token.
std::shared_ptr<const AttributedStringGenerator> styler(
    FigmaTextStyle style, FigmaColor color, ui::LineBreakMode mode = ui::LineBreakMode::ByWordWrapping)
{
    return TextStyleApplierGenerator::applier(
        style, DiskSectionPalette::color(color), ui::TextAlignment::Natural, mode, std::nullopt);
}

// A row's texts stay on one line: a figure is never cut, a name or title that cannot fit ends
// in an ellipsis.
std::shared_ptr<const AttributedStringGenerator> nameStyler(FigmaTextStyle style, FigmaColor color)
{
    return styler(style, color, ui::LineBreakMode::ByTruncatingTail);
}

std::shared_ptr<const AttributedStringGenerator> figureOnALine(FigmaTextStyle style, FigmaColor color)
{
    return styler(style, color, ui::LineBreakMode::ByClipping);
}

// The used share: the style's font and kern with the section's colour.
std::shared_ptr<const AttributedStringGenerator> figureStyler(FigmaColor color)
{
    return styler(FigmaTextStyle::large_title, color);
}

std::optional<ui::Image> image(const char* name)
{
    ui::Image found = ui::Image::named(QString::fromLatin1(name), AssetCatalogBundle::bundle().resourcePath());
    // An asset that cannot be found becomes an absent value, so a configurator field stays unset
    // instead of holding a blank image.
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

// The arrows' artwork is drawn for a light box; on a dark one it is drawn light.
std::optional<ui::Image> arrow(const char* name)
{
    std::optional<ui::Image> base = image(name);
    if (!base)
        return std::nullopt;
    const ui::Image light = base->tinted(ui::Color::fromRGBA8(0xC8, 0xC8, 0xF0));
    // The choice between the two drawings is made when the handler runs, from the appearance
    // current then, so the same image serves a light and a dark box. Both drawings are captured by
    // value because the handler outlives this function.
    ui::Image adaptive = ui::Image::withDrawingHandler(
        base->size(), false, [plain = *base, light](ui::GraphicsContext& context, const ui::Rect& rect) {
            (ui::Appearance::current().isDark() ? light : plain).draw(context, rect);
            return true;
        });
    return adaptive;
}

DiskUsageCategoryView::UIConfigurator rowLook(std::optional<FigmaColor> background, double border, FigmaColor stroke)
{
    DiskUsageCategoryView::UIConfigurator look;
    // An absent background means a clear fill, and a border of 0 makes the stroke clear whatever
    // token was passed. So the normal row state, which passes row_stroke_click with width 0, still
    // shows no line.
    look.backgroundColor = background ? DiskSectionPalette::color(*background) : ui::Color::clear();
    look.borderWidth = border;
    look.borderColor = border > 0 ? DiskSectionPalette::color(stroke) : ui::Color::clear();
    return look;
}

} // namespace

void DiskUsageSectionFactory::fillCategoryColors()
{
    auto& table = DiskUsageCategory::categoryColors();
    // Clearing first makes a repeated call end with the same four entries. The table holds plain
    // QColor values, so a change in the palette reaches it with the next call.
    table.clear();
    table.insert(DiskUsageCategoryType::junkFiles, FigmaColor(FigmaColor::bar_purple).color().toQColor());
    table.insert(DiskUsageCategoryType::duplicateFiles, FigmaColor(FigmaColor::bar_orange).color().toQColor());
    table.insert(DiskUsageCategoryType::applications, FigmaColor(FigmaColor::bar_green).color().toQColor());
    table.insert(DiskUsageCategoryType::largeAndOldFiles, FigmaColor(FigmaColor::bar_blue).color().toQColor());
}

DiskUsageSectionVC::UIConfigurator DiskUsageSectionFactory::makeUIConfigurator()
{
    DiskUsageDiagramViewController::DiagramUIConfigurator diagram;
    // The bar itself has no outline, as the box around it already draws one.
    diagram.borderColor = std::nullopt;
    diagram.borderWidth = 0;
    diagram.cornerRadius = 4;
    diagram.isDummyTextExist = true;
    // There is no popover material behind a see-through popover here: it takes the colour of a
    // tool tip of the section's appearance, arrow included.
    diagram.segmentPopoverUIConfigurator = DiagramSegmentInfoPopoverVC::DiagramSegmentPopoverUIConfigurator{10,
        TextStyleApplierGenerator::applier(FigmaTextStyle::popups_text4, DiskSectionPalette::popoverText(),
            ui::TextAlignment::Natural, ui::LineBreakMode::ByClipping, std::nullopt),
        DiskSectionPalette::popoverBackground()};
    diagram.dummySegmentBackgroundColor = DiskSectionPalette::color(FigmaColor::bar_grey);

    DiskUsageCategoryVC::UIConfigurator rows;
    rows.normalStateConf = rowLook(std::nullopt, 0, FigmaColor::row_stroke_click);
    // Hover and click share one look on purpose of the values here; a row changes visibly again
    // when it opens, through the different fill of the open state.
    rows.hoverStateConf = rowLook(FigmaColor::bg_02, 1, FigmaColor::row_stroke_click);
    rows.clickStateConf = rowLook(FigmaColor::bg_02, 1, FigmaColor::row_stroke_click);
    rows.openStateConf = rowLook(FigmaColor::row_bg_click, 1, FigmaColor::row_stroke_click);
    rows.cornerRadius = 4;
    // Names may be shortened with an ellipsis while sizes are clipped without one, so that a
    // shortened figure is not taken for a complete one. The detail labels below follow the same
    // split.
    rows.nameLabelStyle = nameStyler(FigmaTextStyle::caption, FigmaColor::text_1);
    rows.sizeLabelMainStyle = figureOnALine(FigmaTextStyle::caption, FigmaColor::text_1);
    // The plain and the active image are the same, so pressing the arrow does not change its
    // picture; the change comes with the switch between collapsed and expanded.
    rows.disclosureBtnCollapsedImage = arrow("close_category_arrow");
    rows.disclosureBtnActiveCollapsedImg = arrow("close_category_arrow");
    rows.disclosureBtnExpandedImge = arrow("open_category_arrow");
    rows.disclosureBtnActiveExpandedImg = arrow("open_category_arrow");
    rows.detailedlabelStyle = nameStyler(FigmaTextStyle::caption, FigmaColor::text_1);
    rows.detailedlabelValueStyle = figureOnALine(FigmaTextStyle::caption, FigmaColor::text_1);
    // No artwork of the Linux handlers is shipped, so the buttons carry no icon.
    for (DiskUsageCategoryType type : DiskUsageCategory::allCases)
        rows.appIconsForLaunchButtons[type] = std::nullopt;
    // These three are used as drawn, without the light tint that arrow() adds on a dark
    // appearance.
    rows.launchBtnImageSet = {image("launch_button"), image("launch_button_hover"), image("launch_button_click")};
    rows.launchButtonsStyle = nameStyler(FigmaTextStyle::link, FigmaColor::button_lounch_text_state);
    rows.separatorBackgroundColor = DiskSectionPalette::color(FigmaColor::row_separator);

    DiskUsageSectionVC::UIConfigurator look;
    look.volumeLabelStyle = styler(FigmaTextStyle::title2, FigmaColor::text_1);
    look.backgroundColor = DiskSectionPalette::color(FigmaColor::bg_02);
    look.cornerRadius = 8;
    look.borderWidth = 0.5;
    look.borderColor = DiskSectionPalette::color(FigmaColor::stroke_1);
    // A new view is made at each call and travels as a raw pointer until the section puts it into
    // its spinner container. One configurator therefore serves one section: a view cannot sit in
    // two containers.
    look.spinner = new VirelleProgressIndicator(ui::Rect(0, 0, 24, 24));
    // The two styles differ in colour alone, so the figure keeps its font when the used share
    // crosses the section's limit.
    look.hddUsedLabelStyle = figureStyler(FigmaColor::text_1);
    look.hddTooHighUsedLabelStyle = figureStyler(FigmaColor::other_status_number_orange);
    look.disclosureBtnCollapsedImage = arrow("collapsed_triangle");
    look.disclosureBtnActiveCollapsedImg = arrow("collapsed_triangle");
    look.disclosureBtnExpandedImge = arrow("expanded_triangle");
    look.disclosureBtnActiveExpandedImg = arrow("expanded_triangle");
    look.reloadBtnImg = image("reload_arrow");
    look.diskUsageDiagramUIConfigurator = diagram;
    look.diskUsageCategoryVCUIConfigurator = rows;
    // The section passes this duration on to its rows, so that rows and box move in step.
    look.expandAndCollapseAnimationDuration = 0.18;
    return look;
}

std::unique_ptr<DiskUsageSectionVC> DiskUsageSectionFactory::generateDiskUsageSection(
    DiskUsageSectionStateHandler* stateHandler, std::shared_ptr<SearchManagerDelegate> searchManager,
    std::shared_ptr<DiskUsageAppsLauncher> launcher, bool loadFromStart)
{
    // Filled before the section exists, so the table is complete when the constructor sets up rows
    // and bar.
    fillCategoryColors();
    auto section = std::make_unique<DiskUsageSectionVC>(
        stateHandler, std::move(searchManager), std::move(launcher), loadFromStart);
    // The look comes after construction because applying it touches the views and rows that the
    // constructor builds.
    section->setStyleConfigurator(makeUIConfigurator());
    return section;
}

std::unique_ptr<DiskUsageSectionVC> DiskUsageSectionFactory::generateDiskUsageSection()
{
    // The adapter has two roles: it is the section's search manager and also the launcher behind
    // the presence cache. Both hold it by shared pointer, so it lives as long as either needs it.
    std::shared_ptr<DiskUsageSectionBridgedAdapter> adapter = DiskUsageSectionBridgedAdapter::createStandard(
        // The maker's page of each sibling, when the bundle names the maker's site.
        [](int type) { return AdvertisementLink::withRawType(type - 1).url(); });
    // Rows ask whether a handler is there on every hover: answer from memory.
    auto launcher = std::make_shared<SiblingPresenceCache>(adapter);
    // Read once here; a later change of the setting affects sections made afterwards, not this
    // one.
    const bool loadFromStart = PreferencesModel::shared().bridgedScanDiskUsageAtAppStartUp().value();
    return generateDiskUsageSection(&DiskUsageSectionStateStore::standard(), adapter, launcher, loadFromStart);
}

} // namespace diskusage
