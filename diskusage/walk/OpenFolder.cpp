/*
 * Each descriptor is closed by exactly one object: a move leaves -1 in the source, which the
 * destructor skips.
 */
#include "diskusage/walk/OpenFolder.h"

#include <utility>

#include <unistd.h>

namespace diskusage {

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1))
{
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    if (this != &other) {
        // The folder held so far is closed first, or its descriptor would leak.
        if (m_fd >= 0)
            ::close(m_fd);
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

} // namespace diskusage
