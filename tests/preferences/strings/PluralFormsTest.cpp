/*
 * Checks how a count is turned into a plural category and how that category picks a text. The
 * first test covers the rule alone, language by language. The others go through
 * LocalizationManager: one reads the real tables of the main bundle in English, the other uses a
 * key no table has, so that the forms passed by the caller are used. The preferred languages are
 * global state, so the test that overrides them has to put them back.
 */
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/PluralRule.h"
#include "platform/core/Bundle.h"

#include <gtest/gtest.h>

namespace {

using Category = PluralRule::Category;

TEST(PluralRule, CategoriesPerLanguage)
{
    struct Case {
        const char* language;
        qint64 count;
        Category expected;
    };
    // Region and script suffixes are ignored after "_" or "-", and an unknown language treats 1 as
    // One. In Russian the last digit decides, except for the teens: 21 is One and 3 is Few, but 11
    // and 13 are Many. Polish uses One for exactly 1, so 21 is Many. French counts 0 as One. A
    // negative count goes by its size, so -1 is One.
    const Case cases[] = {
        {"en", 0, Category::Other},
        {"en", 1, Category::One},
        {"en", 2, Category::Other},
        {"en_GB", 1, Category::One},
        {"de", 21, Category::Other},
        {"fr", 0, Category::One},
        {"fr", 1, Category::One},
        {"fr", 2, Category::Other},
        {"ru", 1, Category::One},
        {"ru", 21, Category::One},
        {"ru", 11, Category::Many},
        {"ru", 3, Category::Few},
        {"ru", 13, Category::Many},
        {"ru", 25, Category::Many},
        {"uk-UA", 22, Category::Few},
        {"pl", 1, Category::One},
        {"pl", 21, Category::Many},
        {"pl", 24, Category::Few},
        {"cs", 3, Category::Few},
        {"cs", 5, Category::Other},
        {"ja", 1, Category::Other},
        {"zh-Hans", 2, Category::Other},
        {"xx", 1, Category::One},
        {"en", -1, Category::One},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(PluralRule::category(QString::fromLatin1(c.language), c.count), c.expected);
    }
}

TEST(PluralForms, FrequencyTextsOfTheBuiltBundle)
{
    // Makes the expected English texts independent of the language settings of the machine.
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("en")});
    const platform::Bundle bundle = platform::Bundle::main();
    // The count goes in twice: `n` selects the plural form, and the list holds the numbers to
    // print.
    auto hours = [&](qint64 n) {
        return LocalizationManager::shared().localizedPluralFormat(
            QStringLiteral("EveryPrefix_hours"), QStringLiteral("AFMViewControllerLocalizable"), bundle, n, {}, {n});
    };
    auto minutes = [&](qint64 n) {
        return LocalizationManager::shared().localizedPluralFormat(
            QStringLiteral("EveryPrefix_minutes"), QStringLiteral("AFMViewControllerLocalizable"), bundle, n, {}, {n});
    };
    EXPECT_EQ(hours(0), "every 0 hours");
    // The form for one prints no number, so an unused argument must be accepted.
    EXPECT_EQ(hours(1), "every hour");
    EXPECT_EQ(hours(2), "every 2 hours");
    EXPECT_EQ(hours(5), "every 5 hours");
    EXPECT_EQ(minutes(0), "every 0 minutes");
    EXPECT_EQ(minutes(1), "every minute");
    EXPECT_EQ(minutes(2), "every 2 minutes");
    EXPECT_EQ(minutes(5), "every 5 minutes");
    // Form and arguments are separate here: the count 5 chooses the form, while the text prints 2
    // and then 5.
    const QVariantList both{qint64(2), qint64(5)};
    EXPECT_EQ(LocalizationManager::shared().localizedPluralFormat(QStringLiteral("EveryPrefix_combined"),
                  QStringLiteral("AFMViewControllerLocalizable"), bundle, 5, {}, both),
        "every 2 hr 5 min");
    // Later tests in the same process would otherwise keep running in English. The checks above
    // are EXPECTs, which do not leave the test early, so this line is reached after a failed one
    // too.
    platform::Bundle::setPreferredLanguagesOverride({});
}

TEST(PluralForms, EnglishFormsWhenNoTableHasTheKey)
{
    // These forms are used because the lookup of the made-up key finds nothing; 0 takes "other",
    // as in English.
    const QMap<QString, QString> forms{{"one", "%d file"}, {"other", "%d files"}};
    for (const auto& [n, expected] :
        {std::pair<qint64, QString>{0, "0 files"}, {1, "1 file"}, {2, "2 files"}, {5, "5 files"}})
        EXPECT_EQ(LocalizationManager::shared().localizedPluralFormat(
                      "NoSuchKey", "NoSuchTable", platform::Bundle::main(), n, forms, {n}),
            expected);
    // Without the needed form or any form: "other", then empty text, never a crash.
    EXPECT_EQ(LocalizationManager::shared().localizedPluralFormat(
                  "NoSuchKey", "NoSuchTable", platform::Bundle(), 1, {{"other", "%d things"}}, {1}),
        "1 things");
    EXPECT_EQ(LocalizationManager::shared().localizedPluralFormat("k", "t", platform::Bundle(), 1, {}, {}), "");
}

} // namespace
