#pragma once

#include <QPointer>

#include "platform/ui/app/Window.h"
#include "platform/ui/views/View.h"

namespace alerts {

// The panel window's content view: it keeps the docked panel's arrow flag and clears a strip
// under its top edge.
class PanelView : public ui::View {
    Q_OBJECT
public:
    explicit PanelView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    bool isShowingTriangle() const { return m_showTriangle; }
    // Redraws only when the flag changes.
    void showTriangle(bool show);
    ui::Window* controllerWindow() const { return m_controllerWindow; }
    void setControllerWindow(ui::Window* window) { m_controllerWindow = window; }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    bool m_showTriangle = true;
    QPointer<ui::Window> m_controllerWindow;
};

} // namespace alerts
