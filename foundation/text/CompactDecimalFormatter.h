#pragma once

#include <QString>

namespace foundation {

// Large integers as short texts ("1.23K", "45M", "1.2345M" with five digits) and size texts with
// a unit letter back into integers ("512M" → 536870912 with base 1024).
// One instance is used from one thread at a time.
class CompactDecimalFormatter {
public:
    explicit CompactDecimalFormatter(qint64 maxDigitsToShow = 3);

    qint64 maxDigitsToShow() const { return m_maxDigitsToShow; }
    void setMaxDigitsToShow(qint64 digits) { m_maxDigitsToShow = digits; }

    // Up to 999 (and every negative number) as plain digits; then the leading digits cut (not
    // rounded) with "K", "M", "B" (billions) or "T"; 16 digits or more give "999T+".
    QString compactString(qint64 value) const;

    // A number (current locale) with an optional last letter B = 1, K, M, G, T, P = base^1..5.
    // The fraction counts ("1.5G" with base 1024 is 1610612736; truncated after multiplying).
    // Text that does not parse, lower-case or two-letter units, and results outside the signed
    // 64-bit range give 0.
    qint64 parseValue(const QString& text, qint64 base) const;
    qint64 parseDecimalValue(const QString& text) const { return parseValue(text, 1000); }
    qint64 parseBinaryValue(const QString& text) const { return parseValue(text, 1024); }

private:
    qint64 m_maxDigitsToShow;
};

} // namespace foundation
