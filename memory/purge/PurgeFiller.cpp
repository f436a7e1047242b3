#include "memory/purge/PurgeFiller.h"

#include "platform/kernel/SystemConstants.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace memory {

namespace {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void* defaultMap(size_t bytes)
{
    return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}

// Kernels before 5.14: the mapping call faults the pages in itself.
void* populatedMap(size_t bytes)
{
    return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
}

// Whether the kernel faults pages in for us on request (5.14 and later).
bool kernelPopulatesWrites()
{
    const size_t page = static_cast<size_t>(platform::kernel::pageSize());
    void* p = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    const bool ok = ::madvise(p, page, MADV_POPULATE_WRITE) == 0;
    ::munmap(p, page);
    return ok;
}

struct Slot {
    void* address;
    size_t bytes;
};

// Reads exactly `size` bytes; false at the end of the stream or on an error.
bool readFully(int fd, void* into, size_t size)
{
    char* p = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The child's whole life. Every call here is async-signal-safe.
[[noreturn]] void childLoop(int fd, uint64_t blockSize, uint64_t pageSize, Slot* slots, size_t maxBlocks,
    PurgeFiller::MapBlock map, bool populateWrite)
{
    size_t first = 0, count = 0;
    for (;;) {
        char c = 0;
        if (!readFully(fd, &c, 1) || c == 'Q')
            break;
        char reply = '?';
        if (c == 'F' || c == 'H' || c == 'S') {
            uint64_t bytes = 0;
            if (!readFully(fd, &bytes, sizeof bytes))
                break;
            if (bytes == 0 || bytes > blockSize)
                bytes = blockSize;
            const size_t size = static_cast<size_t>(bytes);
            void* p = first + count < maxBlocks ? map(size) : MAP_FAILED;
            // Advice only: a kernel without it fills the block all the same.
            if (p != MAP_FAILED && p != nullptr && c != 'F')
                ::madvise(p, size, c == 'H' ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
            if (p != MAP_FAILED && p != nullptr && populateWrite && ::madvise(p, size, MADV_POPULATE_WRITE) != 0) {
                if (errno == EINVAL) {
                    populateWrite = false; // not this kernel after all: touch the pages below
                } else {
                    ::munmap(p, size); // no memory for it
                    p = MAP_FAILED;
                }
            }
            if (p == MAP_FAILED || p == nullptr) {
                reply = 'x';
            } else {
                // Cheap where the kernel already faulted the pages in; the only way on old kernels
                // with a mapping of the caller's.
                if (!populateWrite) {
                    volatile char* touched = static_cast<volatile char*>(p);
                    for (uint64_t off = 0; off < bytes; off += pageSize)
                        touched[off] = 1;
                }
                slots[first + count] = {p, size};
                ++count;
                reply = 'k';
            }
        } else if (c == 'R') {
            if (count > 0) {
                ::munmap(slots[first].address, slots[first].bytes);
                ++first;
                --count;
                reply = 'r';
            } else {
                reply = 'e';
            }
        }
        while (::write(fd, &reply, 1) < 0 && errno == EINTR) {}
    }
    for (size_t i = first; i < first + count; ++i)
        ::munmap(slots[i].address, slots[i].bytes);
    ::_exit(0);
}

} // namespace

PurgeFiller::PurgeFiller(uint64_t blockSize, size_t maxBlocks, MapBlock mapBlock)
    : m_blockSize(blockSize), m_maxBlocks(maxBlocks), m_mapBlock(mapBlock)
{
}

PurgeFiller::~PurgeFiller()
{
    finish();
}

bool PurgeFiller::start()
{
    if (m_child > 0)
        return true;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    const uint64_t pageSize = platform::kernel::pageSize();
    const bool populateWrite = kernelPopulatesWrites();
    MapBlock map = m_mapBlock ? m_mapBlock : populateWrite ? defaultMap : populatedMap;
    // The slot table is made before the fork: the child must not allocate.
    std::unique_ptr<Slot[]> slots(new Slot[m_maxBlocks + 1]);
    Slot* slotTable = slots.get();
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // Keep only the socket: the filler must not hold the application's pipes and
        // connections open.
        int fd = fds[1];
        if (fd != 3) {
            ::dup2(fd, 3);
            fd = 3;
        }
        ::close_range(4, ~0u, 0);
        childLoop(fd, m_blockSize, pageSize, slotTable, m_maxBlocks, map, populateWrite);
    }
    ::close(fds[1]);
    m_child = pid;
    m_socket = fds[0];

    const QByteArray path = QStringLiteral("/proc/%1/oom_score_adj").arg(pid).toLatin1();
    int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    bool adjusted = false;
    if (fd >= 0) {
        adjusted = ::write(fd, "1000", 4) == 4;
        ::close(fd);
    }
    if (!adjusted) {
        qWarning("PurgeFiller: could not make the filler the OOM killer's first choice; not filling");
        finish();
        return false;
    }
    return true;
}

bool PurgeFiller::command(char c, char& reply, uint64_t bytes)
{
    if (m_socket < 0)
        return false;
    // A fill command carries its size; one send, so the child reads it whole.
    char message[1 + sizeof bytes];
    message[0] = c;
    size_t length = 1;
    if (c == 'F' || c == 'H' || c == 'S') {
        std::memcpy(message + 1, &bytes, sizeof bytes);
        length += sizeof bytes;
    }
    ssize_t n;
    do {
        n = ::send(m_socket, message, length, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(length))
        return false;
    do {
        n = ::recv(m_socket, &reply, 1, 0);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

PurgeFiller::BlockResult PurgeFiller::fillBlock(Pages pages, uint64_t bytes)
{
    char reply = 0;
    const char c = pages == Pages::Huge ? 'H' : pages == Pages::Small ? 'S' : 'F';
    if (!command(c, reply, bytes == 0 || bytes > m_blockSize ? m_blockSize : bytes)) {
        // The child is gone (most likely killed for memory): its blocks went with it.
        ::close(m_socket);
        m_socket = -1;
        m_held = 0;
        return BlockResult::ChildGone;
    }
    if (reply != 'k')
        return BlockResult::MapFailed;
    ++m_held;
    return BlockResult::Filled;
}

bool PurgeFiller::releaseBlock()
{
    if (m_held == 0)
        return false;
    char reply = 0;
    if (!command('R', reply)) {
        ::close(m_socket);
        m_socket = -1;
        m_held = 0;
        return false;
    }
    --m_held;
    return reply == 'r';
}

void PurgeFiller::finish()
{
    if (m_socket >= 0) {
        char q = 'Q';
        ::send(m_socket, &q, 1, MSG_NOSIGNAL);
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_child > 0) {
        int status = 0;
        while (::waitpid(m_child, &status, 0) < 0 && errno == EINTR) {}
        m_child = -1;
    }
    m_held = 0;
}

} // namespace memory
