/*
 * Listens in two places while a recorder lives: as an observer of posted notices, and as Qt's
 * update handler. Recorders may nest, and must then be destroyed in reverse order for the saved
 * handler and recorder to be restored correctly.
 */
#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"

namespace ui {

namespace {
// Qt's handler is a plain function pointer that carries no context, so the innermost recorder is
// found here.
AccessibilityNoticeRecorder* current = nullptr;
} // namespace

AccessibilityNoticeRecorder::AccessibilityNoticeRecorder()
{
    m_previous = current;
    current = this;
    m_previousHandler = QAccessible::installUpdateHandler(&AccessibilityNoticeRecorder::handle);
    m_observer = Accessibility::addNoticeObserver([this](const Notice& n) { m_notices.push_back(n); });
}

AccessibilityNoticeRecorder::~AccessibilityNoticeRecorder()
{
    Accessibility::removeNoticeObserver(m_observer);
    QAccessible::installUpdateHandler(m_previousHandler);
    current = m_previous;
}

void AccessibilityNoticeRecorder::handle(QAccessibleEvent* event)
{
    // Among nested recorders only the innermost gets Qt's events, while notices reach them all.
    if (current && event)
        current->m_qtEvents.push_back(QtEvent{event->type(), event->object()});
}

int AccessibilityNoticeRecorder::count(Accessibility::Notification kind, const AccessibilityElement* element) const
{
    int n = 0;
    // With a null element, notices for plain widgets count as well.
    for (const Notice& notice : m_notices)
        if (notice.kind == kind && (!element || notice.element == element))
            ++n;
    return n;
}

int AccessibilityNoticeRecorder::countForObject(Accessibility::Notification kind, const QObject* object) const
{
    int n = 0;
    for (const Notice& notice : m_notices)
        if (notice.kind == kind && notice.object == object)
            ++n;
    return n;
}

} // namespace ui
