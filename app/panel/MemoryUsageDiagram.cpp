/*
 * Turns changes in the used and free sizes into short stepped moves of the bar. updateCategorySize
 * records the new size in m_latest, then lays the bar out at once, leaves the change to a move
 * already running, or calls startMove. The timer drives step, which interpolates from m_from
 * towards m_latest and passes the result to lay. m_shown follows what is drawn, so its distance
 * from m_latest tells how far the bar lags behind.
 */
#include "app/panel/MemoryUsageDiagram.h"

#include "app/panel/PanelPalette.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TextStyleApplierGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace styles;
using namespace preferences;
using namespace diskusage;
using namespace app;

// devicePixelsBetween builds its size lists in this order, so a position in both layouts stands
// for the same category.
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
    // The timer is a member, so the connection ends with this object and the captured pointer does
    // not outlive it.
    QObject::connect(&m_stepTimer, &QTimer::timeout, [this] { step(); });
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
    if (const auto it = m_latest.find(category); it != m_latest.end() && it->second == size)
        return; // the same size again lays nothing out
    // Stored before the returns below, because a running move reads its target from here on each
    // tick.
    m_latest[category] = size;
    UniversalDiagramSegmentView* segment = m_vc.segment(category);
    if (!segment)
        return;
    if (!segment->isLoaded()) {
        // The first size loads and shows the segment.
        m_vc.updateCategorySize(category, size);
        // The first size counts as shown straight away, so there is no move up from nothing.
        m_shown[category] = size;
        return;
    }
    const double pixels = devicePixelsBetween(m_shown, m_latest);
    // At step 10 of 30, 20 steps remain: a target 12 pixels away is left to them, while one 25
    // pixels away starts a new move from where the bar stands. A running move has at least one
    // step left, so the sub-pixel case below is reached only when nothing moves.
    if (isMoving() && pixels <= m_steps - m_step)
        return; // the move under way ends at the newest sizes, with steps enough
    if (pixels < 1.0) {
        // m_shown stays as it was, so small changes add up: three of 0.4 pixels in the same
        // direction make 1.2, and the third one moves the bar.
        segment->setSize(size); // for the popover; the bar stays as drawn
        return;
    }
    const DiagramBarView* bar = m_vc.view();
    const ui::Window* window = bar->window();
    if (!window || !window->isVisible() || bar->isHiddenOrHasHiddenAncestor()) {
        // The move ends before the layout, so no later tick draws an in-between size over the
        // final one.
        m_steps = 0; // nobody sees it move
        m_stepTimer.stop();
        lay(m_latest);
    } else
        startMove(pixels);
}

double MemoryUsageDiagram::devicePixelsBetween(const Sizes& from, const Sizes& to) const
{
    // Lists the sizes in allCases order, with an empty entry for a category that has had no size
    // yet.
    auto sizes = [](const Sizes& map) {
        std::vector<std::optional<qint64>> out;
        for (MemoryUsageCategory c : DiagramCategory<MemoryUsageCategory>::allCases()) {
            const auto it = map.find(c);
            out.push_back(it == map.end() ? std::nullopt : std::optional<qint64>(it->second));
        }
        return out;
    };
    const DiagramBarView* bar = m_vc.view();
    // Both layouts use the bar's present width, so resizing the window does not count as a change
    // of sizes.
    const double width = bar->bounds().size.width;
    const auto a = DiagramLayout::layout(sizes(from), width, DiagramBarView::kSpacing);
    const auto b = DiagramLayout::layout(sizes(to), width, DiagramBarView::kSpacing);
    double most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].has_value() != b[i].has_value())
            return std::numeric_limits<double>::infinity();
        if (a[i])
            most = std::max(most, std::abs(b[i]->width - a[i]->width));
    }
    // Widths are in points and the thresholds in device pixels: 0.6 points at scale 2 are 1.2
    // pixels, enough to move.
    return most * bar->backingScaleFactor();
}

void MemoryUsageDiagram::startMove(double pixels)
{
    // Starts from what is drawn now, so a move that replaces another one does not jump back to the
    // older start.
    m_from = m_shown;
    m_step = 0;
    m_steps = std::clamp(int(pixels), 1, kMostSteps);
    // Fewer steps tick more slowly to fill the same time: 4 steps come 125 ms apart, 30 steps 16
    // ms apart, with the fraction dropped.
    m_stepTimer.start(int(kMoveSeconds * 1000 / m_steps));
}

void MemoryUsageDiagram::step()
{
    if (!isMoving()) {
        m_stepTimer.stop();
        return;
    }
    ++m_step;
    const double t = double(m_step) / double(m_steps);
    Sizes at;
    for (const auto& [c, to] : m_latest) {
        const auto from = m_from.find(c);
        // A category without a size at the start of the move takes its target at once.
        const qint64 start = from == m_from.end() ? to : from->second;
        // From 100 to 200 in 4 steps, the first step gives 125. The last step takes the target
        // itself, so no rounding is left over.
        at[c] = m_step >= m_steps ? to : start + qint64(std::llround(double(to - start) * t));
    }
    lay(at);
    if (m_step < m_steps)
        return;
    m_steps = 0;
    // The newest sizes may have moved again while it was under way.
    const double pixels = devicePixelsBetween(m_shown, m_latest);
    if (pixels >= 1.0)
        startMove(pixels);
    else
        m_stepTimer.stop();
}

void MemoryUsageDiagram::lay(const Sizes& sizes)
{
    // The sizes are all set before the one layout below, so the bar is not laid out with one new
    // size and one old.
    for (const auto& [c, size] : sizes)
        if (UniversalDiagramSegmentView* segment = m_vc.segment(c))
            segment->setSize(size);
    m_vc.view()->layout();
    m_vc.view()->setNeedsDisplay();
    m_shown = sizes;
}

} // namespace app
