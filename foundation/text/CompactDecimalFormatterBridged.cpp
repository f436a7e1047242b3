/*
 * Forwards size texts to the base-1024 parser, through the held formatter or, for the static call,
 * a temporary one.
 */
#include "foundation/text/CompactDecimalFormatterBridged.h"

namespace foundation {

qint64 CompactDecimalFormatterBridged::intMemoryValue_1024FromString(const QString& text) const
{
    return m_formatter.parseBinaryValue(text);
}

qint64 CompactDecimalFormatterBridged::intMemoryValue_1024(const QString& text)
{
    return CompactDecimalFormatter(3).parseBinaryValue(text);
}

} // namespace foundation
