#pragma once

#include "platform/ui/accessibility/AccessibilityElement.h"

namespace app {

class ProcessTableView;

// One row of the process table as the screen reader finds it: a row named by the application
// and its memory, where the row is drawn. The table owns its rows' elements.
class ProcessTableRowElement : public ui::AccessibilityElement {
public:
    ProcessTableRowElement(const ProcessTableView& table, int row) : m_table(table), m_row(row) {}

    bool isAccessibilityElement() const override { return true; }
    ui::AccessibilityRole accessibilityRole() const override { return ui::AccessibilityRole::Row; }
    QString accessibilityLabel() const override;
    QVariant accessibilityValue() const override;
    ui::AccessibilityElement* accessibilityParent() const override;
    ui::Rect accessibilityFrame() const override;
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override
    {
        return std::vector<ui::AccessibilityElement*>{};
    }

private:
    const ProcessTableView& m_table;
    int m_row;
};

} // namespace app
