// What the layer asks of the X server before and beside Qt's own connection.
#include <gtest/gtest.h>

#include "platform/ui/app/DisplayServer.h"

namespace {

TEST(DisplayServer, ScreenNumberOfADisplayName)
{
    const struct {
        const char* display;
        int screen;
    } cases[] = {
        {":0", 0},
        {":0.1", 1},
        {"host:12.3", 3},
        {"host.example:1", 0}, // a dot in the host name is not a screen
        {"[::1]:2.4", 4},
        {":0.x", 0},
        {":0.-1", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::DisplayServer::screenNumber(QByteArray(c.display)), c.screen) << c.display;
}

TEST(DisplayServer, ADisplayWithoutAServerCannotConnect)
{
    EXPECT_FALSE(ui::DisplayServer::canConnect(QByteArray(":4093")));
}

} // namespace
