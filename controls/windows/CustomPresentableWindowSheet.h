#pragma once

#include <functional>
#include <memory>

#include "controls/windows/PresentableSheet.h"
#include "platform/core/ObserverToken.h"

namespace controls {

class CustomSheetController;

// The notice that ends a window shown by CustomPresentableWindowSheet; the object is that window.
inline const QString ZTShouldBeClosedNotification = QStringLiteral("zt_shouldBeClosedNotification");

// Shows a window of the caller's as a child centred over the parent (moved up by an offset),
// with the parent covered, until ZTShouldBeClosedNotification arrives for that window.
class CustomPresentableWindowSheet : public PresentableSheet,
                                     public std::enable_shared_from_this<CustomPresentableWindowSheet> {
public:
    CustomPresentableWindowSheet(ui::Window* window, double verticalOffset, std::function<void()> completion);
    ~CustomPresentableWindowSheet() override;

    void present(ui::Window* parent) override;
    ui::Window* presentedWindow() const override { return m_window.data(); }
    void endWithoutPresenting() override;
    double verticalOffset() const { return m_verticalOffset; }

private:
    std::function<void()> m_completion;
    QPointer<ui::Window> m_window;
    double m_verticalOffset;
    std::shared_ptr<CustomSheetController> m_controller;
    platform::ObserverToken m_closeToken;
};

} // namespace controls
