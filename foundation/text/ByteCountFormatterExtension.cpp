/*
 * Builds display sizes in two passes. ByteCountFormatter first writes a text, which localizedSize
 * splits into number and unit; the number is then formatted again with digits chosen by its
 * magnitude. A number that rounding or base 1024 has carried past 999 is instead written in the
 * unit that findNextLargerUnitFor names. The other size functions only fill in arguments of
 * localizedSize.
 */
#include "foundation/text/ByteCountFormatterExtension.h"

#include <QLocale>

#include <cmath>

namespace foundation {

namespace {

using CountStyle = ByteCountFormatter::CountStyle;

// The formatter setup shared by both passes and the unit probe, so that the unit texts they
// compare are written alike.
ByteCountFormatter systemFormatter(CountStyle style, bool allowsNonnumeric, bool zeroPads, unsigned units)
{
    ByteCountFormatter f;
    f.setAllowedUnits(units);
    f.setCountStyle(style);
    f.setIncludesUnit(true);
    f.setAllowsNonnumericFormatting(allowsNonnumeric);
    f.setAdaptive(true);
    f.setZeroPadsFractionDigits(zeroPads);
    f.setIncludesActualByteCount(false);
    return f;
}

// Where the unit starts: 4 for "1.5 MB", 0 for "Zero KB", -1 for a text without letters, which
// callers then return unsplit.
int firstLetter(const QString& text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).isLetter())
            return i;
    return -1;
}

// The measurement path for small counts: "<count> B".
QString shortUnitText(quint64 count)
{
    QLocale locale;
    // Counts here stay below 1024, but from 1,000 on they would get a group separator: 1023 has to
    // read "1023 B".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const QString text = locale.toString(static_cast<double>(count), 'f', 0) + QStringLiteral(" B");
    const int letter = firstLetter(text);
    if (letter < 0)
        return text;
    return text.left(letter).trimmed() + QLatin1Char(' ') + text.mid(letter).trimmed();
}

} // namespace

QString ByteCountFormatterExtension::localizedSize(quint64 count, CountStyle style, bool usesShortByteUnit,
    bool allowsNonnumericFormatting, bool shortForm, bool zeroPadsFractionDigits)
{
    const quint64 byteLimit = style == CountStyle::Memory ? 1024 : 1000;
    // A zero that may be worded skips this path and becomes "Zero KB", even with the short byte
    // unit on.
    if (usesShortByteUnit && count < byteLimit && !(count == 0 && allowsNonnumericFormatting))
        return shortUnitText(count);

    const ByteCountFormatter formatter
        = systemFormatter(style, allowsNonnumericFormatting, zeroPadsFractionDigits, ByteCountFormatter::UseAll);
    const QString t = formatter.stringFromByteCount(count);
    const int letter = firstLetter(t);
    if (letter < 0)
        return t;

    QString number = t.left(letter).trimmed();
    // Some locales group digits with one of these spaces; they are removed before the number is
    // parsed.
    for (QChar c : {QChar(0x00A0), QChar(0x202F), QChar(0x2009), QChar(0x0020)})
        number.remove(c);
    const QString unit = t.mid(letter).trimmed();

    bool ok = false;
    const double v = QLocale().toDouble(number, &ok);
    // "Zero KB" ends here: nothing stands before its first letter, so there is no number to parse
    // and the text is returned as it is.
    if (!ok)
        return t;

    // In file style 999,999 bytes first reads "1,000 KB". The next unit is MB, and with MB as the
    // only unit allowed the same count gives "1 MB".
    if (v > 999) {
        const ByteCountFormatter larger = systemFormatter(
            style, allowsNonnumericFormatting, zeroPadsFractionDigits, findNextLargerUnitFor(unit, style));
        return larger.stringFromByteCount(count);
    }

    int maxDigits = 0;
    int minDigits = 0;
    if (shortForm) {
        // The short form turns "1.23 GB" into "1.2 GB" and "12.34 GB" into "12 GB".
        maxDigits = v < 10 ? 1 : 0;
    } else {
        // Counts the digits before the point, aiming at three digits in all: 12.34 GB becomes
        // "12.3 GB" and 123.45 GB becomes "123 GB". For 0 the logarithm is minus infinity, so
        // neither branch applies and no fraction is shown. Digits the first pass rounded away do
        // not come back: 1,234,567 bytes gives "1.2 MB".
        const double digits = std::floor(std::log10(v) + 1);
        if (digits == 1) {
            maxDigits = 2;
            minDigits = zeroPadsFractionDigits ? 2 : 0;
        } else if (digits == 2) {
            maxDigits = 1;
            minDigits = zeroPadsFractionDigits ? 1 : 0;
        }
    }
    const QString formatted = ByteCountFormatter::formatNumber(v, maxDigits, minDigits, false);
    if (formatted.isEmpty())
        return t;
    return formatted + QLatin1Char(' ') + unit;
}

// The flags passed to localizedSize are, in order, short byte unit, nonnumeric zero, short form
// and zero padding; the bare literals in these functions follow that order.
QString ByteCountFormatterExtension::localizedSizeFrom(quint64 count)
{
    return localizedSize(count, CountStyle::File, false, true, false, false);
}

QString ByteCountFormatterExtension::localizedSizeFromShortForm(quint64 count, bool shortForm)
{
    return localizedSize(count, CountStyle::File, false, true, shortForm, false);
}

QString ByteCountFormatterExtension::localizedSizeFromCountStyle(quint64 count, CountStyle style)
{
    return localizedSize(count, style, false, true, false, false);
}

QString ByteCountFormatterExtension::localizedSizeFromCountStyleUsesShortByteUnit(
    quint64 count, CountStyle style, bool usesShortByteUnit)
{
    return localizedSize(count, style, usesShortByteUnit, true, false, false);
}

// With wording off, a count of 0 reads "0 bytes" instead of "Zero KB".
QString ByteCountFormatterExtension::localizedSizeFromCountStyleAllowsNonnumericFormatting(
    quint64 count, CountStyle style, bool allowsNonnumericFormatting)
{
    return localizedSize(count, style, false, allowsNonnumericFormatting, false, false);
}

// With the short unit on and wording off, a count of 0 reads "0 B".
QString ByteCountFormatterExtension::localizedSizeFromUsesShortByteUnitAllowsNonnumericFormatting(
    quint64 count, bool usesShortByteUnit, bool allowsNonnumericFormatting)
{
    return localizedSize(count, CountStyle::File, usesShortByteUnit, allowsNonnumericFormatting, false, false);
}

// With padding on, 1,000,000 bytes reads "1.00 MB" instead of "1 MB".
QString ByteCountFormatterExtension::localizedSizeFromCountStyleZeroPadsFractionDigits(
    quint64 count, CountStyle style, bool zeroPadsFractionDigits)
{
    return localizedSize(count, style, false, true, false, zeroPadsFractionDigits);
}

// Formats one byte in each unit alone and looks for the given text in the result. "MB" is found in
// "0 MB", which selects GB; "bytes" is found in none of them and keeps the KB default. PB has
// nothing above it and gives itself.
unsigned ByteCountFormatterExtension::findNextLargerUnitFor(const QString& unitText, CountStyle style)
{
    ByteCountFormatter probe = systemFormatter(style, false, false, ByteCountFormatter::UseAll);
    auto textWith = [&](unsigned unit) {
        probe.setAllowedUnits(unit);
        return probe.stringFromByteCount(1);
    };
    unsigned result = ByteCountFormatter::UseKB;
    if (textWith(ByteCountFormatter::UseKB).contains(unitText))
        result = ByteCountFormatter::UseMB;
    if (textWith(ByteCountFormatter::UseMB).contains(unitText))
        result = ByteCountFormatter::UseGB;
    if (textWith(ByteCountFormatter::UseGB).contains(unitText))
        result = ByteCountFormatter::UseTB;
    if (textWith(ByteCountFormatter::UseTB).contains(unitText)
        || textWith(ByteCountFormatter::UsePB).contains(unitText))
        result = ByteCountFormatter::UsePB;
    return result;
}

QString ByteCountFormatterExtension::localizedZeroKBWithFullSize(bool fullSize)
{
    return systemFormatter(CountStyle::File, fullSize, false, ByteCountFormatter::UseKB).stringFromByteCount(0);
}

} // namespace foundation
