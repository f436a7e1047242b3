#pragma once

#include <QPointer>

#include "controls/windows/SimplePresentableSheet.h"
#include "platform/ui/app/Window.h"

namespace controls {

// A window begun as a real sheet of the given window.
class WindowSimplePresentableSheet : public SimplePresentableSheet {
public:
    explicit WindowSimplePresentableSheet(ui::Window* sheet) : m_sheet(sheet) {}

    void begin(ui::Window* window, std::function<void(int response)> completion) override
    {
        if (window && m_sheet)
            window->beginSheet(m_sheet, std::move(completion));
    }
    ui::Window* sheet() const { return m_sheet.data(); }

private:
    QPointer<ui::Window> m_sheet;
};

} // namespace controls
