#include "app/panel/ClickableTextfield.h"

#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/views/TrackingArea.h"

using namespace foundation;

namespace app {

ClickableTextfield::ClickableTextfield(const ui::Rect& frame) : ui::TextField(frame, Kind::label)
{
    setEditable(false);
    setSelectable(false);
    setBordered(false);
    setBezeled(false);
    setDrawsBackground(false);
    createTrackingArea();
}

ClickableTextfield::~ClickableTextfield() = default;

void ClickableTextfield::createTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(),
        ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::MouseMoved | ui::TrackingArea::ActiveInKeyWindow,
        this);
    addTrackingArea(m_trackingArea);
}

void ClickableTextfield::updateTrackingAreas()
{
    ui::TextField::updateTrackingAreas();
    createTrackingArea();
}

std::shared_ptr<AttributedStringGenerator> ClickableTextfield::currentStyle() const
{
    return m_hovered && m_hoveredStyle ? m_hoveredStyle : m_mainStyle;
}

void ClickableTextfield::setText(const QString& text)
{
    m_text = text;
    updateStyle();
}

void ClickableTextfield::updateStyle()
{
    if (const auto style = currentStyle())
        setAttributedStringValue(style->convertString(style->prepareString(m_text)));
    else
        setStringValue(m_text);
}

void ClickableTextfield::mouseEntered(const ui::Event& event)
{
    ui::TextField::mouseEntered(event);
    if (!m_trackingEnabled)
        return;
    m_hovered = true;
    updateStyle();
    if (m_originY) {
        ui::Rect f = frame();
        f.origin.y = *m_originY + 1;
        setFrame(f);
    }
}

void ClickableTextfield::mouseExited(const ui::Event& event)
{
    ui::TextField::mouseExited(event);
    m_hovered = false;
    updateStyle();
    if (m_originY) {
        ui::Rect f = frame();
        f.origin.y = *m_originY;
        setFrame(f);
    }
}

void ClickableTextfield::mouseMoved(const ui::Event&)
{
    updateStyle();
}

void ClickableTextfield::mouseDragged(const ui::Event&) {}

void ClickableTextfield::mouseDown(const ui::Event&)
{
    if (m_disabled)
        return;
    if (m_clickAction)
        m_clickAction();
    updateStyle();
}

void ClickableTextfield::setHiddenState(bool hidden)
{
    setHidden(hidden);
    m_hovered = false;
    updateStyle();
}

} // namespace app
