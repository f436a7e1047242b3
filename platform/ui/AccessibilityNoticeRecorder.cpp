/*
 * Collects Qt's accessibility events and the notices of Accessibility for as long as a recorder
 * exists. Qt takes a plain function as its handler, so the static handle() finds its recorder
 * through current. Recorders may nest but must be destroyed in reverse order, since each one puts
 * back the handler and the recorder it replaced.
 */
#include "platform/ui/AccessibilityNoticeRecorder.h"

namespace ui {

namespace {
AccessibilityNoticeRecorder* current = nullptr;
} // namespace

AccessibilityNoticeRecorder::AccessibilityNoticeRecorder()
{
    previous_ = current;
    current = this;
    previousHandler_ = QAccessible::installUpdateHandler(&AccessibilityNoticeRecorder::handle);
    observer_ = Accessibility::addNoticeObserver([this](const Notice& n) { notices_.push_back(n); });
}

AccessibilityNoticeRecorder::~AccessibilityNoticeRecorder()
{
    Accessibility::removeNoticeObserver(observer_);
    QAccessible::installUpdateHandler(previousHandler_);
    current = previous_;
}

void AccessibilityNoticeRecorder::handle(QAccessibleEvent* event)
{
    // Only the innermost recorder receives Qt's events.
    if (current && event)
        current->qtEvents_.push_back(QtEvent{event->type(), event->object()});
}

int AccessibilityNoticeRecorder::count(Accessibility::Notification kind, const AccessibilityElement* element) const
{
    int n = 0;
    for (const Notice& notice : notices_)
        if (notice.kind == kind && (!element || notice.element == element))
            ++n;
    return n;
}

int AccessibilityNoticeRecorder::countForObject(Accessibility::Notification kind, const QObject* object) const
{
    int n = 0;
    // Null is no wildcard here, unlike in count(): it matches only notices whose object is null.
    for (const Notice& notice : notices_)
        if (notice.kind == kind && notice.object == object)
            ++n;
    return n;
}

} // namespace ui
