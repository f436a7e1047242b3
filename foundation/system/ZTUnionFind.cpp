/*
 * Keeps disjoint sets as a forest in two parallel arrays, where a root is its own parent and its
 * rank bounds the height of its tree. Both unite and connected go through find, which shortens the
 * paths it walks, so even a query changes the parent array.
 */
#include "foundation/system/ZTUnionFind.h"

#include <cstddef>

namespace foundation {

using std::size_t;

ZTUnionFind::ZTUnionFind(long long n)
{
    const long long size = n > 0 ? n : 0;
    m_parent.resize(size_t(size));
    m_rank.assign(size_t(size), 0);
    for (long long i = 0; i < size; ++i)
        m_parent[size_t(i)] = i;
}

long long ZTUnionFind::find(long long index)
{
    if (index < 0 || index >= static_cast<long long>(m_parent.size()))
        return 0;
    long long root = index;
    while (m_parent[size_t(root)] != root)
        root = m_parent[size_t(root)];
    // The second walk hangs every node passed directly under the root: with 3 -> 2 -> 1 -> 0,
    // find(3) leaves 3, 2 and 1 all pointing to 0.
    while (m_parent[size_t(index)] != root) {
        const long long next = m_parent[size_t(index)];
        m_parent[size_t(index)] = root;
        index = next;
    }
    return root;
}

void ZTUnionFind::unite(long long a, long long b)
{
    const long long ra = find(a);
    const long long rb = find(b);
    if (ra == rb || m_parent.empty())
        return;
    if (m_rank[size_t(ra)] < m_rank[size_t(rb)]) {
        m_parent[size_t(ra)] = rb;
    } else if (m_rank[size_t(ra)] > m_rank[size_t(rb)]) {
        m_parent[size_t(rb)] = ra;
    } else {
        // Only joining two trees of equal rank can make the result taller, so the rank grows here
        // alone.
        m_parent[size_t(rb)] = ra;
        ++m_rank[size_t(ra)];
    }
}

bool ZTUnionFind::connected(long long a, long long b)
{
    return find(a) == find(b);
}

} // namespace foundation
