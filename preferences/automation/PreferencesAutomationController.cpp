/*
 * Keeps widgets and settings in step through a loop: a handler writes the user's change to the
 * model, and the model's listener call then refreshes the summary and the widget concerned.
 * setup() fills the widgets from the stored values and starts the listening, so it has to run
 * before changes flow back. The large-app check box is outside this loop: it is filled in setup()
 * and written on a click, but its setting is not listened to.
 */
#include "preferences/automation/PreferencesAutomationController.h"

#include "controls/buttons/ButtonAvoidSettingSameValue.h"
#include "preferences/automation/AutomationSliderScale.h"
#include "preferences/automation/FrequencySteps.h"
#include "preferences/automation/PreferencesAutomationControllerDelegate.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/AFMViewControllerLocalizable.h"
#include "styles/TextStyleApplierGenerator.h"

#include <cmath>

using namespace foundation;
using namespace controls;
using namespace styles;

namespace preferences {

// The model is held by reference and used again in the destructor, so it must outlive this object.
// The widgets are held by QPointer: each may be null or be destroyed first, which is why they are
// tested before use.
PreferencesAutomationController::PreferencesAutomationController(PreferencesModel& model, ui::Slider* frequencySlider,
    ui::Slider* memoryUsageSlider, ui::Slider* cpuUsageSlider, ui::TextField* descriptionLabel,
    ui::Button* checkOnDescription, ui::Button* cleanupMemoryIfLargeAppQuitsButton)
    : m_model(model),
      m_descriptionLabel(descriptionLabel),
      m_memoryUsageSlider(memoryUsageSlider),
      m_frequencySlider(frequencySlider),
      m_cpuUsageSlider(cpuUsageSlider),
      m_checkOnDescription(checkOnDescription),
      m_cleanupMemoryIfLargeAppQuitsButton(cleanupMemoryIfLargeAppQuitsButton)
{
    if (m_cleanupMemoryIfLargeAppQuitsButton) {
        m_cleanupMemoryIfLargeAppQuitsButton->setTarget(this);
        m_cleanupMemoryIfLargeAppQuitsButton->setAction([this](QObject* sender) {
            if (auto* box = qobject_cast<ui::Button*>(sender))
                cleanupMemoryIfLargeAppQuits(*box);
        });
    }
}

PreferencesAutomationController::~PreferencesAutomationController()
{
    // Without setup() nothing was registered, so there is nothing to remove.
    if (!m_listening)
        return;
    m_model.autoFreeUpMemory()->listeners().remove(this);
    m_model.memoryUsageLimitToAutofree()->listeners().remove(this);
    m_model.frequencyForToAutofree()->listeners().remove(this);
    m_model.cpuUsageLimitToAutofree()->listeners().remove(this);
}

// The delegate itself is a plain pointer; the owner's QPointer turns null when the owner is
// destroyed, and that is what guards the call. The owner must therefore not outlive the delegate.
// A null owner clears the delegate.
void PreferencesAutomationController::setDelegate(QObject* owner, PreferencesAutomationControllerDelegate* delegate)
{
    m_delegateOwner = owner;
    m_delegate = owner ? delegate : nullptr;
}

void PreferencesAutomationController::setup()
{
    if (m_frequencySlider) {
        // One tick for each step: 17 ticks over 0 to 16, so a tick's position is its index in
        // FrequencySteps.
        m_frequencySlider->setNumberOfTickMarks(FrequencySteps::count());
        m_frequencySlider->setMinValue(0);
        m_frequencySlider->setMaxValue(FrequencySteps::count() - 1);
    }
    if (m_checkOnDescription) {
        ButtonAvoidSettingSameValue::setCheckBoxTicked(*m_checkOnDescription, m_model.autoFreeUpMemory()->value());
        m_checkOnDescription->setTarget(this);
        m_checkOnDescription->setAction([this](QObject* sender) {
            if (auto* box = qobject_cast<ui::Button*>(sender))
                cleanUpMemoryAutomatically(*box);
        });
    }
    updateMemoryUsageSlider();
    updateFrequencySlider();
    updateCpuUsageSlider();
    if (m_cleanupMemoryIfLargeAppQuitsButton)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(
            *m_cleanupMemoryIfLargeAppQuitsButton, m_model.shouldCleanupMemoryIfLargeAppQuits()->value());
    // Lets setup() run again to refill the widgets without registering twice, and tells the
    // destructor that there are listeners to remove.
    if (!m_listening) {
        m_model.autoFreeUpMemory()->listeners().add(this, this);
        m_model.memoryUsageLimitToAutofree()->listeners().add(this, this);
        m_model.frequencyForToAutofree()->listeners().add(this, this);
        m_model.cpuUsageLimitToAutofree()->listeners().add(this, this);
        m_listening = true;
    }
    updateDescription();
}

bool PreferencesAutomationController::autoFreeUpMemoryEnabled() const
{
    return m_model.autoFreeUpMemory()->value();
}

// The cached index wins even when it is out of range; frequencyText() then returns an empty
// string.
int PreferencesAutomationController::selectedFrequencyIndexForDisplay() const
{
    if (m_selectedFrequencyIndexCachedValue)
        return *m_selectedFrequencyIndexCachedValue;
    return FrequencySteps::displayIndex(m_model.frequencyForToAutofree()->value());
}

QString PreferencesAutomationController::frequencyText() const
{
    const auto step = FrequencySteps::step(selectedFrequencyIndexForDisplay());
    if (!step)
        return QString();
    const int h = step->hours.value_or(0);
    const int m = step->minutes.value_or(0);
    // A step of 40 minutes takes the minutes text, {2, 0} the hours text and {1, 30} the combined
    // one.
    if (h < 1)
        return AFMViewControllerLocalizable::everyPrefixMinutes(m);
    if (m < 1)
        return AFMViewControllerLocalizable::everyPrefixHours(h);
    return AFMViewControllerLocalizable::everyPrefixCombined(h, m);
}

void PreferencesAutomationController::updateDescription()
{
    // Text and label are cleared together, so descriptionText() agrees with what is shown.
    if (!autoFreeUpMemoryEnabled()) {
        m_descriptionText.clear();
        if (m_descriptionLabel)
            m_descriptionLabel->setHidden(true);
        return;
    }
    // Rounded, so the summary names the percentage the slider's scale reads; the stored value stays.
    const int memory = AutomationSliderScale::displayPercent(m_model.memoryUsageLimitToAutofree()->value());
    const int cpu = AutomationSliderScale::displayPercent(m_model.cpuUsageLimitToAutofree()->value());
    // The text is stored before the label is tested, so descriptionText() works without a label
    // too.
    m_descriptionText = AFMViewControllerLocalizable::freeUpDescription(frequencyText(), memory, cpu);
    if (!m_descriptionLabel)
        return;
    m_descriptionLabel->setHidden(false);
    const auto applier = TextStyleApplierGenerator::applier(
        FigmaTextStyle::caption5, FigmaColor::text_3, ui::TextAlignment::Left, ui::LineBreakMode::ByWordWrapping);
    m_descriptionLabel->setAttributedStringValue(applier->convertString(m_descriptionText));
}

QString PreferencesAutomationController::descriptionText() const
{
    return m_descriptionText;
}

// Writes only the model; the slider's spoken value and the summary follow from the listener call.
// Position 0.25 stores 0.3.
void PreferencesAutomationController::memoryUsageSliderChanged(ui::Slider& slider)
{
    m_model.memoryUsageLimitToAutofree()->setValue(AutomationSliderScale::memoryLimitForPosition(slider.doubleValue()));
}

void PreferencesAutomationController::updateMemoryUsageSlider()
{
    if (!m_memoryUsageSlider)
        return;
    // The stored limit is read once for both uses: 0.3 puts the knob at 0.25 and is spoken as 30
    // percent.
    const double limit = m_model.memoryUsageLimitToAutofree()->value();
    m_memoryUsageSlider->setDoubleValue(AutomationSliderScale::memoryPositionForLimit(limit));
    m_memoryUsageSlider->setAccessibilityValueDescription(
        AFMViewControllerLocalizable::memoryUsageLimitValue(AutomationSliderScale::displayPercent(limit)));
}

void PreferencesAutomationController::frequencySliderChanged(ui::Slider& slider)
{
    const double value = slider.doubleValue();
    // Positions between ticks count as the lower one: 3.9 becomes index 3, 10 minutes. NaN and
    // infinity cannot be converted to int, so they become -1, for which the fallback interval is
    // stored.
    setSelectedFrequencyIndex(std::isfinite(value) ? int(std::trunc(value)) : -1);
}

void PreferencesAutomationController::updateFrequencySlider()
{
    if (!m_frequencySlider)
        return;
    // Both calls go through selectedFrequencyIndexForDisplay(), so the knob and its spoken text
    // name the same step.
    m_frequencySlider->setDoubleValue(selectedFrequencyIndexForDisplay());
    m_frequencySlider->setAccessibilityValueDescription(frequencyText());
}

void PreferencesAutomationController::setSelectedFrequencyIndex(int index)
{
    // Cached before the store, because a listener call made during setValue() builds the summary
    // from this index. Index 11, for example, stores 5400 seconds.
    m_selectedFrequencyIndexCachedValue = index;
    m_model.frequencyForToAutofree()->setValue(FrequencySteps::intervalForIndex(index));
}

// The CPU scale is mirrored: position 0.75 stores 0.3, and moving right lowers the limit.
void PreferencesAutomationController::cpuUsageSliderChanged(ui::Slider& slider)
{
    m_model.cpuUsageLimitToAutofree()->setValue(AutomationSliderScale::cpuLimitForPosition(slider.doubleValue()));
}

void PreferencesAutomationController::updateCpuUsageSlider()
{
    if (!m_cpuUsageSlider)
        return;
    const double limit = m_model.cpuUsageLimitToAutofree()->value();
    // Undoes the mirroring, so a stored 0.3 returns the knob to 0.75.
    m_cpuUsageSlider->setDoubleValue(AutomationSliderScale::cpuPositionForLimit(limit));
    // The scale runs from 100 % down to 10 %: the words say which way the limit goes.
    m_cpuUsageSlider->setAccessibilityValueDescription(
        AFMViewControllerLocalizable::cpuUsageLimitValue(AutomationSliderScale::displayPercent(limit)));
}

// The box has already changed when this runs. If the setting refuses the value,
// preferenceItemValueChangeRejected() puts the tick back.
void PreferencesAutomationController::cleanUpMemoryAutomatically(ui::Button& box)
{
    m_model.autoFreeUpMemory()->setValue(ButtonAvoidSettingSameValue::checkBoxTicked(box));
}

void PreferencesAutomationController::cleanupMemoryIfLargeAppQuits(ui::Button& box)
{
    m_model.shouldCleanupMemoryIfLargeAppQuits()->setValue(ButtonAvoidSettingSameValue::checkBoxTicked(box));
}

void PreferencesAutomationController::preferenceItemValueChanged(PreferenceItemBase& item)
{
    // Each of the four settings listened to appears in the summary or switches it off, so it is
    // rebuilt whichever one changed.
    updateDescription();
    const QString key = item.key();
    if (key == m_model.autoFreeUpMemory()->key()) {
        if (m_checkOnDescription)
            ButtonAvoidSettingSameValue::setCheckBoxTicked(*m_checkOnDescription, autoFreeUpMemoryEnabled());
        // Told last, when the summary and the check box already show the new state.
        if (m_delegateOwner && m_delegate)
            m_delegate->autoFreeStateDidChange();
    } else if (key == m_model.memoryUsageLimitToAutofree()->key()) {
        updateMemoryUsageSlider();
    } else if (key == m_model.frequencyForToAutofree()->key()) {
        // From here the stored interval decides the index again, so the slider shows what the
        // model holds, not the last choice made on it.
        m_selectedFrequencyIndexCachedValue.reset();
        updateFrequencySlider();
    } else if (key == m_model.cpuUsageLimitToAutofree()->key()) {
        updateCpuUsageSlider();
    }
}

void PreferencesAutomationController::preferenceItemValueChangeRejected(PreferenceItemBase& item)
{
    // The stored value did not change, so the tick is set from it again. The other settings need
    // no such step here.
    if (item.key() == m_model.autoFreeUpMemory()->key() && m_checkOnDescription)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(*m_checkOnDescription, autoFreeUpMemoryEnabled());
}

} // namespace preferences
