#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace diskusage {

// Files grouped by (file-name extension, exact size): the "possible duplicates" of the disk
// searchers, counted without reading any contents. Every member of a group of two or more
// counts, the first copy included. A group forms by apparent size; what it counts is each
// member's allocated bytes, and only the members no earlier category of the section claimed
// (they still make the group). The census adds names only; the items handed to addObject are
// kept as well, for the calculation log.
class DuplicateGrouping {
public:
    struct Totals {
        std::uint64_t size = 0; // allocated bytes of the counted members
        std::uint64_t count = 0; // counted members
        std::uint64_t apparentSize = 0; // members × size, every member
    };

    // The text after the last dot of the name; empty when there is none, when the name ends in
    // a dot, or when its only dot leads the name (".profile").
    static std::string_view extension(std::string_view name);

    // One file, by its name's bytes; `allocated` is what it adds when counted.
    void add(std::string_view name, std::uint64_t size) { add(name, size, size, true); }
    void add(std::string_view name, std::uint64_t size, std::uint64_t allocated, bool counted);
    // Members of the group of this extension and size.
    std::uint64_t members(std::string_view extension, std::uint64_t size) const;
    // One item with its file name and size; nothing happens without a name or a size.
    void addObject(const QString& item, const QString& name, std::optional<quint64> size);
    void merge(const DuplicateGrouping& other);

    Totals totals() const;
    // The totals written to the out arguments that are given.
    void calculateTotalSizeOfDuplicates(quint64* totalSize, quint64* totalCount) const;
    std::size_t groupCount() const { return m_groups.size(); }
    // Groups of two or more, each as its size and the items added with addObject (for logs).
    QList<QPair<quint64, QStringList>> duplicateGroups() const;

    // Calls `f(extension, size, members)` for every group of two or more.
    template <typename F>
    void forEachDuplicateGroup(F&& f) const
    {
        for (const auto& [key, group] : m_groups) {
            if (group.members > 1)
                f(key.extension, key.size, group.members);
        }
    }

private:
    struct Key {
        std::string extension;
        std::uint64_t size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<std::string>()(k.extension) ^ (std::hash<std::uint64_t>()(k.size) * 0x9E3779B97F4A7C15ULL);
        }
    };
    struct Group {
        std::uint64_t members = 0;
        std::uint64_t counted = 0;
        std::uint64_t countedBytes = 0;
    };
    std::unordered_map<Key, Group, KeyHash> m_groups;
    std::unordered_map<Key, QStringList, KeyHash> m_items;
};

} // namespace diskusage
