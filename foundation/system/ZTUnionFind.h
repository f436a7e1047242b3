#pragma once

#include <vector>

namespace foundation {

// Disjoint sets over 0..n-1 with path compression and union by rank.
class ZTUnionFind {
public:
    explicit ZTUnionFind(long long n);

    // The root of the index's set; an index outside 0..n-1 gives 0.
    long long find(long long index);
    // On equal ranks the second argument's root goes under the first's.
    void unite(long long a, long long b);
    bool connected(long long a, long long b);

    const std::vector<long long>& parent() const { return m_parent; }
    const std::vector<long long>& rank() const { return m_rank; }

private:
    std::vector<long long> m_parent;
    std::vector<long long> m_rank;
};

} // namespace foundation
