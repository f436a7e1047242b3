/*
 * Lets a secondary window order itself out when the application stops being active.
 */
#include "platform/ui/app/Panel.h"

#include <QGuiApplication>

namespace ui {

Panel::Panel(const Rect& contentRect, unsigned styleMask) : Window(contentRect, styleMask)
{
    m_stateConnection = connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (m_hidesOnDeactivate && s != Qt::ApplicationActive)
            orderOut();
    });
}

Panel::~Panel()
{
    // Cut before the base classes are torn down.
    disconnect(m_stateConnection);
}

} // namespace ui
