#pragma once

#include "foundation/text/ByteCountFormatter.h"

#include <QString>

namespace foundation {

// Byte-size texts for display: a number, exactly one U+0020 and a unit ("512 B", "1.5 MB").
// Every form runs the same rules (ByteSizeFormatter uses them too); the names follow the
// options each form takes, the others keep their defaults (file style, no short byte unit,
// nonnumeric zero allowed, no short form, no zero padding).
class ByteCountFormatterExtension {
public:
    using CountStyle = ByteCountFormatter::CountStyle;

    static QString localizedSizeFrom(quint64 count);
    static QString localizedSizeFromShortForm(quint64 count, bool shortForm);
    static QString localizedSizeFromCountStyle(quint64 count, CountStyle style);
    static QString localizedSizeFromCountStyleUsesShortByteUnit(
        quint64 count, CountStyle style, bool usesShortByteUnit);
    static QString localizedSizeFromCountStyleAllowsNonnumericFormatting(
        quint64 count, CountStyle style, bool allowsNonnumericFormatting);
    static QString localizedSizeFromUsesShortByteUnitAllowsNonnumericFormatting(
        quint64 count, bool usesShortByteUnit, bool allowsNonnumericFormatting);
    static QString localizedSizeFromCountStyleZeroPadsFractionDigits(
        quint64 count, CountStyle style, bool zeroPadsFractionDigits);
    // The full form.
    static QString localizedSize(quint64 count, CountStyle style, bool usesShortByteUnit,
        bool allowsNonnumericFormatting, bool shortForm, bool zeroPadsFractionDigits);

    // The unit mask of the unit after the one whose text is `unitText` (kilobytes for a text
    // that names no unit above bytes).
    static unsigned findNextLargerUnitFor(const QString& unitText, CountStyle style);
    // Zero bytes with kilobytes as the only unit ("Zero KB", or "0 KB" when `fullSize` is false).
    static QString localizedZeroKBWithFullSize(bool fullSize);
};

} // namespace foundation
