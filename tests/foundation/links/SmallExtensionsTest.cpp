/*
 * Checks small foundation helpers on their own: union-find, digests, shared arrays, URL query
 * edits, file dates, regex captures, JSON conversion, task results and link descriptions. The
 * tests build their own inputs and share no state, so their order doesn't matter. Two local types,
 * one with a JSON conversion pair and one overriding the described-link interface, are the user
 * types that the templates and base classes work on. Tests that touch the disk do so in a
 * temporary folder that is deleted when they end.
 */
#include "foundation/links/DescribedLink.h"
#include "foundation/links/DescriptiveTreeItemImp.h"
#include "foundation/links/UpdateFeedLinks.h"
#include "foundation/links/UrlExtensions.h"
#include "foundation/settings/JsonCodable.h"
#include "foundation/system/ArrayRef.h"
#include "foundation/system/DataDigest.h"
#include "foundation/system/TaskResult.h"
#include "foundation/system/ZTUnionFind.h"
#include "foundation/text/RegularExpressionExtensions.h"
#include "platform/core/PropertyList.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

TEST(UnionFindTest, JoinsAndAnswers)
{
    // Elements run from 0 to 4. The pairs {1,2} and {3,4} are joined first, so 2 and 3 stay apart
    // until unite(2, 4) links the two roots, which also connects 1 and 3.
    ZTUnionFind sets(5);
    sets.unite(1, 2);
    sets.unite(3, 4);
    EXPECT_TRUE(sets.connected(1, 2));
    EXPECT_FALSE(sets.connected(2, 3));
    sets.unite(2, 4);
    EXPECT_TRUE(sets.connected(1, 3));
    // An index outside 0 to 4 gives 0 instead of failing, so the result alone doesn't tell a bad
    // index from element 0.
    EXPECT_EQ(sets.find(-1), 0);
    EXPECT_EQ(sets.find(5), 0);
    EXPECT_EQ(sets.find(2), 1); // equal ranks: the second root goes under the first
}

TEST(DigestTest, HexAndMd5)
{
    EXPECT_EQ(DataDigest::md5Hex(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // The length is passed because the data starts with a zero byte; built from the pointer alone,
    // the array would end there and be empty. A byte must give two digits, so 0x00 yields "00" and
    // not "0".
    EXPECT_EQ(DataDigest::hexString(QByteArray("\x00\xAB", 2)), QStringLiteral("00ab"));
    EXPECT_EQ(DataDigest::md5OrHash(QStringLiteral("abc")), DataDigest::md5Hex(QStringLiteral("abc")));
    const QString lone(QChar(0xD800));
    // Half a surrogate pair has no valid UTF-8 form, so the text of qHash is used instead of an
    // MD5. Qt doesn't promise the same hash in every version, so the expected value is computed
    // and not written out.
    EXPECT_EQ(DataDigest::md5OrHash(lone), QString::number(qHash(lone)));
    EXPECT_EQ(nonBreakingSpace, QString(QChar(0x00A0)));
}

TEST(ArrayRefTest, SharedAndSafeElement)
{
    auto shared = std::make_shared<ArrayRef<int>>();
    auto other = shared;
    // Both pointers own one ArrayRef, so an append through other shows through shared; a copied
    // vector would leave shared empty.
    other->source.push_back(4);
    EXPECT_EQ(shared->source.size(), 1u);
    EXPECT_EQ(safeElement(shared->source, 0), std::optional<int>(4));
    // Index 1 equals the size and is the first one past the end; it and a negative index both give
    // nullopt instead of reading outside the vector.
    EXPECT_EQ(safeElement(shared->source, 1), std::nullopt);
    EXPECT_EQ(safeElement(shared->source, -1), std::nullopt);
}

TEST(UrlExtensionsTest, ReplacingQueryItems)
{
    // b holds an encoded space, so the comparisons built on this URL also show that untouched
    // items keep their order and encoding.
    const QUrl url(QStringLiteral("https://example.org/feed.xml?a=1&z=old&b=x%20y"));
    // An existing key is replaced in place: z stays between a and b.
    EXPECT_EQ(
        UrlExtensions::replacingQueryItem(url, QStringLiteral("z"), QStringLiteral("new")).toString(QUrl::FullyEncoded),
        QStringLiteral("https://example.org/feed.xml?a=1&z=new&b=x%20y"));
    // With the last argument true, a key that isn't there yet goes in front of the others.
    EXPECT_EQ(UrlExtensions::replacingQueryItem(url, QStringLiteral("c"), QStringLiteral("3"), true)
                  .toString(QUrl::FullyEncoded),
        QStringLiteral("https://example.org/feed.xml?c=3&a=1&z=old&b=x%20y"));
    // The ampersand in the value must become %26, or the query would read as two items, c=a and b.
    EXPECT_EQ(UrlExtensions::replacingQueryItem(
                  QUrl(QStringLiteral("https://example.org/")), QStringLiteral("c"), QStringLiteral("a&b"), true)
                  .toString(QUrl::FullyEncoded),
        QStringLiteral("https://example.org/?c=a%26b"));
    // A nullopt value gives a bare key without an equals sign, and without the fourth argument a
    // new key goes last.
    EXPECT_EQ(UrlExtensions::replacingQueryItem(url, QStringLiteral("flag"), std::nullopt).query(QUrl::FullyEncoded),
        QStringLiteral("a=1&z=old&b=x%20y&flag"));

    // The random value takes the place of z=old, hence the count of one. If old were left there,
    // toUInt would fail on it.
    const QUrl z = UrlExtensions::urlByAddingRandomZAttribute(url);
    const QUrlQuery query(z);
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("z")).size(), 1);
    bool ok = false;
    query.queryItemValue(QStringLiteral("z")).toUInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(UrlExtensions::urlByAddingRandomZAttribute(QUrl()), QUrl());
}

TEST(UrlExtensionsTest, FileDatesOnlyForFileUrls)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(UrlExtensions::fileLastOpenedDate(QUrl::fromLocalFile(path)).has_value());
    EXPECT_EQ(UrlExtensions::filesLastAccessDate(QUrl::fromLocalFile(path)),
        UrlExtensions::fileLastOpenedDate(QUrl::fromLocalFile(path)));
    // A web address has no local file to ask, so the result is nullopt, as it is for a local path
    // that doesn't exist.
    EXPECT_EQ(UrlExtensions::fileLastOpenedDate(QUrl(QStringLiteral("https://example.org/f"))), std::nullopt);
    EXPECT_EQ(UrlExtensions::filesContentCreatedDate(QUrl(QStringLiteral("https://example.org/f"))), std::nullopt);
    EXPECT_EQ(
        UrlExtensions::fileLastOpenedDate(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing")))), std::nullopt);
}

TEST(RegexTest, FirstCapture)
{
    // The second alternative matches without filling the group. "app v12 v13" stops at the first
    // match and gives 12, "x only" matches with group 1 unset, and "none" doesn't match. The last
    // two both give nullopt, so an unset group isn't passed off as empty text.
    const QRegularExpression re(QStringLiteral("v(\\d+)|x"));
    EXPECT_EQ(RegularExpressionExtensions::firstCapture(re, QStringLiteral("app v12 v13")),
        std::optional<QString>(QStringLiteral("12")));
    EXPECT_EQ(
        RegularExpressionExtensions::firstCapture(re, QStringLiteral("x only")), std::nullopt); // group took no part
    EXPECT_EQ(RegularExpressionExtensions::firstCapture(re, QStringLiteral("none")), std::nullopt);
}

// JSONObject needs just this pair from a type: toJson supplies the value to write, and the static
// fromJson returns nullopt to refuse input.
struct Point {
    int x = 0;
    QJsonValue toJson() const { return QJsonObject{{QStringLiteral("x"), x}}; }
    static std::optional<Point> fromJson(const QJsonValue& v)
    {
        // Indexing something that isn't an object, or a key that is absent, gives an undefined
        // value, so this one check refuses both. Qt reports every JSON number as a double, hence
        // isDouble for an int field.
        if (!v[QStringLiteral("x")].isDouble())
            return std::nullopt;
        return Point{v[QStringLiteral("x")].toInt()};
    }
};

TEST(JsonObjectTest, RoundTripAndErrors)
{
    EXPECT_EQ(JSONObject::jsonString(Point{3}), std::optional<QString>(QStringLiteral("{\"x\":3}")));
    EXPECT_EQ(JSONObject::fromJSONString<Point>(QStringLiteral("{\"x\":4}"))->x, 4);
    // The cut-off text fails in the parser, while {"y":1} parses and is then refused by
    // Point::fromJson; both end as an empty optional.
    EXPECT_EQ(JSONObject::fromJSONString<Point>(QStringLiteral("{\"x\":")).has_value(), false);
    EXPECT_EQ(JSONObject::fromJSONData<Point>(QByteArray("{\"y\":1}")).has_value(), false);
}

TEST(TaskResultTest, Cases)
{
    const auto ok = TaskResult<int>::succeeded(3);
    const auto bad = TaskResult<int>::failed(QStringLiteral("no"));
    EXPECT_TRUE(ok.isSucceeded());
    EXPECT_EQ(ok.value(), 3);
    EXPECT_TRUE(bad.isFailed());
    EXPECT_EQ(bad.error(), QStringLiteral("no"));
    // A caller can ask for the value this way without checking the state first, as a failure
    // answers with nullopt.
    EXPECT_EQ(bad.valueIfSucceeded(), std::nullopt);
}

// A link with fixed answers whose URL may be absent, so the tree text can be checked with and
// without an address. The inherited treeDescription builds its text from these two overrides.
class Link final : public DescribedLink {
public:
    Link(std::optional<QUrl> url, QString text) : m_url(std::move(url)), m_text(std::move(text)) {}
    std::optional<QUrl> url() const override { return m_url; }
    QString linkDescription() const override { return m_text; }

private:
    std::optional<QUrl> m_url;
    QString m_text;
};

TEST(LinkTreeTest, TreeDescriptionIndentsSubitems)
{
    auto site = std::make_shared<Link>(QUrl(QStringLiteral("https://example.org/a b")), QStringLiteral("Site"));
    auto none = std::make_shared<Link>(std::nullopt, QStringLiteral("Nothing"));
    const DescriptiveTreeItemImp inner(QStringLiteral("Inner"), {site, none});
    EXPECT_EQ(site->treeDescription(), QStringLiteral("URL: https://example.org/a%20b\nDescription: Site"));
    // Every line of a subitem is indented by four spaces, the separator between subitems included,
    // which is why one expected line holds nothing but spaces. A missing URL is spelled out, so
    // each link keeps its two lines.
    EXPECT_EQ(inner.treeDescription(),
        QStringLiteral("Collection description: Inner\n\n"
                       "    URL: https://example.org/a%20b\n"
                       "    Description: Site\n"
                       "    \n"
                       "    URL: No link provided\n"
                       "    Description: Nothing"));
    // make_shared can't deduce a type from a bare braced list, so the vector type is written out
    // here.
    auto innerPtr = std::make_shared<DescriptiveTreeItemImp>(
        QStringLiteral("Inner"), std::vector<DescriptiveTreeItem::Item>{none});
    const DescriptiveTreeItemImp outer(QStringLiteral("Outer"), {innerPtr});
    // Indentation adds up by level: Inner sits at four spaces, and its link, already indented once
    // inside Inner, ends at eight. The blank line under Inner's heading gains four spaces too,
    // while the one under Outer's stays empty.
    EXPECT_EQ(outer.treeDescription(),
        QStringLiteral("Collection description: Outer\n\n"
                       "    Collection description: Inner\n"
                       "    \n"
                       "        URL: No link provided\n"
                       "        Description: Nothing"));
}

TEST(LinkTreeTest, UpdateFeedLinksFollowTheBundle)
{
    QTemporaryDir dir;
    // Builds a minimal bundle on disk, a folder with Contents/Info.plist holding the given keys.
    // The plist is written before the bundle is opened, so its keys are there to be read.
    auto bundleWith = [&](const QString& name, const QVariantMap& info) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path + QStringLiteral("/Contents"));
        EXPECT_TRUE(platform::PropertyList::writeFile(
            path + QStringLiteral("/Contents/Info.plist"), info, platform::PropertyList::Format::Xml));
        return platform::Bundle::withPath(path);
    };
    const auto with = UpdateFeedLinks::make(bundleWith(
        QStringLiteral("A.app"), {{QStringLiteral("SUFeedURL"), QStringLiteral("https://example.org/appcast.xml")}}));
    EXPECT_EQ(with->description(), QString::fromLatin1(UpdateFeedLinks::kUpdaterName));
    ASSERT_EQ(with->subitems().size(), 1u);
    EXPECT_TRUE(
        with->subitems().front()->treeDescription().startsWith(QStringLiteral("URL: https://example.org/appcast.xml")));
    EXPECT_TRUE(UpdateFeedLinks::make(bundleWith(QStringLiteral("B.app"), {{QStringLiteral("SUFeedURL"), QString()}}))
                    ->subitems()
                    .empty());
    // Without the key the result is still an object, just one with no subitems, so it can be used
    // without a null check here.
    EXPECT_TRUE(UpdateFeedLinks::make(bundleWith(QStringLiteral("C.app"), {}))->subitems().empty());
}

} // namespace
