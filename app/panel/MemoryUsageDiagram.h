#pragma once

#include <map>

#include <QTimer>
#include <QtGlobal>

#include <memory>

#include "diskusage/diagram/UniversalDiagramViewController.h"

namespace app {

enum class MemoryUsageCategory { Used = 0, Free = 1 };

} // namespace app

template <>
struct diskusage::DiagramCategory<app::MemoryUsageCategory> {
    static const std::vector<app::MemoryUsageCategory>& allCases();
    static std::optional<ui::Color> color(app::MemoryUsageCategory category);
    static QString name(app::MemoryUsageCategory category);
};

namespace app {

// The panel's used/free bar over the universal diagram. The bar is drawn again only when a
// segment's width moves by at least a device pixel; a move of a few pixels is drawn in as many
// steps over half a second (a frame per pixel, at most 30), not one frame per screen refresh.
class MemoryUsageDiagram {
public:
    static constexpr double kMoveSeconds = 0.5;
    static constexpr int kMostSteps = 30;

    MemoryUsageDiagram();

    // The bar fills the container.
    void loadDiagramWithContainer(ui::View* container);
    // A smaller change than a device pixel is kept for the segment's popover and drawn with the
    // next move.
    void updateCategorySize(MemoryUsageCategory category, qint64 size);
    diskusage::UniversalDiagramViewController<MemoryUsageCategory>& controller() { return m_vc; }
    bool isMoving() const { return m_steps > 0; }

private:
    using Sizes = std::map<MemoryUsageCategory, qint64>;
    double devicePixelsBetween(const Sizes& from, const Sizes& to) const;
    void startMove(double pixels);
    void step();
    // The segments at these sizes, laid out at once.
    void lay(const Sizes& sizes);

    diskusage::UniversalDiagramViewController<MemoryUsageCategory> m_vc;
    Sizes m_latest; // the newest sizes handed in
    Sizes m_shown; // the sizes the bar is drawn at
    Sizes m_from; // where the move under way started
    int m_step = 0, m_steps = 0; // of the move under way; no move at 0 steps
    QTimer m_stepTimer;
};

} // namespace app
