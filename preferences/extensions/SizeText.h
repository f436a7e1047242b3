#pragma once

#include <QString>
#include <QVariant>

namespace preferences {

// The amount a free-up freed, as the notification after it reads: units of 1,024 that move on
// at a value of 1,000, two fraction digits below 10, one below 100, none above.
class SizeText {
public:
    SizeText() = delete;

    // Counts of 999 or less (negative ones too) read in bytes.
    static QString stringFromSize(qint64 bytes);

    // Decimal units (1,000) from B to PB; one fraction digit only for a value below 10 whose
    // fraction shows; 0 reads "Zero Bytes".
    static QString formatMemoryStringDot0(quint64 bytes);
    // Decimal units with at most one fraction digit in the current locale, "." as the separator.
    static QString formatMemoryStringDot1(quint64 bytes);
    // As above with exactly two fraction digits below 10, one below 100 and none from 100 on.
    static QString formatMemoryStringDot1With3DigitsExactly(quint64 bytes);
    // The number's unsigned 64-bit value through the forms above.
    static QString formatMemoryStringDot0NSnum(const QVariant& number);
    static QString formatMemoryStringDot1NSnum(const QVariant& number);
    static QString convertToStringFromFileSize(quint64 bytes);
    // The one-digit form, with the fraction dropped once the whole part has two digits or more.
    static QString convertToStringFromFileSizeSpecial(quint64 bytes);
    // Decimal megabytes; above 1,000 MB the thousands stand apart ("1 234 MB").
    static QString convertToStringFromFileSizeOnlyMB(quint64 bytes);
};

} // namespace preferences
