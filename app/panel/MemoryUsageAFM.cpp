#include "app/panel/MemoryUsageAFM.h"

#include "app/panel/PanelPalette.h"
#include "controls/views/ColoredView.h"
#include "foundation/settings/PreferenceItem.h"
#include "platform/ui/controls/TextField.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/strings/AFMViewControllerLocalizable.h"
#include "styles/FigmaColor.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace foundation;
using namespace controls;
using namespace styles;
using namespace preferences;

namespace app {

VLSwitch::VLSwitch(const ui::Rect& frame) : ZTSwitch(frame)
{
    awakeFromNib();
    setKnobWidthMultiplier(1.0);
    setAnimationDuration(0.3);
}

namespace {

// Passes the model's notices on to the row while the row lives.
class ListenerForwarder final : public PreferenceItemListener {
public:
    explicit ListenerForwarder(PreferenceItemListener* target) : m_target(target) {}
    void preferenceItemValueChanged(PreferenceItemBase& item) override { m_target->preferenceItemValueChanged(item); }
    void preferenceItemValueChangeRejected(PreferenceItemBase& item) override
    {
        m_target->preferenceItemValueChangeRejected(item);
    }

private:
    PreferenceItemListener* m_target;
};

} // namespace

MemoryUsageAFMController::MemoryUsageAFMController(PreferencesModel& model) : m_model(model)
{
    m_self = std::make_shared<ListenerForwarder>(this);
    m_model.autoFreeUpMemory()->listeners().add(m_self);
}

MemoryUsageAFMController::~MemoryUsageAFMController()
{
    m_model.autoFreeUpMemory()->listeners().remove(m_self);
}

bool MemoryUsageAFMController::autoFreeUpMemory() const
{
    return m_model.autoFreeUpMemory()->value();
}

void MemoryUsageAFMController::setAutoFreeUpMemory(bool on)
{
    m_model.autoFreeUpMemory()->setValue(on);
}

void MemoryUsageAFMController::preferenceItemValueChanged(PreferenceItemBase& item)
{
    if (item.key() != m_model.autoFreeUpMemory()->key() || !m_delegate)
        return;
    m_delegate->autoFreeValueDidChange(*this, autoFreeUpMemory());
}

void MemoryUsageAFMController::preferenceItemValueChangeRejected(PreferenceItemBase& item)
{
    preferenceItemValueChanged(item);
}

MemoryUsageAFMViewController::MemoryUsageAFMViewController(PreferencesModel& model) : m_controller(model)
{
    const double width = 268;
    const double h = kHeight;
    m_view = new ui::View(ui::Rect(0, 0, width, h));
    m_topSeparator = new ColoredView(ui::Rect(0, h - 1, width, 1));
    m_bottomSeparator = new ColoredView(ui::Rect(0, 0, width, 1));
    for (ColoredView* separator : {m_topSeparator.data(), m_bottomSeparator.data()}) {
        separator->setBackgroundColor(PanelPalette::color(FigmaColor::other_divider));
        separator->setAutoresizingMask(ui::View::WidthSizable);
        m_view->addSubview(separator);
    }
    m_bottomSeparator->setAutoresizingMask(ui::View::WidthSizable | ui::View::MaxYMargin);
    m_topSeparator->setAutoresizingMask(ui::View::WidthSizable | ui::View::MinYMargin);

    m_title = ui::TextField::labelWithString(QString());
    m_title->setFrame(ui::Rect(0, (h - 24) / 2, width - 50, 24));
    m_title->setAutoresizingMask(ui::View::WidthSizable);
    m_view->addSubview(m_title);

    m_switch = new VLSwitch(ui::Rect(width - 34, (h - 18) / 2, 34, 18));
    m_switch->setAutoresizingMask(ui::View::MinXMargin);
    m_view->addSubview(m_switch);

    // What loading the row does, in order.
    m_controller.setDelegate(this);
    m_switch->setIsOn(m_controller.autoFreeUpMemory());
    m_switch->setColors(PanelPalette::color(FigmaColor::switcher_bg1), PanelPalette::color(FigmaColor::switcher_bg2));
    m_switch->setEnabled(true);
    m_switch->setAccessibilityLabel(AFMViewControllerLocalizable::automaticalyFreeupTitle());
    const auto applier = TextStyleApplierGenerator::applier(FigmaTextStyle::title2,
        PanelPalette::color(FigmaColor::text_1), ui::TextAlignment::Natural, ui::LineBreakMode::ByWordWrapping);
    m_title->setAttributedStringValue(
        applier->convertString(applier->prepareString(AFMViewControllerLocalizable::automaticalyFreeupTitle())));
    if (m_controller.autoFreeUpMemory())
        m_switch->switchOnAnimated();
    m_switch->setTarget(nullptr);
    m_switch->setAction([this](QObject*) { afmButtonStateDidChangeAction(); });
}

MemoryUsageAFMViewController::~MemoryUsageAFMViewController()
{
    m_controller.setDelegate(nullptr);
    if (m_view && !m_view->parent())
        delete m_view.data();
}

void MemoryUsageAFMViewController::afmButtonStateDidChangeAction()
{
    if (m_switch)
        m_controller.setAutoFreeUpMemory(m_switch->isOn());
}

void MemoryUsageAFMViewController::autoFreeValueDidChange(MemoryUsageAFMController&, bool value)
{
    if (m_switch)
        m_switch->setOnAnimated(value);
}

} // namespace app
