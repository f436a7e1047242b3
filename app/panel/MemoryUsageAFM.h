#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "controls/buttons/ZTSwitch.h"
#include "foundation/settings/PreferenceItemListener.h"

namespace ui {
class TextField;
class View;
} // namespace ui

namespace controls {
class ColoredView;
}

namespace preferences {
class PreferencesModel;
}

namespace app {

// The application's switch: a full-width knob that slides in 0.3 s.
class VLSwitch : public controls::ZTSwitch {
    Q_OBJECT
public:
    explicit VLSwitch(const ui::Rect& frame = ui::Rect(0, 0, 32, 18));
};

class MemoryUsageAFMController;

class MemoryUsageAFMControllerDelegate {
public:
    virtual ~MemoryUsageAFMControllerDelegate() = default;
    virtual void autoFreeValueDidChange(MemoryUsageAFMController& controller, bool value) = 0;
};

// The row's model: reads and writes the automatic free-up setting and hears its changes.
class MemoryUsageAFMController final : public foundation::PreferenceItemListener {
public:
    explicit MemoryUsageAFMController(preferences::PreferencesModel& model);
    ~MemoryUsageAFMController() override;

    void setDelegate(MemoryUsageAFMControllerDelegate* delegate) { m_delegate = delegate; }
    bool autoFreeUpMemory() const;
    void setAutoFreeUpMemory(bool on);

    void preferenceItemValueChanged(foundation::PreferenceItemBase& item) override;
    void preferenceItemValueChangeRejected(foundation::PreferenceItemBase& item) override;

private:
    preferences::PreferencesModel& m_model;
    MemoryUsageAFMControllerDelegate* m_delegate = nullptr;
    std::shared_ptr<foundation::PreferenceItemListener> m_self;
};

// The "Automatically free up" row of the panel, bound both ways to the setting.
class MemoryUsageAFMViewController final : public MemoryUsageAFMControllerDelegate {
public:
    explicit MemoryUsageAFMViewController(preferences::PreferencesModel& model);
    ~MemoryUsageAFMViewController() override;

    ui::View* view() const { return m_view.data(); }
    VLSwitch* afmButton() const { return m_switch.data(); }
    ui::TextField* afmTitle() const { return m_title.data(); }
    MemoryUsageAFMController& controller() { return m_controller; }

    void afmButtonStateDidChangeAction();
    void autoFreeValueDidChange(MemoryUsageAFMController& controller, bool value) override;

    static constexpr double kHeight = 44;

private:
    MemoryUsageAFMController m_controller;
    QPointer<ui::View> m_view;
    QPointer<VLSwitch> m_switch;
    QPointer<ui::TextField> m_title;
    QPointer<controls::ColoredView> m_topSeparator;
    QPointer<controls::ColoredView> m_bottomSeparator;
};

// What the panel keeps: it owns the row and hands out its view.
class MemoryUsageAFMPresenter {
public:
    explicit MemoryUsageAFMPresenter(preferences::PreferencesModel& model) : m_vc(model) {}
    ui::View* view() const { return m_vc.view(); }
    MemoryUsageAFMViewController& viewController() { return m_vc; }

private:
    MemoryUsageAFMViewController m_vc;
};

} // namespace app
