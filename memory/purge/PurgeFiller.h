#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace memory {

// Fills memory in a forked child so that, should the kernel run out of memory, the OOM killer
// can only pick the filler (its oom_score_adj is 1000), never the user's programs or this one.
// The child only maps blocks, advises them as asked, has the kernel fault them in
// (MADV_POPULATE_WRITE, MAP_POPULATE on kernels before 5.14), unmaps them, answers over a socket pair and exits; it does nothing that
// could take a lock after the fork. Driven one block at a time so the caller can re-check the
// machine between blocks. Not thread-safe.
class PurgeFiller {
public:
    // Maps one block of anonymous memory; returns MAP_FAILED (or null) on failure. A test seam:
    // the default is mmap. It runs in the child, so it must be async-signal-safe.
    using MapBlock = void* (*)(size_t bytes);

    enum class BlockResult { Filled, MapFailed, ChildGone };
    // What the block asks the kernel for before its pages are faulted in (5.14 and later).
    enum class Pages {
        KernelDefault,
        Huge, // MADV_HUGEPAGE
        Small, // MADV_NOHUGEPAGE: no compacting for huge pages
    };

    PurgeFiller(uint64_t blockSize, size_t maxBlocks, MapBlock mapBlock = nullptr);
    ~PurgeFiller(); // ends the child and waits for it
    PurgeFiller(const PurgeFiller&) = delete;
    PurgeFiller& operator=(const PurgeFiller&) = delete;

    // Forks the child and raises its oom_score_adj. False when that failed; nothing is filled then.
    bool start();
    // `bytes`: a whole block when 0, else at most one (a last block shrunk to fit), whole pages.
    BlockResult fillBlock(Pages pages = Pages::KernelDefault, uint64_t bytes = 0);
    // Unmaps the oldest held block. False when none is held or the child is gone.
    bool releaseBlock();
    // Unmaps what is left, lets the child exit and reaps it.
    void finish();

    size_t heldBlocks() const { return m_held; }
    pid_t childPid() const { return m_child; }
    bool childAlive() const { return m_child > 0 && m_socket >= 0; }

private:
    bool command(char c, char& reply, uint64_t bytes = 0);

    uint64_t m_blockSize;
    size_t m_maxBlocks;
    MapBlock m_mapBlock;
    pid_t m_child = -1;
    int m_socket = -1;
    size_t m_held = 0;
};

} // namespace memory
