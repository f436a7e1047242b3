#pragma once

#include <QString>

namespace preferences {

// The amount a free-up freed, as the notification after it reads: units of 1,024 that move on
// at a value of 1,000, two fraction digits below 10, one below 100, none above.
class SizeText {
public:
    SizeText() = delete;

    // Counts of 999 or less (negative ones too) read in bytes.
    static QString stringFromSize(qint64 bytes);
};

} // namespace preferences
