#include "foundation/text/CompactDecimalFormatter.h"

#include <QLocale>

#include <cmath>
#include <limits>

CompactDecimalFormatter::CompactDecimalFormatter(qint64 maxDigitsToShow) : m_maxDigitsToShow(maxDigitsToShow) {}

QString CompactDecimalFormatter::compactString(qint64 value) const
{
    if (value <= 999)
        return QString::number(value);
    const QString digits = QString::number(value);
    const qsizetype length = digits.size();
    if (length >= 16)
        return QStringLiteral("999T+");
    const qsizetype group = (length - 1) / 3;
    const qsizetype integerDigits = length - 3 * group;

    QString text = digits.left(qMax<qint64>(0, m_maxDigitsToShow));
    if (text.size() > integerDigits) {
        text.insert(integerDigits, QLatin1Char('.'));
        const qsizetype pointAt = integerDigits;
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
    static const QString letters = QStringLiteral("BKMGTP");
    QString number = text;
    long double multiplier = 1;
    if (!number.isEmpty()) {
        const qsizetype power = letters.indexOf(number.back());
        if (power >= 0) {
            number.chop(1);
            multiplier = std::pow(static_cast<long double>(base), static_cast<int>(power));
        }
    }

    const QLocale locale;
    bool ok = false;
    const qlonglong whole = locale.toLongLong(number, &ok);
    long double product = 0;
    if (ok) {
        product = static_cast<long double>(whole) * multiplier;
    } else {
        const double parsed = locale.toDouble(number, &ok);
        if (!ok || !std::isfinite(parsed))
            return 0;
        product = static_cast<long double>(parsed) * multiplier;
    }
    product = std::trunc(product);
    if (product >= static_cast<long double>(std::numeric_limits<qint64>::max())
        || product < static_cast<long double>(std::numeric_limits<qint64>::min()))
        return 0;
    return static_cast<qint64>(product);
}
