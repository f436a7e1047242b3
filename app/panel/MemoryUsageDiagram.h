#pragma once

#include <map>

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

// The panel's used/free bar over the universal diagram.
class MemoryUsageDiagram {
public:
    MemoryUsageDiagram();

    // The bar fills the container.
    void loadDiagramWithContainer(ui::View* container);
    // The bar moves (and animates) only when a segment's drawn width changes by at least a
    // device pixel; a smaller change is kept for the segment's popover and drawn with the next.
    void updateCategorySize(MemoryUsageCategory category, qint64 size);
    diskusage::UniversalDiagramViewController<MemoryUsageCategory>& controller() { return m_vc; }

private:
    bool movesByADevicePixel(MemoryUsageCategory category, qint64 size) const;

    diskusage::UniversalDiagramViewController<MemoryUsageCategory> m_vc;
    std::map<MemoryUsageCategory, qint64> m_shown; // the sizes the bar was last laid out for
};

} // namespace app
