#pragma once

#include "foundation/text/CompactDecimalFormatter.h"

namespace foundation {

// The older classes' entry to the size parser: base 1024, three digits.
class CompactDecimalFormatterBridged {
public:
    CompactDecimalFormatterBridged() = default;

    qint64 intMemoryValue_1024FromString(const QString& text) const;
    static qint64 intMemoryValue_1024(const QString& text);

    CompactDecimalFormatter& formatter() { return m_formatter; }

private:
    CompactDecimalFormatter m_formatter{3};
};

} // namespace foundation
