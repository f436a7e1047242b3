#pragma once

#include <QString>

// Byte counts of memory as text: the one memory style of the application (units of 1,024), so
// the notification after a free-up shows the numbers the panel shows.
class SizeText {
public:
    SizeText() = delete;

    // Negative counts (a free-up that freed nothing) read as zero.
    static QString stringFromSize(qint64 bytes);
};
