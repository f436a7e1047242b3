/*
 * Stores a popover's colour and arrow shape and hands them to a painter view that lies behind the
 * popover's content. The setters can run before or after the view enters a window: they save the
 * values first and then pass them on. The painter is created in viewDidMoveToWindow, which
 * delivers whatever was saved until then.
 */
#include "diskusage/diagram/PopoverContentViewWithColoredBackground.h"

#include "platform/ui/app/Window.h"

namespace diskusage {

PopoverContentViewWithColoredBackground::PopoverContentViewWithColoredBackground(const ui::Rect& frame)
    : ui::View(frame)
{
}

void PopoverContentViewWithColoredBackground::setBackgroundColor(std::optional<ui::Color> color)
{
    m_backgroundColor = std::move(color);
    passOn();
}

void PopoverContentViewWithColoredBackground::setArrow(ui::RectEdge edge, double position, double cornerRadius)
{
    m_arrowEdge = edge;
    m_arrowPosition = position;
    m_cornerRadius = cornerRadius;
    passOn();
}

void PopoverContentViewWithColoredBackground::passOn()
{
    if (!m_backgroundView)
        return;
    m_backgroundView->backgroundColor = m_backgroundColor;
    m_backgroundView->arrowEdge = m_arrowEdge;
    m_backgroundView->arrowPosition = m_arrowPosition;
    m_backgroundView->cornerRadius = m_cornerRadius;
    m_backgroundView->setNeedsDisplay();
}

void PopoverContentViewWithColoredBackground::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    ui::Window* w = window();
    if (!w || !w->contentView())
        return;
    // The popover's frame: the window's content view that holds this view.
    ui::View* frame = w->contentView() == this ? superview() : w->contentView();
    if (!frame)
        return;
    // The QPointer turns null when the painter is destroyed, so a later move builds a new one; a
    // living painter is reused.
    if (!m_backgroundView) {
        m_backgroundView = new PopoverBackgroundView(frame->bounds());
        m_backgroundView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
        frame->addSubview(m_backgroundView, ui::View::Ordering::Below, nullptr);
    }
    passOn();
}

} // namespace diskusage
