#pragma once

#include <string>

namespace diskusage {

// A folder held open by its descriptor, which this owns, with the path it was opened by (bytes:
// names need not be UTF-8). What was checked on the descriptor stays what it names, whatever
// happens to the path afterwards.
class OpenFolder {
public:
    OpenFolder(std::string path, int descriptor) : m_path(std::move(path)), m_fd(descriptor) {}
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    const std::string& path() const { return m_path; }
    int descriptor() const { return m_fd; }

private:
    std::string m_path;
    int m_fd = -1;
};

} // namespace diskusage
