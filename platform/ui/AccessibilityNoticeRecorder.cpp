#include "platform/ui/AccessibilityNoticeRecorder.h"

namespace ui {

namespace {
AccessibilityNoticeRecorder* current = nullptr;

QAccessible::Event typeFor(Accessibility::Notification kind)
{
    switch (kind) {
    case Accessibility::Notification::LayoutChanged: return QAccessible::ObjectReorder;
    case Accessibility::Notification::FocusedElementChanged: return QAccessible::Focus;
    case Accessibility::Notification::ValueChanged: return QAccessible::ValueChanged;
    }
    return QAccessible::InvalidEvent;
}
} // namespace

AccessibilityNoticeRecorder::AccessibilityNoticeRecorder()
{
    previous_ = current;
    current = this;
    wasActive_ = QAccessible::isActive();
    previousHandler_ = QAccessible::installUpdateHandler(&AccessibilityNoticeRecorder::handle);
    QAccessible::setActive(true);
}

AccessibilityNoticeRecorder::~AccessibilityNoticeRecorder()
{
    QAccessible::installUpdateHandler(previousHandler_);
    QAccessible::setActive(wasActive_);
    current = previous_;
}

void AccessibilityNoticeRecorder::handle(QAccessibleEvent* event)
{
    if (!current || !event)
        return;
    AccessibilityElement* element = Accessibility::elementFor(event->accessibleInterface());
    current->notices_.push_back(Notice{event->type(), element, event->object()});
}

int AccessibilityNoticeRecorder::count(Accessibility::Notification kind, const AccessibilityElement* element) const
{
    const QAccessible::Event type = typeFor(kind);
    int n = 0;
    for (const Notice& notice : notices_)
        if (notice.type == type && (!element || notice.element == element))
            ++n;
    return n;
}

} // namespace ui
