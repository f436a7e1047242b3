/*
 * Supplies neutral configurations whose text generators and button styles are real objects that do
 * nothing, so they can be called without null checks.
 */
#include "alerts/styles/ZTCustomAlertWindowConfig.h"

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"

using namespace foundation;
using namespace controls;

namespace alerts {

namespace {

// Any text becomes the empty text.
class MASGenerator : public AttributedStringGenerator {
public:
    ui::AttributedString convertString(const QString&) const override { return ui::AttributedString(); }
    QString prepareString(const QString&) const override { return QString(); }
};

// Changes nothing.
class CBStyleModifier : public CustomButtonStyleModifier {
public:
    void apply(CustomButtonStyle&) const override {}
};

} // namespace

ZTCustomAlertButtonConfig ZTCustomAlertButtonConfig::empty()
{
    // The modifier leaves a button's style as it finds it, and the image set is value-initialised.
    return {std::make_shared<CBStyleModifier>(), {}};
}

ZTCustomAlertWindowConfig ZTCustomAlertWindowConfig::empty()
{
    // Members not assigned below stay unset: the optionals are empty, and both background closures
    // are empty functions that must be tested before a call, since calling one throws.
    ZTCustomAlertWindowConfig config;
    config.messageTextStyle = std::make_shared<MASGenerator>();
    config.informativeTextStyle = std::make_shared<MASGenerator>();
    config.mainButtonStyle = ZTCustomAlertButtonConfig::empty();
    config.standartButtonStyle = ZTCustomAlertButtonConfig::empty();
    config.minBtnWidth = 105;
    return config;
}

} // namespace alerts
