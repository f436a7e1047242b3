#pragma once

#include <QString>

namespace foundation {

// Our stand-in for the platform's byte-count formatter: a count of bytes as a number in the
// largest allowed unit that holds at least one of it, plus the unit ("999 bytes", "1.5 MB",
// "1.23 GB", "Zero KB"). Numbers use the current QLocale. With adaptive on, bytes and KB show no
// fraction digits, MB one and GB and above two; trailing zeros are dropped unless zero padding
// is on. The number is rounded in its unit and may reach 1,000 (the caller decides what to do
// with "1,000 KB").
class ByteCountFormatter {
public:
    enum class CountStyle { File = 0, Memory = 1, Decimal = 2, Binary = 3 };
    enum Unit : unsigned {
        UseBytes = 1,
        UseKB = 2,
        UseMB = 4,
        UseGB = 8,
        UseTB = 16,
        UsePB = 32,
        UseAll = 63,
    };

    static int unitBase(CountStyle style); // 1000 or 1024

    void setAllowedUnits(unsigned mask) { m_allowedUnits = mask & UseAll; }
    void setCountStyle(CountStyle style) { m_countStyle = style; }
    void setIncludesUnit(bool on) { m_includesUnit = on; }
    void setAllowsNonnumericFormatting(bool on) { m_allowsNonnumeric = on; }
    void setAdaptive(bool on) { m_adaptive = on; }
    void setZeroPadsFractionDigits(bool on) { m_zeroPads = on; }
    void setIncludesActualByteCount(bool on) { m_includesActualByteCount = on; }

    QString stringFromByteCount(quint64 count) const;

    // `value` in the current locale with at most `maxDigits` fraction digits, trailing zeros
    // dropped down to `minDigits`.
    static QString formatNumber(double value, int maxDigits, int minDigits, bool grouping);

private:
    QString unitLabel(int unitIndex, bool singular) const;

    unsigned m_allowedUnits = UseAll;
    CountStyle m_countStyle = CountStyle::File;
    bool m_includesUnit = true;
    bool m_allowsNonnumeric = true;
    bool m_adaptive = true;
    bool m_zeroPads = false;
    bool m_includesActualByteCount = false;
};

} // namespace foundation
