/*
 * Checks the preferences model against real plist files in a temporary folder: the key and default
 * of its settings, how older keys feed the defaults of newer ones, and who hears about a change.
 * The fixture opens a store, wraps it for the model and passes in a fake login switch. Tests act
 * through the model, then look at the model again or at the file through a second store. Every
 * model of one test uses the same file path and fake, so looping tests must clear both leftovers
 * themselves. The last test skips the model and checks the consent setting.
 */
#include "preferences/settings/PreferencesModel.h"

#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "preferences/login/HelperAppLoginSwitch.h"
#include "preferences/settings/PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier.h"
#include "preferences/settings/UserDefaultsAnalyticsConsentSettings.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace {

// Answers synchronously: a failure runs the block inside the call, before the caller gets control
// back. That lets a test compare the model's return value with `succeeds` right away.
struct FakeLoginSwitch : HelperAppLoginSwitch {
    bool succeeds = true;
    int calls = 0;
    bool lastEnabled = false;
    void setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed) override
    {
        ++calls;
        lastEnabled = enabled;
        // Success is reported by no callback at all; an empty block is tolerated.
        if (!succeeds && failed)
            failed();
    }
};

// The same object is passed as both arguments of the model's setter, so it needs both bases.
// Deleting it is how the test checks that the model lets go of it.
struct LargeAppListener : QObject, PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier {
    int told = 0;
    void preferencesModelShouldCleanupMemoryIfLargeAppQuitsValueChanged(PreferencesModel&) override { ++told; }
};

// A model over a plist file of its own; `stored` is written to the file before the model exists.
class PreferencesModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The returned reference lives until the next call of model() or a reset of m_model. With no
    // argument the store starts without keys of its own.
    PreferencesModel& model(const QVariantMap& stored = {})
    {
        // The path is the same on every call, so a file left by an earlier model in the same test
        // is read again unless the test removes it.
        m_defaults = std::make_shared<platform::UserDefaults>(m_dir.filePath(QStringLiteral("prefs.plist")));
        for (auto it = stored.begin(); it != stored.end(); ++it)
            m_defaults->setObject(it.value(), it.key());
        // Puts the prepared values into the file too, where onDisk() can find them; the model
        // itself shares m_defaults.
        m_defaults->synchronize();
        m_model = std::make_unique<PreferencesModel>(
            PlistStorageObservableImplementation::create(std::make_shared<UserDefaultsPlistStorage>(m_defaults)),
            &m_login);
        return *m_model;
    }
    // Opens a second store on the path, so the answer comes from the file and not from what
    // m_defaults holds in memory. An invalid QVariant means the key is absent.
    QVariant onDisk(const QString& key)
    {
        return platform::UserDefaults(m_dir.filePath(QStringLiteral("prefs.plist"))).object(key);
    }

    // Members are destroyed in reverse order: the model goes first, while the login switch it
    // points to still exists, and the folder goes last.
    QTemporaryDir m_dir;
    std::shared_ptr<platform::UserDefaults> m_defaults;
    FakeLoginSwitch m_login;
    std::unique_ptr<PreferencesModel> m_model;
};

TEST_F(PreferencesModelTest, FreshStoreGivesEveryKeyItsDefault)
{
    PreferencesModel& m = model();
    EXPECT_EQ(m.autoFreeUpMemory()->key(), "AutoFree");
    EXPECT_FALSE(m.autoFreeUpMemory()->value());
    EXPECT_EQ(m.memoryUsageLimitToAutofree()->key(), "UsageLimit");
    EXPECT_DOUBLE_EQ(m.memoryUsageLimitToAutofree()->value(), 0.8);
    EXPECT_EQ(m.cpuUsageLimitToAutofree()->key(), "CPUUsageLimit");
    EXPECT_DOUBLE_EQ(m.cpuUsageLimitToAutofree()->value(), 0.2);
    EXPECT_EQ(m.frequencyForToAutofreeOld()->key(), "Frequency");
    EXPECT_EQ(m.frequencyForToAutofreeOld()->value(), 1);
    EXPECT_EQ(m.frequencyForToAutofree()->key(), "FrequencyNew");
    // This default is derived: with no older key stored, that key reads as 1, and index 1 stands
    // for 14400.
    EXPECT_DOUBLE_EQ(m.frequencyForToAutofree()->value(), 14400);
    EXPECT_EQ(m.shouldCleanupMemoryIfLargeAppQuits()->key(), "PurgeAfterHugeAppQuit");
    EXPECT_FALSE(m.shouldCleanupMemoryIfLargeAppQuits()->value());
    EXPECT_EQ(m.visionIndexOld()->key(), "VisionPrefIndex");
    EXPECT_EQ(m.visionIndexOld()->value(), 1);
    EXPECT_EQ(m.visionIndex()->key(), "VisionPrefIndexEx");
    EXPECT_EQ(m.visionIndex()->value(), 1);
    EXPECT_EQ(m.scanDiskUsageAtAppStartUp()->key(), "main_window:disk_usage_state:detailed");
    EXPECT_TRUE(m.scanDiskUsageAtAppStartUp()->value());
    EXPECT_EQ(m.showNotificationAfreFreeUp()->key(), "ShowFreeUpNotification");
    EXPECT_TRUE(m.showNotificationAfreFreeUp()->value());
    EXPECT_EQ(m.isFreeUpSectionExpanded()->key(), "IsFreeUpSectionExpanded");
    EXPECT_FALSE(m.isFreeUpSectionExpanded()->value());
    // Reading defaults writes nothing, the older keys included.
    EXPECT_TRUE(m_defaults->storedKeys().isEmpty());
}

// No synchronize() comes between the setters and onDisk(), so setValue() itself has to bring the
// value to the file.
TEST_F(PreferencesModelTest, WritesLandUnderTheKeysWithTheirTypes)
{
    PreferencesModel& m = model();
    m.autoFreeUpMemory()->setValue(true);
    m.memoryUsageLimitToAutofree()->setValue(0.65);
    m.frequencyForToAutofree()->setValue(600);
    m.visionIndex()->setValue(4);
    EXPECT_EQ(onDisk("AutoFree").typeId(), QMetaType::Bool);
    EXPECT_EQ(onDisk("AutoFree").toBool(), true);
    EXPECT_DOUBLE_EQ(onDisk("UsageLimit").toDouble(), 0.65);
    EXPECT_DOUBLE_EQ(onDisk("FrequencyNew").toDouble(), 600);
    EXPECT_EQ(onDisk("VisionPrefIndexEx").toLongLong(), 4);
    // The older keys are only read as a source of defaults; setting the new values must not create
    // them.
    EXPECT_FALSE(onDisk("Frequency").isValid());
    EXPECT_FALSE(onDisk("VisionPrefIndex").isValid());
}

struct FrequencyCase {
    QVariantMap stored;
    double expected;
};

TEST_F(PreferencesModelTest, FrequencyDefaultFollowsTheOlderKeyAndTheTestIntervals)
{
    // Without "FrequencyNew" the older index picks the number: 0 gives 28800, 1 gives 14400, 2
    // gives 7200, 3 gives 300, and other values count as 1. A test interval replaces the number of
    // its own index only, RARELY for 0, NORMALLY for 1, OFTEN for 2, and only if it is stored as a
    // number. So index 2 with OFTEN 60 gives 60, while index 3 with the same interval stays at
    // 300.
    const FrequencyCase cases[] = {
        {{{"Frequency", 0}}, 28800},
        {{{"Frequency", 1}}, 14400},
        {{{"Frequency", 2}}, 7200},
        {{{"Frequency", 3}}, 300},
        {{{"Frequency", 7}}, 14400},
        {{{"Frequency", -1}}, 14400},
        {{{"Frequency", QStringLiteral("2")}}, 14400}, // text is not a number: the older default 1
        {{{"Frequency", 2}, {"ATEST:PURGE_FREG_OFTEN", 60}}, 60},
        {{{"Frequency", 2}, {"ATEST:PURGE_FREG_OFTEN", QStringLiteral("60")}}, 7200},
        {{{"Frequency", 0}, {"ATEST:PURGE_FREG_RARELY", 90.5}}, 90.5},
        {{{"ATEST:PURGE_FREG_NORMALLY", 120}}, 120},
        {{{"Frequency", 3}, {"ATEST:PURGE_FREG_OFTEN", 60}}, 300},
        // A stored new key wins over whatever the older one says.
        {{{"Frequency", 0}, {"FrequencyNew", 42.0}}, 42},
        {{{"Frequency", 3}, {"FrequencyNew", -5.0}}, -5},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(
            QVariant(c.stored).toString().toStdString() + " " + QStringList(c.stored.keys()).join(',').toStdString());
        EXPECT_DOUBLE_EQ(model(c.stored).frequencyForToAutofree()->value(), c.expected);
        // Each case needs an empty file. Left behind, index 0 and RARELY 90.5 would make the
        // following case, which stores only NORMALLY 120, read 90.5.
        m_model.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.plist")));
    }
}

struct VisionCase {
    QVariantMap stored;
    qint64 expected;
};

TEST_F(PreferencesModelTest, TitleModeDefaultMapsTheOlderFourModes)
{
    // The older modes 0, 1, 2, 3 become 0, 1, 3, 4, and anything else becomes 1. The new value 2
    // has no older counterpart, so it can come only from the new key, as in the last case.
    const VisionCase cases[] = {
        {{}, 1},
        {{{"VisionPrefIndex", 0}}, 0},
        {{{"VisionPrefIndex", 1}}, 1},
        {{{"VisionPrefIndex", 2}}, 3},
        {{{"VisionPrefIndex", 3}}, 4},
        {{{"VisionPrefIndex", 5}}, 1},
        {{{"VisionPrefIndex", -1}}, 1},
        {{{"VisionPrefIndex", QStringLiteral("oops")}}, 1},
        {{{"VisionPrefIndex", 3}, {"VisionPrefIndexEx", 2}}, 2},
    };
    for (const VisionCase& c : cases) {
        SCOPED_TRACE(QStringList(c.stored.keys()).join(',').toStdString());
        EXPECT_EQ(model(c.stored).visionIndex()->value(), c.expected);
        m_model.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.plist")));
    }
}

// Two kinds of bad value are handled at different levels. A wrong type, such as text for a number
// or a list, makes the item give its default. A number out of range has the right type and passes
// through the item.
TEST_F(PreferencesModelTest, BadStoredValuesReadAsDefaultsAndStayStored)
{
    PreferencesModel& m = model({{"UsageLimit", QStringLiteral("lots")}, {"AutoFree", QStringLiteral("YES")},
        {"VisionPrefIndexEx", 99}, {"CPUUsageLimit", QVariantList{1, 2}}});
    EXPECT_DOUBLE_EQ(m.memoryUsageLimitToAutofree()->value(), 0.8);
    EXPECT_DOUBLE_EQ(m.cpuUsageLimitToAutofree()->value(), 0.2);
    EXPECT_FALSE(m.autoFreeUpMemory()->value());
    EXPECT_EQ(m.visionIndex()->value(), 99);
    // titleMode() is where the range is applied: the stored 99 becomes 1 here, although
    // visionIndex() still reports 99.
    EXPECT_EQ(m.titleMode(), 1);
    EXPECT_EQ(onDisk("UsageLimit").toString(), "lots");
    EXPECT_EQ(onDisk("VisionPrefIndexEx").toLongLong(), 99);
}

TEST_F(PreferencesModelTest, WrappersAreKeptAndShareTheModelsItems)
{
    PreferencesModel& m = model();
    // Addresses are compared: repeated calls must return the same wrapper, not an equal new one.
    EXPECT_EQ(&m.bridgedVisionIndex(), &m.bridgedVisionIndex());
    EXPECT_EQ(&m.bridgedFrequencyForToAutofree(), &m.bridgedFrequencyForToAutofree());
    EXPECT_EQ(m.bridgedAutoFreeUpMemory().source(), m.autoFreeUpMemory());
    EXPECT_EQ(m.bridgedMemoryUsageLimitToAutofree().source(), m.memoryUsageLimitToAutofree());
    EXPECT_EQ(m.bridgedCpuUsageLimitToAutofree().source(), m.cpuUsageLimitToAutofree());
    EXPECT_EQ(m.bridgedShouldCleanupMemoryIfLargeAppQuits().source(), m.shouldCleanupMemoryIfLargeAppQuits());
    EXPECT_EQ(m.bridgedVisionIndex().source(), m.visionIndex());
    EXPECT_EQ(m.bridgedScanDiskUsageAtAppStartUp().source(), m.scanDiskUsageAtAppStartUp());
    EXPECT_EQ(m.bridgedFrequencyForToAutofree().source(), m.frequencyForToAutofree());
    EXPECT_EQ(m.bridgedShowNotificationAfreFreeUp().source(), m.showNotificationAfreFreeUp());

    // Both directions are tried, since wrapper and item share one value: a write to the wrapper
    // shows in the item, then a write to the item shows in the wrapper.
    m.bridgedCpuUsageLimitToAutofree().setValue(0.35);
    EXPECT_DOUBLE_EQ(m.cpuUsageLimitToAutofree()->value(), 0.35);
    m.showNotificationAfreFreeUp()->setValue(false);
    EXPECT_FALSE(m.bridgedShowNotificationAfreFreeUp().value());
}

TEST_F(PreferencesModelTest, LargeAppListenerIsToldOncePerRealChangeOfItsSettingOnly)
{
    PreferencesModel& m = model();
    auto listener = std::make_unique<LargeAppListener>();
    m.setShouldCleanupMemoryIfLargeAppQuitsListener(listener.get(), listener.get());

    m.shouldCleanupMemoryIfLargeAppQuits()->setValue(true);
    EXPECT_EQ(listener->told, 1);
    m.bridgedShouldCleanupMemoryIfLargeAppQuits().setValue(false);
    EXPECT_EQ(listener->told, 2);
    // The value is already false, so nothing changes and the count stays at 2.
    m.bridgedShouldCleanupMemoryIfLargeAppQuits().setValue(false);
    EXPECT_EQ(listener->told, 2);
    m.frequencyForToAutofree()->setValue(60);
    m.autoFreeUpMemory()->setValue(true);
    EXPECT_EQ(listener->told, 2);

    // Held weakly: a destroyed listener is simply not called.
    listener.reset();
    EXPECT_EQ(m.shouldCleanupMemoryIfLargeAppQuitsListener(), nullptr);
    // The count is gone with the listener; this line checks that a real change after its
    // destruction still runs through.
    m.shouldCleanupMemoryIfLargeAppQuits()->setValue(true);
}

TEST_F(PreferencesModelTest, AutoStartAndAutoFreeTurnsOnAutoFreeEvenWhenLoginFails)
{
    for (bool succeeds : {true, false}) {
        // Resets the call count for the second round, where `calls` would otherwise reach 2.
        // Assigning in place keeps the address that models are given.
        m_login = FakeLoginSwitch();
        m_login.succeeds = succeeds;
        PreferencesModel& m = model();
        // The result reports the login step alone. Auto-free is switched on and written to the
        // file in both rounds.
        EXPECT_EQ(m.turnOnAutoStartAndAutoFree(), succeeds);
        EXPECT_EQ(m_login.calls, 1);
        EXPECT_TRUE(m_login.lastEnabled);
        EXPECT_TRUE(m.autoFreeUpMemory()->value());
        EXPECT_TRUE(onDisk("AutoFree").toBool());
        m_model.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.plist")));
    }
}

TEST_F(PreferencesModelTest, AnalyticsConsentDefaultsOnAndPostsOnEverySet)
{
    // A file and a center of its own keep the count free of posts made elsewhere.
    platform::UserDefaults defaults(m_dir.filePath(QStringLiteral("consent.plist")));
    platform::NotificationCenter center;
    int posts = 0;
    auto token = center.addObserver(UserDefaultsAnalyticsConsentSettings::didChangeNotification(), nullptr,
        [&](const platform::Notification&) { ++posts; });
    EXPECT_EQ(UserDefaultsAnalyticsConsentSettings::didChangeNotification(), "sendAnonymousDataDidChange");

    UserDefaultsAnalyticsConsentSettings consent(&defaults, &center);
    EXPECT_TRUE(consent.isAnalyticsConsentEnabled());
    // Text is not taken as a boolean, so "no" reads as the default, which is on.
    defaults.setObject(QStringLiteral("no"), QStringLiteral("a_sendAnonymousData"));
    EXPECT_TRUE(consent.isAnalyticsConsentEnabled());

    consent.setIsAnalyticsConsentEnabled(false);
    // Setting the same value again posts again, giving 2, unlike the model's listener, which hears
    // real changes only.
    consent.setIsAnalyticsConsentEnabled(false);
    EXPECT_EQ(posts, 2);
    EXPECT_FALSE(consent.isAnalyticsConsentEnabled());
    EXPECT_EQ(defaults.object(QStringLiteral("a_sendAnonymousData")).typeId(), QMetaType::Bool);
}

} // namespace
