#pragma once

#include <functional>

#include "platform/ui/views/Event.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

namespace preferences {

// The preferences window: borderless with its own title area and close button, key and main.
// Key presses nobody in the window took go to the key handler first.
class PreferencesWindow : public windows::WindowWithCustomControlsCanBecomeKeyAndMainWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(const ui::Rect& contentRect);

    // Answers whether it took the key.
    void setKeyHandler(std::function<bool(const ui::Event&)> handler) { m_keyHandler = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(const ui::Event&)> m_keyHandler;
};

} // namespace preferences
