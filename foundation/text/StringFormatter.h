#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace foundation {

// printf-style formats as strings tables write them: "%@" (any value as text), "%d" "%i" "%u"
// "%ld" "%lld" "%lu" "%llu" "%zd" (integers), "%x" "%X", "%f" "%.1f" "%e" "%g" (reals), "%s",
// "%c", "%%", positional forms "%1$@" "%2$d", and the flags "-", "+", " ", "0" with a width.
// Numbers are not localized. A missing argument formats as empty text; an unknown conversion
// stays in the text as written. Never crashes on any format.
class StringFormatter {
public:
    static QString format(const QString& format, const QVariantList& arguments);

    // The format's placeholders as "position:kind" (kind: object, integer, real, character),
    // sorted, so "%1$@ %2$d" and "%@ %d" and "%2$d %1$@" match.
    static QStringList placeholderSignature(const QString& format);
};

} // namespace foundation
