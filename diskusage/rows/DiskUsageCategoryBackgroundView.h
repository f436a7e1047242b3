#pragma once

#include <QPointer>

#include "diskusage/rows/DiskUsageCategoryBackgroundViewDelegate.h"
#include "platform/ui/views/View.h"

namespace diskusage {

// The clickable background of a category row. A press goes to the delegate only; it does not
// travel on to the row's root view.
class DiskUsageCategoryBackgroundView : public ui::View {
    Q_OBJECT
public:
    explicit DiskUsageCategoryBackgroundView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    // Held weakly through `owner`, which must be the delegate's QObject.
    void setDelegate(QObject* owner, DiskUsageCategoryBackgroundViewDelegate* delegate)
    {
        m_owner = owner;
        m_delegate = delegate;
    }
    DiskUsageCategoryBackgroundViewDelegate* delegate() const { return m_owner ? m_delegate : nullptr; }

    void mouseDown(const ui::Event&) override
    {
        if (auto* d = delegate())
            d->diskUsageCategoryBackgroundViewWasClicked();
    }

private:
    QPointer<QObject> m_owner;
    DiskUsageCategoryBackgroundViewDelegate* m_delegate = nullptr;
};

} // namespace diskusage
