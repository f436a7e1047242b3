/*
 * Checks the names, versions and system text that PromoManager derives from the application bundle
 * and the os-release file, along with the os-release parser and the stored sub-identifier.
 * FixtureBundle stands in for the main bundle while it lives, and OsReleaseFixture redirects the
 * os-release path. Both act on process-wide state, so they are kept in the scope of the test or
 * block that needs them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/OsRelease.h"
#include "platform/core/UserDefaults.h"
#include "promo/PromoManager.h"
#include "promo/identity/BundleSubIDManager.h"
#include "tests/promo/PromoFixtureBundle.h"

using promo_test::FixtureBundle;

namespace {

// The file lives as long as the directory object, so the caller must keep that for as long as the
// path is in use.
QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// The os-release file the footer reads, for one test.
class OsReleaseFixture {
public:
    // The directory member is already constructed when this body runs, so the file can be written
    // into it.
    explicit OsReleaseFixture(const QByteArray& text)
    {
        AppIdentity::setOsReleasePath(writeFile(m_dir, QStringLiteral("os-release"), text));
    }
    // The path is reset before the directory member is destroyed, so it never points to a removed
    // file.
    ~OsReleaseFixture() { AppIdentity::setOsReleasePath(QString()); }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(AppIdentity, ReadsNamesVersionsAndTheFooterFromTheBundleAndOsRelease)
{
    // Values are property list fragments: string wraps a text, while the suite flag is passed as a
    // ready boolean element. The accented name shows that the texts pass through as Unicode.
    FixtureBundle bundle(
        {{QStringLiteral("CFBundleIdentifier"), FixtureBundle::string(QStringLiteral("org.example.fixture"))},
            {QStringLiteral("CFBundleName"), FixtureBundle::string(QStringLiteral("Fixturé"))},
            {QStringLiteral("CFBundleDisplayName"), FixtureBundle::string(QStringLiteral("Fixturé Display"))},
            {QStringLiteral("CFBundleShortVersionString"), FixtureBundle::string(QStringLiteral("2.1.5"))},
            {QStringLiteral("CFBundleVersion"), FixtureBundle::string(QStringLiteral("215"))},
            {QStringLiteral("ZT_USER_DISPLAYABLE_BUILD_NUMBER"), FixtureBundle::string(QStringLiteral("215"))},
            {QStringLiteral("ZTP_KEY_Suite"), QStringLiteral("<true/>")}});
    OsReleaseFixture os(
        "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");

    EXPECT_EQ(PromoManager::getAppName(), QStringLiteral("Fixturé"));
    EXPECT_EQ(PromoManager::getAppDisplayName(), QStringLiteral("Fixturé Display"));
    EXPECT_EQ(PromoManager::getAppReleaseVersionWithBuildNumber(), QStringLiteral("2.1.5 (215)"));
    EXPECT_TRUE(PromoManager::isGorvath());
    EXPECT_EQ(PromoManager::getSuiteNewsType(), 4);
    // The count is the number of version parts to keep: 2 of 2.1.5 gives 2.1, 0 gives an empty
    // text, and more parts than there are gives the whole version.
    EXPECT_EQ(PromoManager::buildAppVersionWithNumbersCount(2), QStringLiteral("2.1"));
    EXPECT_EQ(PromoManager::buildAppVersionWithNumbersCount(0), QString());
    EXPECT_EQ(PromoManager::buildAppVersionWithNumbersCount(9), QStringLiteral("2.1.5"));
    // One line each for the heading, the name with version and build, the bundle identifier and
    // the PRETTY_NAME of the system. The text ends with a line break.
    EXPECT_EQ(PromoManager::emailMessageSentFromInfo(),
        QStringLiteral("Sent from:\nFixturé v2.1.5 (215)\norg.example.fixture\nDebian GNU/Linux 12 (bookworm)\n"));
    // The two folders differ in their last part: this one is named after the bundle identifier,
    // the next after the application name.
    EXPECT_TRUE(PromoManager::subfolderNameInApplicationSupport()->endsWith(QStringLiteral("/org.example.fixture")));
    EXPECT_TRUE(PromoManager::getApplicationSupportAppFolder()->endsWith(QStringLiteral("/Fixturé")));
}

TEST(AppIdentity, BuildWithSubIdentifierAndReleaseVersionRules)
{
    struct Case {
        const char* version;
        const char* displayBuild; // nullptr: absent
        const char* subId; // nullptr: absent
        const char* expected;
    };
    // The build and the sub-identifier are joined by a dot inside the brackets, so 7 and b1 give
    // 7.b1, and a missing build leaves .x. A build equal to the version is not repeated, and with
    // neither part the brackets go too.
    const Case cases[] = {
        {"1.2", nullptr, "x", "1.2 (.x)"},
        {"1.2", "1.2", nullptr, "1.2"},
        {"1.2", "7", "b1", "1.2 (7.b1)"},
        {"1.2", nullptr, nullptr, "1.2"},
    };
    for (const Case& c : cases) {
        QList<std::pair<QString, QString>> entries{
            {QStringLiteral("CFBundleShortVersionString"), FixtureBundle::string(QString::fromLatin1(c.version))}};
        // An absent build leaves the key out of the bundle altogether, which is not the same as an
        // empty text.
        if (c.displayBuild)
            entries.append({QStringLiteral("ZT_USER_DISPLAYABLE_BUILD_NUMBER"),
                FixtureBundle::string(QString::fromLatin1(c.displayBuild))});
        FixtureBundle bundle(entries);
        // The sub-identifier is static and outlives the loop. The last case clears it, so a case
        // added after that one should do the same.
        BundleSubIDManager::setSubId(c.subId ? std::optional<QString>(QString::fromLatin1(c.subId)) : std::nullopt);
        EXPECT_EQ(PromoManager::getAppReleaseVersionWithBuildNumber(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

TEST(AppIdentity, MissingKeysAndOsReleaseWithoutPrettyNameHaveDefinedFallbacks)
{
    FixtureBundle bundle({});
    // Name and version are reported as missing, whereas the displayable build becomes an empty
    // text. The support folder is missing as well, since it is named after the application.
    EXPECT_FALSE(PromoManager::getAppName().has_value());
    EXPECT_FALSE(PromoManager::getAppVersion().has_value());
    EXPECT_EQ(PromoManager::getAppBuildVersionDisplayable(), QString());
    EXPECT_FALSE(PromoManager::getApplicationSupportAppFolder().has_value());
    // Texts that need a name still get one, and the footer never has a hole.
    EXPECT_FALSE(PromoManager::appNameForTexts().isEmpty());

    {
        // Without PRETTY_NAME the text is NAME and VERSION joined by a space. NAME is unquoted
        // here and is still read to the end of the line. The block ends this fixture before the
        // next one sets the path, as its destructor would otherwise reset the newer one.
        OsReleaseFixture os("NAME=Fedora Linux\nVERSION=\"40 (Workstation Edition)\"\n");
        EXPECT_EQ(PromoManager::operatingSystemText(), QStringLiteral("Fedora Linux 40 (Workstation Edition)"));
    }
    {
        OsReleaseFixture os("# nothing useful\nID=void\n");
        EXPECT_EQ(PromoManager::operatingSystemText(), QStringLiteral("Linux"));
    }
    // A file that cannot be read gives the same text as one without a usable name.
    AppIdentity::setOsReleasePath(QStringLiteral("/nonexistent/os-release"));
    EXPECT_EQ(PromoManager::operatingSystemText(), QStringLiteral("Linux"));
    EXPECT_TRUE(PromoManager::emailMessageSentFromInfo().endsWith(QStringLiteral("\nLinux\n")));
    // No fixture guards this path, so it is reset by hand for the tests that follow.
    AppIdentity::setOsReleasePath(QString());
}

TEST(OsRelease, ParsesQuotesEscapesAndComments)
{
    // Inside double quotes a backslash escapes the quote that follows, and single-quoted text is
    // taken literally, dollar sign included. The comment and the line without an equals sign yield
    // no entry, which leaves three.
    const auto values = platform::OsRelease::parse(
        "# comment\nPRETTY_NAME=\"Ubuntu \\\"Noble\\\" 24.04\"\nNAME='Single $quoted'\nBAD LINE\nID=ubuntu\n");
    EXPECT_EQ(values.value(QStringLiteral("PRETTY_NAME")), QStringLiteral("Ubuntu \"Noble\" 24.04"));
    EXPECT_EQ(values.value(QStringLiteral("NAME")), QStringLiteral("Single $quoted"));
    EXPECT_EQ(values.value(QStringLiteral("ID")), QStringLiteral("ubuntu"));
    EXPECT_EQ(values.size(), 3);
}

TEST(BundleSubIDManager, RecordsTheBundlesValueAndFallsBackToTheStoredOne)
{
    QTemporaryDir dir;
    platform::UserDefaults store(dir.filePath(QStringLiteral("d.plist")));
    const QString key = QString::fromLatin1(BundleSubIDManager::kKey);
    {
        // An empty value in the bundle counts as none, so the stored b7 is returned.
        FixtureBundle bundle({{key, FixtureBundle::string(QString())}});
        store.setString(QStringLiteral("b7"), key);
        EXPECT_EQ(
            BundleSubIDManager::infoPlistBackedValue(key, key, platform::Bundle::main(), store), QStringLiteral("b7"));
    }
    {
        FixtureBundle bundle({{key, FixtureBundle::string(QStringLiteral("b9"))}});
        EXPECT_EQ(
            BundleSubIDManager::infoPlistBackedValue(key, key, platform::Bundle::main(), store), QStringLiteral("b9"));
        // The bundle's value takes precedence over b7 and is also written to the store, where a
        // later bundle without the key would find it.
        EXPECT_EQ(store.stringValue(key), QStringLiteral("b9"));
    }
    store.removeObject(key);
    // A number under the key is not accepted as a sub-identifier, so with nothing in the bundle
    // the result is empty.
    store.setInteger(5, key);
    FixtureBundle bundle({});
    EXPECT_FALSE(BundleSubIDManager::infoPlistBackedValue(key, key, platform::Bundle::main(), store).has_value());
}
