/*
 * Turns a memory reading and a title mode into the status item's text, and cuts that text down to
 * what fits in a small icon. forMode picks a percent or a size and tags it with a size type;
 * iconText and iconUnit later take that text and type and scan out the number and its unit. All of
 * it is stateless, so the calls depend only on their arguments.
 */
#include "app/statusitem/StatusItemTitle.h"

#include <cmath>

#include "foundation/text/ByteCountFormatterExtension.h"
#include "memory/figures/MemoryReading.h"

using namespace foundation;
using namespace memory;

namespace app {

QString StatusItemTitle::formatTitlePercentString(double fraction)
{
    // Also caps fractions above 1, so 1.2 still reads "100%". Just below the limit, 0.994 gives
    // "99%".
    if (fraction >= 0.995)
        return QStringLiteral("100%");
    return QString::asprintf("%2.0f%c", fraction * 100.0, '%');
}

QString StatusItemTitle::sizeText(qint64 bytes)
{
    // Negative counts become 0 before the cast, as -1 would otherwise wrap to a huge unsigned
    // number.
    return ByteCountFormatterExtension::localizedSize(
        quint64(std::max<qint64>(0, bytes)), ByteCountFormatter::CountStyle::Memory, true, false, false, true);
}

StatusItemTitle StatusItemTitle::forMode(qint64 mode, const MemoryReading& reading)
{
    switch (mode) {
    case 0:
        return {QString(), NoText};
    case 1:
        return {formatTitlePercentString(reading.usedFraction()), PercentText};
    case 2:
        // Free is what used leaves of 1: 0.93 used gives 0.07 and so " 7%".
        return {formatTitlePercentString(1.0 - reading.usedFraction()), PercentText};
    case 3:
        return {sizeText(reading.usedBytes()), SizeText};
    case 4:
        return {sizeText(reading.freeBytes()), SizeText};
    default:
        // No size type is different from NoText in mode 0: the caller leaves its current type
        // alone.
        return {QString(), std::nullopt};
    }
}

QString StatusItemTitle::iconText(const QString& text, TextSizeType type)
{
    if (type == NoText || text.isEmpty())
        return QString();
    // The first number: ASCII digits, and a fraction after a full stop or a comma. Scanned by
    // hand, so the tray's every tick compiles and runs no expression.
    const auto digit = [&](qsizetype i) { return i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; };
    qsizetype start = 0;
    while (start < text.size() && !digit(start))
        ++start;
    if (start == text.size())
        return QString();
    qsizetype end = start;
    while (digit(end))
        ++end;
    qsizetype separator = -1;
    // A separator counts only with a digit behind it, so "5. GB" yields "5". Its position is kept
    // relative to start, because digits begins there.
    if (end < text.size() && (text.at(end) == u'.' || text.at(end) == u',') && digit(end + 1)) {
        separator = end - start;
        for (++end; digit(end);)
            ++end;
    }
    const QString digits = text.mid(start, end - start);
    if (type == PercentText)
        return digits;
    if (separator < 0)
        return digits.left(3);
    // Two or more whole digits leave no room for a fraction: "123.4" becomes "123".
    if (separator >= 2)
        return digits.left(separator);
    // One whole digit keeps the separator and one decimal, cut rather than rounded: "7,85" becomes
    // "7,8".
    return digits.left(separator + 2);
}

QString StatusItemTitle::iconUnit(const QString& text, TextSizeType type)
{
    // Without a number there is no unit either, so the two parts of the icon appear or vanish
    // together.
    if (iconText(text, type).isEmpty())
        return QString();
    if (type == PercentText)
        return QStringLiteral("%");
    // The first letter after the number.
    qsizetype i = 0;
    while (i < text.size() && !text.at(i).isDigit())
        ++i;
    while (i < text.size() && (text.at(i).isDigit() || text.at(i) == u'.' || text.at(i) == u','))
        ++i;
    while (i < text.size() && !text.at(i).isLetter())
        ++i;
    return i < text.size() ? QString(text.at(i).toUpper()) : QString();
}

} // namespace app
