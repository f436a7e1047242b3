/*
 * Builds a link's two-line text, with its address fully encoded or a fixed phrase when it has
 * none.
 */
#include "foundation/links/DescribedLink.h"

namespace foundation {

QString DescribedLink::treeDescription() const
{
    const std::optional<QUrl> link = url();
    const QString address = link ? link->toString(QUrl::FullyEncoded) : QStringLiteral("No link provided");
    return QStringLiteral("URL: ") + address + QStringLiteral("\nDescription: ") + linkDescription();
}

} // namespace foundation
