#include <gtest/gtest.h>

#include "platform/core/HexDigit.h"

TEST(HexDigit, DigitsOfEitherCaseAndNothingAroundThem)
{
    const std::pair<char16_t, int> cases[] = {{u'0', 0}, {u'9', 9}, {u'a', 10}, {u'f', 15}, {u'A', 10}, {u'F', 15},
        // The neighbours of each range in ASCII.
        {u'/', -1}, {u':', -1}, {u'`', -1}, {u'g', -1}, {u'@', -1}, {u'G', -1},
        // Digits of other scripts are not hexadecimal.
        {u'\u0663', -1}, {u'\uFF11', -1}, {u'\0', -1}};
    for (const auto& [c, value] : cases)
        EXPECT_EQ(platform::HexDigit::value(QChar(c)), value) << int(c);
}
