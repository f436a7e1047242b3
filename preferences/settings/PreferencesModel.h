#pragma once

#include "foundation/settings/BridgedPreferenceItem.h"
#include "foundation/settings/PreferenceItem.h"
#include "foundation/settings/PreferenceItemListener.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace foundation {
class PlistStorageObservable;
}

namespace preferences {

class HelperAppLoginSwitch;
class PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier;

// The application's user settings, each a typed item over the user-defaults store under the key
// and default that stored files depend on. Two items take their default from an older key
// ("Frequency", "VisionPrefIndex") that is only ever read. Use from the main thread.
class PreferencesModel final : public foundation::PreferenceItemListener {
public:
    // Menu-bar title modes of visionIndex.
    enum VisionMode : qint64 { NoText = 0, UsedPercent = 1, FreePercent = 2, UsedSize = 3, FreeSize = 4 };

    static constexpr double kOftenInterval = 7200;
    static constexpr double kNormallyInterval = 14400;
    static constexpr double kRarelyInterval = 28800;
    static constexpr double kFrequentInterval = 300;

    // The shared model over the standard store; created on first use, never freed.
    static PreferencesModel& shared();

    // `loginSwitch` null = the application's launch-at-login manager.
    PreferencesModel(
        std::shared_ptr<foundation::PlistStorageObservable> storage, HelperAppLoginSwitch* loginSwitch = nullptr);
    ~PreferencesModel() override;
    PreferencesModel(const PreferencesModel&) = delete;
    PreferencesModel& operator=(const PreferencesModel&) = delete;

    const std::shared_ptr<foundation::PreferenceItem<bool>>& autoFreeUpMemory() const { return m_autoFreeUpMemory; }
    const std::shared_ptr<foundation::PreferenceItem<double>>& memoryUsageLimitToAutofree() const
    {
        return m_memoryUsageLimit;
    }
    const std::shared_ptr<foundation::PreferenceItem<double>>& cpuUsageLimitToAutofree() const
    {
        return m_cpuUsageLimit;
    }
    const std::shared_ptr<foundation::PreferenceItem<qint64>>& frequencyForToAutofreeOld() const
    {
        return m_frequencyOld;
    }
    const std::shared_ptr<foundation::PreferenceItem<double>>& frequencyForToAutofree();
    const std::shared_ptr<foundation::PreferenceItem<bool>>& shouldCleanupMemoryIfLargeAppQuits() const
    {
        return m_largeAppQuits;
    }
    const std::shared_ptr<foundation::PreferenceItem<qint64>>& visionIndexOld() const { return m_visionIndexOld; }
    const std::shared_ptr<foundation::PreferenceItem<qint64>>& visionIndex();
    // visionIndex within 0…4; a stored value outside that range reads as the item's default.
    qint64 titleMode();
    const std::shared_ptr<foundation::PreferenceItem<bool>>& scanDiskUsageAtAppStartUp() const
    {
        return m_scanDiskUsage;
    }
    const std::shared_ptr<foundation::PreferenceItem<bool>>& showNotificationAfreFreeUp() const
    {
        return m_showNotification;
    }
    const std::shared_ptr<foundation::PreferenceItem<bool>>& isFreeUpSectionExpanded() const
    {
        return m_freeUpSectionExpanded;
    }

    // The older classes' wrappers: the same object on every call, sharing the model's item.
    foundation::BoolBridgedPreferenceItem& bridgedAutoFreeUpMemory();
    foundation::DoubleBridgedPreferenceItem& bridgedMemoryUsageLimitToAutofree();
    foundation::DoubleBridgedPreferenceItem& bridgedCpuUsageLimitToAutofree();
    foundation::BoolBridgedPreferenceItem& bridgedShouldCleanupMemoryIfLargeAppQuits();
    foundation::IntBridgedPreferenceItem& bridgedVisionIndex();
    foundation::BoolBridgedPreferenceItem& bridgedScanDiskUsageAtAppStartUp();
    foundation::DoubleBridgedPreferenceItem& bridgedFrequencyForToAutofree();
    foundation::BoolBridgedPreferenceItem& bridgedShowNotificationAfreFreeUp();

    // Held weakly through the QObject `owner`.
    void setShouldCleanupMemoryIfLargeAppQuitsListener(
        QObject* owner, PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier* listener);
    PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier* shouldCleanupMemoryIfLargeAppQuitsListener() const;

    // Launch at login, then automatic free-up, which is turned on either way. Returns whether
    // launch at login could be turned on, so the caller can tell the user when it could not.
    bool turnOnAutoStartAndAutoFree();

    // The defaults derived from the older keys, as computed when each item is made.
    double derivedFrequencyDefault() const;
    qint64 derivedVisionIndexDefault() const;

    // PreferenceItemListener
    void preferenceItemValueChanged(foundation::PreferenceItemBase& item) override;
    void preferenceItemValueChangeRejected(foundation::PreferenceItemBase& item) override;

private:
    double testInterval(const char* key, double builtIn) const;

    std::shared_ptr<foundation::PlistStorageObservable> m_storage;
    HelperAppLoginSwitch* m_loginSwitch;
    std::shared_ptr<foundation::PreferenceItemListener> m_selfListener;

    QPointer<QObject> m_listenerOwner;
    PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier* m_listener = nullptr;
    bool m_lastLargeAppQuitsValue = false;

    std::shared_ptr<foundation::PreferenceItem<bool>> m_autoFreeUpMemory;
    std::shared_ptr<foundation::PreferenceItem<double>> m_memoryUsageLimit;
    std::shared_ptr<foundation::PreferenceItem<double>> m_cpuUsageLimit;
    std::shared_ptr<foundation::PreferenceItem<qint64>> m_frequencyOld;
    std::shared_ptr<foundation::PreferenceItem<double>> m_frequency;
    std::shared_ptr<foundation::PreferenceItem<bool>> m_largeAppQuits;
    std::shared_ptr<foundation::PreferenceItem<qint64>> m_visionIndexOld;
    std::shared_ptr<foundation::PreferenceItem<qint64>> m_visionIndex;
    std::shared_ptr<foundation::PreferenceItem<bool>> m_scanDiskUsage;
    std::shared_ptr<foundation::PreferenceItem<bool>> m_showNotification;
    std::shared_ptr<foundation::PreferenceItem<bool>> m_freeUpSectionExpanded;

    std::optional<foundation::BoolBridgedPreferenceItem> m_bridgedAutoFreeUpMemory;
    std::optional<foundation::DoubleBridgedPreferenceItem> m_bridgedMemoryUsageLimit;
    std::optional<foundation::DoubleBridgedPreferenceItem> m_bridgedCpuUsageLimit;
    std::optional<foundation::BoolBridgedPreferenceItem> m_bridgedLargeAppQuits;
    std::optional<foundation::IntBridgedPreferenceItem> m_bridgedVisionIndex;
    std::optional<foundation::BoolBridgedPreferenceItem> m_bridgedScanDiskUsage;
    std::optional<foundation::DoubleBridgedPreferenceItem> m_bridgedFrequency;
    std::optional<foundation::BoolBridgedPreferenceItem> m_bridgedShowNotification;
};

} // namespace preferences
