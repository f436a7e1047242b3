/*
 * Shows a content view in a borderless panel placed beside an anchor rectangle. The panel is made
 * at the first show() and reused: before that the setters only store, and ensurePanel() applies
 * what they stored. Closing by either route arrives as the panel's willClose, which is passed on
 * as this object's own signals.
 */
#include "platform/ui/app/Popover.h"

#include "platform/ui/app/Panel.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/views/View.h"

#include <QTimer>

#include <algorithm>

namespace ui {

Popover::Popover(QObject* parent) : QObject(parent) {}

Popover::~Popover()
{
    delete m_panel;
}

void Popover::ensurePanel()
{
    if (m_panel)
        return;
    m_panel = new Panel(Rect(0, 0, m_contentSize.width, m_contentSize.height), WindowStyleMaskBorderless);
    m_panel->setExtraWindowFlags(m_behavior == PopoverBehavior::Transient ? Qt::Popup : Qt::WindowFlags());
    m_panel->setWindowRole(m_role);
    // Closed by us or, when transient, by a click outside: both pass through the panel's close.
    connect(m_panel, &Window::willClose, this, [this] {
        Q_EMIT willClose();
        // Sent from the event loop, after the close in progress has returned; with this object as
        // context, nothing fires if it is gone by then.
        QTimer::singleShot(0, this, [this] { Q_EMIT didClose(); });
    });
    if (m_content)
        m_panel->setContentView(m_content);
}

void Popover::setWindowRole(WindowRole role)
{
    m_role = role;
    if (m_panel)
        m_panel->setWindowRole(role);
}

void Popover::setBehavior(PopoverBehavior behavior)
{
    m_behavior = behavior;
    if (m_panel)
        m_panel->setExtraWindowFlags(behavior == PopoverBehavior::Transient ? Qt::Popup : Qt::WindowFlags());
}

void Popover::setContentView(View* view)
{
    if (m_panel) {
        m_panel->setContentView(view);
    } else if (m_content && m_content != view) {
        // Without a panel the old view has no other owner here; setting the same view again must
        // not delete it.
        delete m_content.data();
    }
    m_content = view;
    if (view && !view->frame().isEmpty() && m_contentSize == Size(200, 100))
        m_contentSize = view->frame().size;
}

void Popover::setContentSize(Size size)
{
    m_contentSize = size.sanitized();
    if (m_panel) {
        Rect f = m_panel->frame();
        // Only the size changes; the origin stays put.
        f.size = m_contentSize;
        m_panel->setFrame(f);
    }
}

void Popover::show(const Rect& positioningRect, View* ofView, RectEdge edge)
{
    if (!ofView)
        return;
    ensurePanel();
    const Rect anchor = ofView->convertRectToScreen(positioningRect);
    const Size s = m_contentSize;
    // Centred on both axes first; the switch then replaces one coordinate. An anchor from x 100 to
    // 140 and a width of 200 give 120 - 100 = 20.
    double x = anchor.midX() - s.width / 2;
    double y = anchor.midY() - s.height / 2;
    switch (edge) {
    case RectEdge::MaxY:
        y = anchor.maxY();
        break; // above (y up)
    case RectEdge::MinY:
        y = anchor.minY() - s.height;
        break; // below
    case RectEdge::MaxX:
        x = anchor.maxX();
        break;
    case RectEdge::MinX:
        x = anchor.minX() - s.width;
        break;
    }
    if (auto screen = Screen::screenContaining(anchor.center())) {
        const Rect vf = screen->visibleFrame();
        // The inner max keeps clamp's upper bound from falling below the lower: a width of 500 in
        // a frame from 0 to 400 gives max(0, -100) = 0.
        x = std::clamp(x, vf.minX(), std::max(vf.minX(), vf.maxX() - s.width));
        y = std::clamp(y, vf.minY(), std::max(vf.minY(), vf.maxY() - s.height));
    }
    Q_EMIT willShow();
    m_panel->setFrame(Rect(std::round(x), std::round(y), s.width, s.height));
    m_panel->orderFront();
    // A popover that takes no focus (a hint) is only shown.
    if (!(m_panel->styleMask() & WindowStyleMaskNonactivatingPanel))
        m_panel->activateWindow();
    Q_EMIT didShow();
}

void Popover::close()
{
    // Avoids closing signals for a popover that is not on screen.
    if (!isShown())
        return;
    m_panel->close();
}

bool Popover::isShown() const
{
    return m_panel && m_panel->isVisible();
}

} // namespace ui
