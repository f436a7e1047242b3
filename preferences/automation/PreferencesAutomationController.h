#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "foundation/settings/PreferenceItemListener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextField.h"

namespace preferences {

class PreferencesAutomationControllerDelegate;
class PreferencesModel;

// Binds the automation tab's three sliders and two check boxes to the settings both ways, maps
// slider positions to stored values and writes the one-line summary. Main thread only.
class PreferencesAutomationController : public QObject, public foundation::PreferenceItemListener {
    Q_OBJECT
public:
    PreferencesAutomationController(PreferencesModel& model, ui::Slider* frequencySlider, ui::Slider* memoryUsageSlider,
        ui::Slider* cpuUsageSlider, ui::TextField* descriptionLabel, ui::Button* checkOnDescription,
        ui::Button* cleanupMemoryIfLargeAppQuitsButton);
    ~PreferencesAutomationController() override;

    // Held weakly through the QObject owner.
    void setDelegate(QObject* owner, PreferencesAutomationControllerDelegate* delegate);

    void setup();
    void updateDescription();
    // The summary as set on the label; empty while automatic free-up is off.
    QString descriptionText() const;

    void memoryUsageSliderChanged(ui::Slider& slider);
    void updateMemoryUsageSlider();
    void frequencySliderChanged(ui::Slider& slider);
    void updateFrequencySlider();
    void setSelectedFrequencyIndex(int index);
    void cpuUsageSliderChanged(ui::Slider& slider);
    void updateCpuUsageSlider();
    void cleanUpMemoryAutomatically(ui::Button& box);
    void cleanupMemoryIfLargeAppQuits(ui::Button& box);

    bool autoFreeUpMemoryEnabled() const;
    // The step the frequency slider shows: the one chosen last, else the stored interval's.
    int selectedFrequencyIndexForDisplay() const;
    std::optional<int> selectedFrequencyIndexCachedValue() const { return m_selectedFrequencyIndexCachedValue; }

    void preferenceItemValueChanged(foundation::PreferenceItemBase& item) override;
    void preferenceItemValueChangeRejected(foundation::PreferenceItemBase& item) override;

private:
    QString frequencyText() const;

    PreferencesModel& m_model;
    QPointer<QObject> m_delegateOwner;
    PreferencesAutomationControllerDelegate* m_delegate = nullptr;
    QPointer<ui::TextField> m_descriptionLabel;
    QPointer<ui::Slider> m_memoryUsageSlider;
    QPointer<ui::Slider> m_frequencySlider;
    std::optional<int> m_selectedFrequencyIndexCachedValue;
    QPointer<ui::Slider> m_cpuUsageSlider;
    QPointer<ui::Button> m_checkOnDescription;
    QPointer<ui::Button> m_cleanupMemoryIfLargeAppQuitsButton;
    QString m_descriptionText;
    bool m_listening = false;
};

} // namespace preferences
