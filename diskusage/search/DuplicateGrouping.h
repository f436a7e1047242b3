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

// Files grouped by (file-name extension, exact size): the "possible duplicates" of the disk
// searchers, counted without reading any contents. Every member of a group of two or more
// counts, the first copy included. The census adds names only; the items handed to addObject
// are kept as well, for the calculation log.
class DuplicateGrouping {
public:
    struct Totals {
        std::uint64_t size = 0;
        std::uint64_t count = 0;
    };

    // The text after the last dot of the name; empty when there is none, when the name ends in
    // a dot, or when its only dot leads the name (".profile").
    static std::string_view extension(std::string_view name);

    // One file, by its name's bytes.
    void add(std::string_view name, std::uint64_t size);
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
        for (const auto& [key, members] : m_groups) {
            if (members > 1)
                f(key.extension, key.size, members);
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
    std::unordered_map<Key, std::uint64_t, KeyHash> m_groups;
    std::unordered_map<Key, QStringList, KeyHash> m_items;
};
