#include "app/statusitem/StatusItemTitle.h"

#include <QRegularExpression>

#include <cmath>

#include "foundation/text/ByteCountFormatterExtension.h"
#include "memory/figures/MemoryReading.h"

using namespace foundation;
using namespace memory;

namespace app {

QString StatusItemTitle::formatTitlePercentString(double fraction)
{
    if (fraction >= 0.995)
        return QStringLiteral("100%");
    return QString::asprintf("%2.0f%c", fraction * 100.0, '%');
}

QString StatusItemTitle::sizeText(qint64 bytes)
{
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
        return {formatTitlePercentString(1.0 - reading.usedFraction()), PercentText};
    case 3:
        return {sizeText(reading.usedBytes()), SizeText};
    case 4:
        return {sizeText(reading.freeBytes()), SizeText};
    default:
        return {QString(), std::nullopt};
    }
}

QString StatusItemTitle::iconText(const QString& text, TextSizeType type)
{
    if (type == NoText || text.isEmpty())
        return QString();
    static const QRegularExpression number(QStringLiteral("[0-9]+([.,][0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return QString();
    QString digits = match.captured(0);
    if (type == PercentText)
        return digits;
    static const QRegularExpression decimalSeparator(QStringLiteral("[.,]"));
    const int separator = digits.indexOf(decimalSeparator);
    if (separator < 0)
        return digits.left(3);
    if (separator >= 2)
        return digits.left(separator);
    return digits.left(separator + 2);
}

} // namespace app
