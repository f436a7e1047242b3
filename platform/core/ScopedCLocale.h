#pragma once

#include <locale.h>

namespace platform {

// Puts this thread in the "C" locale for its lifetime, so the C library's number reading and
// writing (strtod, printf, and libraries built on them) uses '.' whatever the user's locale.
// Other threads keep theirs.
class ScopedCLocale {
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_previous = nullptr;
};

} // namespace platform
