#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace foundation {

// A node of a link registry: a description and sub-items, with a text form of the whole tree.
class DescriptiveTreeItem {
public:
    using Item = std::shared_ptr<const DescriptiveTreeItem>;
    virtual ~DescriptiveTreeItem() = default;

    virtual QString description() const = 0;
    virtual std::vector<Item> subitems() const = 0;
    // "Collection description: <description>", two line breaks, then the sub-items' tree texts
    // joined by two line breaks, each line of that block indented by four spaces.
    virtual QString treeDescription() const;
};

} // namespace foundation
