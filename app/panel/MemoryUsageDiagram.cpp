#include "app/panel/MemoryUsageDiagram.h"

#include "app/panel/PanelPalette.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace styles;
using namespace preferences;
using namespace diskusage;
using namespace app;

const std::vector<app::MemoryUsageCategory>& diskusage::DiagramCategory<app::MemoryUsageCategory>::allCases()
{
    static const std::vector<MemoryUsageCategory> all{MemoryUsageCategory::Used, MemoryUsageCategory::Free};
    return all;
}

std::optional<ui::Color> diskusage::DiagramCategory<app::MemoryUsageCategory>::color(app::MemoryUsageCategory category)
{
    switch (category) {
    case MemoryUsageCategory::Used:
        return PanelPalette::color(FigmaColor::bar_pink);
    case MemoryUsageCategory::Free:
        return PanelPalette::color(FigmaColor::bar_white);
    }
    return ui::Color::clear();
}

QString diskusage::DiagramCategory<app::MemoryUsageCategory>::name(app::MemoryUsageCategory category)
{
    return category == MemoryUsageCategory::Used ? PanelWindowLocalizable::usedCategory()
                                                 : PanelWindowLocalizable::freeCategory();
}

namespace app {

MemoryUsageDiagram::MemoryUsageDiagram()
{
    UniversalDiagramViewController<MemoryUsageCategory>::DiagramUIConfigurator style;
    style.borderColor = PanelPalette::color(FigmaColor::stroke_4);
    style.borderWidth = 1;
    style.cornerRadius = 4;
    style.isDummyTextExist = false;
    style.segmentsUIConfigurator = DiagramSegmentUIConfigurator<MemoryUsageCategory>{false, std::nullopt, std::nullopt};
    // No popover material shows through a see-through popover here: one tool-tip colour,
    // arrow included.
    style.segmentPopoverUIConfigurator = DiagramSegmentInfoPopoverVC::DiagramSegmentPopoverUIConfigurator{10,
        TextStyleApplierGenerator::applier(FigmaTextStyle::caption1,
            ui::Color::dynamic(ui::Color::fromHex(u"FFFFFFFF"), ui::Color::fromHex(u"1C1C22FF")),
            ui::TextAlignment::Natural, ui::LineBreakMode::ByClipping, std::nullopt),
        ui::Color::dynamic(ui::Color::fromHex(u"3C3C46F2"), ui::Color::fromHex(u"E8E8F0F2"))};
    style.dummySegmentBackgroundColor = ui::Color::clear();
    style.memorySizes = true;
    m_vc.setStyleConfigurator(style);
}

void MemoryUsageDiagram::loadDiagramWithContainer(ui::View* container)
{
    DiagramBarView* bar = m_vc.view();
    container->addSubview(bar);
    bar->setFrame(container->bounds());
    bar->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
}

void MemoryUsageDiagram::updateCategorySize(MemoryUsageCategory category, qint64 size)
{
    // The same size again lays nothing out.
    const auto shown = m_shown.find(category);
    if (shown != m_shown.end() && shown->second == size)
        return;
    m_shown[category] = size;
    m_vc.updateCategorySize(category, size);
}

} // namespace app
