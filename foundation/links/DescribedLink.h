#pragma once

#include "foundation/links/DescriptiveTreeItem.h"

#include <QUrl>

#include <optional>

namespace foundation {

// One link of a registry: a leaf whose description is its link description.
class DescribedLink : public DescriptiveTreeItem {
public:
    virtual std::optional<QUrl> url() const = 0;
    virtual QString linkDescription() const = 0;

    QString description() const override { return linkDescription(); }
    std::vector<Item> subitems() const override { return {}; }
    // "URL: <absolute address or 'No link provided'>\nDescription: <link description>".
    QString treeDescription() const override;
};

} // namespace foundation
