/*
 * Tallies files by extension and exact size in one map, and sums up those that share both.
 */
#include "diskusage/search/DuplicateGroups.h"

std::string_view DuplicateGroups::extension(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

void DuplicateGroups::add(std::string_view name, std::uint64_t size)
{
    ++m_groups[Key{std::string(extension(name)), size}];
}

void DuplicateGroups::merge(const DuplicateGroups& other)
{
    for (const auto& [key, members] : other.m_groups)
        m_groups[key] += members;
}

DuplicateGroups::Totals DuplicateGroups::totals() const
{
    Totals t;
    for (const auto& [key, members] : m_groups) {
        if (members > 1) {
            // Three files of 500 bytes in one group add 1500 to size and 3 to count; a lone file
            // adds nothing.
            t.size += members * key.size;
            t.count += members;
        }
    }
    return t;
}
