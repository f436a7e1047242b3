#include "app/panel/MemoryUsageDiagram.h"

#include "app/panel/PanelPalette.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

const std::vector<MemoryUsageCategory>& DiagramCategory<MemoryUsageCategory>::allCases()
{
    static const std::vector<MemoryUsageCategory> all{MemoryUsageCategory::Used, MemoryUsageCategory::Free};
    return all;
}

std::optional<ui::Color> DiagramCategory<MemoryUsageCategory>::color(MemoryUsageCategory category)
{
    switch (category) {
    case MemoryUsageCategory::Used:
        return PanelPalette::color(FigmaColor::bar_pink);
    case MemoryUsageCategory::Free:
        return PanelPalette::color(FigmaColor::bar_white);
    }
    return ui::Color::clear();
}

QString DiagramCategory<MemoryUsageCategory>::name(MemoryUsageCategory category)
{
    return category == MemoryUsageCategory::Used ? PanelWindowLocalizable::usedCategory()
                                                 : PanelWindowLocalizable::freeCategory();
}

MemoryUsageDiagram::MemoryUsageDiagram()
{
    DiagramUIConfigurator style;
    style.borderColor = PanelPalette::color(FigmaColor::stroke_4);
    style.borderWidth = 1;
    style.cornerRadius = 4;
    style.isDummyTextExist = false;
    style.isHoveredCursor = false;
    style.popoverLabelFont = FigmaTextStyle(FigmaTextStyle::caption1).font();
    style.popoverLabelColor = ui::Color::labelColor();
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
