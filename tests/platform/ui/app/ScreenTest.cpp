#include "platform/ui/app/Screen.h"

#include <gtest/gtest.h>

namespace {

// The rectangles a panel's strut keeps, on a 1440 x 900 root: each edge alone, the short and the
// partial form, and values past the root cut to it.
TEST(ScreenStrut, KeepsTheEdgesItNamesOverTheStretchItNames)
{
    const QSize root(1440, 900);
    struct Case {
        const char* name;
        std::vector<std::uint32_t> strut;
        std::vector<QRect> kept;
    };
    const Case cases[] = {
        {"bottom panel", {0, 0, 0, 44, 0, 0, 0, 0, 0, 0, 0, 1439}, {QRect(0, 856, 1440, 44)}},
        {"top bar over part of the edge", {0, 0, 32, 0, 0, 0, 0, 0, 200, 999, 0, 0}, {QRect(200, 0, 800, 32)}},
        {"left dock", {48, 0, 0, 0, 100, 799, 0, 0, 0, 0, 0, 0}, {QRect(0, 100, 48, 700)}},
        {"right tray", {0, 32, 0, 0, 0, 0, 400, 499, 0, 0, 0, 0}, {QRect(1408, 400, 32, 100)}},
        {"short form: the whole edge", {0, 0, 28, 0}, {QRect(0, 0, 1440, 28)}},
        {"two edges", {0, 0, 28, 40}, {QRect(0, 0, 1440, 28), QRect(0, 860, 1440, 40)}},
        {"an end past the root", {0, 0, 0, 44, 0, 0, 0, 0, 0, 0, 1000, 5000}, {QRect(1000, 856, 440, 44)}},
        {"nothing kept", {0, 0, 0, 0}, {}},
        {"neither form", {0, 0, 28}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::Screen::strutRects(c.strut, root), c.kept) << c.name;
}

} // namespace
