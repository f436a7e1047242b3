#pragma once

#include <QString>

#include "platform/ui/views/View.h"

namespace windows {

class HeightRestoreView;

// A view that names itself for the height store.
class HeightRestoreIdentifiable {
public:
    virtual ~HeightRestoreIdentifiable() = default;
    virtual QString HeightRestoreIdentifier() const = 0;
};

class HeightRestoreViewDelegate {
public:
    virtual ~HeightRestoreViewDelegate() = default;
    virtual void heightRestoreViewDidEndLiveResize(HeightRestoreView& view) = 0;
};

// A view whose height the store remembers; it tells its delegate when a resize by the user ends.
class HeightRestoreView : public ui::View {
    Q_OBJECT
public:
    using ui::View::View;

    HeightRestoreViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(HeightRestoreViewDelegate* delegate) { m_delegate = delegate; } // weak

    void viewDidEndLiveResize()
    {
        if (m_delegate)
            m_delegate->heightRestoreViewDidEndLiveResize(*this);
    }

private:
    HeightRestoreViewDelegate* m_delegate = nullptr;
};

} // namespace windows
