#pragma once

#include "platform/ui/views/View.h"

namespace diskaccess {

// A container whose coordinates run from the top-left corner, as the screens lay out their parts.
class FlippedView : public ui::View {
    Q_OBJECT
public:
    using ui::View::View;
    bool isFlipped() const override { return true; }
};

} // namespace diskaccess
