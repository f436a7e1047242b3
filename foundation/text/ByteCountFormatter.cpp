/*
 * Turns a byte count into localized text: stringFromByteCount picks a unit from the allowed mask,
 * scales the count, chooses the fraction digits and leaves rounding and trimming to formatNumber.
 * Unit indexes run from 0 to 5 and equal the bit positions in the Unit mask, so the enumeration,
 * the labels and the powers of the base must stay in step.
 */
#include "foundation/text/ByteCountFormatter.h"

#include <QLocale>

#include <cmath>

namespace foundation {

namespace {

constexpr int kUnitCount = 6; // bytes, KB, MB, GB, TB, PB

} // namespace

QString ByteCountFormatter::formatNumber(double value, int maxDigits, int minDigits, bool grouping)
{
    QLocale locale;
    if (!grouping)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', maxDigits);
    if (maxDigits > minDigits) {
        const QString point = locale.decimalPoint();
        const int pointAt = text.lastIndexOf(point);
        if (pointAt >= 0) {
            int end = text.size();
            // Zeros are cut only behind the digits that must stay. With at most 2 digits and at
            // least 0, "1.50" becomes "1.5", and "2.00" shrinks to "2." and then loses its point;
            // with at least 1, it stops at "2.0".
            const int keepUntil = pointAt + point.size() + minDigits;
            while (end > keepUntil && text.at(end - 1) == QLatin1Char('0'))
                --end;
            if (end == pointAt + point.size())
                end = pointAt;
            text.truncate(end);
        }
    }
    return text;
}

int ByteCountFormatter::unitBase(CountStyle style)
{
    return (style == CountStyle::Memory || style == CountStyle::Binary) ? 1024 : 1000;
}

QString ByteCountFormatter::unitLabel(int unitIndex, bool singular) const
{
    static const char* const labels[kUnitCount] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
    if (unitIndex == 0)
        return singular ? QStringLiteral("byte") : QStringLiteral("bytes");
    return QString::fromLatin1(labels[unitIndex]);
}

QString ByteCountFormatter::stringFromByteCount(quint64 count) const
{
    const unsigned allowed = m_allowedUnits ? m_allowedUnits : unsigned(UseAll);
    const double base = unitBase(m_countStyle);

    // An empty mask was replaced by all units above, so a set bit is always found.
    int smallest = 0;
    while (smallest < kUnitCount && !(allowed & (1u << smallest)))
        ++smallest;

    if (count == 0 && m_allowsNonnumeric) {
        // Zero is worded in KB whenever KB is allowed, even if bytes are allowed too.
        const int unit = (allowed & UseKB) ? 1 : smallest;
        QString text = QStringLiteral("Zero");
        if (m_includesUnit)
            text += QLatin1Char(' ') + unitLabel(unit, false);
        return text;
    }

    // The largest allowed unit of which the count holds at least one; else the smallest allowed.
    int unit = smallest;
    for (int u = kUnitCount - 1; u >= 0; --u) {
        if (!(allowed & (1u << u)))
            continue;
        // 1,500,000 in base 1000 is too small for PB, TB and GB, so MB is taken and the value
        // becomes 1.5.
        if (static_cast<long double>(count) >= std::pow(static_cast<long double>(base), u)) {
            unit = u;
            break;
        }
    }
    const double value
        = static_cast<double>(static_cast<long double>(count) / std::pow(static_cast<long double>(base), unit));

    int maxDigits = 0;
    // Adaptive digits by unit: KB 0, MB 1, GB and above 2. Bytes have no fraction in either mode.
    if (unit >= 1)
        maxDigits = m_adaptive ? (unit == 1 ? 0 : unit == 2 ? 1 : 2) : 2;
    const int minDigits = m_zeroPads ? maxDigits : 0;
    const QString number = formatNumber(value, maxDigits, minDigits, true);

    QString text = number;
    if (m_includesUnit) {
        const bool singular = unit == 0 && count == 1;
        text += QLatin1Char(' ') + unitLabel(unit, singular);
    }
    // A text in bytes already shows the exact count, so it is not repeated there.
    if (m_includesActualByteCount && unit > 0)
        text += QStringLiteral(" (%1 bytes)").arg(QLocale().toString(count));
    return text;
}

} // namespace foundation
