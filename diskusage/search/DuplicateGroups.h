#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Files grouped by (file-name extension, exact size), counted without reading any contents.
// Every member of a group of two or more counts, the first copy included.
class DuplicateGroups {
public:
    struct Totals {
        std::uint64_t size = 0;
        std::uint64_t count = 0;
    };

    // The text after the last dot of the name; empty when there is none, when the name ends in
    // a dot, or when its only dot leads the name (".profile").
    static std::string_view extension(std::string_view name);

    void add(std::string_view name, std::uint64_t size);
    void merge(const DuplicateGroups& other);
    Totals totals() const;
    std::size_t groupCount() const { return m_groups.size(); }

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
};
