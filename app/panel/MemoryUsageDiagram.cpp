#include "app/panel/MemoryUsageDiagram.h"

#include "app/panel/PanelPalette.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TextStyleApplierGenerator.h"

#include <cmath>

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
    UniversalDiagramSegmentView* segment = m_vc.segment(category);
    if (!segment || segment->size() == size)
        return; // the same size again lays nothing out
    if (m_shown.count(category) && !movesByADevicePixel(category, size)) {
        // The bar stays as drawn (no animation, no redraw); the popover tells the new size.
        segment->setSize(size);
        return;
    }
    m_vc.updateCategorySize(category, size);
    // What the bar is laid out for now, sizes taken in quietly before included.
    for (MemoryUsageCategory c : DiagramCategory<MemoryUsageCategory>::allCases())
        if (const auto laid = m_vc.segment(c)->size())
            m_shown[c] = *laid;
}

bool MemoryUsageDiagram::movesByADevicePixel(MemoryUsageCategory category, qint64 size) const
{
    // From the sizes the bar was laid out for to the newest ones, this one included.
    std::vector<std::optional<qint64>> before, after;
    for (MemoryUsageCategory c : DiagramCategory<MemoryUsageCategory>::allCases()) {
        const auto it = m_shown.find(c);
        before.push_back(it == m_shown.end() ? std::nullopt : std::optional<qint64>(it->second));
        after.push_back(c == category ? std::optional<qint64>(size) : m_vc.segment(c)->size());
    }
    const DiagramBarView* bar = m_vc.view();
    const double width = bar->bounds().size.width;
    const double scale = bar->backingScaleFactor();
    const auto from = DiagramLayout::layout(before, width, DiagramBarView::kSpacing);
    const auto to = DiagramLayout::layout(after, width, DiagramBarView::kSpacing);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i].has_value() != to[i].has_value())
            return true;
        if (from[i] && std::abs(to[i]->width - from[i]->width) * scale >= 1.0)
            return true;
    }
    return false;
}

} // namespace app
