/*
 * Turns hover, press and open changes into one state of the row, paints that state's look and then
 * tells the state listeners. A small delegate object receives the announcer's events and passes
 * them back to the view; key-window changes skip the state and go to listeners of their own.
 */
#include "diskusage/rows/DiskUsageCategoryView.h"

#include "controls/views/ZTEventAnnouncerViewDelegate.h"

using namespace controls;

namespace diskusage {

// The view owns this object through m_answer, so the way back is weak: a strong one would form a
// cycle.
class DiskUsageCategoryView::AnnouncerAnswer final : public ZTEventAnnouncerViewDelegate {
public:
    explicit AnnouncerAnswer(DiskUsageCategoryView* view) : m_view(view) {}
    void isHoveredChanged(ZTEventAnnouncerView&) override
    {
        if (m_view)
            m_view->updateState();
    }
    void isPressedChanged(ZTEventAnnouncerView&) override
    {
        if (m_view)
            m_view->updateState();
    }
    void isInKeyWindowChanged(ZTEventAnnouncerView&) override
    {
        if (m_view)
            m_view->m_keyWindowListeners.forEach(
                [](DiskUsageCategoryViewKeyWindowListener& l) { l.diskUsageCategoryViewKeyWindowChanged(); });
    }

private:
    QPointer<DiskUsageCategoryView> m_view;
};

DiskUsageCategoryView::DiskUsageCategoryView(const ui::Rect& frame)
    : ZTEventAnnouncerView(frame), m_answer(std::make_shared<AnnouncerAnswer>(this))
{
}

void DiskUsageCategoryView::awakeFromNib()
{
    ZTEventAnnouncerView::awakeFromNib();
    // The answer exists since construction but gets events only from here on.
    setDelegate(m_answer);
}

const std::optional<DiskUsageCategoryView::UIConfigurator>& DiskUsageCategoryView::configuratorForState(
    ViewState state) const
{
    switch (state) {
    case ViewState::opened:
        return m_open;
    case ViewState::clicked:
        return m_click;
    case ViewState::hovered:
        return m_hover;
    case ViewState::normal:
        break;
    }
    return m_normal;
}

void DiskUsageCategoryView::updateState()
{
    // The order decides: an open row stays opened while hovered or pressed. The flag's setter does
    // not repaint, so call this after it.
    if (m_isOpenSectionCategory)
        m_state = ViewState::opened;
    else if (isPressed())
        m_state = ViewState::clicked;
    else if (isHovered())
        m_state = ViewState::hovered;
    else
        m_state = ViewState::normal;
    // Without a configurator the old paint stays, though m_state has already changed.
    if (const auto& c = configuratorForState(m_state)) {
        setBackgroundColor(c->backgroundColor);
        setBorderWidth(c->borderWidth);
        setBorderColor(c->borderColor);
    }
    m_stateListeners.forEach([](DiskUsageCategoryStateListener& l) { l.diskUsageCategoryViewStateChanged(); });
}

void DiskUsageCategoryView::leaveEvent(QEvent* event)
{
    ZTEventAnnouncerView::leaveEvent(event);
    // A tracking area rebuilt while the pointer rested on the row (it opened or closed under
    // the pointer) never saw the pointer come in and reports no exit: leaving ends the hover.
    if (isHovered())
        setHovered(false);
}

void DiskUsageCategoryView::mouseDown(const ui::Event& event)
{
    ZTEventAnnouncerView::mouseDown(event);
    // In a row 141 high with a head of 29, presses from y = 112 up to 141 count.
    const ui::Point p = convertPointFromView(event.locationInWindow(), nullptr);
    // y grows upwards: the head is the top strip of the row.
    if (m_headPressAction && p.y >= bounds().size.height - m_headHeight && p.y <= bounds().size.height)
        m_headPressAction();
}

} // namespace diskusage
