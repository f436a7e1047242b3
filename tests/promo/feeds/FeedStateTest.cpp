/*
 * Checks how HTMLDownloaderUserDefaults keeps its record of the current and the set-aside package,
 * decides when a check or download is due, and removes replaced folders. Nothing is downloaded:
 * package creates a folder as if unpacked, server parses a descriptor in memory, and
 * saveNewHTMLFolder joins the two in the store. The page to show is then chosen between that
 * record and the version built into the configuration.
 */
#include <gtest/gtest.h>

#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderServerData.h"
#include "promo/feeds/HTMLDownloaderUserDefaults.h"
#include "tests/promo/PromoTestSupport.h"

#include <QDir>
#include <QFileInfo>

using namespace promo;

namespace {

class FeedStateTest : public ::testing::Test {
protected:
    TemporaryStore temp;
    QTemporaryDir cache;
    // The initializer reads temp and cache, so both must stay declared above it: members are
    // initialized in the order of their declaration.
    std::shared_ptr<HTMLDownloaderInitData> c = [this] {
        auto d = std::make_shared<HTMLDownloaderInitData>();
        d->configureKeysWithPrefix(QStringLiteral("T:"));
        d->userDefaults = temp.store;
        d->seconds_between_update = 86400;
        d->xml_root_tag = QStringLiteral("news");
        d->xml_content_url_tag = QStringLiteral("url");
        d->version.xmlTag = QStringLiteral("version");
        d->majorVersion.xmlTag = QStringLiteral("majorVersion");
        d->customData.xmlTag = QStringLiteral("data");
        d->file_name_to_load = QStringLiteral("news.html");
        d->cache_folder_path = cache.path();
        d->html_folder_prefix = QStringLiteral("News3_free_v");
        return d;
    }();
    // Shares the configuration object with the fixture, so the tests can change built-in values in
    // c afterwards and see them take effect here.
    HTMLDownloaderUserDefaults ud{c};

    // Creates the folder with its page file, since a package whose page is missing is passed over
    // in favour of the built-in one. Returns the full path, the form saveNewHTMLFolder receives.
    QString package(const QString& name)
    {
        QDir(cache.path()).mkpath(name);
        QFile file(cache.filePath(name + QStringLiteral("/news.html")));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return cache.filePath(name);
    }
    // The data text decides whether the package counts as time-limited: an expire-date or
    // start-date makes it so.
    HTMLDownloaderServerData server(int version, const char* data = "")
    {
        return HTMLDownloaderServerData(c,
            "<r><news><url>https://h/a.zip</url><version>" + QByteArray::number(version) + "</version><data>" + data
                + "</data></news></r>");
    }
};

TEST_F(FeedStateTest, NothingStoredMeansDueDefaultAndBuiltInVersion)
{
    c->version.setEmbeddedIntValue(3);
    EXPECT_TRUE(ud.isNeedUpdateDownloadedHTML());
    EXPECT_EQ(ud.getDownloadedHTMLLocalization(), QStringLiteral("default"));
    EXPECT_EQ(ud.getCurrentDownloadedHTMLVersion(), 3);
    ud.notifyThatHTMLWasDownloaded();
    EXPECT_FALSE(ud.isNeedUpdateDownloadedHTML());
    // The clock set back 10 days after the download: an update is due, not in 11 days.
    const QDateTime backThen = QDateTime::currentDateTimeUtc().addDays(-10);
    // The recorded download now lies ten days ahead of the clock. The elapsed time is negative and
    // so below the interval of one day, which a plain comparison would take for not yet due.
    ud.setNowProvider([backThen] { return backThen; });
    EXPECT_TRUE(ud.isNeedUpdateDownloadedHTML());
}

TEST_F(FeedStateTest, NewPackageDecision)
{
    // Version 5 in English is on record. A higher version is wanted, the same or a lower one is
    // not, and another localization is wanted even at the same version. A missing localization
    // counts as different from en.
    temp.store->setInteger(5, QStringLiteral("T:version"));
    temp.store->setString(QStringLiteral("en"), QStringLiteral("T:localeIdentifier"));
    EXPECT_TRUE(ud.isNeedLoadFromServerNewHTMLWithVersion(6, QStringLiteral("en")));
    EXPECT_FALSE(ud.isNeedLoadFromServerNewHTMLWithVersion(5, QStringLiteral("en")));
    EXPECT_FALSE(ud.isNeedLoadFromServerNewHTMLWithVersion(4, QStringLiteral("en")));
    EXPECT_TRUE(ud.isNeedLoadFromServerNewHTMLWithVersion(5, QStringLiteral("de")));
    EXPECT_TRUE(ud.isNeedLoadFromServerNewHTMLWithVersion(5, std::nullopt));
}

TEST_F(FeedStateTest, ContentPrefersTheNewerOfPackageAndBuiltInPage)
{
    const QString folder = package(QStringLiteral("News3_free_v6_default"));
    ud.saveNewHTMLFolder(folder, server(6));
    // The package is version 6 in the default localization. It wins over 5, but a tie at 6 goes to
    // the built-in page, as does 7. Version 9 loses although it is higher, because its
    // localization en is not that of the package.
    const struct {
        int builtIn;
        const char* builtInLocalization;
        bool embedded;
    } cases[] = {{5, "default", false}, {6, "default", true}, {7, "default", true}, {9, "en", false}};
    for (const auto& k : cases) {
        c->version.setEmbeddedIntValue(k.builtIn);
        c->localizationIdentifier.embeddedValue = QString::fromLatin1(k.builtInLocalization);
        EXPECT_EQ(ud.buildContentData().embeddedContent, k.embedded) << k.builtIn << k.builtInLocalization;
    }
    // The page file gone: the built-in page again.
    c->version.setEmbeddedIntValue(0);
    c->localizationIdentifier.embeddedValue = QStringLiteral("default");
    QFile::remove(folder + QStringLiteral("/news.html"));
    EXPECT_TRUE(ud.buildContentData().embeddedContent);
}

TEST_F(FeedStateTest, TimeLimitedPackageSetsTheRegularOneAside)
{
    const QString regular = package(QStringLiteral("News3_free_v1_default"));
    ud.saveNewHTMLFolder(regular, server(1));
    const QString limited = package(QStringLiteral("News3_free_v2_default"));
    // The limited package becomes current and version 1 moves to the old record with its folder
    // kept. The expiry lies long in the past, yet buildContentData still returns version 2: it
    // does not look at the time window.
    ud.saveNewHTMLFolder(limited, server(2, "expire-date:1000"));
    EXPECT_TRUE(QFileInfo::exists(regular));
    EXPECT_EQ(ud.buildOldContentData().version, 1);
    EXPECT_EQ(ud.buildContentData().version, 2);

    const QString next = package(QStringLiteral("News3_free_v3_default"));
    // A regular package replaces the limited one, whose folder is deleted. The old record is not
    // touched and still names version 1.
    ud.saveNewHTMLFolder(next, server(3));
    EXPECT_FALSE(QFileInfo::exists(limited));
    EXPECT_EQ(ud.buildOldContentData().version, 1);

    // A new set-aside forgets the folder the old record named, so it is removed first.
    const QString limited2 = package(QStringLiteral("News3_free_v4_default"));
    // Version 3 is set aside in turn and takes the place of version 1 in the old record.
    ud.saveNewHTMLFolder(limited2, server(4, "start-date:1"));
    EXPECT_FALSE(QFileInfo::exists(regular));
    EXPECT_TRUE(QFileInfo::exists(next));
    EXPECT_EQ(ud.buildOldContentData().version, 3);
}

TEST_F(FeedStateTest, StoredFolderOutsideTheCacheIsNeverDeleted)
{
    QTemporaryDir elsewhere;
    QFile keep(elsewhere.filePath(QStringLiteral("keep.txt")));
    keep.open(QIODevice::WriteOnly);
    keep.close();
    const QString notOurs = package(QStringLiteral("Other"));
    // Saving a new package normally removes the folder on record. These are real folders that must
    // survive it: one outside the cache, one inside without the package prefix, the cache itself
    // and the home folder.
    for (const QString& stored : {elsewhere.path(), notOurs, cache.path(), QDir::homePath()}) {
        temp.store->setString(stored, QStringLiteral("T:folder_path"));
        ud.saveNewHTMLFolder(package(QStringLiteral("News3_free_v9_default")), server(9));
        EXPECT_TRUE(QFileInfo::exists(stored)) << stored.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("keep.txt"))));
    // Neither path exists, so the answer rests on the path itself. The second begins like a
    // package folder but leads out of the cache once the dots are resolved.
    EXPECT_TRUE(ud.isRemovablePackageFolder(cache.filePath(QStringLiteral("News3_free_v1_en"))));
    EXPECT_FALSE(ud.isRemovablePackageFolder(cache.filePath(QStringLiteral("News3_free_v1_en/../../x"))));
}

} // namespace
