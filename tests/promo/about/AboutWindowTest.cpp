/*
 * Builds About windows through AboutFactory and checks their window level, their link-dependent
 * rendering and the test-mode badge. The level comes from the main window, the links from
 * process-wide settings and the badge from a stored flag, so a test puts that state in place first
 * and then generates the window. ConfiguredLinks fills the link settings for one scope and resets
 * them when it ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>

#include "controls/services/LinkAttribution.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"
#include "promo/about/AboutFactory.h"
#include "promo/about/ZTAboutWC.h"
#include "promo/mode/PromoModeManager.h"
#include "tests/promo/PromoRenderSupport.h"
#include "windows/links/AboutLinkSettings.h"

using namespace controls;
using namespace windows;
using namespace promo;

namespace {

// Every About address configured for one test, cleared after it.
class ConfiguredLinks {
public:
    // Both settings are static and generateAbout takes no link argument, so an instance must exist
    // before the window is generated.
    ConfiguredLinks()
    {
        LinkAttributionConfiguration c;
        c.makerWebHost = QStringLiteral("maker.example");
        LinkAttribution::setConfiguration(c);
        AboutLinkSettings s;
        s.facebook = QStringLiteral("https://social.example/maker");
        s.youtube = QStringLiteral("https://video.example/user/maker");
        s.twitter = QStringLiteral("https://x.example/maker");
        AboutLinkSettings::setCurrent(s);
    }
    // Runs even when a test returns early, so the addresses do not leak into a later test of the
    // same process.
    ~ConfiguredLinks()
    {
        LinkAttribution::setConfiguration(LinkAttributionConfiguration::placeholder());
        AboutLinkSettings::setCurrent({});
    }
};

// About goes above the window it was asked from, but is never kept over every window: opened
// from the floating panel it stays an ordinary window.
TEST(AboutWindow, StandsAboveTheMainWindowButNeverStaysOnTop)
{
    for (ui::WindowLevel level : {ui::WindowLevel::Normal, ui::WindowLevel::Floating}) {
        ui::Window main(ui::Rect(0, 0, 200, 100));
        main.setLevel(level);
        main.makeKeyAndOrderFront();
        QCoreApplication::processEvents();
        // The expected level is relative to the main window, so without one there is nothing to
        // compare. GTEST_SKIP returns from the whole test, so the remaining level is not tried
        // either.
        if (ui::Application::shared().mainWindow() != &main)
            GTEST_SKIP() << "no main window on this platform";
        auto about = AboutFactory::generateAbout();
        EXPECT_LT(int(about->window()->level()), int(ui::WindowLevel::Floating)) << int(level);
        // One level above the main window, capped just below Floating. For a Floating main window
        // the cap applies, and together with the check above it leaves Floating - 1 as the one
        // accepted value.
        EXPECT_GE(int(about->window()->level()), std::min(int(level) + 1, int(ui::WindowLevel::Floating) - 1));
        about->window()->orderFront();
        EXPECT_FALSE(about->window()->windowFlags() & Qt::WindowStaysOnTopHint) << int(level);
        about->window()->close();
    }
}

} // namespace

TEST(AboutWindowRender, WritesTheWindowWithAndWithoutLinks)
{
    {
        AboutLinkSettings::setCurrent({});
        auto about = AboutFactory::generateAbout();
        ui::View* content = about->window()->contentView();
        content->layoutSubtreeIfNeeded();
        content->layoutSubtreeIfNeeded();
        promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-about-unconfigured.png"));
    }
    ConfiguredLinks links;
    auto about = AboutFactory::generateAbout();
    ui::View* content = about->window()->contentView();
    content->layoutSubtreeIfNeeded();
    content->layoutSubtreeIfNeeded();
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-about.png"));
}

TEST(AboutWindow, TheTestModeBadgeShowsOnlyInTestMode)
{
    QTemporaryDir dir;
    platform::UserDefaults store(dir.filePath(QStringLiteral("d.plist")));
    PromoModeManager::Services services;
    services.store = &store;
    PromoModeManager mode(services);
    // findChild searches the whole widget tree by object name and gives null when nothing matches,
    // so the badge may sit at any depth.
    const auto badge = [](ZTAboutWC& about) {
        return about.window()->contentView()->findChild<QWidget*>(QStringLiteral("PromoTestModeBadge"));
    };
    auto plain = AboutFactory::generateAbout(mode);
    EXPECT_EQ(badge(*plain), nullptr);
    // The flag goes into the store after the manager was built and the second window uses that
    // same manager, so this also shows that the flag is not fixed at construction.
    store.setBool(true, QString::fromLatin1(PromoModeManager::kTestModeKey));
    auto testing = AboutFactory::generateAbout(mode);
    EXPECT_NE(badge(*testing), nullptr);
}
