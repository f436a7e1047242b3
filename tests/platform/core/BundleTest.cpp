/*
 * Checks how bundles look up Info values and resources, and how strings tables are parsed. The
 * bundle tests read the build's own app and a Sample fixture. Where the language matters, a test
 * sets the static list of preferred languages first and empties it at the end, since the list
 * outlives the test. The parser tests hand raw bytes to StringsFile::parse and look at ok() before
 * they read value() or error().
 */
#include <gtest/gtest.h>

#include "platform/core/Bundle.h"
#include "platform/core/StringsFile.h"

#include <QFile>

using namespace platform;

namespace {
// The path is joined from adjacent literals at compile time, so VIRELLE_FIXTURES_DIR has to be
// defined as a quoted string.
const QString kSample = QStringLiteral(VIRELLE_FIXTURES_DIR "/core/Sample.bundle");
}

TEST(Bundle, TestsSeeTheBuildsBundleAsMainBundle)
{
    // Nothing in this test sets the override, so it must be in place before the test starts.
    EXPECT_TRUE(Bundle::mainBundleOverride().endsWith("Virelle.app"));
    const Bundle main = Bundle::main();
    ASSERT_TRUE(main.isValid());
    EXPECT_FALSE(main.bundleIdentifier().isEmpty());
    EXPECT_EQ(main.bundleIdentifier(), main.infoValue(QStringLiteral("CFBundleIdentifier")).toString());
    EXPECT_EQ(main.infoValue(QStringLiteral("CFBundleName")).toString(), QStringLiteral("Virelle"));
    EXPECT_TRUE(main.resourcePath().endsWith(QStringLiteral("Virelle.app/Contents/Resources")));
    EXPECT_TRUE(QFile::exists(main.pathForResource(QStringLiteral("AppIcon"), QStringLiteral("svg"))));
}

TEST(Bundle, LocalizedInfoValueWinsOverThePlainOne)
{
    Bundle::setPreferredLanguagesOverride({QStringLiteral("en")});
    const Bundle bundle = Bundle::bundleWithPath(kSample);
    ASSERT_TRUE(bundle.isValid());
    EXPECT_EQ(bundle.bundleIdentifier(), QStringLiteral("app.virelle.fixture.Sample"));
    EXPECT_EQ(bundle.infoValue(QStringLiteral("CFBundleDisplayName")).toString(), QStringLiteral("Sample"));
    // The same key has two answers: infoValue() gives the plain entry, Sample, while this lookup
    // prefers the localized text, Sample Display.
    EXPECT_EQ(bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString(),
        QStringLiteral("Sample Display"));
    EXPECT_EQ(bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString(), QStringLiteral("Sample"));
    EXPECT_EQ(bundle.infoValue(QStringLiteral("SampleCount")).toLongLong(), -3);

    Bundle::setPreferredLanguagesOverride({QStringLiteral("de_DE"), QStringLiteral("de")});
    // The bundle is opened anew after the languages change, so the result does not depend on what
    // the object made under English may hold.
    EXPECT_EQ(Bundle::withPath(kSample).objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName")).toString(),
        QStringLiteral("Beispiel"));
    Bundle::setPreferredLanguagesOverride({});
}

TEST(Bundle, FindsResourcesAndNeverLeavesTheBundle)
{
    Bundle::setPreferredLanguagesOverride({QStringLiteral("en")});
    const Bundle bundle = Bundle::withPath(kSample);
    EXPECT_TRUE(bundle.pathForResource(QStringLiteral("top"), QStringLiteral("txt")).endsWith("Resources/top.txt"));
    // The extension may be given with or without its dot, and the answer here lies in the folder
    // of the preferred language.
    EXPECT_TRUE(bundle.pathForResource(QStringLiteral("greeting"), QStringLiteral(".txt"))
                    .endsWith("Resources/en.lproj/greeting.txt"));
    EXPECT_TRUE(bundle.pathForResource(QStringLiteral("run"), QStringLiteral("sh"), QStringLiteral("scripts"))
                    .endsWith("scripts/run.sh"));
    EXPECT_TRUE(bundle.urlForResource(QStringLiteral("top"), QStringLiteral("txt")).isLocalFile());
    EXPECT_TRUE(bundle.pathForResource(QStringLiteral("missing"), QStringLiteral("txt")).isEmpty());
    // Both calls spell the same step up out of the resource folder, once inside the name and once
    // as the subfolder. Either must give an empty path.
    EXPECT_TRUE(bundle.pathForResource(QStringLiteral("../Info"), QStringLiteral("plist")).isEmpty());
    EXPECT_TRUE(
        bundle.pathForResource(QStringLiteral("Info"), QStringLiteral("plist"), QStringLiteral("..")).isEmpty());
    // Only one match is listed, although top.txt and the English greeting.txt can both be found by
    // name above.
    EXPECT_EQ(bundle.pathsForResources(QStringLiteral("txt")).size(), 1);
    Bundle::setPreferredLanguagesOverride({});
}

TEST(Bundle, MissingBundleIsInvalidAndAnswersEmpty)
{
    // A path without a bundle still gives an object. Callers tell it apart by isValid(), and its
    // getters answer empty.
    const Bundle missing = Bundle::withPath(QStringLiteral(VIRELLE_FIXTURES_DIR "/core/NoSuch.bundle"));
    EXPECT_FALSE(missing.isValid());
    EXPECT_TRUE(missing.bundleIdentifier().isEmpty());
    EXPECT_FALSE(missing.objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).isValid());
    EXPECT_TRUE(missing.pathForResource(QStringLiteral("x"), QStringLiteral("y")).isEmpty());
    EXPECT_FALSE(Bundle().isValid());
}

// One row of the parser table. The text is kept as bytes because the parser works out the encoding
// itself, and the whole map is compared, so a surplus key fails as well as a missing one.
struct StringsCase {
    const char* name;
    QByteArray text;
    QMap<QString, QString> expected;
};

TEST(StringsFile, ParsesTablesWithCommentsAndEscapes)
{
    // The UTF-16 row states its length because the zero bytes would otherwise end the literal
    // early: 2 bytes of mark plus 8 characters of 2 bytes make 18. The escapes row is a raw
    // string, so its backslashes reach the parser untouched.
    const StringsCase cases[] = {
        {"plain", "\"a\" = \"b\";", {{"a", "b"}}},
        {"comments", "/* c */\n// line\n\"a\" = /* mid */ \"b\"; // tail\n", {{"a", "b"}}},
        {"escapes", R"("k" = "q\"uote\\ \n\t \U00e9 \u20AC";)", {{"k", QString::fromUtf8("q\"uote\\ \n\t é €")}}},
        {"bare words", "key_1 = value.x;", {{"key_1", "value.x"}}},
        {"key alone", "\"same\";", {{"same", "same"}}},
        {"placeholders", "\"%@ of RAM\" = \"%1$@ von %2$@\";", {{"%@ of RAM", "%1$@ von %2$@"}}},
        {"utf8 bom", "\xEF\xBB\xBF\"a\"=\"\xC3\xA4\";", {{"a", QString::fromUtf8("ä")}}},
        {"utf16 bom", QByteArray("\xFF\xFE\"\0a\0\"\0=\0\"\0b\0\"\0;\0", 18), {{"a", "b"}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = StringsFile::parse(c.text);
        ASSERT_TRUE(table.ok()) << table.error().toStdString();
        EXPECT_EQ(table.value(), c.expected);
    }
}

TEST(StringsFile, SyntaxErrorsNameTheLine)
{
    const std::pair<QByteArray, const char*> bad[] = {
        {"\"a\" = \"b\"\n\"c\" = \"d\";", "line 2"},
        {"\"a\" = ;", "line 1"},
        {"\"a\" = \"unterminated;", "line 1"},
        {"/* open comment", "comment"},
        {"\n\n\"a\" \"b\";", "line 3"},
    };
    for (const auto& [text, where] : bad) {
        auto table = StringsFile::parse(text);
        EXPECT_FALSE(table.ok()) << text.constData();
        EXPECT_TRUE(table.error().contains(QLatin1String(where))) << table.error().toStdString();
    }
    // The byte 0xFF occurs nowhere in valid UTF-8, so the text must be refused and not patched
    // with a replacement character.
    EXPECT_FALSE(StringsFile::parse("\"a\" = \"\xff\";").ok()); // not UTF-8
}
