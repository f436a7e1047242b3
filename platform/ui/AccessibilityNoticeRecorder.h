#pragma once

#include <QAccessible>
#include <QPointer>

#include <vector>

#include "platform/ui/Accessibility.h"

namespace ui {

class AccessibilityElement;

// Records the accessibility notices posted while it exists (for tests): it turns Qt's
// accessibility on and takes over its update handler, and gives both back at the end.
class AccessibilityNoticeRecorder {
public:
    struct Notice {
        QAccessible::Event type;
        AccessibilityElement* element; // ours, when the notice was about one of our elements
        QPointer<QObject> object;
    };

    AccessibilityNoticeRecorder();
    ~AccessibilityNoticeRecorder();
    AccessibilityNoticeRecorder(const AccessibilityNoticeRecorder&) = delete;
    AccessibilityNoticeRecorder& operator=(const AccessibilityNoticeRecorder&) = delete;

    const std::vector<Notice>& notices() const { return notices_; }
    // How many notices of this kind were posted for the element (any element when null).
    int count(Accessibility::Notification kind, const AccessibilityElement* element = nullptr) const;
    void clear() { notices_.clear(); }

private:
    static void handle(QAccessibleEvent* event);

    std::vector<Notice> notices_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
    bool wasActive_ = false;
    AccessibilityNoticeRecorder* previous_ = nullptr;
};

} // namespace ui
