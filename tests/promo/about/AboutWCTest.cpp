/*
 * Checks which links the About window shows and opens, how its configurator changes the layout,
 * and which texts it takes from the bundle. The link configuration, social addresses, address
 * opener and main bundle are shared by the whole run, so two fixtures set them and put them back
 * when they go out of scope. A test creates its fixtures first, then the window, then applies a
 * configurator and presses buttons. The opener records each address instead of passing it on.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "controls/services/LinkAttribution.h"
#include "platform/core/Bundle.h"
#include "promo/about/ZTAboutWC.h"
#include "windows/links/AboutLinkSettings.h"
#include "windows/links/ZTAboutLinks.h"
#include "windows/links/ZTCommonCocoaControlsLinks.h"

using namespace controls;
using namespace windows;
using namespace promo;

namespace {

// The maker's host and social pages configured, and every opened address recorded.
class AboutLinksFixture {
public:
    // With false only the social addresses are cleared; the link attribution stays as it was, so a
    // test can load it from a bundle first and keep it.
    explicit AboutLinksFixture(bool configured = true)
    {
        if (configured) {
            LinkAttributionConfiguration c;
            c.makerWebHost = QStringLiteral("maker.example");
            LinkAttribution::setConfiguration(c);
            AboutLinkSettings s;
            s.facebook = QStringLiteral("https://social.example/maker");
            s.youtube = QStringLiteral("https://video.example/user/maker");
            s.twitter = QStringLiteral("https://x.example/maker");
            AboutLinkSettings::setCurrent(s);
        } else {
            AboutLinkSettings::setCurrent({});
        }
        // The opener captures this, so the destructor has to remove it before the fixture is gone.
        ZTAboutWC::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~AboutLinksFixture()
    {
        ZTAboutWC::setUrlOpener({});
        LinkAttribution::setConfiguration(LinkAttributionConfiguration::placeholder());
        AboutLinkSettings::setCurrent({});
    }
    // In the order of the presses, which the tests rely on when they index it.
    std::vector<QUrl> opened;
};

// A main bundle with the given Info.plist body for one test.
class InfoFixture {
public:
    // The body is put between the dict tags as it is, so it must be valid plist XML; an empty body
    // gives an empty dictionary. The previous override is saved before the new one is set.
    explicit InfoFixture(const QByteArray& dictBody) : m_previous(platform::Bundle::mainBundleOverride())
    {
        const QString contents = m_dir.filePath(QStringLiteral("F.app/Contents"));
        QDir().mkpath(contents);
        QFile f(contents + QStringLiteral("/Info.plist"));
        f.open(QIODevice::WriteOnly);
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody
            + "</dict></plist>\n");
        f.close();
        platform::Bundle::setMainBundleOverride(m_dir.filePath(QStringLiteral("F.app")));
    }
    // Runs before the members are destroyed, so the override no longer names the temporary folder
    // when that is deleted.
    ~InfoFixture() { platform::Bundle::setMainBundleOverride(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Sets the three social icons to empty images and leaves everything else at its default, so each
// test changes only the options it is about.
ZTAboutWC::Configurator plainConfigurator()
{
    ZTAboutWC::Configurator c;
    c.faceBookIcon = ui::Image();
    c.youtubeIcon = ui::Image();
    c.twitterIcon = ui::Image();
    return c;
}

} // namespace

TEST(AboutWindow, LinkButtonsAreHiddenUntilTheirAddressesAreConfigured)
{
    {
        // Lives in a block of its own: its destructor removes the shared opener, which would
        // silence the second fixture if the two overlapped.
        AboutLinksFixture none(false);
        ZTAboutWC about;
        about.setConfigurator(plainConfigurator());
        for (ui::View* v : std::initializer_list<ui::View*>{about.aboutZeltranoProductsButton(),
                 about.aboutCreditsButton(), about.aboutContactUsButton(), about.zeltranoIcon(), about.faceBookIcon(),
                 about.youtubeIcon(), about.twitterIcon(), about.termsConditionsButton(), about.privacyPolicyButton(),
                 about.howUninstallButton()})
            EXPECT_FALSE(ZTAboutWC::isShown(v)) << v->accessibilityIdentifier().toStdString();
        // Pressing is refused as well as hidden: calling the handlers directly opens nothing
        // without an address.
        about.aboutZeltranoProductsButtonPressed();
        about.facebookButtonPressed();
        EXPECT_TRUE(none.opened.empty());
    }
    AboutLinksFixture links;
    ZTAboutWC about;
    about.setConfigurator(plainConfigurator());
    EXPECT_TRUE(ZTAboutWC::isShown(about.aboutZeltranoProductsButton()));
    EXPECT_TRUE(ZTAboutWC::isShown(about.faceBookIcon()));
    EXPECT_TRUE(ZTAboutWC::isShown(about.termsConditionsButton()));
    about.aboutZeltranoProductsButtonPressed();
    about.facebookButtonPressed();
    about.aboutContactUsButtonPressed();
    // Three presses, three addresses; the test stops here otherwise, as the lines below index
    // them.
    ASSERT_EQ(links.opened.size(), 3u);
    EXPECT_EQ(links.opened[0].toString(),
        QStringLiteral("https://maker.example/downloads?utm_source=unknown&utm_medium=from_app"));
    // A social page is opened exactly as configured, without the campaign tags the maker's own
    // link carries.
    EXPECT_EQ(links.opened[1].toString(), QStringLiteral("https://social.example/maker"));
    // Without a contact window the contact button is the privacy link.
    EXPECT_EQ(links.opened[2].path(), QStringLiteral("/privacy-policy"));
}

// The maker's host is a setting of the bundle: with it, About is the full window and its links
// carry the campaign tag; a value that is not a plain host name counts as none.
TEST(AboutWindow, TheMakerHostComesFromTheBundle)
{
    // Blanks around the name are cut and capitals lowered, so " Maker.Example " becomes
    // maker.example. A scheme, a path or a port makes the value count as empty.
    const struct {
        const char* value;
        const char* host;
    } cases[] = {{"maker.example", "maker.example"}, {" Maker.Example ", "maker.example"},
        {"https://maker.example", ""}, {"maker.example/path", ""}, {"maker.example:8080", ""}, {"", ""}};
    for (const auto& c : cases) {
        InfoFixture info(QByteArray("<key>ZTMakerWebHost</key><string>") + c.value + "</string>");
        EXPECT_EQ(LinkAttribution::configurationFromBundle(platform::Bundle::main()).makerWebHost,
            QString::fromLatin1(c.host))
            << c.value;
    }
    {
        InfoFixture info("<key>ZTMakerWebHost</key><string>maker.example</string>");
        // Has to run while the bundle above is the main one. The fixture that follows is created
        // with false, since true would overwrite the host just read.
        LinkAttribution::resetToBundle();
        AboutLinksFixture links(false);
        ZTAboutWC about;
        about.setConfigurator(plainConfigurator());
        for (ui::View* v : std::initializer_list<ui::View*>{about.aboutZeltranoProductsButton(),
                 about.aboutCreditsButton(), about.aboutContactUsButton(), about.zeltranoIcon(),
                 about.termsConditionsButton()})
            EXPECT_TRUE(ZTAboutWC::isShown(v)) << v->accessibilityIdentifier().toStdString();
        about.aboutCreditsButtonPressed();
        ASSERT_EQ(links.opened.size(), 1u);
        EXPECT_EQ(links.opened[0].host(), QStringLiteral("maker.example"));
        EXPECT_TRUE(links.opened[0].query().contains(QStringLiteral("utm_source=")));
    }
    // The block has ended, so the earlier main bundle is back, but the fixture left the
    // placeholder configuration behind; this reads the bundle again.
    LinkAttribution::resetToBundle();
    EXPECT_TRUE(LinkAttribution::configuration().makerWebHost.isEmpty()) << "the default build names no host";
}

TEST(AboutWindow, LayoutVariantsOfTheConfigurator)
{
    AboutLinksFixture links;
    {
        ZTAboutWC about;
        about.setConfigurator(plainConfigurator());
        EXPECT_EQ(about.aboutContactUsButton()->title(), QStringLiteral("Privacy Policy"));
        // The contact button already serves as the privacy link here, so the separate privacy
        // button stays hidden.
        EXPECT_FALSE(ZTAboutWC::isShown(about.privacyPolicyButton()));
        EXPECT_EQ(about.bottomStackView()->distribution(), ui::StackDistribution::FillEqually);
        EXPECT_EQ(about.bottomButtonsStackRightWidth(), 90);
        EXPECT_EQ(about.stackViewCentering(), -2);
    }
    {
        ZTAboutWC about;
        auto c = plainConfigurator();
        c.showOnlyTermsAndConditions = true;
        c.howUninstallURL = QUrl(QStringLiteral("https://maker.example/uninstall"));
        about.setConfigurator(c);
        EXPECT_TRUE(ZTAboutWC::isShown(about.termsConditionsButton()));
        EXPECT_FALSE(ZTAboutWC::isShown(about.privacyPolicyButton()));
        // Hidden although an uninstall address was given: showing only the terms takes precedence
        // over it.
        EXPECT_FALSE(ZTAboutWC::isShown(about.howUninstallButton()));
    }
    {
        ZTAboutWC about;
        auto c = plainConfigurator();
        c.haveContactUsWindow = true;
        c.isHidenHowToUninstallLink = true;
        c.shouldHideCreditsLink = true;
        c.linksButtonsSpacing = 3;
        about.setConfigurator(c);
        EXPECT_FALSE(ZTAboutWC::isShown(about.howUninstallButton()));
        EXPECT_EQ(about.bottomStackView()->arrangedSubviews().size(), 2u);
        // The configured spacing of 3 is not applied the first time: the stack has 50 after the
        // first call and 3 after the second with the same configurator.
        EXPECT_EQ(about.bottomStackView()->spacing(), 50);
        about.setConfigurator(c);
        EXPECT_EQ(about.bottomStackView()->spacing(), 3);
        EXPECT_EQ(about.informativeButtonsStackView()->arrangedSubviews().size(), 2u);
        about.aboutCreditsButtonPressed();
        // The credits link is switched off, so its handler opens nothing. The fixture is shared by
        // all three blocks, and no link was pressed in the earlier ones.
        EXPECT_TRUE(links.opened.empty());
        int contacted = 0;
        // With a contact window the press goes to this callback and not to the privacy page; it
        // captures the counter by reference, which is declared after the window, so no press may
        // follow the block.
        about.setOnContactUs([&] { ++contacted; });
        EXPECT_TRUE(ZTAboutWC::isShown(about.aboutContactUsButton()));
        about.aboutContactUsButtonPressed();
        EXPECT_EQ(contacted, 1);
    }
}

TEST(AboutWindow, DefaultNameWinsEverywhere)
{
    AboutLinksFixture links;
    ZTAboutWC about;
    auto c = plainConfigurator();
    // One name feeds three places: the window title and heading put "About" before it, the logo
    // label shows it alone.
    c.defaultAppName = QStringLiteral("Other Name");
    about.setConfigurator(c);
    EXPECT_EQ(about.window()->title(), QStringLiteral("About Other Name"));
    EXPECT_EQ(about.titleNameLabel()->stringValue(), QStringLiteral("About Other Name"));
    EXPECT_EQ(about.logoLabel()->stringValue(), QStringLiteral("Other Name"));
}

TEST(AboutWindow, CopyrightTakesTheBundlesYear)
{
    struct Case {
        QByteArray notice;
        const char* expectedYear;
    };
    // The year is taken from a notice that is a string and holds an acceptable year. No notice,
    // the year 1850 and an integer 2024 each end in 2026.
    const Case cases[] = {
        {"<key>NSHumanReadableCopyright</key><string>\u00a9 2024 Maker</string>", "2024"},
        {"", "2026"},
        {"<key>NSHumanReadableCopyright</key><string>since 1850</string>", "2026"},
        {"<key>NSHumanReadableCopyright</key><integer>2024</integer>", "2026"},
    };
    for (const Case& c : cases) {
        InfoFixture info(c.notice);
        EXPECT_TRUE(ZTAboutWC::copyrightText().contains(QString::fromLatin1(c.expectedYear))) << c.expectedYear;
    }
}

TEST(AboutWindow, VersionClickCopiesFiveLinesWithDashesForMissingValues)
{
    InfoFixture info("<key>CFBundleShortVersionString</key><string>1.2</string>"
                     "<key>CFBundleVersion</key><string>34</string>"
                     "<key>ZT_USER_DISPLAYABLE_BUILD_NUMBER</key><string>34</string>");
    ZTAboutWC about;
    about.versionLabelClicked();
    // The bundle supplies three of the five values; branch and commit have none and appear as a
    // dash, so the number of lines stays the same. No configurator is needed for this.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("Version: 1.2\nBuild: 34\nDisplay build: 34\nBranch: \u2014\nCommit: \u2014"));
}

TEST(AboutLinks, TheRegistryListsAboutThenLegalPages)
{
    AboutLinksFixture links;
    const auto tree = ZTCommonCocoaControlsLinks::makeLinksTree();
    // The sizes are asserted before indexing: two groups, the first with eight entries.
    ASSERT_EQ(tree->subitems().size(), 2u);
    const auto about = tree->subitems()[0]->subitems();
    ASSERT_EQ(about.size(), 8u);
    EXPECT_EQ(about.front()->description(), QStringLiteral("Press 'Zeltrano Products' btn"));
    EXPECT_EQ(about.back()->description(), QStringLiteral("Privacy Policy link"));
    EXPECT_EQ(tree->subitems()[1]->subitems()[0]->description(), QStringLiteral("Terms & Conditions link"));
    // A plain http or relative social address is no link.
    EXPECT_FALSE(ZTAboutLinks::httpsAddress(QStringLiteral("http://social.example/x")).has_value());
    // Without a scheme the address is refused rather than completed to https.
    EXPECT_FALSE(ZTAboutLinks::httpsAddress(QStringLiteral("social.example/x")).has_value());
}
