#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "alerts/alert/AlertModifierState.h"
#include "alerts/alert/ZTAlertsManager.h"
#include "platform/ui/views/Event.h"

namespace alerts_test {

// Every alert test starts with no styles, an empty registry and no modifier keys held; the
// test moves `held` to press keys.
class AlertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        alerts::ZTAlertsManager::shared().setStyles(std::nullopt);
        alerts::ZTAlertsManager::shared().setAlerts({});
        alerts::AlertModifierState::setSource([this] { return held; });
    }
    void TearDown() override
    {
        alerts::AlertModifierState::setSource(nullptr);
        alerts::ZTAlertsManager::shared().setStyles(std::nullopt);
        alerts::ZTAlertsManager::shared().setAlerts({});
    }

    unsigned held = 0;
};

// build/test-output/<name>.png; the folder is made when missing.
QString outputImagePath(const QString& name);

} // namespace alerts_test
