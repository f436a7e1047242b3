/*
 * Exercises the settings layer against real property list files in a temporary folder, together
 * with bundle facts and their text helpers. A typed wrapper or checker reads and writes through a
 * UserDefaults store, and the tests also change the store behind its back to see when the default
 * comes back. The storage test joins two synchronizing storages through one notification centre
 * built on an in-memory facade, then counts posts and listener calls. The bundle test writes an
 * Info.plist first and then reads it through a Bundle.
 */
#include "foundation/settings/FreshChecker.h"
#include "foundation/settings/PlistStorageNotificationCenterImplementation.h"
#include "foundation/settings/PlistStorageNotificationsSynchronizable.h"
#include "foundation/settings/UserDefault.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "foundation/system/BundleInfo.h"
#include "foundation/system/MainBundleExtensionObj.h"
#include "foundation/system/ZeltranoGeneral.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include <map>

namespace {

// The folder is new for each test and is deleted with the fixture, so no stored value leaks from
// one test into the next.
class TempStore : public ::testing::Test {
protected:
    std::shared_ptr<platform::UserDefaults> makeStore(const QString& name = QStringLiteral("s.plist"))
    {
        return std::make_shared<platform::UserDefaults>(m_dir.filePath(name));
    }
    QTemporaryDir m_dir;
};

// Gives the wrapper a type that is not a plain property list value. It offers toJson() and
// fromJson(), and the Codable test asserts at compile time that the Codable strategy is chosen for
// it.
struct Window {
    int width = 0;
    QString title;
    QJsonValue toJson() const
    {
        return QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("title"), title}};
    }
    static std::optional<Window> fromJson(const QJsonValue& v)
    {
        // A missing key yields an undefined JSON value, which fails the type tests as well, so a
        // partial object is refused as a whole instead of being filled with zeros.
        if (!v.isObject() || !v[QStringLiteral("width")].isDouble() || !v[QStringLiteral("title")].isString())
            return std::nullopt;
        return Window{v[QStringLiteral("width")].toInt(), v[QStringLiteral("title")].toString()};
    }
    bool operator==(const Window&) const = default;
};

TEST_F(TempStore, UserDefaultSimpleReadsDefaultUntilATypedValueIsStored)
{
    auto store = makeStore();
    UserDefault<bool> consent(QStringLiteral("a_sendAnonymousData"), true, store.get());
    static_assert(UserDefault<bool>::storageStrategy() == UserDefault<bool>::StorageStrategy::Simple);
    EXPECT_TRUE(consent.wrappedValue());
    // The value is the first argument and the key the second. A stored value of the wrong type is
    // treated like a missing one, so the default true is expected, not a conversion of the text.
    store->setString(QStringLiteral("yes please"), QStringLiteral("a_sendAnonymousData"));
    EXPECT_TRUE(consent.wrappedValue()); // text is not a Boolean
    consent.setWrappedValue(false);
    EXPECT_FALSE(consent.wrappedValue());
    store->removeObject(QStringLiteral("a_sendAnonymousData"));
    EXPECT_TRUE(consent.wrappedValue());
}

TEST_F(TempStore, UserDefaultNumbersSurviveTheFile)
{
    auto store = makeStore();
    UserDefault<int> count(QStringLiteral("count"), 1, store.get());
    UserDefault<float> ratio(QStringLiteral("ratio"), 0.5f, store.get());
    count.setWrappedValue(12);
    ratio.setWrappedValue(0.25f);
    ASSERT_TRUE(store->synchronize());
    // A second object on the same path has to load the values from disk, so the results cannot
    // come from what the first store holds in memory.
    platform::UserDefaults reread(m_dir.filePath(QStringLiteral("s.plist")));
    EXPECT_EQ(UserDefault<int>(QStringLiteral("count"), 1, &reread).wrappedValue(), 12);
    EXPECT_EQ(UserDefault<float>(QStringLiteral("ratio"), 0.5f, &reread).wrappedValue(), 0.25f);
    EXPECT_EQ(UserDefault<QString>(QStringLiteral("count"), QStringLiteral("d"), &reread).wrappedValue(),
        QStringLiteral("d"));
}

TEST_F(TempStore, UserDefaultCodableRoundTripsAndIgnoresDamagedBytes)
{
    auto store = makeStore();
    UserDefault<Window> window(QStringLiteral("window"), Window{100, QStringLiteral("default")}, store.get());
    static_assert(UserDefault<Window>::storageStrategy() == UserDefault<Window>::StorageStrategy::Codable);
    window.setWrappedValue(Window{640, QStringLiteral("Main")});
    EXPECT_EQ(window.wrappedValue(), (Window{640, QStringLiteral("Main")}));

    // The bytes are broken twice over: the closing brace is missing and width is a text. Reading
    // falls back to Window{100, "default"} without writing that default into the store.
    store->setObject(QByteArray("{\"width\": \"wide\""), QStringLiteral("window"));
    EXPECT_EQ(window.wrappedValue(), (Window{100, QStringLiteral("default")}));
    EXPECT_EQ(store->dataForKey(QStringLiteral("window")), QByteArray("{\"width\": \"wide\"")); // kept until assigned
}

// An in-process centre carrying text objects.
class FakeFacade : public NotificationCenterFacade {
public:
    void addObserver(const void* observer, const QString& name, const QVariant&, Handler handler) override
    {
        m_observers.emplace(observer, std::make_pair(name, std::move(handler)));
    }
    void post(const QString& name, const QVariant& object, const QVariantMap&) override
    {
        ++posts;
        // Handlers run synchronously inside post(), so the listeners can be checked right after
        // setValue() without waiting. A handler must not remove its own observer here, as that
        // would invalidate the iterator in use.
        for (auto& [observer, entry] : m_observers)
            if (entry.first == name)
                entry.second(object);
    }
    // Name and object are ignored: every registration of the observer goes at once.
    void removeObserver(const void* observer, const QString&, const QVariant&) override { m_observers.erase(observer); }
    int posts = 0;

private:
    std::multimap<const void*, std::pair<QString, Handler>> m_observers;
};

struct SyncCounter : PlistStorageDelegate {
    QStringList synced;
    void plistStorageDidChangeValueForKey(PlistStorage&, const std::optional<QString>&) override {}
    void plistStorageDidSynchronizeValueForKey(PlistStorage&, const std::optional<QString>& k) override
    {
        synced << k.value_or(QStringLiteral("<any>"));
    }
};

TEST_F(TempStore, SynchronisingStoragesTellEachOtherOnce)
{
    auto facade = std::make_shared<FakeFacade>();
    auto center = std::make_shared<PlistStorageNotificationCenterImplementation>(facade);
    auto defaults = makeStore();
    // Both storages wrap the same UserDefaults object and share one identifier, which is why a
    // notice from first reaches second.
    auto first
        = PlistStorageNotificationsSynchronizable::create(std::make_shared<UserDefaultsPlistStorage>(defaults), center);
    auto second
        = PlistStorageNotificationsSynchronizable::create(std::make_shared<UserDefaultsPlistStorage>(defaults), center);
    auto l1 = std::make_shared<SyncCounter>();
    auto l2 = std::make_shared<SyncCounter>();
    first->listeners().add(l1);
    second->listeners().add(l2);

    first->setValue<qint64>(3, QStringLiteral("k"));
    EXPECT_EQ(l1->synced, QStringList{QStringLiteral("k")});
    EXPECT_EQ(l2->synced, QStringList{QStringLiteral("k")}); // and the sender ignored its own notice
    EXPECT_EQ(facade->posts, 1); // receivers do not post again

    // Damaged or foreign notices change nothing.
    for (const QVariant& object : {QVariant(QStringLiteral("not json")), QVariant(QStringLiteral("{\"key\":\"k\"}")),
             QVariant(42), QVariant(PlistStorageNotificationInfo{QStringLiteral("other-store"), {}, {}}.toJsonText())})
        facade->post(QString::fromLatin1(PlistStorageNotificationCenterImplementation::kNotificationName), object, {});
    EXPECT_EQ(l2->synced.size(), 1);

    // A failed flush posts nothing.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    // A plain file now stands where the store's parent folder would have to be, so
    // "blocker/s.plist" cannot be created whatever the user's rights.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    auto brokenDefaults = std::make_shared<platform::UserDefaults>(m_dir.filePath(QStringLiteral("blocker/s.plist")));
    auto broken = PlistStorageNotificationsSynchronizable::create(
        std::make_shared<UserDefaultsPlistStorage>(brokenDefaults), center);
    // The counter already includes the four notices posted by hand above, 1 + 4 = 5, so the check
    // compares with a snapshot.
    const int postsBefore = facade->posts;
    EXPECT_FALSE(broken->setValue<qint64>(1, QStringLiteral("k")));
    EXPECT_EQ(facade->posts, postsBefore);

    // Removing the handlers of one identifier removes them for every storage that shares it.
    center->removeHandlers(*first);
    first->setValue<qint64>(4, QStringLiteral("k"));
    EXPECT_EQ(l2->synced.size(), 1);
}

TEST(PlistStorageNotificationInfoTest, JsonForm)
{
    const PlistStorageNotificationInfo info{QStringLiteral("id"), QStringLiteral("0x1"), std::nullopt};
    // The absent third member is left out instead of written as null, and the keys come in
    // alphabetical order, so the text can be compared literally.
    EXPECT_EQ(info.toJsonText(), QStringLiteral("{\"senderAddressIdentifier\":\"0x1\",\"senderIdentifier\":\"id\"}"));
    EXPECT_EQ(PlistStorageNotificationInfo::fromJsonText(info.toJsonText()), info);
    // Unknown keys are ignored and missing optional ones stay empty, but a senderIdentifier that
    // is not a text, like the 5 below, rejects the whole notice.
    EXPECT_EQ(PlistStorageNotificationInfo::fromJsonText(QStringLiteral("{\"senderIdentifier\":\"id\",\"extra\":1}")),
        (PlistStorageNotificationInfo{QStringLiteral("id"), {}, {}}));
    EXPECT_EQ(PlistStorageNotificationInfo::fromJsonText(QStringLiteral("{\"senderIdentifier\":5}")), std::nullopt);
    EXPECT_EQ(PlistStorageNotificationInfo::fromJsonText(QStringLiteral("[1,2")), std::nullopt);
}

TEST_F(TempStore, FreshCheckerMarksAndLowers)
{
    auto store = makeStore();
    FreshChecker checker(store.get(), QStringLiteral("news_version"));
    // Nothing is stored yet, so 5 is fresh. After 5 is marked, the same version is stale and 6 is
    // fresh: a version counts as fresh when it is greater than the mark.
    EXPECT_TRUE(checker.isVersionFresh(5));
    EXPECT_TRUE(checker.markVersionAsNotFresh(5));
    EXPECT_FALSE(checker.isVersionFresh(5));
    EXPECT_TRUE(checker.isVersionFresh(6));
    checker.markVersionAsNotFresh(2); // a smaller mark lowers it again
    EXPECT_TRUE(checker.isVersionFresh(3));
    store->setString(QStringLiteral("7"), QStringLiteral("news_version"));
    EXPECT_TRUE(checker.isVersionFresh(1)); // text counts as nothing stored
}

TEST_F(TempStore, BundleFactsFromAnInfoDictionary)
{
    const QString bundlePath = m_dir.filePath(QStringLiteral("Tool.app"));
    QDir().mkpath(bundlePath + QStringLiteral("/Contents"));
    ASSERT_TRUE(platform::PropertyList::writeFile(bundlePath + QStringLiteral("/Contents/Info.plist"),
        QVariantMap{{QStringLiteral("CFBundleName"), QStringLiteral("Tool")},
            {QStringLiteral("CFBundleShortVersionString"), 3},
            {QStringLiteral("CFBundleVersion"), QStringLiteral("42")}},
        platform::PropertyList::Format::Xml));
    const platform::Bundle bundle = platform::Bundle::withPath(bundlePath);
    EXPECT_EQ(BundleInfo::appName(bundle), std::optional<QString>(QStringLiteral("Tool")));
    EXPECT_EQ(BundleInfo::appVersion(bundle), std::nullopt); // present but not a text
    EXPECT_EQ(BundleInfo::appBuildVersion(bundle), std::optional<QString>(QStringLiteral("42")));
    EXPECT_EQ(BundleInfo::teamIdentifierPrefix(bundle), std::nullopt);
    EXPECT_EQ(BundleInfo::appDisplayName(bundle), QStringLiteral("Tool"));
    EXPECT_FALSE(BundleInfo::appDisplayName(platform::Bundle()).isEmpty());
}

TEST(BundleInfoTest, MajorVersionAndEditionSuffix)
{
    // The part before the first dot must be a whole signed number: "3.2.1" gives 3 and "-2.1"
    // gives -2, while "1a.2" fails on the letter. The long row of nines exceeds the qint64 maximum
    // of 9223372036854775807 and gives nullopt, not a clamped number.
    const std::pair<std::optional<QString>, std::optional<qint64>> versions[] = {{QStringLiteral("3.2.1"), 3},
        {QStringLiteral("12"), 12}, {QStringLiteral("+4.0"), 4}, {QStringLiteral("-2.1"), -2},
        {QStringLiteral("beta"), std::nullopt}, {QString(), std::nullopt}, {std::nullopt, std::nullopt},
        {QStringLiteral("99999999999999999999.1"), std::nullopt}, {QStringLiteral("1a.2"), std::nullopt}};
    for (const auto& [version, major] : versions)
        EXPECT_EQ(BundleInfo::majorVersion(version), major) << version.value_or(QStringLiteral("<none>")).toStdString();

    // The suffix goes whether it is written PRO, Pro or pro, but it needs the space before it, so
    // "ToolPro" stays. " Pro" also stays, since cutting it would leave an empty name.
    const std::pair<std::optional<QString>, std::optional<QString>> names[] = {
        {QStringLiteral("Tool PRO"), QStringLiteral("Tool")}, {QStringLiteral("Tool Pro"), QStringLiteral("Tool")},
        {QStringLiteral("Tool pro"), QStringLiteral("Tool")}, {QStringLiteral("ToolPro"), QStringLiteral("ToolPro")},
        {QStringLiteral("Tool Professional"), QStringLiteral("Tool Professional")},
        {QStringLiteral(" Pro"), QStringLiteral(" Pro")}, {std::nullopt, std::nullopt}};
    for (const auto& [name, expected] : names)
        EXPECT_EQ(MainBundleExtensionObj::nameWithRemovedProSuffix(name), expected);

    // The test bundle carries "VIRELLE." as its prefix.
    EXPECT_EQ(ZeltranoGeneral::teamIdentifier(), QStringLiteral("VIRELLE"));
    EXPECT_EQ(BundleInfo::mainBundleMajorVersion(), BundleInfo::majorVersion(BundleInfo::appVersion()));
}

} // namespace
