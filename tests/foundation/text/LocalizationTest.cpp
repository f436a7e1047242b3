#include "foundation/text/LocalizationManager.h"
#include "foundation/text/StringFormatter.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* format;
    QVariantList args;
    const char* text;
};

TEST(StringFormatterTest, Formats)
{
    const FormatCase cases[] = {
        {"Hello, %@!", {QStringLiteral("Ann")}, "Hello, Ann!"},
        {"%1$@ of %2$@ used", {QStringLiteral("4 GB"), QStringLiteral("16 GB")}, "4 GB of 16 GB used"},
        {"Von %2$@ sind %1$@ belegt", {QStringLiteral("4 GB"), QStringLiteral("16 GB")}, "Von 16 GB sind 4 GB belegt"},
        {"%d items, %ld bytes, %lld, %lu", {3, qlonglong(-40), qlonglong(5000000000), 7u},
            "3 items, -40 bytes, 5000000000, 7"},
        {"100%% done", {}, "100% done"},
        {"%.1f%%", {42.25}, "42.2%"},
        {"%.2f", {1.005}, "1.00"},
        {"%02d:%02d", {7, 5}, "07:05"},
        {"%5d|%-4d|", {42, 7}, "   42|7   |"},
        {"%x %X", {255, 255}, "ff FF"},
        {"%s and %@", {QStringLiteral("a"), 5}, "a and 5"},
        {"%2$@ %1$@ %2$@", {QStringLiteral("x"), QStringLiteral("y")}, "y x y"},
        // Missing arguments give empty text; unknown or cut conversions stay as written.
        {"%@ and %@", {QStringLiteral("one")}, "one and "},
        {"50%", {}, "50%"},
        {"%k stays", {}, "%k stays"},
        {"%1$", {}, "%1$"},
        {"%9$@", {QStringLiteral("a")}, ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(StringFormatter::format(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.text)) << c.format;
}

TEST(StringFormatterTest, PlaceholderSignatureIgnoresOrderAndPositions)
{
    EXPECT_EQ(StringFormatter::placeholderSignature(QStringLiteral("%1$@ of %2$@")),
        StringFormatter::placeholderSignature(QStringLiteral("Von %2$@ sind %1$@")));
    EXPECT_EQ(StringFormatter::placeholderSignature(QStringLiteral("%@ %d")),
        StringFormatter::placeholderSignature(QStringLiteral("%2$ld %1$@")));
    EXPECT_NE(StringFormatter::placeholderSignature(QStringLiteral("%d items")),
        StringFormatter::placeholderSignature(QStringLiteral("%@ items")));
    EXPECT_NE(StringFormatter::placeholderSignature(QStringLiteral("Hello, %@!")),
        StringFormatter::placeholderSignature(QStringLiteral("Bonjour !")));
    EXPECT_TRUE(StringFormatter::placeholderSignature(QStringLiteral("100%% sure")).isEmpty());
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationManager::shared().clearCache(); }
    void TearDown() override
    {
        platform::Bundle::setPreferredLanguagesOverride({});
        LocalizationManager::shared().clearCache();
    }
    QString text(const char* key, const char* fallback = nullptr)
    {
        return LocalizationManager::shared().localizedString(QString::fromUtf8(key), QStringLiteral("Sample"), m_bundle,
            fallback ? QString::fromUtf8(fallback) : QString());
    }
    const platform::Bundle m_bundle
        = platform::Bundle::withPath(QStringLiteral(VIRELLE_FIXTURES_DIR "/foundation/Sample.bundle"));
};

TEST_F(LocalizationTest, GermanWithEnglishFallback)
{
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("de")});
    EXPECT_EQ(text("Hello"), QStringLiteral("Hallo, %@!"));
    EXPECT_EQ(text("OnlyEnglish"), QStringLiteral("Only in English"));
    EXPECT_EQ(text("OnlyGerman"), QStringLiteral("Nur deutsch"));
    EXPECT_EQ(text("Nowhere", "Default text"), QStringLiteral("Default text"));
    EXPECT_EQ(text("Nowhere"), QStringLiteral("Nowhere"));
    EXPECT_EQ(LocalizationManager::shared().localizedFormat(QStringLiteral("Used"), QStringLiteral("Sample"), m_bundle,
                  QString(), {QStringLiteral("4 GB"), QStringLiteral("16 GB")}),
        QStringLiteral("Von 16 GB sind 4 GB belegt"));
}

TEST_F(LocalizationTest, MismatchedPlaceholdersFallBackToEnglish)
{
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("de")});
    EXPECT_EQ(text("Count"), QStringLiteral("%d items"));
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("fr"), QStringLiteral("de")});
    LocalizationManager::shared().clearCache();
    EXPECT_EQ(text("Hello"), QStringLiteral("Hello, %@!"));
}

TEST_F(LocalizationTest, UnknownLanguageAndBadTableNames)
{
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("ja")});
    EXPECT_EQ(text("Hello"), QStringLiteral("Hello, %@!"));
    EXPECT_EQ(LocalizationManager::shared().localizedString(
                  QStringLiteral("Hello"), QStringLiteral("../Sample"), m_bundle, QStringLiteral("fallback")),
        QStringLiteral("fallback"));
    EXPECT_EQ(LocalizationManager::shared().localizedString(
                  QStringLiteral("Hello"), QStringLiteral("Sample"), platform::Bundle(), QStringLiteral("fallback")),
        QStringLiteral("fallback"));
}

} // namespace
