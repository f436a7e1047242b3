#include "foundation/links/DescriptiveTreeItem.h"

#include <QStringList>

namespace foundation {

QString DescriptiveTreeItem::treeDescription() const
{
    QStringList parts;
    for (const Item& item : subitems())
        if (item)
            parts << item->treeDescription();
    QStringList lines = parts.join(QStringLiteral("\n\n")).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line.prepend(QStringLiteral("    "));
    return QStringLiteral("Collection description: ") + description() + QStringLiteral("\n\n")
        + lines.join(QLatin1Char('\n'));
}

} // namespace foundation
