/*
 * Shortens whole numbers to a few leading digits with a K, M, B or T suffix, and separately reads
 * numbers that end in a unit letter. The two are not inverses: "B" means 10^9 in compactString but
 * leaves the number unscaled in parseValue.
 */
#include "foundation/text/CompactDecimalFormatter.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace foundation {

CompactDecimalFormatter::CompactDecimalFormatter(qint64 maxDigitsToShow) : m_maxDigitsToShow(maxDigitsToShow) {}

QString CompactDecimalFormatter::compactString(qint64 value) const
{
    // Negative values of any size also leave here, written in full.
    if (value <= 999)
        return QString::number(value);
    const QString digits = QString::number(value);
    const qsizetype length = digits.size();
    // T covers at most 15 digits; this limit also keeps the suffix index below within its table.
    if (length >= 16)
        return QStringLiteral("999T+");
    // 1,234,567 has 7 digits, so group is 2 and integerDigits 1; with three digits to show, "123"
    // becomes "1.23M". Digits are cut, not rounded.
    const qsizetype group = (length - 1) / 3;
    const qsizetype integerDigits = length - 3 * group;

    QString text = digits.left(qMax<qint64>(0, m_maxDigitsToShow));
    if (text.size() > integerDigits) {
        text.insert(integerDigits, QLatin1Char('.'));
        const qsizetype pointAt = integerDigits;
        // With three digits to show, 1,500 goes from "1.50" to "1.5K", and 2,000 from "2.00"
        // through "2." to "2K".
        while (text.size() > pointAt + 1 && text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    static const char suffixes[] = {'K', 'M', 'B', 'T'};
    return text + QLatin1Char(suffixes[group - 1]);
}

qint64 CompactDecimalFormatter::parseValue(const QString& text, qint64 base) const
{
    // A letter's position is the power of the base: "3M" in base 1024 is 3 * 1024^2 = 3145728.
    // Only a capital letter at the very end counts.
    static const QString letters = QStringLiteral("BKMGTP");
    QString number = text;
    int power = 0;
    if (!number.isEmpty()) {
        const qsizetype found = letters.indexOf(number.back());
        if (found >= 0) {
            number.chop(1);
            power = int(found);
        }
    }

    const QLocale locale;
    bool ok = false;
    const qlonglong whole = locale.toLongLong(number, &ok);
    if (ok) {
        // Whole numbers stay integers, so both ends of the range are reached exactly.
        qint64 result = whole;
        // Overflow gives 0, the same result as text that is not a number.
        for (int i = 0; i < power; ++i)
            if (__builtin_mul_overflow(result, base, &result))
                return 0;
        return result;
    }
    const double parsed = locale.toDouble(number, &ok);
    if (!ok || !std::isfinite(parsed))
        return 0;
    // Fractions are scaled first and cut afterwards, so where the point is the decimal sign "1.5K"
    // in base 1000 gives 1500.
    const long double product
        = std::trunc(static_cast<long double>(parsed) * std::pow(static_cast<long double>(base), power));
    // 2^63 is exact in any floating type; INT64_MAX may not be.
    const long double limit = -static_cast<long double>(std::numeric_limits<qint64>::min());
    // The range is tested before the cast, because converting a floating value that does not fit
    // is undefined. The lower end, -2^63, is itself accepted.
    if (product >= limit || product < -limit)
        return 0;
    return static_cast<qint64>(product);
}

} // namespace foundation
