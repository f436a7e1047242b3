#pragma once

#include <QChar>

namespace platform {

// One hexadecimal digit, either case. Only ASCII digits count: other scripts' digits are not
// hexadecimal in any of the formats read here (colours, strings tables, escapes).
class HexDigit {
public:
    HexDigit() = delete;

    // The digit's value, or -1 when `c` is no hexadecimal digit.
    static int value(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }
};

} // namespace platform
