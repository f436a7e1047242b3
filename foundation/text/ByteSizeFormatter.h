#pragma once

#include "foundation/text/ByteCountFormatter.h"

#include <QString>

namespace foundation {

// A byte-size text formatter set up through chained setters, for one use:
//   ByteSizeFormatter().withCountStyle(CountStyle::Memory).withUsesShortByteUnit(true).string(n)
// Same rules as ByteCountFormatterExtension::localizedSize.
class ByteSizeFormatter {
public:
    using CountStyle = ByteCountFormatter::CountStyle;

    ByteSizeFormatter() = default;

    ByteSizeFormatter& withCountStyle(CountStyle style);
    ByteSizeFormatter& withUsesShortByteUnit(bool on);
    ByteSizeFormatter& withAllowsNonnumericFormatting(bool on);
    ByteSizeFormatter& withShortForm(bool on);
    ByteSizeFormatter& withZeroPadded(bool on);

    QString string(quint64 count) const;

    // The names the disk-usage views use for the same setters and for string().
    ByteSizeFormatter& usesShortByteUnit(bool on) { return withUsesShortByteUnit(on); }
    ByteSizeFormatter& zeroPadded(bool on) { return withZeroPadded(on); }
    QString format(quint64 count) const { return string(count); }

    CountStyle countStyle() const { return m_countStyle; }
    bool usesShortByteUnit() const { return m_usesShortByteUnit; }
    bool allowsNonnumericFormatting() const { return m_allowsNonnumericFormatting; }
    bool shortForm() const { return m_shortForm; }
    bool zeroPadded() const { return m_zeroPadded; }

private:
    CountStyle m_countStyle = CountStyle::File;
    bool m_usesShortByteUnit = false;
    bool m_allowsNonnumericFormatting = true;
    bool m_shortForm = false;
    bool m_zeroPadded = false;
};

} // namespace foundation
