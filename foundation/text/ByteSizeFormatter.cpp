/*
 * Collects the options of localizedSize one setter at a time. The setters return the object itself
 * so that calls can be chained, and string() only reads the options, so a formatter that is kept
 * can format further counts.
 */
#include "foundation/text/ByteSizeFormatter.h"

#include "foundation/text/ByteCountFormatterExtension.h"

namespace foundation {

ByteSizeFormatter& ByteSizeFormatter::withCountStyle(CountStyle style)
{
    m_countStyle = style;
    return *this;
}

ByteSizeFormatter& ByteSizeFormatter::withUsesShortByteUnit(bool on)
{
    m_usesShortByteUnit = on;
    return *this;
}

ByteSizeFormatter& ByteSizeFormatter::withAllowsNonnumericFormatting(bool on)
{
    m_allowsNonnumericFormatting = on;
    return *this;
}

ByteSizeFormatter& ByteSizeFormatter::withShortForm(bool on)
{
    m_shortForm = on;
    return *this;
}

ByteSizeFormatter& ByteSizeFormatter::withZeroPadded(bool on)
{
    m_zeroPadded = on;
    return *this;
}

QString ByteSizeFormatter::string(quint64 count) const
{
    // The last four arguments are all bool, so swapping two of them would still compile; keep them
    // in localizedSize's order.
    return ByteCountFormatterExtension::localizedSize(
        count, m_countStyle, m_usesShortByteUnit, m_allowsNonnumericFormatting, m_shortForm, m_zeroPadded);
}

} // namespace foundation
