/*
 * Counts files in a hash map keyed by extension and exact size, and works out the duplicates only
 * when asked, by skipping groups with a single member. Partial groupings can be filled apart and
 * merged before the totals are taken.
 */
#include "diskusage/search/DuplicateGrouping.h"

namespace diskusage {

std::string_view DuplicateGrouping::extension(std::string_view name)
{
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives "gz"; "notes", ".profile" and "notes." give an empty extension, so such
    // files group by size alone. Case is kept: "JPG" and "jpg" differ.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

void DuplicateGrouping::add(std::string_view name, std::uint64_t size, std::uint64_t allocated, bool counted)
{
    Group& g = m_groups[Key{std::string(extension(name)), size}];
    // An uncounted file still raises members, so it can turn a single counted file into a group.
    ++g.members;
    if (counted) {
        ++g.counted;
        g.countedBytes += allocated;
    }
}

std::uint64_t DuplicateGrouping::members(std::string_view ext, std::uint64_t size) const
{
    const auto it = m_groups.find(Key{std::string(ext), size});
    return it == m_groups.end() ? 0 : it->second.members;
}

void DuplicateGrouping::addObject(const QString& item, const QString& name, std::optional<quint64> size)
{
    if (name.isEmpty() || !size)
        return;
    const QByteArray bytes = name.toUtf8();
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    add(view, *size);
    m_items[Key{std::string(extension(view)), *size}].append(item);
}

void DuplicateGrouping::merge(const DuplicateGrouping& other)
{
    for (const auto& [key, group] : other.m_groups) {
        Group& g = m_groups[key];
        g.members += group.members;
        g.counted += group.counted;
        g.countedBytes += group.countedBytes;
    }
    for (const auto& [key, items] : other.m_items)
        m_items[key] += items;
}

DuplicateGrouping::Totals DuplicateGrouping::totals() const
{
    Totals t;
    for (const auto& [key, g] : m_groups) {
        if (g.members > 1) {
            t.size += g.countedBytes;
            t.count += g.counted;
            // Three files of 2000 bytes, two of them counted at 4096 allocated, give size 8192,
            // count 2 and apparentSize 6000.
            t.apparentSize += g.members * key.size;
        }
    }
    return t;
}

void DuplicateGrouping::calculateTotalSizeOfDuplicates(quint64* totalSize, quint64* totalCount) const
{
    const Totals t = totals();
    if (totalSize)
        *totalSize = t.size;
    if (totalCount)
        *totalCount = t.count;
}

QList<QPair<quint64, QStringList>> DuplicateGrouping::duplicateGroups() const
{
    QList<QPair<quint64, QStringList>> groups;
    for (const auto& [key, g] : m_groups) {
        if (g.members > 1) {
            const auto items = m_items.find(key);
            // Groups filled through add alone have no items and get an empty list.
            groups.append({quint64(key.size), items == m_items.end() ? QStringList() : items->second});
        }
    }
    return groups;
}

} // namespace diskusage
