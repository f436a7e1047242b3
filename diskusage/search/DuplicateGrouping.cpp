#include "diskusage/search/DuplicateGrouping.h"

std::string_view DuplicateGrouping::extension(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

void DuplicateGrouping::add(std::string_view name, std::uint64_t size)
{
    ++m_groups[Key{std::string(extension(name)), size}];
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
    for (const auto& [key, members] : other.m_groups)
        m_groups[key] += members;
    for (const auto& [key, items] : other.m_items)
        m_items[key] += items;
}

DuplicateGrouping::Totals DuplicateGrouping::totals() const
{
    Totals t;
    for (const auto& [key, members] : m_groups) {
        if (members > 1) {
            t.size += members * key.size;
            t.count += members;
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
    for (const auto& [key, members] : m_groups) {
        if (members > 1) {
            const auto items = m_items.find(key);
            groups.append({quint64(key.size), items == m_items.end() ? QStringList() : items->second});
        }
    }
    return groups;
}
