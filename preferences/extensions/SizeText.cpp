/*
 * Turns byte counts into short texts in several styles. stringFromSize() divides by 1,024 and the
 * other styles by 1,000, so their results for one size differ. decimalForm() does the work for the
 * two Dot1 styles, each of which passes its own rule for the number of decimals, and most
 * file-size functions build on those.
 */
#include "preferences/extensions/SizeText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace preferences {

QString SizeText::stringFromSize(qint64 bytes)
{
    if (bytes <= 999)
        return QString::asprintf("%lli bytes", static_cast<long long>(bytes));
    // Divided by 1,024, but the unit moves on at 1,000: 1,023,999 bytes read 1000 KB.
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(bytes) / 1024.0;
    int unit = 0;
    // The unit test keeps the index inside the table, so beyond TB only the number grows.
    // 5,000,000 bytes become 4882.8 and then 4.77 MB.
    while (value >= 1000.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    const char* format = value < 10.0 ? "%1.2f %s" : value < 100.0 ? "%1.1f %s" : "%1.0f %s";
    return QString::asprintf(format, value, units[unit]);
}

namespace {

// The value is scaled first and fractionDigits then chooses the decimals from the scaled value.
// With exact set, trailing zeros stay: 2,000,000 bytes give "2.00 MB" with two digits, but "2 MB"
// with one digit and exact off.
QString decimalForm(quint64 bytes, int (*fractionDigits)(double), bool exact)
{
    if (bytes <= 999)
        return QString::asprintf("%lld B", static_cast<long long>(bytes));
    double value = double(bytes);
    int divisions = 0;
    // Values up to 999 have returned, so one division is always due and the unit index below
    // starts at 0.
    do {
        value /= 1000.0;
        ++divisions;
    } while (value >= 1000.0);
    const int digits = fractionDigits(value);
    QString text = QLocale().toString(value, 'f', digits);
    if (!exact && digits > 0) {
        // At most, not at least, that many digits: trailing zeros go, and the separator with them.
        const QString point = QLocale().decimalPoint();
        while (text.endsWith(QLatin1Char('0')) && text.contains(point))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A decimal comma becomes a point in every locale; convertToStringFromFileSizeSpecial() relies
    // on it when it splits the text.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const char* const units[] = {" KB", " MB", " GB", " TB", " PB"};
    if (divisions <= 5)
        text += QLatin1String(units[divisions - 1]);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

} // namespace

QString SizeText::formatMemoryStringDot0(quint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("Zero Bytes");
    if (bytes <= 999)
        return QString::asprintf("%lld B", static_cast<long long>(bytes));
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes);
    for (const char* unit : units) {
        if (value < 1000.0) {
            const double fraction = value - std::floor(value);
            // One decimal appears only below 10 and only when it would not round to a whole
            // number: 1,500 gives "1.5 KB", 1,020 gives "1 KB", 1,970 gives "2 KB" and 12,700
            // gives "13 KB".
            const bool showsFraction = value < 10.0 && fraction >= 0.05 && fraction < 0.95 && fraction != 0.0;
            return QString::asprintf(showsFraction ? "%1.1f %s" : "%1.0f %s", value, unit);
        }
        value /= 1000.0;
    }
    return QString::asprintf("%1.0f %s", value, "PB");
}

QString SizeText::formatMemoryStringDot1(quint64 bytes)
{
    return decimalForm(bytes, [](double) { return 1; }, false);
}

QString SizeText::formatMemoryStringDot1With3DigitsExactly(quint64 bytes)
{
    // Keeps three digits in view: 1.23, 12.3, 123.
    return decimalForm(bytes, [](double value) { return value < 10.0 ? 2 : value < 100.0 ? 1 : 0; }, true);
}

QString SizeText::formatMemoryStringDot0NSnum(const QVariant& number)
{
    // A variant that does not convert to a number counts as 0 and reads "Zero Bytes".
    return formatMemoryStringDot0(number.toULongLong());
}

QString SizeText::formatMemoryStringDot1NSnum(const QVariant& number)
{
    return formatMemoryStringDot1(number.toULongLong());
}

QString SizeText::convertToStringFromFileSize(quint64 bytes)
{
    return formatMemoryStringDot1(bytes);
}

QString SizeText::convertToStringFromFileSizeSpecial(quint64 bytes)
{
    const QString text = formatMemoryStringDot1(bytes);
    const QStringList parts = text.split(QLatin1Char('.'));
    // With two or more digits before the point the decimal is cut off, not rounded: "12.9 MB"
    // becomes "12 MB", while "1.2 MB" stays.
    if (parts.size() == 2 && parts[0].size() > 1) {
        const QStringList tail = parts[1].split(QLatin1Char(' '));
        if (tail.size() == 2)
            return parts[0] + QLatin1Char(' ') + tail[1];
    }
    return text;
}

QString SizeText::convertToStringFromFileSizeOnlyMB(quint64 bytes)
{
    const double megabytes = double(bytes) / 1000000.0;
    // Thousands of megabytes are set apart by a space and the rest is padded to three digits:
    // 2,005,000,000 bytes give "2 005 MB".
    if (megabytes > 1000.0) {
        const double thousands = std::floor(float(megabytes / 1000.0));
        const int rest = int(static_cast<quint64>(megabytes) % 1000);
        return QString::asprintf("%0.f %0.3d MB", thousands, rest);
    }
    if (megabytes > 1.0)
        return QString::asprintf("%0.1f MB", megabytes);
    // The limits are strict, so exactly 1,000,000 bytes read "1000 KB".
    if (megabytes * 1000.0 > 1.0)
        return QString::asprintf("%0.f KB", megabytes * 1000.0);
    return QString::asprintf("%0.f B", double(bytes));
}

} // namespace preferences
