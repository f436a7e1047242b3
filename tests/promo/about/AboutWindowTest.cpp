#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/services/LinkAttribution.h"
#include "platform/core/UserDefaults.h"
#include "promo/about/AboutFactory.h"
#include "promo/about/ZTAboutWC.h"
#include "promo/mode/PromoModeManager.h"
#include "tests/promo/PromoRenderSupport.h"
#include "windows/links/AboutLinkSettings.h"

namespace {

// Every About address configured for one test, cleared after it.
class ConfiguredLinks {
public:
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
    ~ConfiguredLinks()
    {
        LinkAttribution::setConfiguration(LinkAttributionConfiguration::placeholder());
        AboutLinkSettings::setCurrent({});
    }
};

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
    const auto badge = [](ZTAboutWC& about) {
        return about.window()->contentView()->findChild<QWidget*>(QStringLiteral("PromoTestModeBadge"));
    };
    auto plain = AboutFactory::generateAbout(mode);
    EXPECT_EQ(badge(*plain), nullptr);
    store.setBool(true, QString::fromLatin1(PromoModeManager::kTestModeKey));
    auto testing = AboutFactory::generateAbout(mode);
    EXPECT_NE(badge(*testing), nullptr);
}
