#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace diskaccess {

// The places list's scroll view: the wheel and the trackpad scroll nothing, and the event goes
// no further.
class GASectionListScrollView : public ui::ScrollView {
    Q_OBJECT
public:
    using ui::ScrollView::ScrollView;

    void scrollWheel(const ui::Event& event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace diskaccess
