/*
 * Sets up typed settings items over one store and hands the same items to callers, directly or in
 * bridged wrappers. The constructor makes the plain items; the two whose defaults come from older
 * keys are made by accessors that create them once and then reuse them. A change to the large-quit
 * item travels through Forwarder to preferenceItemValueChanged, which drops repeats and tells the
 * one registered listener. Creation on demand takes no lock, so calls must stay on one thread.
 */
#include "preferences/settings/PreferencesModel.h"

#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "platform/core/NumberBridge.h"
#include "preferences/login/HelperAppLoginSwitch.h"
#include "preferences/login/VirelleRunAtLoginManager.h"
#include "preferences/settings/PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier.h"

using namespace foundation;

namespace preferences {

namespace {

const QString kAutoFree = QStringLiteral("AutoFree");
const QString kUsageLimit = QStringLiteral("UsageLimit");
const QString kCpuUsageLimit = QStringLiteral("CPUUsageLimit");
// The older key holds a choice number and the newer one an interval, so a value of one has no
// meaning under the other.
const QString kFrequency = QStringLiteral("Frequency");
const QString kFrequencyNew = QStringLiteral("FrequencyNew");
const QString kPurgeAfterHugeAppQuit = QStringLiteral("PurgeAfterHugeAppQuit");
// The two keys number the modes differently: 2 means UsedSize under the older key but FreePercent
// under the newer.
const QString kVisionPrefIndex = QStringLiteral("VisionPrefIndex");
const QString kVisionPrefIndexEx = QStringLiteral("VisionPrefIndexEx");
const QString kScanDiskUsage = QStringLiteral("main_window:disk_usage_state:detailed");
const QString kShowFreeUpNotification = QStringLiteral("ShowFreeUpNotification");
const QString kIsFreeUpSectionExpanded = QStringLiteral("IsFreeUpSectionExpanded");

// Items hold listeners weakly and as shared objects; the model lives as long as its items.
class Forwarder final : public PreferenceItemListener {
public:
    explicit Forwarder(PreferencesModel* model) : m_model(model) {}
    void preferenceItemValueChanged(PreferenceItemBase& item) override { m_model->preferenceItemValueChanged(item); }
    void preferenceItemValueChangeRejected(PreferenceItemBase& item) override
    {
        m_model->preferenceItemValueChangeRejected(item);
    }

private:
    PreferencesModel* m_model;
};

} // namespace

PreferencesModel& PreferencesModel::shared()
{
    static PreferencesModel* model = new PreferencesModel(PlistStorageObservableImplementation::createStandard());
    return *model;
}

PreferencesModel::PreferencesModel(std::shared_ptr<PlistStorageObservable> storage, HelperAppLoginSwitch* loginSwitch)
    : m_storage(std::move(storage)), m_loginSwitch(loginSwitch)
{
    m_autoFreeUpMemory = PreferenceItem<bool>::create(false, kAutoFree, m_storage);
    m_memoryUsageLimit = PreferenceItem<double>::create(0.8, kUsageLimit, m_storage);
    m_cpuUsageLimit = PreferenceItem<double>::create(0.2, kCpuUsageLimit, m_storage);
    m_frequencyOld = PreferenceItem<qint64>::create(1, kFrequency, m_storage);
    m_largeAppQuits = PreferenceItem<bool>::create(false, kPurgeAfterHugeAppQuit, m_storage);
    m_visionIndexOld = PreferenceItem<qint64>::create(1, kVisionPrefIndex, m_storage);
    m_scanDiskUsage = PreferenceItem<bool>::create(true, kScanDiskUsage, m_storage);
    m_showNotification = PreferenceItem<bool>::create(true, kShowFreeUpNotification, m_storage);
    m_freeUpSectionExpanded = PreferenceItem<bool>::create(false, kIsFreeUpSectionExpanded, m_storage);

    m_selfListener = std::make_shared<Forwarder>(this);
    // The starting value is recorded before listening begins, so the first report is compared with
    // what was loaded, not with the field's initial false.
    m_lastLargeAppQuitsValue = m_largeAppQuits->value();
    m_largeAppQuits->listeners().add(m_selfListener);
    // Comes after m_frequencyOld is made, because the default is derived from it. That default is
    // thereby fixed at construction, while visionIndex() waits for its first caller.
    frequencyForToAutofree();
}

PreferencesModel::~PreferencesModel()
{
    // Callers may hold the shared item longer than the model lives, and the forwarder has only a
    // raw pointer back, so it is taken off the list first.
    m_largeAppQuits->listeners().remove(m_selfListener);
}

double PreferencesModel::testInterval(const char* key, double builtIn) const
{
    // Only a number object overrides the built-in interval; text never does.
    const QVariant stored = m_storage->object(QString::fromLatin1(key));
    if (!platform::NumberBridge::isNumber(stored))
        return builtIn;
    return platform::NumberBridge::exactDouble(stored).value_or(builtIn);
}

// Turns the older choice into an interval: 0 gives 28800, 1 gives 14400, 2 gives 7200 and 3 gives
// 300, where a test key can override the first three. Other numbers count as 1, which is also the
// default when nothing is stored.
double PreferencesModel::derivedFrequencyDefault() const
{
    const qint64 older = m_frequencyOld->value();
    const double often = testInterval("ATEST:PURGE_FREG_OFTEN", kOftenInterval);
    const double normally = testInterval("ATEST:PURGE_FREG_NORMALLY", kNormallyInterval);
    const double rarely = testInterval("ATEST:PURGE_FREG_RARELY", kRarelyInterval);
    switch (older) {
    case 0:
        return rarely;
    case 2:
        return often;
    case 3:
        return kFrequentInterval;
    default:
        return normally;
    }
}

qint64 PreferencesModel::derivedVisionIndexDefault() const
{
    // The older four modes lacked "free in percent".
    static constexpr qint64 kMap[] = {NoText, UsedPercent, UsedSize, FreeSize};
    // The unsigned cast folds both range checks into one: -1 becomes a huge number, fails the test
    // and gives UsedPercent, while a stored 3 gives FreeSize, which is 4.
    const quint64 older = quint64(m_visionIndexOld->value());
    return older < 4 ? kMap[older] : qint64(UsedPercent);
}

const std::shared_ptr<PreferenceItem<double>>& PreferencesModel::frequencyForToAutofree()
{
    if (!m_frequency)
        m_frequency = PreferenceItem<double>::create(derivedFrequencyDefault(), kFrequencyNew, m_storage);
    return m_frequency;
}

const std::shared_ptr<PreferenceItem<qint64>>& PreferencesModel::visionIndex()
{
    if (!m_visionIndex)
        m_visionIndex = PreferenceItem<qint64>::create(derivedVisionIndexDefault(), kVisionPrefIndexEx, m_storage);
    return m_visionIndex;
}

qint64 PreferencesModel::titleMode()
{
    const qint64 mode = visionIndex()->value();
    // A stored 7 gives the default, which is itself within range because it comes from
    // derivedVisionIndexDefault().
    return mode >= NoText && mode <= FreeSize ? mode : visionIndex()->defaultValue();
}

BoolBridgedPreferenceItem& PreferencesModel::bridgedAutoFreeUpMemory()
{
    // Built on first request and never reset, so the returned reference stays valid as long as the
    // model; the other bridged accessors work the same way.
    if (!m_bridgedAutoFreeUpMemory)
        m_bridgedAutoFreeUpMemory.emplace(m_autoFreeUpMemory);
    return *m_bridgedAutoFreeUpMemory;
}

DoubleBridgedPreferenceItem& PreferencesModel::bridgedMemoryUsageLimitToAutofree()
{
    if (!m_bridgedMemoryUsageLimit)
        m_bridgedMemoryUsageLimit.emplace(m_memoryUsageLimit);
    return *m_bridgedMemoryUsageLimit;
}

DoubleBridgedPreferenceItem& PreferencesModel::bridgedCpuUsageLimitToAutofree()
{
    if (!m_bridgedCpuUsageLimit)
        m_bridgedCpuUsageLimit.emplace(m_cpuUsageLimit);
    return *m_bridgedCpuUsageLimit;
}

BoolBridgedPreferenceItem& PreferencesModel::bridgedShouldCleanupMemoryIfLargeAppQuits()
{
    if (!m_bridgedLargeAppQuits)
        m_bridgedLargeAppQuits.emplace(m_largeAppQuits);
    return *m_bridgedLargeAppQuits;
}

IntBridgedPreferenceItem& PreferencesModel::bridgedVisionIndex()
{
    if (!m_bridgedVisionIndex)
        m_bridgedVisionIndex.emplace(visionIndex());
    return *m_bridgedVisionIndex;
}

BoolBridgedPreferenceItem& PreferencesModel::bridgedScanDiskUsageAtAppStartUp()
{
    if (!m_bridgedScanDiskUsage)
        m_bridgedScanDiskUsage.emplace(m_scanDiskUsage);
    return *m_bridgedScanDiskUsage;
}

DoubleBridgedPreferenceItem& PreferencesModel::bridgedFrequencyForToAutofree()
{
    if (!m_bridgedFrequency)
        m_bridgedFrequency.emplace(frequencyForToAutofree());
    return *m_bridgedFrequency;
}

BoolBridgedPreferenceItem& PreferencesModel::bridgedShowNotificationAfreFreeUp()
{
    if (!m_bridgedShowNotification)
        m_bridgedShowNotification.emplace(m_showNotification);
    return *m_bridgedShowNotification;
}

void PreferencesModel::setShouldCleanupMemoryIfLargeAppQuitsListener(
    QObject* owner, PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier* listener)
{
    // The listener type is not a QObject, so its lifetime is followed through the owner: once that
    // is destroyed the QPointer reads null and the raw pointer is no longer handed out. The
    // listener must live at least as long as its owner. A null owner unregisters.
    m_listenerOwner = owner;
    m_listener = owner ? listener : nullptr;
}

PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier*
PreferencesModel::shouldCleanupMemoryIfLargeAppQuitsListener() const
{
    return m_listenerOwner ? m_listener : nullptr;
}

bool PreferencesModel::turnOnAutoStartAndAutoFree()
{
    HelperAppLoginSwitch& loginSwitch = m_loginSwitch ? *m_loginSwitch : VirelleRunAtLoginManager::shared();
    bool enabled = true;
    // The failure callback writes to a local variable, so the switch has to run it before this
    // call returns.
    loginSwitch.setIsEnabledForHelperApp(true, [&enabled] { enabled = false; });
    m_autoFreeUpMemory->setValue(true);
    return enabled;
}

void PreferencesModel::preferenceItemValueChanged(PreferenceItemBase& item)
{
    if (item.key() != m_largeAppQuits->key())
        return;
    // The item can report one assignment twice (its own notice and the store's); the listener
    // hears each real change once.
    const bool value = m_largeAppQuits->value();
    if (value == m_lastLargeAppQuitsValue)
        return;
    // Updated before the call, so a listener that changes the setting again is compared with the
    // new value. When a change from false to true is reported twice, the first report gets here
    // and the second stops above.
    m_lastLargeAppQuitsValue = value;
    if (auto* listener = shouldCleanupMemoryIfLargeAppQuitsListener())
        listener->preferencesModelShouldCleanupMemoryIfLargeAppQuitsValueChanged(*this);
}

void PreferencesModel::preferenceItemValueChangeRejected(PreferenceItemBase&) {}

} // namespace preferences
