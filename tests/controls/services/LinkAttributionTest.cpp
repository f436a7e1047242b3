/*
 * Checks the source tag that is added to links to the maker's site, and the full disk access
 * answer together with the settings links that go with it. The link tests replace the shared
 * configuration with one that maps bundle identifiers to product codes, and put the saved one back
 * afterwards. The access test points the shared probe at temporary paths and sends links to a
 * workspace that only records them, so the result doesn't depend on the machine's real
 * permissions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "controls/services/LinkAttribution.h"
#include "controls/services/ZTFullDiskAccessManager.h"
#include "foundation/system/AccessProbe.h"
#include "foundation/system/SecurityAndPrivacyAccessManager.h"
#include "platform/core/Bundle.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/Workspace.h"

using namespace foundation;
using namespace controls;

namespace {

class LinkAttributionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the replacement, because the configuration is static and outlives the
        // fixture.
        previous = LinkAttribution::configuration();
        LinkAttributionConfiguration c;
        c.makerWebHost = QStringLiteral("maker.example");
        // Using the running bundle's own identifier as the key lets utmSource() without an
        // argument find "VL".
        c.productCodes = {{platform::Bundle::main().bundleIdentifier(), QStringLiteral("VL")},
            {QStringLiteral("com.example.other"), QStringLiteral("OT_EU")}};
        // The second entry differs from its product code, OT_EU_2 against OT_EU, so a lookup in
        // the wrong table would give a different text.
        c.fallbackSources = {{platform::Bundle::main().bundleIdentifier(), QStringLiteral("VL")},
            {QStringLiteral("com.example.other"), QStringLiteral("OT_EU_2")}};
        LinkAttribution::setConfiguration(c);
    }
    void TearDown() override { LinkAttribution::setConfiguration(previous); }

    LinkAttributionConfiguration previous;
};

} // namespace

TEST_F(LinkAttributionTest, VersionComponents)
{
    // A leading "v" or "Version" and outer white space are dropped, and the numbers are joined
    // with underscores, skipping empty parts as in "1..4". Letters after the numbers end the scan
    // and add one "_t": "2.1b3" gives 2, 1 and t, and the 3 is lost. Text without any number gives
    // no value, not an empty string.
    const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cases = {
        {QStringLiteral("3.2.1"), QStringLiteral("3_2_1")},
        {QStringLiteral("Version 2.0"), QStringLiteral("2_0")},
        {QStringLiteral("v5"), QStringLiteral("5")},
        {QStringLiteral("2.1b3"), QStringLiteral("2_1_t")},
        {QStringLiteral("1..4"), QStringLiteral("1_4")},
        {QStringLiteral(" 3.0 \n"), QStringLiteral("3_0")},
        {QStringLiteral("v3.0"), QStringLiteral("3_0")},
        {QStringLiteral("4.0 beta"), QStringLiteral("4_0_t")},
        {QStringLiteral("beta"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(LinkAttribution::utmVersionComponent(version), expected)
            << version.value_or(QStringLiteral("<none>")).toStdString();
}

TEST_F(LinkAttributionTest, TagTextAndItsFallbacks)
{
    // A default-built bundle has no entry in the configuration, so the answer is the fixed word
    // and not an empty tag.
    EXPECT_EQ(LinkAttribution::utmSource(platform::Bundle()), QStringLiteral("unknown"));
    EXPECT_EQ(LinkAttribution::utmFallbackSource(QStringLiteral("com.example.none")), QStringLiteral("unknown"));
    EXPECT_EQ(LinkAttribution::utmProductCode(QStringLiteral("com.example.other")), QStringLiteral("OT_EU"));
    // The build's bundle has a version: code and version parts.
    EXPECT_TRUE(LinkAttribution::utmSource().startsWith(QStringLiteral("VL_")));
}

TEST_F(LinkAttributionTest, OnlyLinksToTheMakersHostAreTagged)
{
    const QUrl tagged = LinkAttribution::withUtmSource(QUrl(QStringLiteral("https://maker.example/page?a=1")));
    const QUrlQuery query(tagged);
    ASSERT_FALSE(query.queryItems().isEmpty());
    // The tag is put in front of the parameters already there, and a=1 survives behind it.
    EXPECT_EQ(query.queryItems().first().first, QStringLiteral("utm_source"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("a")), QStringLiteral("1"));

    const QUrl inPlace
        = LinkAttribution::withUtmSource(QUrl(QStringLiteral("https://maker.example/?x=1&utm_source=old")));
    // A tag that is already present is replaced where it stands, at index 1 behind x, and not
    // moved to the front.
    EXPECT_EQ(QUrlQuery(inPlace).queryItems().at(1).first, QStringLiteral("utm_source"));
    EXPECT_NE(QUrlQuery(inPlace).queryItemValue(QStringLiteral("utm_source")), QStringLiteral("old"));

    // The host has to match exactly, so a subdomain isn't tagged. A mailto link has no host at
    // all, even though its address ends in the maker's domain. Links that don't match come back
    // unchanged.
    for (const QString& other : {QStringLiteral("https://download.maker.example/f.zip"),
             QStringLiteral("https://other.example/"), QStringLiteral("mailto:someone@maker.example")}) {
        const QUrl url(other);
        EXPECT_EQ(LinkAttribution::withUtmSource(url), url) << other.toStdString();
    }
}

TEST(ZTFullDiskAccessManagerTest, AnswersAsTheSharedProbeAndLinksWhereTheWorkspaceOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The registry reads only the temporary folder, and the opener below records each URL and
    // reports success, so nothing is launched.
    platform::Workspace workspace(std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{dir.path()})));
    QList<QUrl> opened;
    workspace.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // A folder that is empty or doesn't exist counts as granted, since neither shows a refusal.
    // The plain file can't be listed as a folder and serves as the denied case.
    const struct {
        QString folder;
        bool granted;
    } cases[] = {
        {dir.path(), true},
        {dir.filePath(QStringLiteral("empty")), true},
        {dir.filePath(QStringLiteral("missing")), true},
        {dir.filePath(QStringLiteral("file")), false},
    };
    // Created before the loop, or the "empty" case would be the same as the "missing" one.
    QDir().mkpath(dir.filePath(QStringLiteral("empty")));
    for (const auto& c : cases) {
        AccessProbe::setFoldersForTesting({c.folder});
        EXPECT_EQ(ZTFullDiskAccessManager::fullAccessGranted(), c.granted) << c.folder.toStdString();
        // Both classes have to agree in each case, as both answers follow the folders set on the
        // probe.
        EXPECT_EQ(SecurityAndPrivacyAccessManager::hasAccess(SecuryAndPrivacyPermissionType::fullDisk), c.granted);
        EXPECT_TRUE(workspace.openURL(ZTFullDiskAccessManager::fullDiskAccessUrl())) << c.folder.toStdString();
        EXPECT_TRUE(
            workspace.openURL(SecurityAndPrivacyAccessManager::settingsURL(SecuryAndPrivacyPermissionType::fullDisk)));
    }
    // The probe's folders are shared state, so the temporary paths are dropped before the
    // directory goes away.
    AccessProbe::setFoldersForTesting({});
    // Four cases with two links each make 8. The links open whether or not access is granted.
    EXPECT_EQ(opened.size(), 8);
}
