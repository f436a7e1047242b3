/*
 * Reads a QVariant as a wanted type in two ways, choosing by its stored type id. The exact reads
 * return a value only if the conversion loses nothing, and none otherwise; the lenient ones fall
 * back to a default and, for text, parse as much of a leading number as they can through
 * `leadingNumber`. Signed and unsigned integers take separate paths wherever the top half of the
 * 64-bit unsigned range would otherwise turn negative. The functions keep no state and do not
 * change their argument.
 */
#include "platform/core/NumberBridge.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Qt gives `long` its own type id even where it is as wide as `long long`, so both are listed.
// Character types are left out and therefore are no numbers in any read here.
bool isIntegerType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isUnsignedType(int type)
{
    return type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::ULong
        || type == QMetaType::UShort;
}

bool isDoubleType(int type)
{
    return type == QMetaType::Double || type == QMetaType::Float;
}

bool isTextType(int type)
{
    return type == QMetaType::QString;
}

// Leading number of a text, as the defaults store reads "12abc" → 12; none when it starts otherwise.
std::optional<double> leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    const int n = int(t.size());
    if (end < n && (t[end] == u'+' || t[end] == u'-'))
        ++end;
    int digits = 0;
    while (end < n && t[end].isDigit()) {
        ++end;
        ++digits;
    }
    if (end < n && t[end] == u'.') {
        ++end;
        while (end < n && t[end].isDigit()) {
            ++end;
            ++digits;
        }
    }
    // At least one digit is needed before or after the point: ".5" passes, while "-", "." and
    // "abc" give none.
    if (digits == 0)
        return std::nullopt;
    if (end < n && (t[end] == u'e' || t[end] == u'E')) {
        // The exponent counts only if a digit follows, so a separate index looks ahead and `end`
        // moves only on success: "3em" reads as 3, not as a failure.
        int e = end + 1;
        if (e < n && (t[e] == u'+' || t[e] == u'-'))
            ++e;
        if (e < n && t[e].isDigit()) {
            while (e < n && t[e].isDigit())
                ++e;
            end = e;
        }
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

bool NumberBridge::isNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Bool || isIntegerType(type) || isDoubleType(type);
}

// The value itself decides, not the type: 1, 1u and 1.0 are true, 2 and 0.5 are none. Text is
// none, even "true".
std::optional<bool> NumberBridge::exactBool(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool();
    if (isIntegerType(type)) {
        if (isUnsignedType(type)) {
            const quint64 u = value.toULongLong();
            return u <= 1 ? std::optional<bool>(u == 1) : std::nullopt;
        }
        const qint64 i = value.toLongLong();
        return (i == 0 || i == 1) ? std::optional<bool>(i == 1) : std::nullopt;
    }
    if (isDoubleType(type)) {
        const double d = value.toDouble();
        return (d == 0.0 || d == 1.0) ? std::optional<bool>(d == 1.0) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<qint64> NumberBridge::exactInteger(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isIntegerType(type)) {
        if (isUnsignedType(type)) {
            const quint64 u = value.toULongLong();
            // An unsigned value above 2^63 - 1 gives none instead of wrapping to a negative
            // number.
            return u <= quint64(std::numeric_limits<qint64>::max()) ? std::optional<qint64>(qint64(u)) : std::nullopt;
        }
        return value.toLongLong();
    }
    if (isDoubleType(type)) {
        const double d = value.toDouble();
        // 2^63 itself is not representable as qint64.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
        return std::nullopt;
    }
    return std::nullopt;
}

// Unsigned and floating values are handled before `exactInteger` gets a chance, as that would
// refuse anything from 2^63 up: 1e19 fits here but not in a qint64. Bools and signed integers go
// through it, so true gives 1 and -1 gives none.
std::optional<quint64> NumberBridge::exactUnsigned(const QVariant& value)
{
    const int type = value.typeId();
    if (isUnsignedType(type))
        return value.toULongLong();
    if (isDoubleType(type)) {
        const double d = value.toDouble();
        // The upper bound is 2^64 and excluded; casting a double outside the target's range is
        // undefined. NaN and the infinities stop at `isfinite`.
        if (std::isfinite(d) && d == std::trunc(d) && d >= 0.0 && d < 18446744073709551616.0)
            return quint64(d);
        return std::nullopt;
    }
    const auto i = exactInteger(value);
    if (i && *i >= 0)
        return quint64(*i);
    return std::nullopt;
}

std::optional<double> NumberBridge::exactDouble(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    // Passed on unchecked, NaN and infinities included.
    if (isDoubleType(type))
        return value.toDouble();
    if (isIntegerType(type)) {
        // Only integers that a double holds exactly.
        if (isUnsignedType(type)) {
            const quint64 u = value.toULongLong();
            const double d = double(u);
            // Converts there and back to see whether anything was lost: 9007199254740993 (2^53 +
            // 1) becomes ...992 as a double, so it gives none. The range test must come first,
            // since the largest quint64 rounds up to 2^64, which cannot be cast back.
            return (d < 18446744073709551616.0 && quint64(d) == u) ? std::optional<double>(d) : std::nullopt;
        }
        const qint64 i = value.toLongLong();
        const double d = double(i);
        // Same round trip for signed values; only the upper end needs a guard, because -2^63 is
        // exactly a double.
        return (d < 9223372036854775808.0 && qint64(d) == i) ? std::optional<double>(d) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> NumberBridge::exactString(const QVariant& value)
{
    if (isTextType(value.typeId()))
        return value.toString();
    return std::nullopt;
}

std::optional<QByteArray> NumberBridge::exactData(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return std::nullopt;
}

std::optional<QDateTime> NumberBridge::exactDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return std::nullopt;
}

std::optional<QVariantList> NumberBridge::exactArray(const QVariant& value)
{
    // A string list is accepted as well and comes back as a list of QString variants.
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList();
    return std::nullopt;
}

std::optional<QVariantMap> NumberBridge::exactDictionary(const QVariant& value)
{
    // Only a QVariantMap qualifies; a QVariantHash gives none.
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap();
    return std::nullopt;
}

bool NumberBridge::lenientBool(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool();
    if (isIntegerType(type))
        return value.toLongLong() != 0;
    if (isDoubleType(type))
        return value.toDouble() != 0.0;
    if (isTextType(type)) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Other text goes by its leading number: "2x" is true, "0.0" is false, and "abc" has no
        // number and is false.
        const auto n = leadingNumber(t);
        return n && *n != 0.0;
    }
    return false;
}

qint64 NumberBridge::lenientInteger(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isIntegerType(type))
        return value.toLongLong();
    // Truncates toward zero (-12.9 gives -12) and clamps before the cast, which is undefined out
    // of range. Infinities and NaN give 0, yet a finite 1e300 gives the largest qint64.
    auto clampTruncate = [](double d) -> qint64 {
        if (!std::isfinite(d))
            return 0;
        // This literal rounds to 2^63 as a double, so every value that gets past the test fits.
        if (d >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (d <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(d);
    };
    if (isDoubleType(type))
        return clampTruncate(value.toDouble());
    if (isTextType(type)) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        bool ok = false;
        // Whole integers are parsed directly, as a detour through double would turn
        // "9007199254740993" into ...992. Text such as "12.9" fails here and is truncated to 12
        // below.
        const qint64 exact = t.toLongLong(&ok);
        if (ok)
            return exact;
        const auto n = leadingNumber(t);
        return n ? clampTruncate(*n) : 0;
    }
    return 0;
}

double NumberBridge::lenientDouble(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isIntegerType(type) || isDoubleType(type))
        return value.toDouble();
    if (isTextType(type)) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1.0;
        // "NO" and "false" need no case of their own: they hold no leading number and end as 0.0.
        const auto n = leadingNumber(t);
        return n ? *n : 0.0;
    }
    return 0.0;
}

// Unlike the other lenient reads this one has no default: lists, maps, dates and byte arrays give
// none.
std::optional<QString> NumberBridge::lenientString(const QVariant& value)
{
    const int type = value.typeId();
    if (isTextType(type))
        return value.toString();
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Formatting by signedness keeps large unsigned values from printing as negative.
    if (isIntegerType(type))
        return isUnsignedType(type) ? QString::number(value.toULongLong()) : QString::number(value.toLongLong());
    // Shortest text that reads back as the same double: 0.1 gives "0.1" and 1.0 gives "1". A float
    // is widened first, so 0.1f shows its extra digits.
    if (isDoubleType(type))
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return std::nullopt;
}

} // namespace platform
