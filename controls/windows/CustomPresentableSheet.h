#pragma once

#include <functional>
#include <memory>

#include "controls/windows/PresentableSheet.h"
#include "controls/windows/SimplePresentableSheet.h"
#include "controls/windows/TransparentWindowController.h"

namespace controls {

class CustomSheetController;

// Shows an alert, panel or window as a real sheet, not of the parent itself but of a
// transparent window laid over the parent, whose content is covered meanwhile.
class CustomPresentableSheet : public PresentableSheet, public std::enable_shared_from_this<CustomPresentableSheet> {
public:
    CustomPresentableSheet(
        std::shared_ptr<SimplePresentableSheet> presentationSheet, std::function<void(int response)> completionHandler);
    ~CustomPresentableSheet() override;

    void present(ui::Window* parent) override;
    ui::Window* presentedWindow() const override;
    void endWithoutPresenting() override;

    TransparentWindowController* tmpWindow() const { return m_tmpWindow.get(); }
    const std::shared_ptr<SimplePresentableSheet>& presentationSheet() const { return m_presentationSheet; }

private:
    void finish(int response);

    std::unique_ptr<TransparentWindowController> m_tmpWindow;
    std::function<void(int)> m_completionHandler;
    std::shared_ptr<SimplePresentableSheet> m_presentationSheet;
};

} // namespace controls
