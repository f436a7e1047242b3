#pragma once

#include <map>

#include <QtGlobal>

#include <memory>

#include "diskusage/diagram/UniversalDiagramViewController.h"

enum class MemoryUsageCategory { Used = 0, Free = 1 };

template <>
struct DiagramCategory<MemoryUsageCategory> {
    static const std::vector<MemoryUsageCategory>& allCases();
    static std::optional<ui::Color> color(MemoryUsageCategory category);
    static QString name(MemoryUsageCategory category);
};

// The panel's used/free bar over the universal diagram.
class MemoryUsageDiagram {
public:
    MemoryUsageDiagram();

    // The bar fills the container.
    void loadDiagramWithContainer(ui::View* container);
    void updateCategorySize(MemoryUsageCategory category, qint64 size);
    UniversalDiagramViewController<MemoryUsageCategory>& controller() { return m_vc; }

private:
    UniversalDiagramViewController<MemoryUsageCategory> m_vc;
    std::map<MemoryUsageCategory, qint64> m_shown; // the sizes the bar was last laid out for
};
