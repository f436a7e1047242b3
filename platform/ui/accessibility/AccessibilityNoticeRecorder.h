#pragma once

#include <QAccessible>
#include <QPointer>

#include <vector>

#include "platform/ui/accessibility/Accessibility.h"

namespace ui {

class AccessibilityElement;

// Records the accessibility notices posted while it exists (for tests). It also takes over
// Qt's update handler, so events that Qt itself passes on (only while an assistive technology
// is connected) are kept in qtEvents().
class AccessibilityNoticeRecorder {
public:
    using Notice = Accessibility::Notice;
    struct QtEvent {
        QAccessible::Event type;
        QPointer<QObject> object;
    };

    AccessibilityNoticeRecorder();
    ~AccessibilityNoticeRecorder();
    AccessibilityNoticeRecorder(const AccessibilityNoticeRecorder&) = delete;
    AccessibilityNoticeRecorder& operator=(const AccessibilityNoticeRecorder&) = delete;

    const std::vector<Notice>& notices() const { return m_notices; }
    const std::vector<QtEvent>& qtEvents() const { return m_qtEvents; }
    // How many notices of this kind were posted for the element (any element when null).
    int count(Accessibility::Notification kind, const AccessibilityElement* element = nullptr) const;
    // How many were posted for this view or widget.
    int countForObject(Accessibility::Notification kind, const QObject* object) const;
    void clear()
    {
        m_notices.clear();
        m_qtEvents.clear();
    }

private:
    static void handle(QAccessibleEvent* event);

    std::vector<Notice> m_notices;
    std::vector<QtEvent> m_qtEvents;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
    AccessibilityNoticeRecorder* m_previous = nullptr;
    int m_observer = 0;
};

} // namespace ui
