/*
 * Collects items in a two-level map, by extension and then by size, and works out groups and
 * totals from it on each request, so results reflect the items added so far.
 */
#include "preferences/extensions/DuplicateGrouping.h"

#include "foundation/system/PathString.h"

void DuplicateGrouping::addObject(const QString& item, const QString& name, std::optional<quint64> size)
{
    if (name.isEmpty() || !size)
        return;
    // Add an item once only: a second time would make it a group of two.
    m_groups[PathString::pathExtension(name)][*size].append(item);
}

QList<QPair<quint64, QStringList>> DuplicateGrouping::duplicateGroups() const
{
    QList<QPair<quint64, QStringList>> groups;
    for (const auto& bySize : m_groups)
        for (auto it = bySize.begin(); it != bySize.end(); ++it)
            if (it.value().size() >= 2)
                groups.append({it.key(), it.value()});
    return groups;
}

void DuplicateGrouping::calculateTotalSizeOfDuplicates(quint64* totalSize, quint64* totalCount) const
{
    quint64 size = 0;
    quint64 count = 0;
    for (const auto& group : duplicateGroups()) {
        // The whole group counts: three items of 100 bytes add 300 and 3.
        size += quint64(group.second.size()) * group.first;
        count += quint64(group.second.size());
    }
    if (totalSize)
        *totalSize = size;
    if (totalCount)
        *totalCount = count;
}
