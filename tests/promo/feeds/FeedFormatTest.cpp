/*
 * Checks the parsing side of the feeds without network, store or files: the key and value entries
 * of the custom data, the order of preferred languages, the XML descriptor and the validation of a
 * configuration. newsConfig supplies the tag names and built-in sizes, and descriptor wraps XML
 * fragments in the expected elements. HTMLDownloaderServerData combines the two with the preferred
 * languages, which are process-wide and overridden through LanguagesGuard.
 */
#include <gtest/gtest.h>

#include "platform/core/ProcessInfo.h"
#include "promo/feeds/HTMLDownloaderCustomData.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderServerData.h"
#include "promo/feeds/LocalizationOrder.h"

#include <limits>

namespace {

// Enough to parse a descriptor but not to run a downloader: address, interval, file name and cache
// folder are missing here and are added in ConfigurationValidation.
std::shared_ptr<HTMLDownloaderInitData> newsConfig()
{
    auto c = std::make_shared<HTMLDownloaderInitData>();
    c->configureKeysWithPrefix(QStringLiteral("T:"));
    c->xml_root_tag = QStringLiteral("news");
    c->xml_content_url_tag = QStringLiteral("url");
    c->version.xmlTag = QStringLiteral("version");
    c->majorVersion.xmlTag = QStringLiteral("majorVersion");
    c->width.xmlTag = QStringLiteral("width");
    c->height.xmlTag = QStringLiteral("height");
    c->customData.xmlTag = QStringLiteral("data");
    // These sizes are the fallback when the feed gives none that can be used.
    c->width.embeddedValue = 380;
    c->height.embeddedValue = 349;
    return c;
}

// The news element has to match xml_root_tag, because it is looked up below the document's outer
// element.
QByteArray descriptor(const QByteArray& inner)
{
    return "<?xml version=\"1.0\"?><root><news>" + inner + "</news></root>";
}

// The override is process-wide, so the guard must be alive while the object under test reads the
// languages. Passing an empty list at the end removes the override for later tests.
class LanguagesGuard {
public:
    explicit LanguagesGuard(const QStringList& languages)
    {
        LocalizationOrder::setPreferredLanguagesOverride(languages);
    }
    ~LanguagesGuard() { LocalizationOrder::setPreferredLanguagesOverride({}); }
};

TEST(FeedFormat, CustomDataEntries)
{
    // Entries are split at semicolons and trimmed, and a repeated key takes its last value, so the
    // rate is 3600 and not 7200. The entry a:b:c has two colons and is dropped, while the empty
    // entry and the bare x do no harm to the rest.
    const HTMLDownloaderCustomData data(QStringLiteral("refresh-rate:7200;refresh-rate:3600; auto-show: all;a:b:c;;x"));
    EXPECT_EQ(data.refreshRate(), 3600);
    EXPECT_EQ(data.autoShow(), QStringLiteral("all"));
    EXPECT_FALSE(data.objectForKey(QStringLiteral("a")).has_value());
    EXPECT_FALSE(HTMLDownloaderCustomData().customData().has_value());
    // A feed cannot overflow the interval.
    EXPECT_EQ(HTMLDownloaderCustomData(QStringLiteral("refresh-rate:99999999999999999999999")).refreshRate(),
        std::numeric_limits<qint64>::max());
    // Leading spaces are skipped, then a sign and digits are read up to the first other character.
    // Text without leading digits gives 0.
    EXPECT_EQ(HTMLDownloaderCustomData::leadingInteger(QStringLiteral("  -12abc")), -12);
    EXPECT_EQ(HTMLDownloaderCustomData::leadingInteger(QStringLiteral("abc")), 0);
}

TEST(FeedFormat, TimeWindowTakesOnlyStrictNumbers)
{
    // With this clock 1.7e9 lies in the past and 1.8e9 in the future. The value 17000000x is
    // ignored as a whole: reading just its leading digits would give a moment long past and put
    // the data outside the window.
    const double now = 1.75e9;
    const struct {
        const char* data;
        bool outside;
    } cases[] = {
        {"expire-date:1.7e9", true},
        {"expire-date:17000000x", false},
        {"start-date:1.8e9", true},
        {"start-date:1.7e9;expire-date:1.8e9", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLDownloaderCustomData(QString::fromLatin1(c.data)).isOutsideTimeWindow(now), c.outside) << c.data;
}

TEST(FeedFormat, LocalizationOrder)
{
    // Each language gives its form with a region, written with an underscore, and then the bare
    // language. A language without a region, such as fr, gives one entry.
    EXPECT_EQ(LocalizationOrder::identifiers({QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("fr")}),
        (QStringList{QStringLiteral("de_DE"), QStringLiteral("de"), QStringLiteral("en_US"), QStringLiteral("en"),
            QStringLiteral("fr")}));
    // The script part Hans is left out and the region kept.
    EXPECT_EQ(LocalizationOrder::identifiers({QStringLiteral("zh-Hans-CN")}),
        (QStringList{QStringLiteral("zh_CN"), QStringLiteral("zh")}));
}

// The first preferred language with an address of its own wins: pt-BR tries pt_BR, then finds pt.
// Japanese has none and gets the main address as default. For en-GB the main address is reported
// as en although there is no such element, while a descriptor without localizedUrls stays at
// default even for German.
TEST(FeedFormat, DescriptorLocalisationAndAddress)
{
    const QByteArray localized = descriptor(
        "<url>https://h.example/en.zip</url><version>3</version>"
        "<localizedUrls><pt>https://h.example/pt.zip</pt><de>https://h.example/de.zip</de></localizedUrls>");
    const struct {
        QStringList languages;
        QByteArray xml;
        const char* localization;
        const char* url;
    } cases[] = {
        {{QStringLiteral("pt-BR"), QStringLiteral("en-US")}, localized, "pt", "https://h.example/pt.zip"},
        {{QStringLiteral("ja-JP")}, localized, "default", "https://h.example/en.zip"},
        {{QStringLiteral("en-GB")}, localized, "en", "https://h.example/en.zip"},
        {{QStringLiteral("de-DE")}, descriptor("<url>https://h.example/en.zip</url><version>3</version>"), "default",
            "https://h.example/en.zip"},
    };
    for (const auto& c : cases) {
        // Has to come before the descriptor is parsed, since the languages are consulted for it.
        LanguagesGuard guard(c.languages);
        const HTMLDownloaderServerData server(newsConfig(), c.xml);
        EXPECT_TRUE(server.isCanBeUsed()) << c.localization;
        EXPECT_EQ(server.localizationIdentifier(), QString::fromLatin1(c.localization));
        EXPECT_EQ(server.url().value_or(QUrl()).toString(), QString::fromLatin1(c.url));
    }
}

TEST(FeedFormat, DescriptorUsability)
{
    // An index of -1 turns the index rule off. With index 2 the element maxIndex must be present
    // and at least 2, so 1 and a missing element are both refused. A version must lie between 1
    // and 2147483647; one more is refused and not clamped. An expiration that is not a number
    // makes the descriptor unusable, unlike a malformed expire-date, which is ignored.
    const struct {
        const char* name;
        QByteArray xml;
        int configIndex;
        bool usable;
    } cases[] = {
        {"version 0", descriptor("<url>https://h/a.zip</url><version>0</version>"), -1, false},
        {"negative version", descriptor("<url>https://h/a.zip</url><version>-5</version>"), -1, false},
        {"version of 20 digits", descriptor("<url>https://h/a.zip</url><version>99999999999999999999</version>"), -1,
            false},
        {"version above 32 bits", descriptor("<url>https://h/a.zip</url><version>2147483648</version>"), -1, false},
        {"largest version", descriptor("<url>https://h/a.zip</url><version>2147483647</version>"), -1, true},
        {"version 1", descriptor("<url>https://h/a.zip</url><version>1</version>"), -1, true},
        {"no version", descriptor("<url>https://h/a.zip</url>"), -1, false},
        {"no address", descriptor("<version>4</version>"), -1, false},
        {"not xml", "<news><url>", -1, false},
        {"empty", "", -1, false},
        {"other application element", "<root><other><url>https://h/a.zip</url><version>4</version></other></root>", -1,
            false},
        {"expired", descriptor("<url>https://h/a.zip</url><version>4</version><data>expiration:1000</data>"), -1,
            false},
        {"expiration not a number",
            descriptor("<url>https://h/a.zip</url><version>4</version><data>expiration:x</data>"), -1, false},
        {"needs a newer system",
            descriptor("<url>https://h/a.zip</url><version>4</version><data>minimum-system-version:99</data>"), -1,
            false},
        {"older system is fine",
            descriptor("<url>https://h/a.zip</url><version>4</version><data>minimum-system-version:10.15.7.1</data>"),
            -1, true},
        {"index below", descriptor("<url>https://h/a.zip</url><version>4</version><maxIndex>1</maxIndex>"), 2, false},
        {"index equal", descriptor("<url>https://h/a.zip</url><version>4</version><maxIndex>2</maxIndex>"), 2, true},
        {"no index element", descriptor("<url>https://h/a.zip</url><version>4</version>"), 2, false},
    };
    for (const auto& c : cases) {
        auto config = newsConfig();
        config->currentAppIndex = c.configIndex;
        // Set for every case, so those with index -1 also show that a missing maxIndex element
        // does not matter to them.
        config->xml_max_app_index_tag = QStringLiteral("maxIndex");
        EXPECT_EQ(HTMLDownloaderServerData(config, c.xml).isCanBeUsed(), c.usable) << c.name;
    }
}

TEST(FeedFormat, DescriptorSizesAndTimeLimit)
{
    // Zero, negative and non-numeric widths all fall back to the built-in 380. The height is never
    // sent, so it stays at 349 even when the width comes from the feed.
    const struct {
        const char* width;
        double expected;
    } cases[] = {{"0", 380}, {"-5", 380}, {"500", 500}, {"abc", 380}};
    for (const auto& c : cases) {
        const HTMLDownloaderServerData server(newsConfig(),
            descriptor(QByteArray("<url>https://h/a.zip</url><version>4</version><width>") + c.width + "</width>"));
        EXPECT_EQ(server.windowSize().width(), c.expected) << c.width;
        EXPECT_EQ(server.windowSize().height(), 349);
    }
    // The moment 5 is long past, yet the answer is true: this asks whether a limit is given, not
    // whether it has run out.
    EXPECT_TRUE(HTMLDownloaderServerData(
        newsConfig(), descriptor("<url>https://h/a.zip</url><version>4</version><data>expire-date:5</data>"))
                    .hasTimeLimit());
    // This conversion clamps to the 32-bit range, whereas a version that large makes the whole
    // descriptor unusable.
    EXPECT_EQ(HTMLDownloaderServerData::int32From(QStringLiteral("99999999999")), std::numeric_limits<qint32>::max());
}

TEST(FeedFormat, ConfigurationValidation)
{
    // Builds a new configuration on each call, so a setting broken by one case is intact in the
    // next.
    auto valid = [] {
        auto c = newsConfig();
        c->seconds_between_update = 86400;
        c->xml_url = QUrl(QStringLiteral("https://h.example/news.xml"));
        c->file_name_to_load = QStringLiteral("news.html");
        c->cache_folder_path = QStringLiteral("/tmp/x");
        c->html_folder_prefix = QStringLiteral("News3_free_v");
        return c;
    };
    // The unchanged configuration has to pass, or the messages below could stem from something
    // other than the setting a case changes.
    EXPECT_EQ(valid()->validationFailure(), std::nullopt);
    // Each case breaks one area of a valid configuration and names the message expected for it.
    // The text is compared in full, so a change of wording in validationFailure has to be repeated
    // here. An index of 2 fails because no maximum index tag is configured, and a built-in page
    // needs a built-in size above zero.
    const struct {
        const char* message;
        std::function<void(HTMLDownloaderInitData&)> change;
    } cases[] = {
        {"App index is not configured properly.", [](auto& c) { c.currentAppIndex = 2; }},
        {"file_name_to_load & prefs_html_file_path_key is not configured properly.",
            [](auto& c) { c.file_name_to_load.reset(); }},
        {"Size is not configured properly.", [](auto& c) { c.width.xmlTag.reset(); }},
        {"Embeded file content is not configured properly.",
            [](auto& c) {
                c.embedded_file_name = QStringLiteral("news.html");
                c.width.embeddedValue = 0;
            }},
        {"seconds_between_update must be set.", [](auto& c) { c.seconds_between_update = 0; }},
        {"Xml parse settings must be set.", [](auto& c) { c.xml_url.reset(); }},
        {"cache_folder_path & html_folder_prefix must be set.", [](auto& c) { c.cache_folder_path.reset(); }},
    };
    for (const auto& c : cases) {
        auto config = valid();
        c.change(*config);
        EXPECT_EQ(config->validationFailure(), QString::fromLatin1(c.message));
    }
    auto noIndexLimit = valid();
    // With -1 the index rule is off, so the missing index tag is no fault.
    noIndexLimit->currentAppIndex = -1;
    EXPECT_EQ(noIndexLimit->validationFailure(), std::nullopt);
}

} // namespace
