#pragma once

#include "foundation/links/DescriptiveTreeItem.h"

namespace foundation {

// A registry node with a fixed description and sub-items; the base of the link tables.
class DescriptiveTreeItemImp : public DescriptiveTreeItem {
public:
    DescriptiveTreeItemImp(QString description, std::vector<Item> subitems)
        : m_description(std::move(description)), m_subitems(std::move(subitems))
    {
    }
    QString description() const override { return m_description; }
    std::vector<Item> subitems() const override { return m_subitems; }

private:
    QString m_description;
    std::vector<Item> m_subitems;
};

} // namespace foundation
