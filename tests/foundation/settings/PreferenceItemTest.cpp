/*
 * Checks how a preference item reads, caches, writes and announces its value over a plist-backed
 * store. An assignment is first compared with the current value, then put to the delegate, then
 * stored and flushed. Listeners hear of the assignment and again of a successful flush, so the
 * tests count notices as well as compare values. The fixture supplies a working store and one that
 * can't be written, and reads the file again through new defaults to see what reached the disk.
 */
#include "foundation/settings/PreferenceItem.h"
#include "foundation/logging/Logger.h"
#include "foundation/settings/BridgedPreferenceItem.h"
#include "foundation/settings/ConstPreferenceItemWithBundleSourceLoader.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Counts the two kinds of notice apart, because a refused change must raise rejected and leave
// changed alone.
struct CountingListener : PreferenceItemListener {
    int changed = 0;
    int rejected = 0;
    void preferenceItemValueChanged(PreferenceItemBase&) override { ++changed; }
    void preferenceItemValueChangeRejected(PreferenceItemBase&) override { ++rejected; }
};

// Gives a switchable answer and counts the questions, so a test can also show that the delegate
// was not asked.
struct Veto : PreferenceItemDelegate {
    bool allow = true;
    int asked = 0;
    bool preferenceItemShouldChangeValue(PreferenceItemBase&) override
    {
        ++asked;
        return allow;
    }
};

// A store over a plist file in a temporary folder; broken() points one at a path that cannot be
// written (its parent is a plain file), so every flush fails even for root.
class PreferenceStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::shared_ptr<platform::UserDefaults> defaultsAt(const QString& file)
    {
        return std::make_shared<platform::UserDefaults>(file);
    }
    std::shared_ptr<PlistStorageObservableImplementation> storage()
    {
        // Kept in the fixture so that a test can look at or alter the store beneath the item. A
        // further call replaces it, and m_defaults then refers to the newer one.
        m_defaults = defaultsAt(m_dir.filePath(QStringLiteral("store.plist")));
        return PlistStorageObservableImplementation::create(std::make_shared<UserDefaultsPlistStorage>(m_defaults));
    }
    std::shared_ptr<PlistStorageObservableImplementation> broken()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        m_defaults = defaultsAt(m_dir.filePath(QStringLiteral("blocker/store.plist")));
        return PlistStorageObservableImplementation::create(std::make_shared<UserDefaultsPlistStorage>(m_defaults));
    }
    QVariant onDisk(const QString& key)
    {
        // A new UserDefaults has to load the file, so it shows what was flushed, whereas
        // m_defaults may hold values that never reached the disk.
        auto reread = defaultsAt(m_dir.filePath(QStringLiteral("store.plist")));
        return reread->object(key);
    }

    // Declared first and so destroyed last, after the fixture has let go of the defaults that use
    // a file in it.
    QTemporaryDir m_dir;
    std::shared_ptr<platform::UserDefaults> m_defaults;
};

TEST_F(PreferenceStore, EmptyStoreReadsDefaultAndWritesNothing)
{
    auto item = PreferenceItem<qint64>::create(5, QStringLiteral("count"), storage());
    EXPECT_EQ(item->value(), 5);
    // Reading must not write the default back, so a key that was never set stays absent from the
    // store.
    EXPECT_FALSE(m_defaults->object(QStringLiteral("count")).isValid());
}

TEST_F(PreferenceStore, AssignmentWritesFlushesAndTellsListenersTwice)
{
    auto item = PreferenceItem<bool>::create(false, QStringLiteral("flag"), storage());
    auto listener = std::make_shared<CountingListener>();
    item->listeners().add(listener);

    EXPECT_TRUE(item->setValue(true));
    EXPECT_TRUE(item->value());
    // One notice is for the assignment and one for the flush after it, so a listener must cope
    // with hearing twice of a single change.
    EXPECT_EQ(listener->changed, 2);
    EXPECT_EQ(onDisk(QStringLiteral("flag")), QVariant(true));

    // The current value again: nothing written, nobody told.
    EXPECT_TRUE(item->setValue(true));
    EXPECT_EQ(listener->changed, 2);
}

TEST_F(PreferenceStore, RoundTripsEveryValueType)
{
    auto store = storage();
    auto b = PreferenceItem<bool>::create(false, QStringLiteral("b"), store);
    auto i = PreferenceItem<qint64>::create(0, QStringLiteral("i"), store);
    auto d = PreferenceItem<double>::create(0.0, QStringLiteral("d"), store);
    auto s = PreferenceItem<QString>::create(QString(), QStringLiteral("s"), store);
    // Whole seconds in UTC, so that a stored form without fractions or a time zone still compares
    // equal.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    auto t = PreferenceItem<QDateTime>::create(QDateTime(), QStringLiteral("t"), store);
    b->setValue(true);
    i->setValue(-42);
    d->setValue(0.25);
    s->setValue(QStringLiteral("text"));
    t->setValue(when);

    // A second store over the same file shares no memory with the first, so these values have been
    // through the disk. The defaults given below differ from the values written, so a lost key
    // can't go unnoticed.
    auto reread = PlistStorageObservableImplementation::create(
        std::make_shared<UserDefaultsPlistStorage>(defaultsAt(m_dir.filePath(QStringLiteral("store.plist")))));
    EXPECT_TRUE(PreferenceItem<bool>::create(false, QStringLiteral("b"), reread)->value());
    EXPECT_EQ(PreferenceItem<qint64>::create(0, QStringLiteral("i"), reread)->value(), -42);
    EXPECT_EQ(PreferenceItem<double>::create(0.0, QStringLiteral("d"), reread)->value(), 0.25);
    EXPECT_EQ(PreferenceItem<QString>::create(QString(), QStringLiteral("s"), reread)->value(), QStringLiteral("text"));
    EXPECT_EQ(PreferenceItem<QDateTime>::create(QDateTime(), QStringLiteral("t"), reread)->value(), when);

    // Built on an existing item and not on a key, so it must show the value that item holds.
    const IntBridgedPreferenceItem bridged(i);
    EXPECT_EQ(bridged.value(), -42);
}

TEST_F(PreferenceStore, FailedWriteIsReportedAndToldOnce)
{
    std::vector<QString> errors;
    // The sink holds errors by reference while the logger outlives this test, so it must be taken
    // out before the vector is gone. That happens ahead of the ASSERT below, which could otherwise
    // leave the test with the sink still set.
    Logger::shared().setSink([&](Logger::Level level, const QString&, const QString& message) {
        if (level == Logger::Level::Error)
            errors.push_back(message);
    });
    auto item = PreferenceItem<qint64>::create(1, QStringLiteral("interval"), broken());
    auto listener = std::make_shared<CountingListener>();
    item->listeners().add(listener);

    EXPECT_FALSE(item->setValue(7));
    Logger::shared().setSink(nullptr);

    // Only the assignment is told; the second notice belongs to a successful flush, and there was
    // none.
    EXPECT_EQ(listener->changed, 1);
    EXPECT_EQ(item->value(), 7); // kept in memory for this run
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the key, so that the log tells which preference was not saved.
    EXPECT_TRUE(errors.front().contains(QStringLiteral("interval")));
}

TEST_F(PreferenceStore, DelegateVetoLeavesStoreAndCache)
{
    auto item = PreferenceItem<QString>::create(QStringLiteral("a"), QStringLiteral("name"), storage());
    auto listener = std::make_shared<CountingListener>();
    auto veto = std::make_shared<Veto>();
    veto->allow = false;
    item->listeners().add(listener);
    // The item doesn't keep its delegate alive, so veto must be held here for as long as it is to
    // be asked.
    item->setDelegate(veto);

    item->setValue(QStringLiteral("b"));
    EXPECT_EQ(item->value(), QStringLiteral("a"));
    EXPECT_EQ(listener->rejected, 1);
    EXPECT_EQ(listener->changed, 0);
    // The delegate is asked before the store is touched, so a refused value leaves no key behind,
    // and the "a" read above is just the default.
    EXPECT_FALSE(m_defaults->object(QStringLiteral("name")).isValid());

    // The current value never reaches the delegate.
    item->setValue(QStringLiteral("a"));
    // Still 1, from the attempt with "b".
    EXPECT_EQ(veto->asked, 1);

    // A delegate that is gone lets changes through.
    veto.reset();
    item->setValue(QStringLiteral("c"));
    EXPECT_EQ(item->value(), QStringLiteral("c"));
}

TEST_F(PreferenceStore, ResetAlwaysCountsAsChange)
{
    auto item = PreferenceItem<double>::create(0.5, QStringLiteral("ratio"), storage());
    auto listener = std::make_shared<CountingListener>();
    item->listeners().add(listener);
    // Already at its default: the flush notice finds nothing new, the reset itself still counts.
    item->reset();
    EXPECT_EQ(listener->changed, 1);
    EXPECT_EQ(item->value(), 0.5);

    item->setValue(0.75);
    // The earlier reset gave 1 and this assignment adds two, for the change and its flush. The
    // next reset also adds two, making 5, because its flush notice now finds a value that differs.
    EXPECT_EQ(listener->changed, 3);
    item->reset();
    EXPECT_EQ(listener->changed, 5);
    EXPECT_EQ(item->value(), 0.5);
    // Reset removes the key instead of storing 0.5, so the item goes back to following whatever
    // default it is created with.
    EXPECT_FALSE(onDisk(QStringLiteral("ratio")).isValid());
}

TEST_F(PreferenceStore, DamagedStoredValuesReadAsDefault)
{
    auto store = storage();
    // The value comes first and the key second. These go straight into the defaults before the
    // items exist, so they are the first thing the items read.
    m_defaults->setObject(QStringLiteral("not a number"), QStringLiteral("count"));
    m_defaults->setObject(2, QStringLiteral("flag"));
    m_defaults->setObject(2.5, QStringLiteral("whole"));
    auto count = PreferenceItem<qint64>::create(3, QStringLiteral("count"), store);
    auto flag = PreferenceItem<bool>::create(true, QStringLiteral("flag"), store);
    auto whole = PreferenceItem<qint64>::create(9, QStringLiteral("whole"), store);
    EXPECT_EQ(count->value(), 3);
    EXPECT_TRUE(flag->value());
    // 2.5 is neither cut nor rounded to fit a whole number: the item reads its default 9, not 2 or
    // 3.
    EXPECT_EQ(whole->value(), 9);

    // The first different assignment overwrites the text.
    count->setValue(4);
    EXPECT_EQ(onDisk(QStringLiteral("count")), QVariant(qlonglong(4)));
}

TEST_F(PreferenceStore, TruncatedFileGivesDefaultsAndIsKeptAside)
{
    const QString path = m_dir.filePath(QStringLiteral("store.plist"));
    // Half of a valid plist gives a file that exists and begins well but can't be parsed, as after
    // a write that was cut short.
    const auto bytes = platform::PropertyList::encode(
        QVariantMap{{QStringLiteral("count"), 12}}, platform::PropertyList::Format::Xml);
    ASSERT_TRUE(bytes.ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.value().left(bytes.value().size() / 2));
    // Closing writes out the buffered bytes, and must come before storage() reads the file.
    file.close();

    auto item = PreferenceItem<qint64>::create(3, QStringLiteral("count"), storage());
    EXPECT_EQ(item->value(), 3);
    // Falling back to defaults must not lose the old file: its new place is reported, and a file
    // is there.
    EXPECT_FALSE(m_defaults->damagedFilePath().isEmpty());
    EXPECT_TRUE(QFile::exists(m_defaults->damagedFilePath()));
}

TEST_F(PreferenceStore, OutsideWriteShowsAfterNoticeForKeyOrAnyKey)
{
    auto store = storage();
    auto item = PreferenceItem<qint64>::create(0, QStringLiteral("k"), store);
    auto listener = std::make_shared<CountingListener>();
    item->listeners().add(listener);
    // Written past the observable storage, so no notice is sent and the item goes on showing 0.
    m_defaults->setObject(8, QStringLiteral("k"));
    EXPECT_EQ(item->value(), 0);

    // A notice for another key is ignored. A nullopt key means that any value may have changed, so
    // the item reads the store again, finds 8 and tells its listener once.
    item->plistStorageDidSynchronizeValueForKey(*store, QStringLiteral("other"));
    EXPECT_EQ(item->value(), 0);
    item->plistStorageDidSynchronizeValueForKey(*store, std::nullopt);
    EXPECT_EQ(item->value(), 8);
    EXPECT_EQ(listener->changed, 1);
}

TEST_F(PreferenceStore, ObservableStorageQueuesSyncNoticesUntilAFlushSucceeds)
{
    // Keeps the two kinds of notice in separate lists, in order of arrival, so the test can tell a
    // change from a completed flush.
    struct Recorder : PlistStorageDelegate {
        QStringList changed, synced;
        void plistStorageDidChangeValueForKey(PlistStorage&, const std::optional<QString>& k) override
        {
            changed << k.value_or(QString());
        }
        void plistStorageDidSynchronizeValueForKey(PlistStorage&, const std::optional<QString>& k) override
        {
            synced << k.value_or(QString());
        }
    };
    // A base whose flush fails until told otherwise.
    struct FlakyBase : PlistStorage {
        // Only synchronize depends on this; writes land in the map either way, as with a store
        // whose memory is ahead of its file.
        bool ok = false;
        QVariantMap map;
        QVariant object(const QString& k) const override { return map.value(k); }
        void set(const QVariant& v, const QString& k) override { map.insert(k, v); }
        void removeObject(const QString& k) override { map.remove(k); }
        bool synchronize() override { return ok; }
        QString storageIdentifier() const override { return QStringLiteral("flaky"); }
        void reloadFromStore() override {}
    };
    auto base = std::make_shared<FlakyBase>();
    auto store = PlistStorageObservableImplementation::create(base);
    auto recorder = std::make_shared<Recorder>();
    store->listeners().add(recorder);

    // Both writes are told as changes at once, while their sync notices wait because the base
    // doesn't flush.
    store->setValue<qint64>(1, QStringLiteral("a"));
    store->setValue<qint64>(2, QStringLiteral("b"));
    EXPECT_EQ(recorder->changed, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(recorder->synced.isEmpty());

    base->ok = true;
    // One successful flush releases the whole queue, in the order of the writes.
    EXPECT_TRUE(store->synchronize());
    EXPECT_EQ(recorder->synced, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // A storage freed before its flush runs its queued notices as nothing.
    auto doomed = PlistStorageObservableImplementation::create(base);
    doomed->set(QVariant(1), QStringLiteral("c"));
    doomed.reset();
}

TEST_F(PreferenceStore, StorageIdentifiers)
{
    EXPECT_EQ(UserDefaultsPlistStorage(defaultsAt(m_dir.filePath(QStringLiteral("x.plist")))).storageIdentifier(),
        QStringLiteral("UserDefaults.nonStandard"));
    // Only the ending is compared, as this test doesn't settle the text before it.
    EXPECT_TRUE(
        UserDefaultsPlistStorage::standard()->storageIdentifier().endsWith(QStringLiteral("-UserDefaults.standard")));
}

TEST_F(PreferenceStore, BundleSourceLoaderSeedsFromInfoOrKeepsStored)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Test.app/Contents"));
    const QString bundlePath = m_dir.filePath(QStringLiteral("Test.app"));
    ASSERT_TRUE(platform::PropertyList::writeFile(bundlePath + QStringLiteral("/Contents/Info.plist"),
        QVariantMap{{QStringLiteral("SuiteFlag"), true}}, platform::PropertyList::Format::Xml));
    const platform::Bundle bundle = platform::Bundle::withPath(bundlePath);
    auto store = storage();
    // The stored false differs from the true in the bundle, so the result shows which one wins.
    // The bundle's value is returned and also written over the stored one.
    m_defaults->setBool(false, QStringLiteral("suite"));
    EXPECT_EQ(ConstPreferenceItemWithBundleSourceLoader::load<bool>(
                  QStringLiteral("suite"), QStringLiteral("SuiteFlag"), store, bundle),
        std::optional<bool>(true));
    EXPECT_EQ(m_defaults->object(QStringLiteral("suite")), QVariant(true));

    // Absent from the bundle: what was stored, or nothing.
    EXPECT_EQ(ConstPreferenceItemWithBundleSourceLoader::load<bool>(
                  QStringLiteral("suite"), QStringLiteral("Missing"), store, bundle),
        std::optional<bool>(true));
    EXPECT_EQ(ConstPreferenceItemWithBundleSourceLoader::load<bool>(
                  QStringLiteral("never"), QStringLiteral("Missing"), store, bundle),
        std::nullopt);
    // The form with a fallback as third argument returns it as a plain value where the other form
    // gives nullopt.
    EXPECT_FALSE(ConstPreferenceItemWithBundleSourceLoader::load<bool>(
        QStringLiteral("never"), QStringLiteral("Missing"), false, store, bundle));
}

TEST_F(PreferenceStore, SuiteEditionFlagOfTheBuiltBundleReadsAsItsBoolean)
{
    // This is the bundle of the running test program, so the test depends on the build having put
    // the key into its Info.plist.
    const platform::Bundle bundle = platform::Bundle::main();
    ASSERT_TRUE(bundle.isValid());
    // The type is checked by itself, so a flag written into the plist as text is caught here and
    // not as a puzzling value further down.
    EXPECT_EQ(bundle.infoValue(QStringLiteral("ZTP_KEY_Suite")).typeId(), QMetaType::Bool);
    auto store = storage();
    // The macro is fixed at compile time, so either edition expects its own value. The bool cast
    // gives it the same type as the loaded flag.
    EXPECT_EQ(ConstPreferenceItemWithBundleSourceLoader::load<bool>(
                  QStringLiteral("ZTP_KEY_Suite"), QStringLiteral("ZTP_KEY_Suite"), store, bundle),
        std::optional<bool>(bool(VIRELLE_SUITE_EDITION)));
    EXPECT_EQ(m_defaults->object(QStringLiteral("ZTP_KEY_Suite")), QVariant(bool(VIRELLE_SUITE_EDITION)));
}

} // namespace
