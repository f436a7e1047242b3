#pragma once

#include <QPointer>

#include "controls/SimplePresentableSheet.h"
#include "platform/ui/Window.h"

// A window begun as a real sheet of the given window.
class WindowSimplePresentableSheet : public SimplePresentableSheet {
public:
    explicit WindowSimplePresentableSheet(ui::Window* sheet) : sheet_(sheet) {}

    void begin(ui::Window* window, std::function<void(int response)> completion) override
    {
        if (window && sheet_)
            window->beginSheet(sheet_, std::move(completion));
    }
    ui::Window* sheet() const { return sheet_.data(); }

private:
    QPointer<ui::Window> sheet_;
};
