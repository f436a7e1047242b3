#pragma once

#include <QEvent>
#include <QScrollArea>

#include "platform/ui/controls/ScrollView.h"

namespace windows {

// The menu's scroll view: it never scrolls by wheel or trackpad and shows no scrollers.
class ZTMenuScrollView : public ui::ScrollView {
    Q_OBJECT
public:
    explicit ZTMenuScrollView(const ui::Rect& frame = ui::Rect()) : ScrollView(frame)
    {
        setHasVerticalScroller(false);
        setHasHorizontalScroller(false);
        setDrawsBackground(false);
        scrollArea()->viewport()->installEventFilter(this);
    }

    void scrollWheel(const ui::Event&) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        return ScrollView::eventFilter(watched, event);
    }
};

} // namespace windows
