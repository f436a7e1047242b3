#pragma once

#include <QPointer>

#include <memory>
#include <vector>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"
#include "preferences/automation/PreferencesAutomationControllerDelegate.h"
#include "preferences/window/PreferencesViewProtocol.h"

#include "controls/buttons/ZTCheckBox.h"
#include "preferences/controls/CustomSlider.h"
#include "preferences/controls/SliderContainerView.h"

namespace controls {
class ZTCheckBox;
}

namespace preferences {

class CustomSlider;
class PreferencesAutomationController;
class PreferencesModel;
class SliderContainerView;

// The Automation tab: the automatic free-up switch with its summary, the frequency, memory and
// CPU sliders with their scales, and the large-application box. Its controller binds them to the
// settings; the labels and sliders dim while automatic free-up is off.
class PreferencesAutomationView : public ui::View,
                                  public PreferencesViewProtocol,
                                  public PreferencesAutomationControllerDelegate {
    Q_OBJECT
public:
    // `model` must outlive the view.
    explicit PreferencesAutomationView(PreferencesModel& model, const ui::Rect& frame = ui::Rect(0, 0, 620, 430));
    ~PreferencesAutomationView() override;

    bool isFlipped() const override { return true; }
    void layout() override;

    PreferencesAutomationController* controller() const { return m_controller.get(); }
    CustomSlider* frequencySlider() const { return m_frequencySlider; }
    CustomSlider* memoryUsageSlider() const { return m_memoryUsageSlider; }
    CustomSlider* cpuUsageSlider() const { return m_cpuUsageSlider; }
    controls::ZTCheckBox* checkOnDescription() const { return m_checkOnDescription; }
    controls::ZTCheckBox* cleanupMemoryIfLargeAppQuitsButton() const { return m_cleanupMemoryIfLargeAppQuitsButton; }
    ui::TextField* freeUpDescription() const { return m_freeUpDescription; }
    // The three row titles and the nine scale labels.
    std::vector<ui::TextField*> labels() const;

    // The actions of the three sliders; without a controller they do nothing.
    void frequencySliderSelector(QObject* sender);
    void memoryUsageSliderSelector(QObject* sender);
    void cpuUsageSliderSelector(QObject* sender);

    void applyTitles();
    void updateControlsState();
    void enableControls();
    void disableControls();

    void loadDefaultInformation() override {}
    void updateData() override {}
    void autoFreeStateDidChange() override { updateControlsState(); }

private:
    void awakeFromNib();
    void applyState(bool enabled, double alpha);
    QString percentText(double fraction) const;

    PreferencesModel& m_model;
    QPointer<ui::TextField> m_titleAutomationView;
    QPointer<controls::ZTCheckBox> m_checkOnDescription;
    QPointer<ui::TextField> m_freeUpDescription;
    QPointer<ui::TextField> m_frequencyTitle;
    QPointer<ui::TextField> m_frequency1mTitle, m_frequency40mTitle, m_frequency8hrTitle;
    QPointer<ui::TextField> m_memoryUsageTitle;
    QPointer<ui::TextField> m_memory10percentUsageTitle, m_memory50percentUsageTitle, m_memory100percentUsageTitle;
    QPointer<ui::TextField> m_cpuUsageTitle;
    QPointer<ui::TextField> m_cpuUsage100Title, m_cpuUsage50Title, m_cpuUsage10Title;
    QPointer<controls::ZTCheckBox> m_cleanupMemoryIfLargeAppQuitsButton;
    QPointer<SliderContainerView> m_frequencyContainer, m_memoryContainer, m_cpuContainer;
    QPointer<CustomSlider> m_frequencySlider, m_memoryUsageSlider, m_cpuUsageSlider;
    std::unique_ptr<PreferencesAutomationController> m_controller;
};

} // namespace preferences
