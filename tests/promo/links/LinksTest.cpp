/*
 * Checks which web addresses the promo links produce with nothing configured and with a made-up
 * maker's addresses in place. The links read process-wide settings and the bundle, so each test
 * first builds one of the two fixtures, whose constructor installs the state and whose destructor
 * takes it down again. After that the tests ask the link classes, the settings and the manager's
 * availability checks for results and compare them with literal addresses. The last test reads the
 * combined text report and checks the order of its sections.
 */
#include <gtest/gtest.h>

#include "controls/services/LinkAttribution.h"
#include "promo/PromoManager.h"
#include "promo/PromoSettings.h"
#include "promo/links/AdvertisementLink.h"
#include "promo/links/AdvertisementLinks.h"
#include "promo/links/BridgedLinkManager.h"
#include "promo/links/PromoLink.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/links/VirelleLink.h"
#include "promo/links/VirelleLinksFacade.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "tests/promo/PromoFixtureBundle.h"

using promo_test::FixtureBundle;

namespace {

// The maker's addresses set for one test: the site, the catalogue, the download server, the
// support address and the attribution's host.
class ConfiguredAddresses {
public:
    // The fake bundle is a member, so it is in place before the body runs. LoadVirelleData comes
    // last because it has to find the bundle, the link settings and the attribution already set.
    ConfiguredAddresses()
        : m_bundle(
            {{QStringLiteral("CFBundleIdentifier"), FixtureBundle::string(QStringLiteral("org.example.virelle"))},
                {QStringLiteral("CFBundleShortVersionString"), FixtureBundle::string(QStringLiteral("3.2.1"))},
                {QStringLiteral("ZTPromoDownloadHost"), FixtureBundle::string(QStringLiteral("dl.maker.example"))},
                {QStringLiteral("ZTPromoSupportFolder"), FixtureBundle::string(QStringLiteral("support"))}})
    {
        PromoLinkSettings s;
        s.siteRoot = QStringLiteral("https://maker.example/");
        s.catalogueSite = QStringLiteral("https://catalogue.example");
        s.catalogueProductNumber = QStringLiteral("4242");
        s.supportEmail = QStringLiteral("support@maker.example");
        PromoLinkSettings::setCurrent(s);
        LinkAttributionConfiguration a;
        a.makerWebHost = QStringLiteral("maker.example");
        a.productCodes = {{QStringLiteral("org.example.virelle"), QStringLiteral("vir")}};
        LinkAttribution::setConfiguration(a);
        PromoSettings::LoadVirelleData();
    }
    // The body runs before m_bundle is destroyed, so the settings are put back while the fake
    // bundle still stands. Leaving any of the three behind would leak addresses into the tests
    // that follow in the same process.
    ~ConfiguredAddresses()
    {
        PromoLinkSettings::setCurrent({});
        LinkAttribution::setConfiguration(LinkAttributionConfiguration::placeholder());
        PromoSettings::resetForTesting();
    }

private:
    FixtureBundle m_bundle;
};

// An empty bundle with default link settings. It leaves the attribution as it finds it and relies
// on ConfiguredAddresses having put the placeholder back.
class NoAddresses {
public:
    NoAddresses() : m_bundle({})
    {
        PromoLinkSettings::setCurrent({});
        PromoSettings::LoadVirelleData();
    }
    // Only PromoSettings needs undoing, since the constructor set the link settings to their
    // defaults anyway.
    ~NoAddresses() { PromoSettings::resetForTesting(); }

private:
    FixtureBundle m_bundle;
};

} // namespace

TEST(Links, NothingHasAnAddressAndEveryCommandIsHiddenByDefault)
{
    NoAddresses none;
    for (const VirelleLink& link : VirelleLink::allCases())
        EXPECT_FALSE(link.url().has_value()) << link.linkCase();
    // The types are walked by raw value, 0 to 3, which agrees with the four subitems the registry
    // test expects. A new type needs a higher bound here.
    for (int t = 0; t < 4; ++t)
        EXPECT_FALSE(AdvertisementLink(static_cast<AdvertisementLink::Type>(t)).url().has_value());
    for (PromoLink::Type type : PromoLink::allTypes())
        for (PromoLink::Source source : {PromoLink::siteApp, PromoLink::nonSiteApp})
            EXPECT_FALSE(PromoLink(type, source).url().has_value());
    // The settings and the manager must agree with the links: without an address a command reports
    // itself unavailable instead of opening nothing.
    EXPECT_FALSE(PromoSettings::getRateTheAppLink());
    EXPECT_FALSE(PromoSettings::getVendrillXMLWebURL());
    EXPECT_FALSE(PromoSettings::getNewsXMLWebURL());
    EXPECT_FALSE(PromoManager::canRateInStore());
    EXPECT_FALSE(PromoManager::canOpenProductPage());
    EXPECT_FALSE(PromoManager::canSendSupportMail());
    EXPECT_FALSE(SupportDialogWindowPresenter::isAvailable());
    EXPECT_FALSE(BridgedLinkManager::urlForLinkType(3).has_value());
}

TEST(Links, ConfiguredAddressesGiveTheLinksWithAttributionOnTheMakersHostOnly)
{
    ConfiguredAddresses configured;
    const auto product = VirelleLink(VirelleLink::productShareTwitter).url();
    // Stops the test here if there is no address, since the lines below dereference the optional.
    ASSERT_TRUE(product);
    EXPECT_EQ(product->host(), QStringLiteral("maker.example"));
    // The source joins the product code and the version with its dots turned into underscores:
    // "vir" and "3.2.1" give vir_3_2_1.
    EXPECT_EQ(product->query(), QStringLiteral("utm_source=vir_3_2_1&utm_medium=from_app"));
    EXPECT_EQ(VirelleLink(VirelleLink::productShareEmail).url(), product);
    // The product number 4242 becomes a path segment. The whole address is compared, so a query
    // added on the catalogue's host would fail here.
    EXPECT_EQ(VirelleLink(VirelleLink::downloadSite).url(),
        QUrl(QStringLiteral("https://catalogue.example/app/mac/4242/virelle")));
    EXPECT_EQ(VirelleLink(VirelleLink::fullDiskAccessHelp).url()->fragment(), QStringLiteral("full_disk_access"));
    // Raw value 8 is out of range. Splitting keeps empty pieces, so a trailing newline in the text
    // would make nine lines, not eight.
    EXPECT_FALSE(VirelleLink::fromRawValue(8).has_value());
    EXPECT_EQ(VirelleLink::allLinksText().split(QLatin1Char('\n')).size(), 8);
    EXPECT_EQ(AdvertisementLink(AdvertisementLink::sondrell).linkDescription(),
        QStringLiteral("Advertisement Virelle link with type: sondrell"));
    EXPECT_EQ(
        AdvertisementLink(AdvertisementLink::tarnwick).url()->path(), QStringLiteral("/mac-tarnwick/download-trial"));

    // The download server's feeds carry no attribution; the site's do.
    const auto tools = PromoLink(PromoLink::tools, PromoLink::siteApp).url();
    ASSERT_TRUE(tools);
    // The download host dl.maker.example ends in the attribution host maker.example and still gets
    // no query, so the host cannot be matched by its ending alone.
    EXPECT_EQ(tools->toString(), QStringLiteral("https://dl.maker.example/support/v3/virelle-x-site/tools.xml"));
    EXPECT_TRUE(
        PromoLink(PromoLink::tools, PromoLink::nonSiteApp).url()->query().contains(QStringLiteral("utm_source")));
    // The third argument is appended after an underscore, so "b1" gives news3_b1.xml. An empty
    // string still counts as given and leaves the bare underscore, while leaving the argument out
    // gives plain news3.xml, as the getNewsLink check below shows. Suite news ignores the
    // argument.
    EXPECT_EQ(PromoLink(PromoLink::news, PromoLink::siteApp, QStringLiteral("b1")).fileName(),
        QStringLiteral("news3_b1.xml"));
    EXPECT_EQ(PromoLink(PromoLink::news, PromoLink::siteApp, QString()).fileName(), QStringLiteral("news3_.xml"));
    EXPECT_EQ(PromoLink(PromoLink::suiteNews, PromoLink::siteApp, QStringLiteral("b1")).fileName(),
        QStringLiteral("VLnews3VLPro.xml"));
    EXPECT_EQ(PromoLink(PromoLink::news, PromoLink::siteApp).linkDescription(),
        QStringLiteral(
            "Promo Quenfit link with type: Not suite news, source:Site app version (not for Orvandel bundle)"));
    EXPECT_TRUE(PromoLink::getNewsLink()->toString().endsWith(QStringLiteral("v3/virelle-x-site/news3.xml")));

    EXPECT_TRUE(PromoManager::canRateInStore());
    EXPECT_TRUE(PromoManager::canSendSupportMail());
    // The settings hand out the same address as the site app's tools feed, so the two must be
    // changed together.
    EXPECT_EQ(PromoSettings::getVendrillXMLWebURL(), tools);
}

TEST(Links, TheRegistryListsEveryTableInOrder)
{
    ConfiguredAddresses configured;
    EXPECT_EQ(AdvertisementLinks::make()->subitems().size(), 4u);
    const QString report = VirelleLinksFacade::generate();
    const qsizetype general = report.indexOf(QStringLiteral("Collection description: General"));
    const qsizetype ads = report.indexOf(QStringLiteral("Collection description: Advertisement Virelle links"));
    const qsizetype feeds = report.indexOf(QStringLiteral("Collection description: Quenfit Promo links"));
    const qsizetype updates = report.indexOf(QStringLiteral("Collection description: Virelle Updater"));
    const qsizetype shared = report.indexOf(QStringLiteral("Collection description: Common Cocoa Controls"));
    // indexOf gives -1 for a missing heading. Once the first is known to be at 0 or later, the
    // strict comparisons prove both that the other four are present and that they come in this
    // order.
    EXPECT_GE(general, 0);
    EXPECT_LT(general, ads);
    EXPECT_LT(ads, feeds);
    EXPECT_LT(feeds, updates);
    EXPECT_LT(updates, shared);
    // Counts the feed links by the start of their description, so a type or source added to the
    // listing changes this number.
    EXPECT_EQ(report.count(QStringLiteral("Promo Quenfit link with type:")), 16);
}
