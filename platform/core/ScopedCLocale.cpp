#include "platform/core/ScopedCLocale.h"

namespace platform {

namespace {

locale_t cLocale()
{
    // Made once and kept: "C" is built into the C library and never fails.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

ScopedCLocale::ScopedCLocale()
{
    if (const locale_t c = cLocale())
        m_previous = ::uselocale(c);
}

ScopedCLocale::~ScopedCLocale()
{
    if (m_previous)
        ::uselocale(m_previous);
}

} // namespace platform
